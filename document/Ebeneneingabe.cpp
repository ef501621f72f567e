/*
 * Backs the plane input dialog with a form model. For each way of fixing a plane it holds
 * coordinate edits, point and vector name fields and line name fields: the parameter form, the
 * normal form, three points, a point and two vectors, a line and a point, two lines, a point and a
 * normal, and a line and a vector. Every edit goes through setzen or a name-field setter, and each
 * one reruns formTest. formTest decides whether the edited form is complete, which form buttons
 * stay choosable and which form the plane takes. Pruefen turns the chosen form's values into a
 * message code, and Auswerten puts checks for empty and incomplete input in front of it. Schreiben
 * writes the plane and any new helper points or vectors through EingabeSchreiben.
 */
#include "document/Ebeneneingabe.h"

#include "document/Aufloesung.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Ganzzahl.h"
#include "kernel/Lage.h"
#include "kernel/Schnitt.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlparser.h"

namespace {

// Indexed by name-field number: the first of the three coordinate edits that the name field fills.
constexpr std::array<int, AnzahlEbenennamenfelder> erstesFeld = {ePPP1X, ePPP2X, ePPP3X, ePVVPX, ePVV1X,
                                                                 ePVV2X, ePGPX,  eEPVPX, eEPVVX, eGVVX};
// The form each name field belongs to; formAusgefuellt, Pruefen and hilfselemente select fields by
// this.
constexpr std::array<int, AnzahlEbenennamenfelder> namenfeldform = {efPPP, efPPP, efPPP, efPVV, efPVV,
                                                                    efPVV, efGeradePunkt, efPunktNormale,
                                                                    efPunktNormale, efGeradeVektor};
// The form each line name field belongs to, indexed by line-field number.
constexpr std::array<int, AnzahlEbenengeradenfelder> geradenfeldform = {efGeradePunkt, efGeradeGerade,
                                                                        efGeradeGerade, efGeradeVektor};

// The name fields that take vectors; every other name field takes points.
bool IstVektorfeld(int n) { return n == enPVV1 || n == enPVV2 || n == enEPVV || n == enGVV; }
TNamenfeldart ArtVon(int n) { return IstVektorfeld(n) ? TNamenfeldart::Vektor : TNamenfeldart::Punkt; }

template <class A>
const auto& At(const A& a, int i) { return a[static_cast<std::size_t>(i)]; }

// The edits [von, bis) of each form.
std::pair<int, int> Felder(int form)
{
    // The ranges assume the edits are numbered form after form in this order. efGeradeGerade has
    // no edits and falls to the empty range, so only its two line fields decide whether it is
    // filled.
    switch (form) {
    case efParameter: return {eParPX, eNorA};
    case efNormale: return {eNorA, ePPP1X};
    case efPPP: return {ePPP1X, ePVVPX};
    case efPVV: return {ePVVPX, ePGPX};
    case efGeradePunkt: return {ePGPX, eEPVPX};
    case efPunktNormale: return {eEPVPX, eGVVX};
    case efGeradeVektor: return {eGVVX, AnzahlEbenenfelder};
    default: return {0, 0};
    }
}

// The last line of that name: its point and direction.
bool GeradeLesen(const TListe& liste, const QString& name, TKoord3D& P, TKoord3D& u)
{
    // An empty name fails at once rather than matching an unnamed line.
    if (name.isEmpty()) return false;
    // The search runs from the end, so the last line with the name wins. If that line has no value
    // the search fails and does not fall back to an earlier one.
    for (int i = liste.Anzahl; i >= 1; --i) {
        const TDreiDBasisElement* e = liste.Element(i);
        if (e->Elementart != DGerade || e->Name != name) continue;
        const TAufgeloest w = Geradenwert(*e);
        if (w.Code != rcWertVorhanden) return false;
        P = w.Wert.A;
        u = w.Wert.u;
        return true;
    }
    return false;
}

// The same backwards search, but it returns the writable element and does not check its value.
TDreiDBasisElement* LetzteGerade(TListe& liste, const QString& name)
{
    for (int i = liste.Anzahl; i >= 1; --i)
        if (liste.Element(i)->Elementart == DGerade && liste.Element(i)->Name == name) return liste.Element(i);
    return nullptr;
}

QString Text(int code)
{
    // The message for each plane check code; any other code gives an empty text.
    switch (code) {
    case 1: return QStringLiteral("Koordinaten des Punktes nicht richtig festgelegt!");
    case 2: return QStringLiteral("Koordinaten des 1. Vektors nicht richtig festgelegt!");
    case 3: return QStringLiteral("Koordinaten des 2. Vektors nicht richtig festgelegt!");
    case 4: return QStringLiteral("Koordinaten des Vektors nicht richtig festgelegt!");
    case 5: return QStringLiteral("Vektor ist der Nullvektor!");
    case 6: return QStringLiteral("Ein Richtungsvektor ist der Nullvektor!");
    case 7: return QStringLiteral("Die Richtungsvektoren sind linear abhängig!");
    case 8: return QStringLiteral("Name der Ebenen bereits vergeben!");
    case 9: return QStringLiteral("Komponenten nicht richtig festgelegt!");
    case 10: return QStringLiteral("Normalvektor ist der Nullvektor!");
    case 11: return QStringLiteral("Koordinaten des 1. Punktes nicht richtig festgelegt!");
    case 12: return QStringLiteral("Koordinaten des 2. Punktes nicht richtig festgelegt!");
    case 13: return QStringLiteral("Koordinaten des 3. Punktes nicht richtig festgelegt!");
    case 14: return QStringLiteral("Zwei Punkte sind gleich!");
    case 15: return QStringLiteral("Zwei Punkte besitzen den gleichen Namen!");
    case 16: return QStringLiteral("Die drei Punkte liegen auf einer Geraden!");
    case 17: return QStringLiteral("Punkte und Vektor besitzen den gleichen Namen!");
    case 18: return QStringLiteral("Die beiden Vektoren besitzen den gleichen Namen!");
    case 19: return QStringLiteral("Koordinaten des Normalvektors nicht richtig festgelegt!");
    case 20: return QStringLiteral("Der Punkt liegt auf der Geraden!");
    case 21: return QStringLiteral("Die beiden Geraden sind windschief!");
    case 22: return QStringLiteral("Die beiden Geraden sind identisch!");
    default: return {};
    }
}

// Codes beyond the plane's own: the shared name rule, a name field naming
// an element of another kind, and the full list.
constexpr int cNameLeer = 23, cNameUnzulaessig = 24, cListeVoll = 25, cFremderName = 26;

}  // namespace

