/*
 * Carries out the checks and the writing for the segment, triangle, pyramid and arrow dialogs, and
 * builds the live length, area, angle and volume texts they show. Each *Auswerten first handles an
 * empty or incomplete entry. It then starts from the shared name code and lets each later failing
 * check overwrite the code, so the last failing check in source order decides the message.
 * Abschluss adds the storable-name and list-room checks only when no earlier check failed, and
 * Ergebnis turns the code into a message. Each *Schreiben builds the same auxiliary points and
 * vectors as its check and passes Schreiben a callback that links the element to its named points
 * and vectors in the list.
 */
#include "document/Koerpereingabe.h"

#include "document/Aufloesung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlparser.h"

#include <cmath>

namespace {

// Length limit applied to the arrow's own vector name when PfeilSchreiben looks that vector up in
// the list.
constexpr int maxNamenslaenge = 12;

QString Unvollstaendig() { return QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!"); }

// Liest is true exactly when LiesVektor returns false; every caller treats true as "the three
// edits read as a vector" and only then uses v.
bool Liest(const TNamenfeld& f, TKoord3D& v) { return !LiesVektor(f.Werte[0], f.Werte[1], f.Werte[2], v); }

bool Fehlerhaft(const TNamenfeld& f)
{
    TKoord3D v;
    return !Liest(f, v);
}

// Compares the raw edit texts through GleicheEintraege, not the parsed vectors.
bool GleicheWerte(const TNamenfeld& a, const TNamenfeld& b)
{
    return GleicheEintraege(a.Werte[0], a.Werte[1], a.Werte[2], b.Werte[0], b.Werte[1], b.Werte[2]);
}

// The name belongs to an element the field cannot stand for, or is a new
// name equal to the element's own (which would give two elements one name;
// an existing point of that name makes the element's own name the taken one).
bool FremderName(const TListe& liste, const QString& name, TNamenfeldart art, const QString& eigener)
{
    const TDreiDBasisElement* e = liste.Element(liste.IndexVon(name));
    if (!e) return !name.isEmpty() && name == eigener;
    return art == TNamenfeldart::Vektor ? e->Elementart != DVektor : !IstPunktart(e->Elementart);
}

// Codes above those of the dialogs: the shared name rule and the full list.
constexpr int cNameLeer = 101, cNameVergeben = 102, cNameUnzulaessig = 103, cListeVoll = 104;

// Maps NamePruefen's finding for the element's name to the shared codes 101–103, or to 0 when the
// name is acceptable.
int Namencode(const TListe& liste, const TKoerpereingabe& e)
{
    switch (NamePruefen(liste, e.Name, e.Eroeffnungsname)) {
    case TNamenbefund::Leer: return cNameLeer;
    case TNamenbefund::Vergeben: return cNameVergeben;
    case TNamenbefund::Unzulaessig: return cNameUnzulaessig;
    case TNamenbefund::Ok: break;
    }
    return 0;
}

// The auxiliary points and vectors of the entry's new names, in order.
std::vector<THilfselement> Hilfselemente(const TKoerpereingabe& e, const std::vector<TNamenfeldart>& arten)
{
    std::vector<THilfselement> neue;
    if (e.Abgeleitet) return neue;
    for (std::size_t i = 0; i < e.Felder.size() && i < arten.size(); ++i) {
        const TNamenfeld& f = e.Felder[i];
        if (f.Gesperrt) continue;
        THilfselement h;
        h.Name = f.Name;
        h.Art = arten[i] == TNamenfeldart::Vektor ? DVektor : DfrPunkt;
        LiesVektor(f.Werte[0], f.Werte[1], f.Werte[2], h.Werte);
        neue.push_back(h);
    }
    return neue;
}

// After the dialog's own codes: names of new elements the file cannot keep,
// then the room in the list.
int Abschluss(const TListe& liste, const TKoerpereingabe& e, const std::vector<THilfselement>& hilfe, int code)
{
    if (code != 0) return code;
    for (const THilfselement& h : hilfe)
        if (!NameSpeicherbar(h.Name)) return cNameUnzulaessig;
    if (!EingabePasst(liste, e.Slot, hilfe)) return cListeVoll;
    return 0;
}

// Code 0 yields a default-constructed result. The codes 101–104 use the shared name and full-list
// messages, and any other code gets its text from the dialog's own mapping.
TPruefergebnis Ergebnis(int code, const std::function<QString(int)>& text)
{
    switch (code) {
    case 0: return {};
    case cNameLeer: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Leer)};
    case cNameVergeben: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Vergeben)};
    case cNameUnzulaessig: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Unzulaessig)};
    case cListeVoll: return {TPruefausgang::Meldung, code, VolleListeMeldung()};
    default: return {TPruefausgang::Meldung, code, text(code)};
    }
}

