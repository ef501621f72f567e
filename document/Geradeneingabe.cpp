/*
 * Models the entry of a line in one of three forms (parameter point and direction, two points, or
 * a point and a vector) without any window. Neuvorbereiten or Elementzeigen fill the entry. Edits
 * pass through setzen, which reruns the completeness test of the field's form and so keeps
 * Vollstaendig, Form and the selectable forms in Waehlbar current. A name field that names an
 * existing point or vector copies its values and locks its three edits; an unknown name leaves
 * them open and later becomes an auxiliary element. Auswerten and Pruefen turn the entry into a
 * check result, and Schreiben writes it through EingabeSchreiben without running these checks.
 */
#include "document/Geradeneingabe.h"

#include "document/Aufloesung.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Ganzzahl.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlparser.h"

namespace {

// Groups of three edits: the parameter point and direction, then one per name field.
constexpr int gParPunkt = 0, gParRichtung = 1;
// For example, name field 0 lies in group 2, whose first edit is ErstesFeld(2) = 6, so its edits
// are 6, 7 and 8.
int GruppeVon(int namenfeld) { return namenfeld + 2; }
int ErstesFeld(int gruppe) { return gruppe * 3; }

// Only the second field of the point-and-vector form holds a vector; every other name field holds
// a point.
TNamenfeldart ArtVon(int namenfeld) { return namenfeld == gnPV2 ? TNamenfeldart::Vektor : TNamenfeldart::Punkt; }

// Both point kinds can stand behind a point name field.
bool IstPunktart(const TDreiDBasisElement* e) { return e->Elementart == DfrPunkt || e->Elementart == DgebPunkt; }

// The name belongs to an element that the field cannot stand for, or to
// the line itself.
bool FremderName(const TListe& liste, const QString& name, bool vektor, const QString& geradenname)
{
    // A name field may not reuse the line's own name, even when no element has that name yet.
    if (!name.isEmpty() && name == geradenname) return true;
    const TDreiDBasisElement* e = liste.Element(liste.IndexVon(name));
    // A name that no element has is not foreign: it becomes a new point or vector when the line is
    // written.
    if (!e) return false;
    return vektor ? e->Elementart != DVektor : !IstPunktart(e);
}

// Codes 1 to 15 are the line's own messages; 4 and 15 share a text because both mean a malformed
// direction, one in the point-and-vector form and one in the parameter form.
QString Text(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Koordinaten des 1. Punktes nicht richtig festgelegt!");
    case 2: return QStringLiteral("Koordinaten des 2. Punktes nicht richtig festgelegt!");
    case 3: return QStringLiteral("Koordinaten des Anfangspunktes nicht richtig festgelegt!");
    case 4:
    case 15: return QStringLiteral("Koordinaten des Vektors nicht richtig festgelegt!");
    case 5: return QStringLiteral("Name der Geraden bereits vergeben!");
    case 6: return QStringLiteral("Name des 1. Punktes bereits vergeben!");
    case 7: return QStringLiteral("Name des 2. Punktes bereits vergeben!");
    case 8: return QStringLiteral("Name des Anfangspunktes bereits vergeben!");
    case 9: return QStringLiteral("Name des Vektors bereits vergeben!");
    case 10: return QStringLiteral("Die beiden Punkte besitzen den gleichen Namen!");
    case 11: return QStringLiteral("Anfangspunkt und Vektor besitzen den gleichen Namen!");
    case 12: return QStringLiteral("Die beiden Punkte sind gleich!");
    case 13: return QStringLiteral("Der Richtungsvektor ist der Nullvektor!");
    case 14: return QStringLiteral("Koordinaten des Punktes nicht richtig festgelegt!");
    default: return {};
    }
}

// Codes beyond the line's own: the shared name rule and the full list.
constexpr int cNameLeer = 16, cNameUnzulaessig = 17, cListeVoll = 18;

QString Richtungstext(Real x) { return Namenfeldtext(x); }

}  // namespace

// --- preparing -----------------------------------------------------------------