TFarbe TEbenenfarbfolge::Weiter()
{
    // The index cycles 0, 1, …, 9, 0: from 8 it moves to 9, and from 9 back to 0.
    stelle_ = stelle_ > 8 ? 0 : stelle_ + 1;
    return Ebenenfarben[static_cast<std::size_t>(stelle_)];
}

int TEbenenformular::FormVon(int feld)
{
    // The first form whose edit range holds the field; a field outside every range counts as the
    // parameter form.
    for (int form = 0; form < AnzahlEbenenformen; ++form) {
        const auto [von, bis] = Felder(form);
        if (feld >= von && feld < bis) return form;
    }
    return efParameter;
}

int TEbenenformular::ErstesFeld(int namenfeld) { return At(erstesFeld, namenfeld); }

// --- preparing ---------------------------------------------------------------------

void TEbenenformular::leeren()
{
    // Clears every text and lock; the name, the lists and the properties stay.
    Feld = {};
    gesperrt_ = {};
    Namenfeld = {};
    Geradenfeld = {};
}

void TEbenenformular::listenFuellen(const TListe& liste)
{
    Punktliste = Namenfeldliste(liste, TNamenfeldart::Punkt);
    Vektorliste = Namenfeldliste(liste, TNamenfeldart::Vektor);
    Geradenliste.clear();
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (liste.Element(i)->Elementart == DGerade) Geradenliste.append(liste.Element(i)->Name);
    // Sorted by name for the dialog's choice; lines sharing a name appear more than once.
    Geradenliste.sort();
}

void TEbenenformular::Neuvorbereiten(const TListe& liste, const TEinstellungen& vorgaben)
{
    Eroeffnungsname.clear();
    Entstehung.clear();
    // The dialog starts a new plane with the next free plane name, the parameter form shown, every
    // form button choosable and the next colour of the sequence.
    Name = liste.NeuerName(DEbene);
    Vollstaendig = false;
    Neu = true;
    Gezeigt = Gewaehlt = efParameter;
    Waehlbar.fill(true);
    leeren();
    listenFuellen(liste);
    Eigenschaften = TEigenschaften{};
    Eigenschaften.Duenn = true;
    Eigenschaften.Farbe = Farbfolge.Weiter();
    Transparenz = vorgaben.EbenenTransparenz;
}