const std::vector<TNamenfeldart> zweiPunkte = {TNamenfeldart::Punkt, TNamenfeldart::Punkt};
const std::vector<TNamenfeldart> dreiPunkte = {TNamenfeldart::Punkt, TNamenfeldart::Punkt, TNamenfeldart::Punkt};
const std::vector<TNamenfeldart> einPunkt = {TNamenfeldart::Punkt};
const std::vector<TNamenfeldart> punktVektor = {TNamenfeldart::Punkt, TNamenfeldart::Vektor};

// Const and mutable lookups by name. The mutable one is used inside the writing callbacks, where
// the links between elements are set.
const TDreiDBasisElement* Nach(const TListe& liste, const QString& name)
{
    return liste.Element(liste.IndexVon(name));
}

TDreiDBasisElement* Nach(TListe& liste, const QString& name)
{
    return liste.Element(liste.IndexVon(name));
}

// Writes what every kind of this file shares around its own fields.
int Schreiben(TDokument& dokument, const TKoerpereingabe& e, int art, const std::vector<THilfselement>& hilfe,
              const TEigenschaften& eig, const std::function<void(TDreiDBasisElement&, TListe&)>& definition)
{
    // The element is always made visible and always gets the name, thickness and colour. The
    // dialog's definition callback runs only for an element whose Entstehungsart is eaKeine, so an
    // element with any other origin keeps its defining links. The thickness comes from the thin
    // flag and the document's default thick-line thickness.
    return EingabeSchreiben(dokument, e.Slot, art, hilfe, [&](TDreiDBasisElement& el, TListe& liste) {
        el.sichtbar = true;
        el.Name = e.Name;
        if (el.Entstehung.Entstehungsart == eaKeine) definition(el, liste);
        el.Dicke = static_cast<std::uint16_t>(DickeVon(eig.Duenn, dokument.Vorgaben().DickgeradenDicke));
        el.Farbe = eig.Farbe;
    });
}

// The vector names the list and the new names leave free: "V1", "V2", …
QString FreierVektorname(const TListe& liste, const std::vector<THilfselement>& neue)
{
    // Tries V1, V2, … and takes the first name that neither the list nor the pending new elements
    // use. For example, with V1 in the list and V2 among the new names it returns V3.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("V%1").arg(n);
        const bool neuVergeben =
            std::any_of(neue.begin(), neue.end(), [&](const THilfselement& h) { return h.Name == name; });
        if (!liste.NameVorhanden(name) && !neuVergeben) return name;
    }
}

}  // namespace

// --- name fields -----------------------------------------------------------------

bool TNamenfeld::Ausgefuellt() const
{
    // Each part goes through the free function Ausgefuellt, unlike WerteLeer, which tests for
    // exactly empty strings.
    return ::Ausgefuellt(Name) && ::Ausgefuellt(Werte[0]) && ::Ausgefuellt(Werte[1]) && ::Ausgefuellt(Werte[2]);
}