void TGeradenformular::Neuvorbereiten(const TListe& liste, const TEinstellungen& vorgaben)
{
    // An empty opening name makes NamePruefen treat every existing element, of any kind, as taking
    // the name.
    Eroeffnungsname.clear();
    Name = liste.NeuerName(DGerade);
    Vollstaendig = false;
    Neu = true;
    formZeigen(gfParameter);
    Entstehung.clear();
    formAnklicken(&liste, gfParameter);
    Waehlbar = {true, true, true};
    for (int g = 0; g < 6; ++g) sperren(g, false);
    // Each setzen reruns the test of its form, so with all edits empty every form ends up
    // selectable and the entry incomplete.
    for (int f = 0; f < AnzahlGeradenfelder; ++f) setzen(f, QString());
    for (int n = 0; n < AnzahlGeradennamenfelder; ++n) {
        Namenfeld[static_cast<std::size_t>(n)].clear();
        // The name lists are rebuilt from the current list, so they offer the elements that exist
        // now.
        Namenliste[static_cast<std::size_t>(n)] = Namenfeldliste(liste, ArtVon(n));
    }
    Eigenschaften = TEigenschaften{};
    Eigenschaften.MitRand = vorgaben.MitWeissrand;
    Eigenschaften.Duenn = true;
    Eigenschaften.Farbe = vorgaben.ElementFarbe;
    Eigenschaften.Hilfslinien = vorgaben.HilfslinienEinzeichnen;
}

void TGeradenformular::Elementzeigen(const TListe& liste, int slot)
{
    const auto* g = Als<TGerade>(liste.Element(slot));
    // A slot that holds no line leaves the entry as it was.
    if (!g) return;
    Neu = false;
    Vollstaendig = true;
    // The opening name lets the line keep its own name in NamePruefen.
    Eroeffnungsname = Name = g->Name;
    Form = g->Festlegung;

    const auto zeigen = [&](int gruppe, const TKoord3D& v, bool richtung) {
        const TKoord3D w = richtung ? Ganzzahlrichtung(v) : v;
        const Real werte[3] = {w.x, w.y, w.z};
        for (int i = 0; i < 3; ++i)
            setzen(ErstesFeld(gruppe) + i, richtung ? Richtungstext(werte[i]) : Koordinatentext(werte[i]));
    };
    // NamenfeldAendern couples the field to the named element; the resolved value then replaces
    // the coupled text in coordinate format, and the group ends locked either way.
    const auto namenfeldZeigen = [&](int namenfeld, const TDreiDBasisElement* e, bool richtung) {
        if (!e) return;
        NamenfeldAendern(liste, namenfeld, e->Name);
        const TAufgeloest w = richtung ? Vektorwert(*e) : Punktwert(*e);
        if (w.Code == rcWertVorhanden) zeigen(GruppeVon(namenfeld), w.Wert.A, richtung);
        sperren(GruppeVon(namenfeld), true);
    };

    // A line produced by a construction is shown only by its computed point and direction, locked,
    // with only the parameter form selectable; Schreiben leaves its definition unchanged.
    if (g->Entstehung.Entstehungsart != eaKeine) {
        Entstehung = Entstehungstext(*g);
        // Any clearing of the parameter edits by formAnklicken happens before the values are
        // filled in, so this order matters.
        formAnklicken(&liste, gfParameter);
        const TAufgeloest w = Geradenwert(*g);
        if (w.Code == rcWertVorhanden) {
            zeigen(gParPunkt, w.Wert.A, false);
            zeigen(gParRichtung, w.Wert.u, true);
        }
        formSperren(gfParameter, true);
        Waehlbar = {true, false, false};
    } else if (Form == gfPunktPunkt) {
        Entstehung.clear();
        formAnklicken(&liste, gfPunktPunkt);
        namenfeldZeigen(gnPP1, g->Punkt1, false);
        namenfeldZeigen(gnPP2, g->Punkt2, false);
        formSperren(gfPunktPunkt, true);
        // An edited line can be shown in its own form or in parameter form, but never switched to
        // the other point form.
        Waehlbar = {true, true, false};
    } else if (Form == gfPunktVektor) {
        Entstehung.clear();
        formAnklicken(&liste, gfPunktVektor);
        namenfeldZeigen(gnPV1, g->Punkt1, false);
        namenfeldZeigen(gnPV2, g->Vektor, true);
        formSperren(gfPunktVektor, true);
        Waehlbar = {true, false, true};
    } else {
        Entstehung.clear();
        formAnklicken(&liste, gfParameter);
        // A line stored by parameters shows its stored values and stays editable.
        zeigen(gParPunkt, g->Aufpunkt, false);
        zeigen(gParRichtung, g->Richtung, true);
        Waehlbar = {true, false, false};
    }
    Eigenschaften.MitRand = g->mitRand;
    Eigenschaften.Duenn = g->Dicke == 1;
    Eigenschaften.Farbe = g->Farbe;
    Eigenschaften.Hilfslinien = g->Hilfslinien;
}

