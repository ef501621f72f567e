/*
 * Turns each element of a document's list into a listing entry, either as one tab-separated text
 * line or as a JSON object. Both forms go through Wert, which asks a TAufloeser for the element's
 * resolved geometry according to its kind and records the same coordinates twice: as named JSON
 * fields and as a plain vector for the text line. ListeAlsText and ListeAlsJson each create a
 * single resolver and walk the list from index 1 through Anzahl. The description text comes from
 * the origin when it has one and falls back to the definition text.
 */
#include "tools/Liste.h"

#include "document/Aufloesung.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "kernel/Zahlen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

// Result of resolving one element: Json and Koordinaten are filled in the same order, and only
// when Code stays rcWertVorhanden.
struct TWert {
    TAuflCode Code = rcWertVorhanden;
    QJsonObject Json;                   // empty when Code is not 0
    std::vector<TKoord3D> Koordinaten;  // the same numbers for the text listing
};

// Casts each component to double so the initializer list builds numeric QJsonValues, giving an
// array [x, y, z].
QJsonArray Zahlen(const TKoord3D& v)
{
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

// Component-wise sum, used to turn a segment's start point and direction into its end point.
TKoord3D Summe(const TKoord3D& a, const TKoord3D& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// The corners of a triangle, with the code of the first that has no value.
TAuflCode Ecken(TAufloeser& a, const TDreiDBasisElement* dreieck, std::vector<TKoord3D>& ecken)
{
    // When the cast gives null, the element is not handled as a triangle and rcUnaufloesbar is
    // returned.
    const auto* d = Als<TDreieck>(dreieck);
    if (!d)
        return rcUnaufloesbar;
    // Corners are resolved in the order Punkt1, Punkt2, Punkt3. On the first failure the function
    // returns at once, leaving any earlier corners in ecken; the caller then discards them.
    for (const TDreiDBasisElement* p : {d->Punkt1, d->Punkt2, d->Punkt3}) {
        const TAufgeloest w = a.Punkt(p);
        if (w.Code != rcWertVorhanden)
            return w.Code;
        ecken.push_back(w.Wert.A);
    }
    return rcWertVorhanden;
}

// Resolves one element by its kind. The lambda mit copies the resolution code and, only on
// success, appends each named coordinate to both Json and Koordinaten. Example: a segment with A =
// (1; 0; 0) and u = (0; 2; 0) yields anfang (1; 0; 0) and ende (1; 2; 0). Kinds without a case get
// rcUnaufloesbar and no value.
TWert Wert(TAufloeser& a, const TDreiDBasisElement& e)
{
    TWert w;
    auto mit = [&](const TAufgeloest& r, std::initializer_list<std::pair<const char*, TKoord3D>> felder) {
        w.Code = r.Code;
        if (r.Code != rcWertVorhanden)
            return;
        for (const auto& [name, v] : felder) {
            w.Json.insert(QString::fromLatin1(name), Zahlen(v));
            w.Koordinaten.push_back(v);
        }
    };
    switch (e.Elementart) {
    case DfrPunkt: {
        const TAufgeloest r = a.Punkt(&e);
        mit(r, {{"punkt", r.Wert.A}});
        break;
    }
    case DVektor: {
        const TAufgeloest r = a.Vektor(&e);
        mit(r, {{"vektor", r.Wert.A}});
        break;
    }
    case DPfeil: {
        const TAufgeloest r = a.Pfeil(&e);
        mit(r, {{"fuss", r.Wert.A}, {"richtung", r.Wert.u}});
        break;
    }
    case DStrecke: {
        const TAufgeloest r = a.Strecke(&e);
        mit(r, {{"anfang", r.Wert.A}, {"ende", Summe(r.Wert.A, r.Wert.u)}});
        break;
    }
    case DGerade: {
        const TAufgeloest r = a.Gerade(&e);
        mit(r, {{"punkt", r.Wert.A}, {"richtung", r.Wert.u}});
        break;
    }
    case DEbene: {
        const TAufgeloest r = a.Ebene(&e);
        mit(r, {{"punkt", r.Wert.A}, {"richtung1", r.Wert.d1}, {"richtung2", r.Wert.d2}});
        break;
    }
    // Triangles and three-sided pyramids share this path. For a pyramid, the base triangle is
    // resolved first and the apex is inserted in front, so punkte holds four entries and erste is
    // 1. For a triangle, punkte holds just the three corners and erste is 0.
    case DDreieck:
    case DPyramide3: {
        std::vector<TKoord3D> punkte;
        const auto* py = Als<TPyramide3>(&e);
        TAuflCode code = Ecken(a, py ? py->Grundflaeche : &e, punkte);
        // The apex is resolved only when the whole base resolved; if it fails, its code replaces
        // the success code and the case ends below without a value.
        if (code == rcWertVorhanden && py) {
            const TAufgeloest s = a.Punkt(py->Spitze);
            code = s.Code;
            punkte.insert(punkte.begin(), s.Wert.A);
        }
        w.Code = code;
        if (code != rcWertVorhanden)
            break;
        w.Koordinaten = punkte;
        const std::size_t erste = py ? 1 : 0;
        if (py)
            w.Json.insert(QStringLiteral("spitze"), Zahlen(punkte[0]));
        w.Json.insert(QStringLiteral("ecken"),
                      QJsonArray{Zahlen(punkte[erste]), Zahlen(punkte[erste + 1]), Zahlen(punkte[erste + 2])});
        break;
    }
    default:
        w.Code = rcUnaufloesbar;
    }
    return w;
}

// An element with an origin uses that origin's text unless it is empty; every other element, and
// any origin with an empty text, uses the definition text.
QString Beschreibungstext(const TDreiDBasisElement& e)
{
    if (e.Entstehung.Entstehungsart != eaKeine) {
        const QString text = Entstehungstext(e);
        if (!text.isEmpty())
            return text;
    }
    return Festlegungstext(e);
}

}  // namespace

// Each line holds name, kind name, visibility word, description and value, where the value is the
// coordinate triples joined by blanks, or "kein Wert (Code n)". The messages follow, each with its
// \r\n pairs turned into blanks so it stays on one line.
QString ListeAlsText(const TDokument& dokument, const QStringList& meldungen)
{
    QString text;
    TAufloeser aufloeser;
    for (int i = 1; i <= dokument.Liste().Anzahl; ++i) {
        const TDreiDBasisElement& e = *dokument.Liste().Element(i);
        const TWert w = Wert(aufloeser, e);
        QStringList wert;
        for (const TKoord3D& v : w.Koordinaten)
            wert.append(QStringLiteral("(%1; %2; %3)").arg(ZahlText(v.x), ZahlText(v.y), ZahlText(v.z)));
        const QString wertText =
            w.Code == rcWertVorhanden ? wert.join(QLatin1Char(' ')) : QStringLiteral("kein Wert (Code %1)").arg(w.Code);
        text += QStringList{e.Name, Artname(e.Elementart),
                            e.sichtbar ? QStringLiteral("sichtbar") : QStringLiteral("unsichtbar"),
                            Beschreibungstext(e), wertText}
                    .join(QLatin1Char('\t')) +
                QLatin1Char('\n');
    }
    for (const QString& m : meldungen)
        text += QStringLiteral("Meldung: ") + QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) +
                QLatin1Char('\n');
    return text;
}

