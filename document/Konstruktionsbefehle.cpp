// The commands of "Konstruieren": the new element stores its computed value
// and records how it came about, so that it can be recomputed.

#include "document/BefehleIntern.h"
#include "document/Konstruktion.h"
#include "elements/Liste.h"

namespace {

// Records the origin kind and the source elements in their given order, starting at slot 0; slots
// after the last given element are not touched.
void Entstehung(TDreiDBasisElement& e, int art, std::initializer_list<TDreiDBasisElement*> aus)
{
    e.Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
    int k = 0;
    for (TDreiDBasisElement* a : aus) e.Entstehung.Entstehungselemente[k++] = a;
}

// Appends an element of the value's kind with the value as its coordinates
// (definition form 0) and the origin.
TDreiDBasisElement* WertAnhaengen(TBefehlslauf& lauf, const TGeometrie& wert, int entstehungsart,
                                  std::initializer_list<TDreiDBasisElement*> aus)
{
    // Checking room first lets a full list refuse before anything is appended; the result is then
    // null.
    if (!lauf.Platz(1)) return nullptr;
    // Kinds other than line, plane and vector become a free point.
    const int art = wert.Art == GArt::Gerade ? DGerade
                    : wert.Art == GArt::Ebene ? DEbene
                    : wert.Art == GArt::Vektor ? DVektor
                                               : DfrPunkt;
    // Only the cast that matches the new element's kind succeeds, so only its coordinates are
    // filled; the origin is written inside the same callback.
    return lauf.Anhaengen(art, [&](TDreiDBasisElement& e) {
        if (auto* p = Als<TfrPunkt>(&e)) p->Koord = wert.A;
        if (auto* v = Als<TVektor>(&e)) v->Komponenten = wert.A;
        if (auto* g = Als<TGerade>(&e)) {
            g->Aufpunkt = wert.A;
            g->Richtung = wert.u;
        }
        if (auto* eb = Als<TEbene>(&e)) {
            eb->Aufpunkt = wert.A;
            eb->Richtung1 = wert.d1;
            eb->Richtung2 = wert.d2;
        }
        Entstehung(e, entstehungsart, aus);
    });
}

// The perpendicular and, for a point and a line or a plane when the setting
// asks for it, its foot: the intersection of the perpendicular with the line
// or plane, a derived point that follows when either moves. Both or nothing:
// without room for the foot the command refuses as a full list does.
void LotMitFusspunktAnhaengen(TBefehlslauf& lauf, const TGeometrie& lot, int art, TDreiDBasisElement* a,
                              TDreiDBasisElement* b)
{
    // A foot is built only for a point with a line or with a plane, never for the perpendicular
    // between two lines.
    const bool mitFuss = lauf.Dokument.Vorgaben().LotMitFusspunkt && (art == eaLotPE || art == eaLotPG);
    if (mitFuss && !lauf.Platz(2)) return;
    TDreiDBasisElement* gerade = WertAnhaengen(lauf, Geradengeometrie(lot.A, lot.u), art, {a, b});
    if (!gerade || !mitFuss) return;
    // The foot is the intersection of the new line with b and is recorded as eaSchnitt of those
    // two, so it is recomputed when either of them changes.
    const TSchnittErgebnis fuss = Schnittbilden(*gerade, *b);
    // The perpendicular meets its line or plane by construction; should
    // rounding ever say otherwise, the line stands alone.
    if (fuss.Code != scGefunden || !IstPunktart(fuss.Art)) return;
    WertAnhaengen(lauf, Punktgeometrie(fuss.Punkt), eaSchnitt, {gerade, b});
}

}  // namespace

void Schneiden(TBefehlslauf& lauf, const TMarkierte& m)
{
    // The first and the last marked element are intersected; when only one is marked, both
    // operands are that element.
    if (m.Alle.empty()) return;
    TDreiDBasisElement* a = m.Alle.front();
    TDreiDBasisElement* b = m.Alle.back();
    const TSchnittErgebnis s = Schnittbilden(*a, *b);
    const QString A = a->Name, B = b->Name;
    switch (s.Code) {
    case scGefunden: {
        // A common line keeps its direction; any other found part becomes a point.
        const TGeometrie wert = s.Art == GArt::Gerade ? Geradengeometrie(s.Punkt, s.Richtung) : Punktgeometrie(s.Punkt);
        WertAnhaengen(lauf, wert, eaSchnitt, {a, b});
        break;
    }
    // Every kernel outcome other than a found part becomes a message and appends nothing; outcomes
    // not listed here get the general message.
    case scNichtSchneidbar: lauf.Warnung("Die Objekte " + A + " und " + B + " können\r\nnicht geschnitten werden!"); break;
    case scIdentisch: lauf.Information("Die Objekte " + A + " und " + B + "\r\nsind identisch!"); break;
    case scErstesImZweiten: lauf.Information("Das Objekt " + A + " liegt in " + B + "!"); break;
    case scZweitesImErsten: lauf.Information("Das Objekt " + B + " liegt in " + A + "!"); break;
    case scErstesOhneWert: lauf.Warnung("Das Objekt " + A + " ist nicht darstellbar!"); break;
    case scZweitesOhneWert: lauf.Warnung("Das Objekt " + B + " ist nicht darstellbar!"); break;
    case scParallel: lauf.Information("Die Geraden " + A + " und " + B + " sind parallel!"); break;
    case scWindschief: lauf.Information("Die Geraden " + A + " und " + B + " sind windschief!"); break;
    default: lauf.Information("Die Elemente " + A + " und " + B + " besitzen\r\nkeinen Schnitt!"); break;
    }
}