bool TNamenfeld::WerteLeer() const
{
    return Werte[0].isEmpty() && Werte[1].isEmpty() && Werte[2].isEmpty();
}

void TNamenfeld::Leeren()
{
    Name.clear();
    Werte = {};
    Gesperrt = false;
}

void NamenfeldKoppeln(const TListe& liste, TNamenfeldart art, TNamenfeld& feld)
{
    // The lock state stays as it is while the name is empty.
    if (feld.Name.isEmpty()) return;
    const std::optional<TKoord3D> wert = Namenfeldwert(liste, art, feld.Name);
    if (!wert) {
        // The typed values stay in the edits and become the values of a new element.
        feld.Gesperrt = false;
        return;
    }
    feld.Werte = {Namenfeldtext(wert->x), Namenfeldtext(wert->y), Namenfeldtext(wert->z)};
    feld.Gesperrt = true;
}

void NamenfeldZeigen(const TListe& liste, TNamenfeldart art, const TDreiDBasisElement* e, TNamenfeld& feld)
{
    // A null element leaves the field unchanged.
    if (!e) return;
    feld.Name = e->Name;
    const TAufgeloest w = art == TNamenfeldart::Vektor ? Vektorwert(*e) : Punktwert(*e);
    // When the value does not resolve, the previous edit texts remain, but the field is still
    // locked below.
    if (w.Code == rcWertVorhanden)
        feld.Werte = {Koordinatentext(w.Wert.A.x), Koordinatentext(w.Wert.A.y), Koordinatentext(w.Wert.A.z)};
    feld.Gesperrt = true;
    (void)liste;
}

// --- live values -----------------------------------------------------------------

QString Streckenlaengetext(const TNamenfeld& anfang, const TNamenfeld& ende)
{
    TKoord3D a, b;
    if (!Liest(anfang, a) || !Liest(ende, b)) return {};
    // Example: start (0,0,0) and end (3,4,0) give |(3,4,0)| = 5, so the text is "5 LE".
    return ZahlGerundet(2, Betrag(b - a)) + QStringLiteral(" LE");
}

TDreieckwerte Dreieckwerte(const TNamenfeld& p1, const TNamenfeld& p2, const TNamenfeld& p3)
{
    TKoord3D a, b, c;
    if (!Liest(p1, a) || !Liest(p2, b) || !Liest(p3, c)) return {};
    // u and v leave corner A, and w runs from B to C. The angle at C is not measured but taken as
    // 180 − α − β. Example: A(0,0,0), B(4,0,0), C(0,3,0) give area |u×v|/2 = 12/2 = 6, α = 90°, β
    // = acos(16/20) ≈ 36.87° and a third angle of ≈ 53.13°.
    const TKoord3D u = b - a, v = c - a, w = c - b;
    const Real grad = 180 / M_PI;
    const Real alpha = Zwischenwinkel(u, v) * grad;
    const Real beta = Zwischenwinkel(-u, w) * grad;
    const QString zeichen = QStringLiteral("°");
    TDreieckwerte werte;
    werte.Flaeche = ZahlGerundet(2, Betrag(Vektorprodukt(u, v)) / 2) + QStringLiteral(" FE");
    werte.Winkel = {ZahlGerundet(2, alpha) + zeichen, ZahlGerundet(2, beta) + zeichen,
                    ZahlGerundet(2, 180 - alpha - beta) + zeichen};
    return werte;
}

namespace {

// The three corners of the triangle of that name.
bool Dreieckspunkte(const TListe& liste, const QString& name, TKoord3D& A, TKoord3D& B, TKoord3D& C)
{
    const TDreiDBasisElement* e = Nach(liste, name);
    const auto* d = Als<TDreieck>(e);
    // Fails when the named element is no triangle, lacks a corner, or any corner's value carries a
    // nonzero code.
    if (!d || !d->Punkt1 || !d->Punkt2 || !d->Punkt3) return false;
    const TAufgeloest a = Punktwert(*d->Punkt1), b = Punktwert(*d->Punkt2), c = Punktwert(*d->Punkt3);
    if (a.Code || b.Code || c.Code) return false;
    A = a.Wert.A;
    B = b.Wert.A;
    C = c.Wert.A;
    return true;
}

}  // namespace