void TEbenenformular::Elementzeigen(const TListe& liste, int slot)
{
    // Non-planes are ignored.
    const auto* e = Als<TEbene>(liste.Element(slot));
    if (!e) return;
    // Neu and Vollstaendig are set before any field, so the formTest that each setzen triggers
    // keeps Form as stored.
    Neu = false;
    Vollstaendig = true;
    Eroeffnungsname = Name = e->Name;
    Form = e->Festlegung;

    const auto punkt = [&](int erstes, const TKoord3D& p) {
        setzen(erstes, Koordinatentext(p.x));
        setzen(erstes + 1, Koordinatentext(p.y));
        setzen(erstes + 2, Koordinatentext(p.z));
    };
    const auto richtung = [&](int erstes, const TKoord3D& v) {
        // Directions are shown in their simplified whole-number form, which Schreiben later
        // compares against.
        const TKoord3D r = Ganzzahlrichtung(v);
        setzen(erstes, Namenfeldtext(r.x));
        setzen(erstes + 1, Namenfeldtext(r.y));
        setzen(erstes + 2, Namenfeldtext(r.z));
    };
    // The name field is set first and may fill the coordinates from the list. The referenced
    // element's own value then fills them and they are locked; a missing reference leaves the
    // fields as they are.
    const auto namenfeld = [&](int n, const TDreiDBasisElement* bezug) {
        if (!bezug) return;
        NamenfeldAendern(liste, n, bezug->Name);
        const TAufgeloest w = IstVektorfeld(n) ? Vektorwert(*bezug) : Punktwert(*bezug);
        if (w.Code == rcWertVorhanden) punkt(ErstesFeld(n), w.Wert.A);
        for (int i = 0; i < 3; ++i) gesperrt_[static_cast<std::size_t>(ErstesFeld(n) + i)] = true;
    };
    const auto gerade = [&](int g, const TDreiDBasisElement* bezug) {
        if (bezug) GeradenfeldAendern(g, bezug->Name);
    };

    if (e->Entstehung.Entstehungsart != eaKeine) {
        // A derived plane shows its value in the parameter form, locked.
        Entstehung = Entstehungstext(*e);
        Form = efParameter;
        Gezeigt = Gewaehlt = efParameter;
        // A derived plane offers only its shown form and the normal form.
        knoepfeZeigen(efParameter, false);
        const TAufgeloest w = Ebenenwert(*e);
        punkt(eParPX, w.Wert.A);
        richtung(eParV1X, w.Wert.d1);
        richtung(eParV2X, w.Wert.d2);
        for (int f = eParPX; f <= eParV2Z; ++f) gesperrt_[static_cast<std::size_t>(f)] = true;
    } else {
        Entstehung.clear();
        Gezeigt = Gewaehlt = Form;
        knoepfeZeigen(Form, false);
        switch (Form) {
        case efParameter:
            punkt(eParPX, e->Aufpunkt);
            richtung(eParV1X, e->Richtung1);
            richtung(eParV2X, e->Richtung2);
            break;
        case efNormale: {
            // The stored normal and d are shown reduced as whole-number coefficients.
            const TEbenenKoeff k = Ganzzahlebene({e->Normale.x, e->Normale.y, e->Normale.z, e->d});
            const Real werte[4] = {k.a, k.b, k.c, k.d};
            for (int i = 0; i < 4; ++i) setzen(eNorA + i, Namenfeldtext(werte[i]));
            break;
        }
        case efPPP:
            namenfeld(enPPP1, e->Punkt1);
            namenfeld(enPPP2, e->Punkt2);
            namenfeld(enPPP3, e->Punkt3);
            break;
        case efPVV:
            namenfeld(enPVVP, e->Punkt1);
            namenfeld(enPVV1, e->Vektor1);
            namenfeld(enPVV2, e->Vektor2);
            break;
        case efGeradePunkt:
            namenfeld(enPGP, e->Punkt1);
            gerade(egPG, e->Gerade1);
            break;
        case efGeradeGerade:
            gerade(egGG1, e->Gerade1);
            gerade(egGG2, e->Gerade2);
            break;
        case efPunktNormale:
            namenfeld(enEPVP, e->Punkt1);
            namenfeld(enEPVV, e->Vektor1);
            break;
        case efGeradeVektor:
            gerade(egGV, e->Gerade1);
            namenfeld(enGVV, e->Vektor1);
            break;
        default: break;
        }
    }
    // Only thickness 1 counts as thin.
    Eigenschaften.Duenn = e->Dicke == 1;
    Eigenschaften.Farbe = e->Farbe;
    Transparenz = e->Transparenz;
}

// --- changes -----------------------------------------------------------------------

void TEbenenformular::FeldAendern(int feld, const QString& text)
{
    // Locked and out-of-range fields ignore typing; only internal calls to setzen bypass the lock.
    if (feld < 0 || feld >= AnzahlEbenenfelder || Gesperrt(feld)) return;
    setzen(feld, text);
}