// --- changes -------------------------------------------------------------------

void TGeradenformular::FeldAendern(int feld, const QString& text)
{
    // Out-of-range or locked edits ignore typing, so values coupled to a named element cannot be
    // overwritten from the dialog.
    if (feld < 0 || feld >= AnzahlGeradenfelder || Gesperrt(feld)) return;
    setzen(feld, text);
}

void TGeradenformular::NamenfeldAendern(const TListe& liste, int namenfeld, const QString& text)
{
    if (namenfeld < 0 || namenfeld >= AnzahlGeradennamenfelder) return;
    Namenfeld[static_cast<std::size_t>(namenfeld)] = text;
    namenfeldKoppeln(liste, namenfeld);
    // Name fields count toward completeness, so the test of their form reruns after each change.
    if (namenfeld <= gnPP2)
        zweiPunkteTest();
    else
        punktVektorTest();
}

void TGeradenformular::setzen(int feld, const QString& text)
{
    Feld[static_cast<std::size_t>(feld)] = text;
    // The edits run in this order: parameter form, then two points, then point and vector. The
    // index range therefore picks the form whose test runs.
    if (feld <= gParVZ)
        parameterTest();
    else if (feld <= gPP2Z)
        zweiPunkteTest();
    else
        punktVektorTest();
}

void TGeradenformular::namenfeldKoppeln(const TListe& liste, int namenfeld)
{
    const QString& name = Namenfeld[static_cast<std::size_t>(namenfeld)];
    // An empty name leaves the edits and their lock untouched.
    if (name.isEmpty()) return;
    const int gruppe = GruppeVon(namenfeld);
    const std::optional<TKoord3D> wert = Namenfeldwert(liste, ArtVon(namenfeld), name);
    // For an unknown name the edits open for typing, and the entered values will create that point
    // or vector.
    if (!wert) {
        sperren(gruppe, false);
        return;
    }
    // setzen ignores the lock, so the values are set first and the group is locked afterwards.
    setzen(ErstesFeld(gruppe), Namenfeldtext(wert->x));
    setzen(ErstesFeld(gruppe) + 1, Namenfeldtext(wert->y));
    setzen(ErstesFeld(gruppe) + 2, Namenfeldtext(wert->z));
    sperren(gruppe, true);
}

bool TGeradenformular::ausgefuellt(int von, int bis) const
{
    // Each edit from von to bis inclusive must hold more than blanks.
    for (int f = von; f <= bis; ++f)
        if (!Ausgefuellt(Feld[static_cast<std::size_t>(f)])) return false;
    return true;
}

void TGeradenformular::zweiPunkteTest()
{
    // All six coordinates and both names must be filled before the two-point form counts as
    // complete and becomes the form written.
    if (ausgefuellt(gPP1X, gPP2Z) && Ausgefuellt(Namenfeld[gnPP1]) && Ausgefuellt(Namenfeld[gnPP2])) {
        Waehlbar[gfParameter] = true;
        Waehlbar[gfPunktVektor] = false;
        Vollstaendig = true;
        Form = gfPunktPunkt;
    } else {
        Vollstaendig = false;
        Waehlbar[gfParameter] = Waehlbar[gfPunktVektor] = true;
    }
    // An edited line stays in its form: it is complete regardless, and the point-and-vector form
    // stays unselectable.
    if (!Neu) {
        Waehlbar[gfPunktVektor] = false;
        Vollstaendig = true;
    }
}

void TGeradenformular::punktVektorTest()
{
    if (ausgefuellt(gPV1X, gPV2Z) && Ausgefuellt(Namenfeld[gnPV1]) && Ausgefuellt(Namenfeld[gnPV2])) {
        Waehlbar[gfParameter] = true;
        Waehlbar[gfPunktPunkt] = false;
        Vollstaendig = true;
        // Only a new line takes this form here; an edited one keeps its stored Form.
        if (Neu) Form = gfPunktVektor;
    } else {
        Vollstaendig = false;
        Waehlbar[gfParameter] = Waehlbar[gfPunktPunkt] = true;
    }
    if (!Neu) {
        Waehlbar[gfPunktPunkt] = false;
        Vollstaendig = true;
    }
}