void Loteerzeugen(TBefehlslauf& lauf, const QString& sig, const TMarkierte& m)
{
    TDreiDBasisElement *a = nullptr, *b = nullptr;
    int art = eaKeine;
    // The signature chooses the pair and the construction: one point and one line, one point and
    // one plane, or two lines. Any other signature does nothing.
    if (sig == QLatin1String("1-1---")) {
        a = m.Punkte.at(0), b = m.Geraden.at(0), art = eaLotPG;
    } else if (sig == QLatin1String("1--1--")) {
        a = m.Punkte.at(0), b = m.Ebenen.at(0), art = eaLotPE;
    } else if (sig == QLatin1String("--2---")) {
        a = m.Geraden.at(0), b = m.Geraden.at(1), art = eaLotGG;
    } else {
        return;
    }
    const TAufgeloest lot = Konstruktionswert(art, a, b);
    // Only these two failures are reported. Other codes, such as an input without a value, append
    // nothing without a message.
    if (lot.Code == rcLotPunktAufGerade)
        lauf.Information("Der Punkt " + a->Name + " liegt auf der Geraden " + b->Name + "!");
    else if (lot.Code == rcLotGeradenParallel)
        lauf.Information("Die Geraden " + a->Name + " und " + b->Name + " sind parallel!");
    else if (lot.Code == rcWertVorhanden)
        LotMitFusspunktAnhaengen(lauf, lot.Wert, art, a, b);
}

void Mittebilden(TBefehlslauf& lauf, const QString& sig, const TMarkierte& m)
{
    TAufgeloest wert;
    // Two points give the midpoint, three the centroid, two lines the bisector and two planes the
    // bisecting plane. Each appends only when the value exists, with the inputs as its origin.
    if (sig == QLatin1String("2-----")) {
        wert = Konstruktionswert(eaMittelpunkt, m.Punkte[0], m.Punkte[1]);
        if (!wert.Code) WertAnhaengen(lauf, wert.Wert, eaMittelpunkt, {m.Punkte[0], m.Punkte[1]});
    } else if (sig == QLatin1String("3-----")) {
        wert = Konstruktionswert(eaSchwerpunkt, m.Punkte[0], m.Punkte[1], m.Punkte[2]);
        if (!wert.Code) WertAnhaengen(lauf, wert.Wert, eaSchwerpunkt, {m.Punkte[0], m.Punkte[1], m.Punkte[2]});
    } else if (sig == QLatin1String("--2---")) {
        wert = Konstruktionswert(eaMittelgerade, m.Geraden[0], m.Geraden[1]);
        if (!wert.Code) WertAnhaengen(lauf, wert.Wert, eaMittelgerade, {m.Geraden[0], m.Geraden[1]});
    } else if (sig == QLatin1String("---2--")) {
        wert = Konstruktionswert(eaMittelEbene, m.Ebenen[0], m.Ebenen[1]);
        if (!wert.Code) WertAnhaengen(lauf, wert.Wert, eaMittelEbene, {m.Ebenen[0], m.Ebenen[1]});
    }
}

void Verknuepfen(TBefehlslauf& lauf, TBefehl befehl, const QString& sig, const TMarkierte& m)
{
    const auto& v = m.Vektoren;
    switch (befehl) {
    case TBefehl::VSumme: {
        // Two or three vectors, optionally with one point; a leading 1 in the signature marks that
        // point.
        const bool zwei = sig == QLatin1String("-2----") || sig == QLatin1String("12----");
        const bool drei = sig == QLatin1String("-3----") || sig == QLatin1String("13----");
        if (!zwei && !drei) return;
        const bool mitPfeil = sig.startsWith(QLatin1Char('1'));
        // Room for the sum and for the arrow is checked together, so lack of room never leaves a
        // sum without its arrow.
        if (!lauf.Platz(mitPfeil ? 2 : 1)) return;
        const int art = zwei ? eaAdd2 : eaAdd3;
        const TAufgeloest summe = zwei ? Konstruktionswert(art, v[0], v[1]) : Konstruktionswert(art, v[0], v[1], v[2]);
        if (summe.Code) return;
        TDreiDBasisElement* neu = zwei ? WertAnhaengen(lauf, summe.Wert, art, {v[0], v[1]})
                                       : WertAnhaengen(lauf, summe.Wert, art, {v[0], v[1], v[2]});
        if (!neu || !mitPfeil) return;
        // The last marked point is the foot of the arrow.
        TDreiDBasisElement* fuss = m.Punkte.back();
        // The arrow shows the new vector from the point: form fPfPV, with that point as its start
        // and the sum as its vector.
        lauf.Anhaengen(DPfeil, [&](TDreiDBasisElement& e) {
            auto& pf = static_cast<TPfeil&>(e);
            pf.Festlegung = TPfeil::fPfPV;
            pf.Anfangspunkt = fuss;
            pf.Vektor = neu;
        });
        break;
    }
    case TBefehl::VGegen: {
        if (sig != QLatin1String("-1----")) return;
        // The signature allows only one vector, so the last one is that vector.
        TDreiDBasisElement* vektor = v.back();
        const TAufgeloest gegen = Konstruktionswert(eaGegenvektor, vektor);
        if (!gegen.Code) WertAnhaengen(lauf, gegen.Wert, eaGegenvektor, {vektor});
        break;
    }
    case TBefehl::MVProdukt: {
        if (sig != QLatin1String("-2----")) return;
        // The order of the two marked vectors decides the sign of the cross product.
        const TAufgeloest produkt = Konstruktionswert(eaVProdukt, v[0], v[1]);
        if (!produkt.Code) WertAnhaengen(lauf, produkt.Wert, eaVProdukt, {v[0], v[1]});
        break;
    }
    default: break;
    }
}