void TEbenenformular::NamenfeldAendern(const TListe& liste, int namenfeld, const QString& text)
{
    if (namenfeld < 0 || namenfeld >= AnzahlEbenennamenfelder) return;
    Namenfeld[static_cast<std::size_t>(namenfeld)] = text;
    // The vector of "Gerade-Vektor" is always typed: a known name is overwritten.
    if (namenfeld != enGVV) namenfeldKoppeln(liste, namenfeld);
    // Every name edit re-tests the form the field belongs to.
    formTest(At(namenfeldform, namenfeld));
}

void TEbenenformular::GeradenfeldAendern(int geradenfeld, const QString& text)
{
    if (geradenfeld < 0 || geradenfeld >= AnzahlEbenengeradenfelder) return;
    Geradenfeld[static_cast<std::size_t>(geradenfeld)] = text;
    formTest(At(geradenfeldform, geradenfeld));
}

// Writes without checking locks and re-tests the form the field lies in.
void TEbenenformular::setzen(int feld, const QString& text)
{
    Feld[static_cast<std::size_t>(feld)] = text;
    formTest(FormVon(feld));
}

void TEbenenformular::namenfeldKoppeln(const TListe& liste, int namenfeld)
{
    const QString& name = At(Namenfeld, namenfeld);
    // An empty name changes neither the coordinates nor their locks.
    if (name.isEmpty()) return;
    const int erstes = ErstesFeld(namenfeld);
    const std::optional<TKoord3D> wert = Namenfeldwert(liste, ArtVon(namenfeld), name);
    if (wert) {
        for (int i = 0; i < 3; ++i) gesperrt_[static_cast<std::size_t>(erstes + i)] = false;
        setzen(erstes, Namenfeldtext(wert->x));
        setzen(erstes + 1, Namenfeldtext(wert->y));
        setzen(erstes + 2, Namenfeldtext(wert->z));
    }
    // A known name locks the three coordinate edits to the element's value; an unknown name leaves
    // them open for typing, and they then describe a new helper element.
    for (int i = 0; i < 3; ++i) gesperrt_[static_cast<std::size_t>(erstes + i)] = wert.has_value();
}

// Complete when every edit, name field and line field of the form reads as filled.
bool TEbenenformular::formAusgefuellt(int form) const
{
    const auto [von, bis] = Felder(form);
    for (int f = von; f < bis; ++f)
        if (!Ausgefuellt(At(Feld, f))) return false;
    for (int n = 0; n < AnzahlEbenennamenfelder; ++n)
        if (At(namenfeldform, n) == form && !Ausgefuellt(At(Namenfeld, n))) return false;
    for (int g = 0; g < AnzahlEbenengeradenfelder; ++g)
        if (At(geradenfeldform, g) == form && !Ausgefuellt(At(Geradenfeld, g))) return false;
    return true;
}

void TEbenenformular::knoepfeZeigen(int form, bool waehlbar)
{
    Waehlbar.fill(waehlbar);
    // The normal-form button and the given form's button stay choosable; every other button
    // follows waehlbar.
    Waehlbar[efNormale] = true;
    Waehlbar[static_cast<std::size_t>(form)] = true;
}

void TEbenenformular::formTest(int form)
{
    // A filled normal form becomes the plane's form only if nothing was complete before. Any other
    // filled form is adopted only for a new plane. Example: a new plane whose three point fields
    // are filled takes efPPP, and only efPPP and efNormale stay choosable.
    if (formAusgefuellt(form)) {
        const bool vorher = Vollstaendig;
        Vollstaendig = true;
        if (form == efNormale) {
            if (!vorher) Form = efNormale;
            knoepfeZeigen(efNormale, false);
        } else if (Neu) {
            knoepfeZeigen(form, false);
            Form = form;
        }
    } else if (Neu) {
        Vollstaendig = false;
        knoepfeZeigen(form, true);
    }
}

// --- form buttons ----------------------------------------------------------------