void TGeradenformular::parameterTest()
{
    if (ausgefuellt(gParPX, gParVZ)) {
        Waehlbar[gfPunktPunkt] = Waehlbar[gfPunktVektor] = false;
        // A new entry already complete in a point form keeps that Form, so filling the parameter
        // edits in FormWaehlen does not change how the line is written.
        if (Neu && !Vollstaendig) Form = gfParameter;
        Vollstaendig = true;
    } else if (!Neu) {
        Vollstaendig = false;
        Waehlbar[gfPunktPunkt] = Waehlbar[gfPunktVektor] = true;
    }
}

void TGeradenformular::formSperren(int form, bool gesperrt)
{
    // The two groups of a form lie side by side, starting with the point group or the first name
    // field's group.
    const int erste = form == gfParameter ? gParPunkt : form == gfPunktPunkt ? GruppeVon(gnPP1) : GruppeVon(gnPV1);
    sperren(erste, gesperrt);
    sperren(erste + 1, gesperrt);
}

void TGeradenformular::formZeigen(int form)
{
    Gezeigt = form;
}

// --- form buttons ----------------------------------------------------------------

void TGeradenformular::formAnklicken(const TListe* liste, int form)
{
    // Choosing the already chosen form does nothing; in particular, the parameter edits are not
    // cleared.
    if (Gewaehlt == form) return;
    Gewaehlt = form;
    if (form != gfParameter || !liste) {
        formZeigen(form);
        return;
    }
    // Only reached without a complete entry: a check needs the caller's list.
    formZeigen(gfParameter);
    formSperren(gfParameter, false);
    for (int f = gParPX; f <= gParVZ; ++f) setzen(f, QString());
}

TPruefergebnis TGeradenformular::FormWaehlen(const TListe& liste, int form)
{
    // Forms that are out of range, not selectable or already chosen are ignored with a valid,
    // empty result.
    if (form < gfParameter || form > gfPunktVektor || !Waehlbar[static_cast<std::size_t>(form)] || Gewaehlt == form)
        return {};
    // Only a complete entry is converted to parameter form; otherwise the switch just shows the
    // other edits.
    if (form != gfParameter || !Vollstaendig) {
        formAnklicken(&liste, form);
        return {};
    }
    // The conversion reads the point edits, so the entry is checked first and a failure is
    // returned for the dialog to show.
    const TPruefergebnis pruefung = Pruefen(liste);
    if (!pruefung.Gueltig()) {
        // The boxes of the form the line is written in come back.
        Gewaehlt = Form;
        formZeigen(Form);
        return pruefung;
    }
    // Gewaehlt is set directly rather than through formAnklicken, which would clear the parameter
    // edits.
    Gewaehlt = gfParameter;
    formZeigen(gfParameter);
    if (Form == gfParameter) return {};
    // The parameter point copies the text of the form's first point edits unchanged.
    const int punkt = Form == gfPunktPunkt ? gPP1X : gPV1X;
    TKoord3D richtung;
    // For example, P=(1,2,3) and Q=(3,2,7) give the direction Q−P=(2,0,4) before Ganzzahlrichtung.
    if (Form == gfPunktPunkt) {
        TKoord3D p, q;
        LiesVektor(Feld[gPP1X], Feld[gPP1Y], Feld[gPP1Z], p);
        LiesVektor(Feld[gPP2X], Feld[gPP2Y], Feld[gPP2Z], q);
        richtung = q - p;
    } else {
        LiesVektor(Feld[gPV2X], Feld[gPV2Y], Feld[gPV2Z], richtung);
    }
    richtung = Ganzzahlrichtung(richtung);
    formSperren(gfParameter, false);
    // Each setzen runs parameterTest, which makes both point forms unselectable; the Waehlbar
    // lines below restore the way back to the stored form.
    for (int i = 0; i < 3; ++i) setzen(gParPX + i, Feld[static_cast<std::size_t>(punkt + i)]);
    setzen(gParVX, Richtungstext(richtung.x));
    setzen(gParVY, Richtungstext(richtung.y));
    setzen(gParVZ, Richtungstext(richtung.z));
    Waehlbar[gfParameter] = true;
    Waehlbar[static_cast<std::size_t>(Form)] = true;
    // The converted values only show the point entry and stay locked, while Form still names the
    // stored form.
    formSperren(gfParameter, true);
    return {};
}

// --- check ---------------------------------------------------------------------