QString Pyramidenvolumentext(const TListe& liste, const TNamenfeld& spitze, const QString& dreieck)
{
    TKoord3D S, A, B, C;
    if (!Liest(spitze, S) || !Dreieckspunkte(liste, dreieck, A, B, C)) return {};
    // One sixth of the absolute triple product. Example: A origin, B(4,0,0), C(0,3,0), S(0,0,6)
    // give (0,0,6)·(0,0,12) = 72, so the text is "12 VE".
    return ZahlGerundet(2, std::abs(Skalarprodukt(S - A, Vektorprodukt(B - A, C - A))) / 6) + QStringLiteral(" VE");
}

QStringList Dreiecksliste(const TListe& liste)
{
    QStringList namen;
    // The list's indices run from 1 to Anzahl inclusive.
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (liste.Element(i)->Elementart == DDreieck) namen.append(liste.Element(i)->Name);
    namen.sort();
    return namen;
}

// --- segment -----------------------------------------------------------------------

TPruefergebnis StreckeAuswerten(const TListe& liste, const TKoerpereingabe& e)
{
    const TNamenfeld& a = e.Felder.at(0);
    const TNamenfeld& b = e.Felder.at(1);
    if (!a.Ausgefuellt() || !b.Ausgefuellt()) {
        // The names are not looked at here: an entry whose six edits are all empty closes
        // silently, even when names were typed.
        if (a.WerteLeer() && b.WerteLeer()) return {TPruefausgang::SchliessenOhneMeldung, 0, {}};
        return {TPruefausgang::Meldung, 0, Unvollstaendig()};
    }
    // Later checks overwrite earlier ones. For example, two equal names over identical coordinates
    // end with 6, not 5, and a malformed start point (3) beats a foreign start name (1).
    int code = Namencode(liste, e);
    if (!e.Abgeleitet) {
        if (FremderName(liste, a.Name, TNamenfeldart::Punkt, e.Name)) code = 1;
        if (FremderName(liste, b.Name, TNamenfeldart::Punkt, e.Name)) code = 2;
        if (a.Name == b.Name) code = 5;
        if (Fehlerhaft(a)) code = 3;
        if (Fehlerhaft(b)) code = 4;
        if (GleicheWerte(a, b)) code = 6;
    }
    code = Abschluss(liste, e, Hilfselemente(e, zweiPunkte), code);
    return Ergebnis(code, [](int c) {
        switch (c) {
        case 1: return QStringLiteral("Name des Anfangspunktes bereits vergeben!");
        case 2: return QStringLiteral("Name des Endpunktes bereits vergeben!");
        case 3: return QStringLiteral("Koordinaten des Anfangspunktes nicht richtig festgelegt!");
        case 4: return QStringLiteral("Koordinaten des Endpunktes nicht festgelegt!");
        case 5: return QStringLiteral("Die beiden Punkte besitzen den gleichen Namen!");
        default: return QStringLiteral("Die beiden Punkte sind identisch!");
        }
    });
}

int StreckeSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig)
{
    return Schreiben(dokument, e, DStrecke, Hilfselemente(e, zweiPunkte), eig, [&](TDreiDBasisElement& el, TListe& l) {
        auto& s = static_cast<TStrecke&>(el);
        s.Anfang = Nach(l, e.Felder[0].Name);
        s.Ende = Nach(l, e.Felder[1].Name);
    });
}

// --- triangle ----------------------------------------------------------------------