TPruefergebnis TEbenenformular::FormWaehlen(const TListe& liste, int form)
{
    // A form that is out of range or not choosable is refused with an empty result.
    if (form < 0 || form >= AnzahlEbenenformen || !Waehlbar[static_cast<std::size_t>(form)]) return {};
    // Every form except the normal form is only shown; its values and the plane's form stay.
    if (form != efNormale) {
        Gewaehlt = Gezeigt = form;
        return {};
    }
    // With nothing complete, choosing the normal form makes it the plane's form and clears its
    // four edits for typing.
    if (!Vollstaendig) {
        Form = efNormale;
        Gewaehlt = Gezeigt = efNormale;
        for (int f = eNorA; f <= eNorD; ++f) {
            gesperrt_[static_cast<std::size_t>(f)] = false;
            setzen(f, QString());
        }
        return {};
    }
    // A complete form is checked first; on failure the current form is shown again and the message
    // returned.
    const TPruefergebnis pruefung = Pruefen(liste);
    if (!pruefung.Gueltig()) {
        Gewaehlt = Gezeigt = Form;
        return pruefung;
    }
    Gewaehlt = Gezeigt = efNormale;

    // Read failures are ignored here because Pruefen has already accepted the fields.
    const auto lies = [this](int erstes) {
        TKoord3D v;
        LiesVektor(At(Feld, erstes), At(Feld, erstes + 1), At(Feld, erstes + 2), v);
        return v;
    };
    TKoord3D n, Q;
    Real d = 0;
    bool mitPunkt = true;
    switch (Form) {
    // The normal is the cross product of the two directions, second direction first.
    case efParameter: n = Vektorprodukt(lies(eParV2X), lies(eParV1X)); Q = lies(eParPX); break;
    case efPVV: n = Vektorprodukt(lies(ePVV2X), lies(ePVV1X)); Q = lies(ePVVPX); break;
    case efPPP: {
        const TKoord3D p1 = lies(ePPP1X);
        // The normal is (p3−p1)×(p2−p1).
        n = Vektorprodukt(lies(ePPP3X) - p1, lies(ePPP2X) - p1);
        Q = p1;
        break;
    }
    case efGeradePunkt: {
        TKoord3D R, u;
        GeradeLesen(liste, Geradenfeld[egPG], R, u);
        Q = lies(ePGPX);
        // The point-to-line vector R−Q and the line's direction span the plane.
        n = Vektorprodukt(R - Q, u);
        break;
    }
    case efGeradeGerade: {
        TKoord3D R1, u1, R2, u2;
        GeradeLesen(liste, Geradenfeld[egGG1], R1, u1);
        GeradeLesen(liste, Geradenfeld[egGG2], R2, u2);
        n = Vektorprodukt(u1, u2);
        // Parallel lines give a zero cross product, so the vector joining their points replaces
        // one direction.
        if (IstExaktNullvektor(n)) n = Vektorprodukt(R1 - R2, u2);
        Q = R1;
        break;
    }
    case efPunktNormale: n = lies(eEPVVX); Q = lies(eEPVPX); break;
    case efGeradeVektor: {
        TKoord3D R, u;
        GeradeLesen(liste, Geradenfeld[egGV], R, u);
        n = Vektorprodukt(lies(eGVVX), u);
        Q = R;
        break;
    }
    default: {
        // The normal form itself: shown simplified.
        n = lies(eNorA);
        // Only the normal form itself keeps d from its edit, and an unreadable d counts as 0.
        d = LiesZahl(Feld[eNorD]).Code == LiesOk ? LiesZahl(Feld[eNorD]).Wert : 0;
        mitPunkt = false;
        break;
    }
    }
    // The plane is made to pass through Q. Example: Q = (0,0,1) with directions (1,0,0) and
    // (0,1,0) gives n = (0,0,−1) and d = −(n·Q) = 1, that is −z + 1 = 0.
    if (mitPunkt) d = -Skalarprodukt(n, Q);
    const TEbenenKoeff k = Ganzzahlebene({n.x, n.y, n.z, d});
    const Real werte[4] = {k.a, k.b, k.c, k.d};
    // Written without the form rules: a half-written normal form must not
    // become the plane's form.
    for (int i = 0; i < 4; ++i) Feld[static_cast<std::size_t>(eNorA + i)] = Namenfeldtext(werte[i]);
    // After the conversion only the plane's form and the normal form stay choosable.
    knoepfeZeigen(Form, false);
    // The normal-form edits stay editable only when the normal form is the plane's form.
    for (int i = 0; i < 4; ++i) gesperrt_[static_cast<std::size_t>(eNorA + i)] = Form != efNormale;
    return {};
}

// --- check -------------------------------------------------------------------------

bool Geradenidentisch(const TListe& liste, const QString& g1, const QString& g2)
{
    TKoord3D P1, u1, P2, u2;
    if (!GeradeLesen(liste, g1, P1, u1) || !GeradeLesen(liste, g2, P2, u2)) return false;
    // The lines are identical when their directions are parallel and the first point lies on the
    // second line; a line that cannot be read gives false.
    return IstNullvektor(Vektorprodukt(u1, u2)) && PunktAufGerade(P1, P2, u2, false);
}