TPruefergebnis TGeradenformular::Pruefen(const TListe& liste) const
{
    // The name's result becomes the code only when every field check of the form passes.
    const TNamenbefund befund = NamePruefen(liste, Name, Eroeffnungsname);
    const int namencode = befund == TNamenbefund::Ok         ? 0
                          : befund == TNamenbefund::Leer     ? cNameLeer
                          : befund == TNamenbefund::Vergeben ? 5
                                                             : cNameUnzulaessig;
    const auto& f = Feld;
    int code = 0;
    // Later checks overwrite earlier codes. For two points, equal entries (12) outrank a malformed
    // second point (2), which outranks every check of the first point and the names.
    if (Form == gfPunktPunkt) {
        const bool a = FremderName(liste, Namenfeld[gnPP1], false, Name);
        // The second name is tested before the first, so when both are foreign, code 7 is
        // reported.
        const bool b = FremderName(liste, Namenfeld[gnPP2], false, Name);
        TKoord3D p, q;
        if (LiesVektor(f[gPP1X], f[gPP1Y], f[gPP1Z], p)) code = 1;
        else if (Namenfeld[gnPP1] == Namenfeld[gnPP2]) code = 10;
        else if (b) code = 7;
        else if (a) code = 6;
        else code = namencode;
        if (LiesVektor(f[gPP2X], f[gPP2Y], f[gPP2Z], q)) code = 2;
        if (GleicheEintraege(f[gPP1X], f[gPP1Y], f[gPP1Z], f[gPP2X], f[gPP2Y], f[gPP2Z])) code = 12;
    } else if (Form == gfPunktVektor) {
        const bool a = FremderName(liste, Namenfeld[gnPV1], false, Name);
        const bool b = FremderName(liste, Namenfeld[gnPV2], true, Name);
        TKoord3D p;
        if (LiesVektor(f[gPV1X], f[gPV1Y], f[gPV1Z], p)) code = 3;
        else if (Namenfeld[gnPV1] == Namenfeld[gnPV2]) code = 11;
        else if (b) code = 9;
        else if (a) code = 8;
        else code = namencode;
        // Direction errors override all earlier codes: malformed components give 4, and a null
        // vector gives 13.
        const TNullvektorPruefung n = LiesNullvektor(f[gPV2X], f[gPV2Y], f[gPV2Z]);
        if (n.fehlerhaft) code = 4;
        else if (n.null) code = 13;
    } else {
        TKoord3D p;
        // The parameter form checks the direction first, then the point, then the name; a null
        // direction counts only when all of these pass.
        const TNullvektorPruefung n = LiesNullvektor(f[gParVX], f[gParVY], f[gParVZ]);
        if (n.fehlerhaft) code = 15;
        else if (LiesVektor(f[gParPX], f[gParPY], f[gParPZ], p)) code = 14;
        else code = namencode;
        if (code == 0 && n.null) code = 13;
    }
    if (code == 0) {
        // New point and vector names must also be storable in the file.
        for (const THilfselement& h : hilfselemente())
            if (!NameSpeicherbar(h.Name)) code = cNameUnzulaessig;
    }
    // An edited line is found by its opening name and a new one counts as slot 0, so EingabePasst
    // accounts for the line itself.
    if (code == 0 && !EingabePasst(liste, Neu ? 0 : liste.IndexVon(Eroeffnungsname), hilfselemente()))
        code = cListeVoll;

    switch (code) {
    case 0: return {};
    case cNameLeer: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Leer)};
    case cNameUnzulaessig: return {TPruefausgang::Meldung, code, Namenmeldung(TNamenbefund::Unzulaessig)};
    case cListeVoll: return {TPruefausgang::Meldung, code, VolleListeMeldung()};
    default: return {TPruefausgang::Meldung, code, Text(code)};
    }
}

TPruefergebnis TGeradenformular::Auswerten(const TListe& liste) const
{
    const auto leer = [this](int von, int bis) {
        for (int f = von; f <= bis; ++f)
            if (!Feld[static_cast<std::size_t>(f)].isEmpty()) return false;
        return true;
    };
    // Only truly empty texts count here, unlike the blank-stripping completeness tests; the chosen
    // form, not Form, decides which edits are examined.
    bool alleLeer = false;
    if (Gewaehlt == gfParameter) alleLeer = leer(gParPX, gParVZ);
    else if (Gewaehlt == gfPunktPunkt)
        alleLeer = leer(gPP1X, gPP2Z) && Namenfeld[gnPP1].isEmpty() && Namenfeld[gnPP2].isEmpty();
    else alleLeer = leer(gPV1X, gPV2Z) && Namenfeld[gnPV1].isEmpty() && Namenfeld[gnPV2].isEmpty();
    // An untouched dialog closes without writing anything.
    if (alleLeer) return {TPruefausgang::SchliessenOhneMeldung, 0, {}};
    // An incomplete entry is reported with code 0, before any detailed check.
    if (!Vollstaendig)
        return {TPruefausgang::Meldung, 0, QStringLiteral("Eingabefenster nicht vollständig ausgefüllt!")};
    return Pruefen(liste);
}