TPruefergebnis DreieckAuswerten(const TListe& liste, const TKoerpereingabe& e)
{
    const TNamenfeld& a = e.Felder.at(0);
    const TNamenfeld& b = e.Felder.at(1);
    const TNamenfeld& c = e.Felder.at(2);
    if (!a.Ausgefuellt() || !b.Ausgefuellt() || !c.Ausgefuellt()) return {TPruefausgang::Meldung, 0, Unvollstaendig()};
    int code = Namencode(liste, e);
    if (!e.Abgeleitet) {
        const auto fremd = [&](const TNamenfeld& f) { return FremderName(liste, f.Name, TNamenfeldart::Punkt, e.Name); };
        // Among the name checks, duplicates win first, then the 3rd, 2nd and 1st point in that
        // order. The coordinate checks that follow overwrite any of them, and the collinearity
        // code 9 applies only when all three points read.
        if (a.Name == b.Name || a.Name == c.Name || b.Name == c.Name) code = 7;
        else if (fremd(c)) code = 3;
        else if (fremd(b)) code = 2;
        else if (fremd(a)) code = 1;
        if (Fehlerhaft(a)) code = 4;
        if (Fehlerhaft(b)) code = 5;
        if (Fehlerhaft(c)) code = 6;
        TKoord3D p1, p2, p3;
        // The three points lie on one line exactly when (p2−p1)×(p3−p1) is the null vector, as
        // IstNullvektor judges it.
        if (Liest(a, p1) && Liest(b, p2) && Liest(c, p3) && IstNullvektor(Vektorprodukt(p2 - p1, p3 - p1))) code = 9;
    }
    code = Abschluss(liste, e, Hilfselemente(e, dreiPunkte), code);
    return Ergebnis(code, [](int k) {
        switch (k) {
        case 1: return QStringLiteral("Name des 1. Punktes bereits vergeben!");
        case 2: return QStringLiteral("Name des 2. Punktes bereits vergeben!");
        case 3: return QStringLiteral("Name des 3. Punktes bereits vergeben!");
        case 4: return QStringLiteral("Koordinaten des 1. Punktes nicht richtig festgelegt!");
        case 5: return QStringLiteral("Koordinaten des 2. Punktes nicht richtig festgelegt!");
        case 6: return QStringLiteral("Koordinaten des 3. Punktes nicht richtig festgelegt!");
        case 7: return QStringLiteral("Zwei Punkte besitzen den gleichen Namen!");
        default: return QStringLiteral("Die drei Punkte liegen auf einer Geraden!");
        }
    });
}

int DreieckSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig)
{
    return Schreiben(dokument, e, DDreieck, Hilfselemente(e, dreiPunkte), eig, [&](TDreiDBasisElement& el, TListe& l) {
        auto& d = static_cast<TDreieck&>(el);
        d.Punkt1 = Nach(l, e.Felder[0].Name);
        d.Punkt2 = Nach(l, e.Felder[1].Name);
        d.Punkt3 = Nach(l, e.Felder[2].Name);
    });
}

// --- pyramid -----------------------------------------------------------------------

TPruefergebnis PyramideAuswerten(const TListe& liste, const TKoerpereingabe& e)
{
    const TNamenfeld& s = e.Felder.at(0);
    // Unlike the segment, the pyramid has no silent close: any missing apex value or triangle name
    // is refused.
    if (!s.Ausgefuellt() || !Ausgefuellt(e.Dreieck)) return {TPruefausgang::Meldung, 0, Unvollstaendig()};
    int code = Namencode(liste, e);
    if (!e.Abgeleitet) {
        if (FremderName(liste, s.Name, TNamenfeldart::Punkt, e.Name)) code = 1;
        if (s.Name == e.Dreieck) code = 4;
        if (Fehlerhaft(s)) code = 2;
        TKoord3D S, A, B, C;
        // The apex lies in the base plane when the triple product is zero as IstNull judges it.
        // This check runs only when the apex reads and the named triangle's corners resolve.
        if (Liest(s, S) && Dreieckspunkte(liste, e.Dreieck, A, B, C)
            && IstNull(Skalarprodukt(S - A, Vektorprodukt(B - A, C - A))))
            code = 3;
    }
    code = Abschluss(liste, e, Hilfselemente(e, einPunkt), code);
    return Ergebnis(code, [](int k) {
        switch (k) {
        case 1: return QStringLiteral("Der Name der Spitze ist bereits vergeben!");
        case 2: return QStringLiteral("Koordinaten der Spitze nicht richtig festgelegt!");
        case 3: return QStringLiteral("Die Spitze liegt in der Grundflächenebene!");
        default: return QStringLiteral("Spitze und Dreieck besitzen den gleichen Namen!");
        }
    });
}

int PyramideSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig)
{
    return Schreiben(dokument, e, DPyramide3, Hilfselemente(e, einPunkt), eig, [&](TDreiDBasisElement& el, TListe& l) {
        auto& p = static_cast<TPyramide3&>(el);
        p.Spitze = Nach(l, e.Felder[0].Name);
        p.Grundflaeche = Nach(l, e.Dreieck);
    });
}

// --- arrow -------------------------------------------------------------------------

namespace {

// Form 0 always has its own vector after the two points: the present one of
// an edited arrow, else one with the next free vector name.
std::vector<THilfselement> Pfeilhilfselemente(const TListe& liste, const TKoerpereingabe& e)
{
    // Form 1 needs no extra vector: the second field is itself the vector, created from its edits
    // when its name is new.
    if (e.Form == 1) return Hilfselemente(e, punktVektor);
    std::vector<THilfselement> neue = Hilfselemente(e, zweiPunkte);
    if (e.Abgeleitet) return neue;
    THilfselement v;
    v.Art = DVektor;
    const auto* alt = Als<TPfeil>(liste.Element(e.Slot));
    // The vector's Werte are left at their defaults. An edited arrow reuses the name of its
    // existing vector, so no second vector is created.
    v.Name = alt && alt->Pfeilvektor ? alt->Pfeilvektor->Name : FreierVektorname(liste, neue);
    neue.push_back(v);
    return neue;
}

}  // namespace

TPruefergebnis PfeilAuswerten(const TListe& liste, const TKoerpereingabe& e, bool vollstaendig)
{
    const TNamenfeld& a = e.Felder.at(0);
    const TNamenfeld& b = e.Felder.at(1);
    // The four fields must all be empty, names included, for a silent close.
    if (!vollstaendig) {
        if (a.WerteLeer() && b.WerteLeer() && a.Name.isEmpty() && b.Name.isEmpty())
            return {TPruefausgang::SchliessenOhneMeldung, 0, {}};
        return {TPruefausgang::Meldung, 0, Unvollstaendig()};
    }
    int code = Namencode(liste, e);
    // The arrow uses its own message for a taken name, while an empty or unusable name keeps the
    // shared codes 101 and 103.
    if (code == cNameVergeben) code = 1;
    if (!e.Abgeleitet) {
        if (FremderName(liste, a.Name, TNamenfeldart::Punkt, e.Name)) code = 2;
        if (e.Form == 0) {
            if (FremderName(liste, b.Name, TNamenfeldart::Punkt, e.Name)) code = 3;
            if (a.Name == b.Name) code = 4;
            if (Fehlerhaft(a)) code = 5;
            if (Fehlerhaft(b)) code = 6;
            if (GleicheWerte(a, b)) code = 7;
        } else {
            if (FremderName(liste, b.Name, TNamenfeldart::Vektor, e.Name)) code = 8;
            if (a.Name == b.Name) code = 9;
            if (Fehlerhaft(a)) code = 5;
            // The vector edits are read through LiesNullvektor, so a malformed vector (10) and a
            // null vector (11) are told apart. Because these checks come last in form 1, they
            // outrank the name checks.
            const TNullvektorPruefung n = LiesNullvektor(b.Werte[0], b.Werte[1], b.Werte[2]);
            if (n.fehlerhaft) code = 10;
            else if (n.null) code = 11;
        }
    }
    code = Abschluss(liste, e, Pfeilhilfselemente(liste, e), code);
    return Ergebnis(code, [](int k) {
        switch (k) {
        case 1: return QStringLiteral("Name des Pfeils bereits vergeben!");
        case 2: return QStringLiteral("Name des Fußpunktes bereits vergeben!");
        case 3: return QStringLiteral("Name der Spitze bereits vergeben!");
        case 4: return QStringLiteral("Die beiden Punkte besitzen den gleichen Namen!");
        case 5: return QStringLiteral("Koordinaten des Fußpunktes nicht richtig festgelegt!");
        case 6: return QStringLiteral("Koordinaten der Spitze nicht richtig festgelegt!");
        case 7: return QStringLiteral("Fußpunkt und Spitze Punkte sind identisch!");
        case 8: return QStringLiteral("Name des Vektors bereits vergeben!");
        case 9: return QStringLiteral("Anfangspunkt und Vektor besitzen den gleichen Namen!");
        case 10: return QStringLiteral("Koordinaten des Vektors nicht richtig festgelegt!");
        default: return QStringLiteral("Der Vektor ist der Nullvektor!");
        }
    });
}

int PfeilSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig)
{
    // The auxiliary list is built once, before writing, so that hilfe.back() names the same arrow
    // vector that is created with the other new elements.
    const std::vector<THilfselement> hilfe = Pfeilhilfselemente(dokument.Liste(), e);
    return Schreiben(dokument, e, DPfeil, hilfe, eig, [&](TDreiDBasisElement& el, TListe& l) {
        auto& pf = static_cast<TPfeil&>(el);
        pf.Anfangspunkt = Nach(l, e.Felder[0].Name);
        if (e.Form == 0) {
            pf.Festlegung = TPfeil::fPfPP;
            pf.Endpunkt = Nach(l, e.Felder[1].Name);
            // In form 0 the arrow's vector is the last auxiliary element. It is looked up by at
            // most the first maxNamenslaenge (12) characters of its name.
            auto* v = Als<TVektor>(Nach(l, hilfe.back().Name.left(maxNamenslaenge)));
            if (v) {
                // The arrow's own vector follows the arrow.
                v->Farbe = 0;
                // The vector is tied to the arrow: it gets colour 0, the fVPf definition and a
                // back pointer to pf. When no vector is found, Pfeilvektor becomes null.
                v->Festlegung = TVektor::fVPf;
                v->Pfeil = &pf;
            }
            pf.Pfeilvektor = v;
        } else {
            pf.Festlegung = TPfeil::fPfPV;
            pf.Vektor = Nach(l, e.Felder[1].Name);
        }
    });
}

void PfeilformPruefen(TPfeilformstand& stand, int form, bool ausgefuellt)
{
    // eigene is the index of the button for the given form, andere the other one.
    const std::size_t eigene = form == 0 ? 0 : 1, andere = 1 - eigene;
    if (ausgefuellt) {
        stand.Waehlbar[eigene] = true;
        stand.Waehlbar[andere] = false;
        stand.Vollstaendig = true;
        // Example: for a new arrow with form 1 filled, the buttons become {false, true}, the form
        // becomes complete and Form becomes 1. Emptying a field enables both buttons again and
        // clears the flag.
        if (stand.Neu) stand.Form = form;
    } else {
        stand.Vollstaendig = false;
        stand.Waehlbar = {true, true};
    }
    // An edited arrow keeps its stored Form. Even after a field is cleared, the other button stays
    // disabled and the form counts as complete; for example, clearing a field of form 0 leaves the
    // buttons at {true, false}.
    if (!stand.Neu) {
        stand.Waehlbar[andere] = false;
        stand.Vollstaendig = true;
    }
}