bool GeradenWindschief(const TListe& liste, const QString& g1, const QString& g2)
{
    TKoord3D P1, u1, P2, u2;
    if (!GeradeLesen(liste, g1, P1, u1) || !GeradeLesen(liste, g2, P2, u2)) return false;
    // Either line failing to read gives false.
    return SchnittGeradeGerade(P1, u1, P2, u2, false).Code == scWindschief;
}

TPruefergebnis TEbenenformular::Pruefen(const TListe& liste) const
{
    int code = 0;
    // The name is checked first. Later failing checks overwrite the code, so within each form the
    // last failing check decides: three collinear points with an unreadable first point report 11,
    // not 16.
    switch (NamePruefen(liste, Name, Eroeffnungsname)) {
    case TNamenbefund::Leer: code = cNameLeer; break;
    case TNamenbefund::Vergeben: code = 8; break;
    case TNamenbefund::Unzulaessig: code = cNameUnzulaessig; break;
    case TNamenbefund::Ok: break;
    }
    // LiesVektor's result counts as failure when true, so fehlerhaft is true for unreadable edits
    // and lies is true when all three were read.
    const auto fehlerhaft = [this](int erstes) {
        TKoord3D v;
        return LiesVektor(At(Feld, erstes), At(Feld, erstes + 1), At(Feld, erstes + 2), v);
    };
    const auto lies = [this](int erstes, TKoord3D& v) {
        return !LiesVektor(At(Feld, erstes), At(Feld, erstes + 1), At(Feld, erstes + 2), v);
    };
    const auto nullvektor = [this](int erstes) {
        return LiesNullvektor(At(Feld, erstes), At(Feld, erstes + 1), At(Feld, erstes + 2));
    };
    const auto gleich = [this](int a, int b) {
        return GleicheEintraege(At(Feld, a), At(Feld, a + 1), At(Feld, a + 2), At(Feld, b), At(Feld, b + 1),
                                At(Feld, b + 2));
    };
    // A point and two directions: forms 0 and 3 share their rules.
    const auto punktZweiRichtungen = [&](int punkt, int v1, int v2) {
        TKoord3D a, b;
        // Linear dependence is tested first, so unreadable or zero directions override it.
        if (lies(v1, a) && lies(v2, b) && IstNullvektor(Vektorprodukt(a, b))) code = 7;
        if (fehlerhaft(punkt)) code = 1;
        const TNullvektorPruefung n1 = nullvektor(v1);
        if (n1.fehlerhaft) code = 2;
        else if (n1.null) code = 6;
        const TNullvektorPruefung n2 = nullvektor(v2);
        if (n2.fehlerhaft) code = 3;
        else if (n2.null) code = 6;
    };

    // A derived plane skips the form rules; its fields are locked values.
    if (Entstehung.isEmpty()) switch (Form) {
    case efParameter: punktZweiRichtungen(eParPX, eParV1X, eParV2X); break;
    case efNormale: {
        TKoord3D n;
        if (lies(eNorA, n)) {
            if (IstExaktNullvektor(n)) code = 10;
        } else {
            code = 9;
        }
        break;
    }
    case efPPP: {
        TKoord3D p1, p2, p3;
        if (lies(ePPP1X, p1) && lies(ePPP2X, p2) && lies(ePPP3X, p3)
            && IstNullvektor(Vektorprodukt(p2 - p1, p3 - p1)))
            code = 16;
        if (gleich(ePPP1X, ePPP2X)) code = 14;
        if (gleich(ePPP1X, ePPP3X)) code = 14;
        if (gleich(ePPP2X, ePPP3X)) code = 14;
        if (fehlerhaft(ePPP1X)) code = 11;
        if (fehlerhaft(ePPP2X)) code = 12;
        if (fehlerhaft(ePPP3X)) code = 13;
        if (Namenfeld[enPPP1] == Namenfeld[enPPP2] || Namenfeld[enPPP1] == Namenfeld[enPPP3]
            || Namenfeld[enPPP3] == Namenfeld[enPPP2])
            code = 15;
        break;
    }
    case efPVV:
        punktZweiRichtungen(ePVVPX, ePVV1X, ePVV2X);
        if (Namenfeld[enPVVP] == Namenfeld[enPVV1] || Namenfeld[enPVVP] == Namenfeld[enPVV2]) code = 17;
        if (Namenfeld[enPVV1] == Namenfeld[enPVV2]) code = 18;
        break;
    case efGeradePunkt: {
        if (fehlerhaft(ePGPX)) code = 1;
        TKoord3D P, R, u;
        // The code is 20 only when the point reads and the line resolves.
        if (lies(ePGPX, P) && GeradeLesen(liste, Geradenfeld[egPG], R, u) && PunktAufGerade(P, R, u, false))
            code = 20;
        break;
    }
    case efGeradeGerade:
        if (GeradenWindschief(liste, Geradenfeld[egGG1], Geradenfeld[egGG2])) code = 21;
        if (Geradenidentisch(liste, Geradenfeld[egGG1], Geradenfeld[egGG2])) code = 22;
        break;
    case efPunktNormale: {
        if (fehlerhaft(eEPVPX)) code = 1;
        const TNullvektorPruefung n = nullvektor(eEPVVX);
        if (n.fehlerhaft) code = 19;
        else if (n.null) code = 10;
        break;
    }
    case efGeradeVektor: {
        const TNullvektorPruefung n = nullvektor(eGVVX);
        if (n.fehlerhaft) code = 4;
        else if (n.null) code = 5;
        TKoord3D v, R, u;
        // Parallelism is tested only when the vector passed its own checks.
        if (code == 0 && lies(eGVVX, v) && GeradeLesen(liste, Geradenfeld[egGV], R, u)
            && IstNullvektor(Vektorprodukt(v, u)))
            code = 7;
        break;
    }
    default: break;
    }

    if (code == 0 && Entstehung.isEmpty()) {
        // A point or vector field must not name an element of another kind
        // (or the plane itself): the plane would refer to it.
        for (int n = 0; n < AnzahlEbenennamenfelder; ++n) {
            if (At(namenfeldform, n) != Form || At(Namenfeld, n).isEmpty()) continue;
            // With no element of that name, e is null and only a clash with the plane's own name
            // counts.
            const TDreiDBasisElement* e = liste.Element(liste.IndexVon(At(Namenfeld, n)));
            const bool fremd = At(Namenfeld, n) == Name
                               || (e && (IstVektorfeld(n) ? e->Elementart != DVektor : !IstPunktart(e->Elementart)));
            if (fremd) code = cFremderName;
        }
    }
    // New helper points and vectors must have storable names and fit into the list; when an
    // existing plane is edited, its own slot is passed.
    const std::vector<THilfselement> neue = hilfselemente();
    if (code == 0)
        for (const THilfselement& h : neue)
            if (!NameSpeicherbar(h.Name)) code = cNameUnzulaessig;
    if (code == 0 && !EingabePasst(liste, Neu ? 0 : liste.IndexVon(Eroeffnungsname), neue)) code = cListeVoll;

    // The shared name and list messages are used for their codes, and the plane's own text for
    // every other code.
    switch (code) {
    case 0: return {};
    case cNameLeer: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Leer)};
    case cNameUnzulaessig: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Unzulaessig)};
    case cFremderName: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Vergeben)};
    case cListeVoll: return {TPruefausgang::Meldung, code, VolleListeMeldung()};
    default: return {TPruefausgang::Meldung, code, Text(code)};
    }
}