// The "wert" field is JSON null unless the code is rcWertVorhanden, so readers must check "code"
// before using it.
QJsonObject ElementAlsJson(TAufloeser& aufloeser, const TDreiDBasisElement& e)
{
    const TWert w = Wert(aufloeser, e);
    QJsonObject o;
    o.insert(QStringLiteral("name"), e.Name);
    o.insert(QStringLiteral("art"), e.Elementart);
    o.insert(QStringLiteral("sichtbar"), e.sichtbar);
    o.insert(QStringLiteral("entstehungsart"), e.Entstehung.Entstehungsart);
    o.insert(QStringLiteral("festlegung"), FestlegungVon(e));
    o.insert(QStringLiteral("text"), Beschreibungstext(e));
    o.insert(QStringLiteral("code"), w.Code);
    o.insert(QStringLiteral("wert"), w.Code == rcWertVorhanden ? QJsonValue(w.Json) : QJsonValue());
    return o;
}

QByteArray ListeAlsJson(const TDokument& dokument, const QStringList& meldungen)
{
    QJsonArray elemente;
    TAufloeser aufloeser;
    for (int i = 1; i <= dokument.Liste().Anzahl; ++i)
        elemente.append(ElementAlsJson(aufloeser, *dokument.Liste().Element(i)));
    QJsonObject wurzel;
    wurzel.insert(QStringLiteral("elemente"), elemente);
    wurzel.insert(QStringLiteral("meldungen"), QJsonArray::fromStringList(meldungen));
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
}