// --- writing -------------------------------------------------------------------

std::vector<THilfselement> TGeradenformular::hilfselemente() const
{
    std::vector<THilfselement> neue;
    const auto neu = [&](int namenfeld, int art) {
        const int erstes = ErstesFeld(GruppeVon(namenfeld));
        // A locked group belongs to a name that already stands for an element, so no auxiliary
        // element is made for it.
        if (Gesperrt(erstes)) return;
        THilfselement h;
        h.Name = Namenfeld[static_cast<std::size_t>(namenfeld)];
        h.Art = art;
        LiesVektor(Feld[static_cast<std::size_t>(erstes)], Feld[static_cast<std::size_t>(erstes + 1)],
                   Feld[static_cast<std::size_t>(erstes + 2)], h.Werte);
        neue.push_back(h);
    };
    // The parameter form names no other elements, so it yields no auxiliary elements.
    if (Form == gfPunktPunkt) {
        neu(gnPP1, DfrPunkt);
        neu(gnPP2, DfrPunkt);
    } else if (Form == gfPunktVektor) {
        neu(gnPV1, DfrPunkt);
        neu(gnPV2, DVektor);
    }
    return neue;
}

int TGeradenformular::Schreiben(TDokument& dokument, int slot, const TEigenschaften& eig) const
{
    // References are looked up inside the callback because EingabeSchreiben appends the auxiliary
    // elements first, so their new names resolve only then.
    return EingabeSchreiben(dokument, slot, DGerade, hilfselemente(), [&](TDreiDBasisElement& e, TListe& liste) {
        auto& g = static_cast<TGerade&>(e);
        g.sichtbar = true;
        g.Name = Name;
        // A constructed line keeps its definition; only its name and properties change.
        if (g.Entstehung.Entstehungsart == eaKeine) {
            g.Festlegung = static_cast<std::uint8_t>(Form);
            if (Form == gfPunktPunkt) {
                g.Punkt1 = liste.Element(liste.IndexVon(Namenfeld[gnPP1]));
                g.Punkt2 = liste.Element(liste.IndexVon(Namenfeld[gnPP2]));
            } else if (Form == gfPunktVektor) {
                g.Punkt1 = liste.Element(liste.IndexVon(Namenfeld[gnPV1]));
                g.Vektor = liste.Element(liste.IndexVon(Namenfeld[gnPV2]));
            } else {
                LiesVektor(Feld[gParPX], Feld[gParPY], Feld[gParPZ], g.Aufpunkt);
                // A direction shown simplified and left alone keeps its stored value.
                TKoord3D richtung;
                LiesVektor(Feld[gParVX], Feld[gParVY], Feld[gParVZ], richtung);
                const TKoord3D bisher = Ganzzahlrichtung(g.Richtung);
                if (richtung != bisher) g.Richtung = richtung;
            }
        }
        // Thin writes width 1, and thick writes the document's default width for thick lines.
        g.Dicke = static_cast<std::uint16_t>(DickeVon(eig.Duenn, dokument.Vorgaben().DickgeradenDicke));
        g.mitRand = eig.MitRand;
        g.Farbe = eig.Farbe;
        g.Hilfslinien = eig.Hilfslinien;
    });
}

void TGeradenformular::FuerNaechsteVorbereiten(const TListe& liste)
{
    Name = liste.NeuerName(DGerade);
    Waehlbar = {true, true, true};
    for (int f = 0; f < AnzahlGeradenfelder; ++f) setzen(f, QString());
    // The name fields are cleared directly, without NamenfeldAendern, so both form tests are run
    // again to derive completeness and the selectable forms from the empty entry.
    for (int n = 0; n < AnzahlGeradennamenfelder; ++n) Namenfeld[static_cast<std::size_t>(n)].clear();
    for (int g = 0; g < 6; ++g) sperren(g, false);
    zweiPunkteTest();
    punktVektorTest();
    // The name lists are rebuilt, since the previous entry may have added points or vectors.
    for (int n = 0; n < AnzahlGeradennamenfelder; ++n)
        Namenliste[static_cast<std::size_t>(n)] = Namenfeldliste(liste, ArtVon(n));
}