TPruefergebnis TEbenenformular::Auswerten(const TListe& liste) const
{
    // The fields of the form on show are tested; the vector name of the line-and-vector form does
    // not count, since that vector is always typed.
    const auto [von, bis] = Felder(Gewaehlt);
    bool leer = true;
    for (int f = von; f < bis; ++f) leer = leer && At(Feld, f).isEmpty();
    for (int n = 0; n < AnzahlEbenennamenfelder; ++n)
        if (At(namenfeldform, n) == Gewaehlt && n != enGVV) leer = leer && At(Namenfeld, n).isEmpty();
    for (int g = 0; g < AnzahlEbenengeradenfelder; ++g)
        if (At(geradenfeldform, g) == Gewaehlt) leer = leer && At(Geradenfeld, g).isEmpty();
    // Closing with nothing entered is not an error.
    if (leer) return {TPruefausgang::SchliessenOhneMeldung, 0, {}};
    if (!Vollstaendig)
        return {TPruefausgang::Meldung, 0, QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!")};
    return Pruefen(liste);
}

// --- writing -------------------------------------------------------------------------

std::vector<THilfselement> TEbenenformular::hilfselemente() const
{
    std::vector<THilfselement> neue;
    // A derived plane makes no helpers.
    if (!Entstehung.isEmpty()) return neue;
    for (int n = 0; n < AnzahlEbenennamenfelder; ++n) {
        // Only name fields of the current form whose coordinates are unlocked, meaning the name
        // found no element, become new elements with the typed values.
        if (At(namenfeldform, n) != Form || Gesperrt(ErstesFeld(n))) continue;
        THilfselement h;
        h.Name = At(Namenfeld, n);
        h.Art = IstVektorfeld(n) ? DVektor : DfrPunkt;
        const int erstes = ErstesFeld(n);
        LiesVektor(At(Feld, erstes), At(Feld, erstes + 1), At(Feld, erstes + 2), h.Werte);
        neue.push_back(h);
    }
    return neue;
}

int TEbenenformular::Schreiben(TDokument& dokument, int slot, const TEigenschaften& eig, int transparenz) const
{
    const std::vector<THilfselement> neue = hilfselemente();
    // EingabeSchreiben creates the helpers before the callback, so nach finds them by name in the
    // list.
    return EingabeSchreiben(dokument, slot, DEbene, neue, [&](TDreiDBasisElement& el, TListe& liste) {
        auto& e = static_cast<TEbene&>(el);
        e.sichtbar = true;
        e.Name = Name;
        if (e.Entstehung.Entstehungsart == eaKeine) {
            const auto nach = [&](int n) { return liste.Element(liste.IndexVon(At(Namenfeld, n))); };
            const auto lies = [this](int erstes) {
                TKoord3D v;
                LiesVektor(At(Feld, erstes), At(Feld, erstes + 1), At(Feld, erstes + 2), v);
                return v;
            };
            e.Festlegung = static_cast<std::uint8_t>(Form);
            switch (Form) {
            case efParameter: {
                e.Aufpunkt = lies(eParPX);
                // A direction shown simplified and left alone keeps its stored value.
                const TKoord3D r1 = lies(eParV1X), r2 = lies(eParV2X);
                // A field still equal to the simplified stored direction keeps the stored vector,
                // so its length is not replaced by the shown one.
                if (r1 != Ganzzahlrichtung(e.Richtung1)) e.Richtung1 = r1;
                if (r2 != Ganzzahlrichtung(e.Richtung2)) e.Richtung2 = r2;
                break;
            }
            case efNormale: {
                const TKoord3D n = lies(eNorA);
                const TGelesen d = LiesZahl(Feld[eNorD]);
                const Real dw = d.Code == LiesOk ? d.Wert : 0;
                const TEbenenKoeff bisher = Ganzzahlebene({e.Normale.x, e.Normale.y, e.Normale.z, e.d});
                // The same rule for the normal form: the stored normal and d change only when the
                // edits differ from their reduced form.
                if (n.x != bisher.a || n.y != bisher.b || n.z != bisher.c || dw != bisher.d) {
                    e.Normale = n;
                    e.d = dw;
                }
                break;
            }
            case efPPP: e.Punkt1 = nach(enPPP1); e.Punkt2 = nach(enPPP2); e.Punkt3 = nach(enPPP3); break;
            case efPVV: e.Punkt1 = nach(enPVVP); e.Vektor1 = nach(enPVV1); e.Vektor2 = nach(enPVV2); break;
            // Lines are linked through the last element of that name, the same one Pruefen and
            // FormWaehlen read.
            case efGeradePunkt: e.Punkt1 = nach(enPGP); e.Gerade1 = LetzteGerade(liste, Geradenfeld[egPG]); break;
            case efGeradeGerade:
                e.Gerade1 = LetzteGerade(liste, Geradenfeld[egGG1]);
                e.Gerade2 = LetzteGerade(liste, Geradenfeld[egGG2]);
                break;
            case efPunktNormale: e.Punkt1 = nach(enEPVP); e.Vektor1 = nach(enEPVV); break;
            case efGeradeVektor: {
                e.Gerade1 = LetzteGerade(liste, Geradenfeld[egGV]);
                auto* v = Als<TVektor>(nach(enGVV));
                // The typed components overwrite a vector that had the name already.
                if (v && !Gesperrt(eGVVX)) {
                    v->Festlegung = TVektor::fV;
                    v->Komponenten = lies(eGVVX);
                    v->Farbe = 0;
                }
                e.Vektor1 = v;
                break;
            }
            default: break;
            }
        }
        // The thickness comes from the thin flag and the document's default plane border
        // thickness.
        e.Dicke = static_cast<std::uint16_t>(DickeVon(eig.Duenn, dokument.Vorgaben().EbenenRandDicke));
        e.Farbe = eig.Farbe;
        e.Transparenz = transparenz;
    });
}

void TEbenenformular::FuerNaechsteVorbereiten(const TListe& liste)
{
    // The form, the properties except the colour, and Neu are kept for the next plane; only the
    // name, the colour, the fields and the lists are renewed.
    Name = liste.NeuerName(DEbene);
    Eigenschaften.Farbe = Farbfolge.Weiter();
    leeren();
    Vollstaendig = false;
    listenFuellen(liste);
    Waehlbar.fill(true);
}

// Gives callers the plane's own message texts for the codes of Pruefen.
QString Ebenenpruefmeldung(int code) { return Text(code); }
