/*
 * Builds what the point and vector dialogs show, checks what the user entered and writes it into
 * the document. For each kind the dialog is filled either with defaults for a new element or from
 * an existing slot, the check turns the fields into a code with an optional message, and only
 * input that passes is written, through EingabeSchreiben. A point entered by coordinates may lie
 * outside the display range, so its distance from the range can be tested and the axes widened to
 * take it in. Derived elements keep their origin: the dialogs lock their values, and writing
 * changes only their name and appearance.
 */
#include "document/Punkteingabe.h"

#include "document/Aufloesung.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlparser.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest absolute coordinate a point from start point plus vector may get, and the cap on the
// radius when the display range is widened; the messages state it as -256 to 256.
constexpr Real hoechsterBetrag = 256;

// Names are sorted after the optional empty entry is added; it still comes first, since an empty
// string sorts before any other.
QStringList NamenDerArt(const TListe& liste, int art, const TDreiDBasisElement* ohne, bool leererEintrag)
{
    QStringList namen;
    if (leererEintrag) namen.append(QString());
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        if (e->Elementart == art && e != ohne) namen.append(e->Name);
    }
    namen.sort();
    return namen;
}

// A missing reference shows as the empty choice.
QString NameVon(const TDreiDBasisElement* e) { return e ? e->Name : QString(); }

void KoordinatenZeigen(const TKoord3D& p, QString& x, QString& y, QString& z)
{
    x = Koordinatentext(p.x);
    y = Koordinatentext(p.y);
    z = Koordinatentext(p.z);
}

// Any origin kind other than eaKeine makes an element derived, and its values then come from
// recomputation rather than from the dialog.
bool Abgeleitet(const TDreiDBasisElement& e) { return e.Entstehung.Entstehungsart != eaKeine; }

TPruefergebnis Meldung(int code, const QString& text)
{
    return {TPruefausgang::Meldung, code, text};
}

// Makes the dialog close without any message; the checks use it when the relevant fields were all
// left empty.
TPruefergebnis OhneMeldung(int code)
{
    return {TPruefausgang::SchliessenOhneMeldung, code, {}};
}

}  // namespace

// --- point -------------------------------------------------------------------

TPunktanzeige PunktNeu(const TListe& liste, const TEinstellungen& vorgaben)
{
    TPunktanzeige a;
    a.Name = liste.NeuerName(DfrPunkt);
    // The empty first entry lets a new point leave start point and vector unset and be given by
    // coordinates.
    a.Anfangspunkte = NamenDerArt(liste, DfrPunkt, nullptr, true);
    a.Vektoren = NamenDerArt(liste, DVektor, nullptr, true);
    a.Eigenschaften.Punktform = vorgaben.PunktForm;
    a.Eigenschaften.Duenn = true;
    a.Eigenschaften.Farbe = vorgaben.ElementFarbe;
    a.Eigenschaften.Hilfslinien = vorgaben.HilfslinienEinzeichnen;
    return a;
}

TPunktanzeige PunktZeigen(const TListe& liste, int slot)
{
    TPunktanzeige a;
    const auto* p = Als<TfrPunkt>(liste.Element(slot));
    if (!p) return a;
    // The name at opening lets the checks tell the element's own name from a clash and find its
    // slot again.
    a.Name = a.Eroeffnungsname = p->Name;
    const bool nachKoordinaten = p->Festlegung == TfrPunkt::fKoord;
    // The point is left out of its own start points; only a point given by coordinates gets the
    // empty entry.
    a.Anfangspunkte = NamenDerArt(liste, DfrPunkt, p, nachKoordinaten);
    a.Vektoren = NamenDerArt(liste, DVektor, nullptr, nachKoordinaten);
    a.Form = p->Festlegung;
    const TAufgeloest wert = Punktwert(*p);
    // Without a resolved value the coordinate fields stay empty.
    if (wert.Code == rcWertVorhanden) {
        a.Wert = wert.Wert.A;
        KoordinatenZeigen(wert.Wert.A, a.X, a.Y, a.Z);
    }
    // A derived point is shown as coordinates that cannot be edited, whatever its stored form.
    if (Abgeleitet(*p)) {
        a.Entstehung = Entstehungstext(*p);
        a.Form = pfKoordinaten;
        a.FormWaehlbar = false;
        a.KoordinatenGesperrt = true;
    } else if (nachKoordinaten) {
        a.FormWaehlbar = false;
    } else {
        // The coordinates behind the lists show start point plus vector, as
        // choosing "Koordinaten" would.
        a.Anfangspunkt = NameVon(p->Anfangspunkt);
        a.Vektor = NameVon(p->Verschiebung);
        a.KoordinatenGesperrt = true;
    }
    a.Eigenschaften.Punktform = p->Punktform;
    a.Eigenschaften.Duenn = p->Dicke == 1;
    a.Eigenschaften.Farbe = p->Farbe;
    a.Eigenschaften.Hilfslinien = p->Hilfslinien;
    return a;
}

std::optional<TKoord3D> PunktAusAnfangspunktUndVektor(const TListe& liste, const QString& anfangspunkt,
                                                      const QString& vektor)
{
    // Gives no value when either name is empty, either element is missing or either has no
    // resolved value; otherwise, e.g., start point (1, 2, 3) and vector (0, 0, 4) give (1, 2, 7).
    if (anfangspunkt.isEmpty() || vektor.isEmpty()) return std::nullopt;
    const TDreiDBasisElement* a = liste.Element(liste.IndexVon(anfangspunkt));
    const TDreiDBasisElement* v = liste.Element(liste.IndexVon(vektor));
    if (!a || !v) return std::nullopt;
    const TAufgeloest pa = Punktwert(*a);
    const TAufgeloest vv = Vektorwert(*v);
    if (pa.Code != rcWertVorhanden || vv.Code != rcWertVorhanden) return std::nullopt;
    return pa.Wert.A + vv.Wert.A;
}

TPunktpruefung PunktPruefen(const TListe& liste, const TPunkteingabe& e)
{
    TPunktpruefung ergebnis;
    const TNamenbefund name = NamePruefen(liste, e.Name, e.Eroeffnungsname);
    // 0 means the name passed, 1 that it is empty, 2 any other name problem; the form checks below
    // overwrite it, so a missing start point or bad coordinates are reported before a bad name.
    int code = name == TNamenbefund::Ok ? 0 : name == TNamenbefund::Leer ? 1 : 2;

    if (e.Form == pfAnfangspunktVektor) {
        if (e.Anfangspunkt.isEmpty()) code = 4;
        if (e.Vektor.isEmpty()) code = 5;
        // The point is only computed when the name passed and both names are set.
        if (code == 0) {
            const std::optional<TKoord3D> p = PunktAusAnfangspunktUndVektor(liste, e.Anfangspunkt, e.Vektor);
            // Any coordinate beyond 256 in absolute value, e.g. x = 300, or a point that cannot be
            // resolved gives code 3.
            if (!p || std::fabs(p->x) > hoechsterBetrag || std::fabs(p->y) > hoechsterBetrag
                || std::fabs(p->z) > hoechsterBetrag)
                code = 3;
            else
                ergebnis.P = *p;
        }
        // Both fields empty ends as code 3, which closes the dialog without a message further
        // down.
        if (e.Anfangspunkt.isEmpty() && e.Vektor.isEmpty()) code = 3;
    } else if (e.Gesperrt) {
        // Locked coordinates are taken as they are, not parsed from the fields.
        ergebnis.P = *e.Gesperrt;
    } else {
        TKoord3D p;
        // A true result of LiesVektor counts as unreadable coordinates; the parsed point is stored
        // either way.
        if (LiesVektor(e.X, e.Y, e.Z, p)) code = 3;
        ergebnis.P = p;
    }

    switch (code) {
    case 0:
        // Even valid input fails with code 6 when EingabePasst rejects it; the slot is that of the
        // opened element, or 0 for a new one.
        if (!EingabePasst(liste, e.Eroeffnungsname.isEmpty() ? 0 : liste.IndexVon(e.Eroeffnungsname), {}))
            static_cast<TPruefergebnis&>(ergebnis) = Meldung(6, VolleListeMeldung());
        break;
    case 1:
    case 2:
        static_cast<TPruefergebnis&>(ergebnis) = Meldung(code, Namenmeldung(name));
        break;
    case 3:
        // Empty fields close silently; otherwise the start-point form reports the range and the
        // coordinate form reports unreadable coordinates.
        if (e.Form == pfAnfangspunktVektor) {
            static_cast<TPruefergebnis&>(ergebnis) =
                e.Anfangspunkt.isEmpty() && e.Vektor.isEmpty()
                    ? OhneMeldung(3)
                    : Meldung(3, QStringLiteral("Die Koordinaten des neuen Punktes überschreiten den\r\n"
                                                "zulässigen Bereich von -256 bis 256."));
        } else {
            static_cast<TPruefergebnis&>(ergebnis) =
                e.X.isEmpty() && e.Y.isEmpty() && e.Z.isEmpty()
                    ? OhneMeldung(3)
                    : Meldung(3, QStringLiteral("Koordinaten nicht richtig festgelegt!\r\n"
                                                "Zulässiger Bereich von -256 bis 256."));
        }
        break;
    case 4: static_cast<TPruefergebnis&>(ergebnis) = Meldung(4, QStringLiteral("Anfangspunkt nicht festgelegt!")); break;
    case 5: static_cast<TPruefergebnis&>(ergebnis) = Meldung(5, QStringLiteral("Vektor nicht festgelegt!")); break;
    }
    return ergebnis;
}

bool AusserhalbDarstellungsbereich(const CoordinateSystemSettings& ks, const TKoord3D& p)
{
    const TKoord3D mitte{(ks.UntereEcke.x + ks.ObereEcke.x) / 2, (ks.UntereEcke.y + ks.ObereEcke.y) / 2,
                         (ks.UntereEcke.z + ks.ObereEcke.z) / 2};
    // Half the x extent stands for all three axes. The point is outside when it lies farther from
    // the centre than sqrt(3)·r, the distance to a corner: for -10 … 10 the limit is about 17.32,
    // so (10, 10, 10) is inside and (11, 10, 10) outside.
    const Real r = (ks.ObereEcke.x - ks.UntereEcke.x) / 2;
    const TKoord3D d = p - mitte;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > std::sqrt(Real(3)) * r;
}

QString DarstellungsbereichFrage()
{
    return QStringLiteral("Der neue Punkt liegt außerhalb des Darstellungsbereichs, \r\n"
                          "soll das Koordinatensystem angepasst werden?");
}

CoordinateSystemSettings DarstellungsbereichErweitert(const CoordinateSystemSettings& ks, const TKoord3D& p)
{
    CoordinateSystemSettings neu = ks;
    const Real bereich = (ks.ObereEcke.x - ks.UntereEcke.x) / 2;
    // A range of zero or negative width is returned unchanged, which also keeps the division below
    // from dividing by zero.
    if (bereich <= 0) return neu;
    const Real r = std::min(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), hoechsterBetrag);
    // The factor compares the point's distance from the origin, capped at 256, with the half
    // width: half width 10 and point (30, 0, 0) give f = 3, so -10 … 10 becomes -30 … 30 on every
    // axis.
    const Real f = r / bereich;
    for (TAchse& achse : neu.Achse) {
        achse.Unten *= f;
        achse.Oben *= f;
    }
    Darstellungsbereichanpassen(neu);
    return neu;
}

int PunktSchreiben(TDokument& dokument, int slot, const TPunkteingabe& e, const TEigenschaften& eig, bool sichtbar)
{
    return EingabeSchreiben(dokument, slot, DfrPunkt, {}, [&](TDreiDBasisElement& element, TListe& liste) {
        auto& p = static_cast<TfrPunkt&>(element);
        p.sichtbar = sichtbar;
        p.Name = e.Name;
        p.Nummer = liste.Zaehler;
        // A derived point keeps its definition; only its name, visibility and appearance are
        // written.
        if (!Abgeleitet(p)) {
            const bool beide = !e.Anfangspunkt.isEmpty() && !e.Vektor.isEmpty();
            // Both names set give the start-point-plus-vector form; otherwise the coordinates are
            // parsed, or kept as they are when they were locked.
            p.Festlegung = beide ? TfrPunkt::fPV : TfrPunkt::fKoord;
            if (beide) {
                p.Anfangspunkt = liste.Element(liste.IndexVon(e.Anfangspunkt));
                p.Verschiebung = liste.Element(liste.IndexVon(e.Vektor));
            } else if (!e.Gesperrt) {
                LiesVektor(e.X, e.Y, e.Z, p.Koord);
            }
        }
        p.Punktform = static_cast<std::uint8_t>(eig.Punktform);
        // An unchecked "thin" box gives the default thickness for thick points.
        p.Dicke = static_cast<std::uint16_t>(DickeVon(eig.Duenn, dokument.Vorgaben().DickpunktDicke));
        p.Farbe = eig.Farbe;
        p.Hilfslinien = eig.Hilfslinien;
    });
}

// --- vector ------------------------------------------------------------------

TVektoranzeige VektorNeu(const TListe& liste)
{
    TVektoranzeige a;
    // A new vector gets only a free name; its component fields start empty.
    a.Name = liste.NeuerName(DVektor);
    return a;
}

TVektoranzeige VektorZeigen(const TListe& liste, int slot)
{
    TVektoranzeige a;
    const auto* v = Als<TVektor>(liste.Element(slot));
    if (!v) return a;
    a.Name = a.Eroeffnungsname = v->Name;
    // Forms tied to other elements describe them; a derived vector's origin text replaces this
    // below.
    switch (v->Festlegung) {
    case TVektor::fV2P:
        a.Entstehung = QStringLiteral("Der Vektor wird durch die Punkte ") + NameVon(v->VonPunkt)
                       + QStringLiteral(" und ") + NameVon(v->BisPunkt) + QStringLiteral(" festgelegt.");
        break;
    case TVektor::fVG:
        a.Entstehung = QStringLiteral("Der Vektor wird durch die Gerade ") + NameVon(v->Gerade)
                       + QStringLiteral(" festgelegt.");
        break;
    case TVektor::fVE:
        a.Entstehung = QStringLiteral("Der Vektor wird durch die Ebene ") + NameVon(v->Ebene)
                       + QStringLiteral(" festgelegt.");
        break;
    case TVektor::fVPf:
        a.Entstehung = QStringLiteral("Der Vektor wird durch den Pfeil ") + NameVon(v->Pfeil)
                       + QStringLiteral(" festgelegt.");
        break;
    default: break;
    }
    // Components are editable only for a vector given by components that has no origin.
    a.KomponentenGesperrt = v->Festlegung != TVektor::fV || Abgeleitet(*v);
    const TAufgeloest wert = Vektorwert(*v);
    if (wert.Code == rcWertVorhanden) KoordinatenZeigen(wert.Wert.A, a.X, a.Y, a.Z);
    if (Abgeleitet(*v)) a.Entstehung = Entstehungstext(*v);
    return a;
}

TPruefergebnis VektorPruefen(const TListe& liste, const TVektoreingabe& e)
{
    const TNamenbefund name = NamePruefen(liste, e.Name, e.Eroeffnungsname);
    TKoord3D v;
    // Unreadable components are reported before the name and the room in the list; locked
    // components are not parsed at all.
    if (!e.KomponentenGesperrt && LiesVektor(e.X, e.Y, e.Z, v)) {
        if (e.X.isEmpty() && e.Y.isEmpty() && e.Z.isEmpty()) return OhneMeldung(3);
        return Meldung(3, QStringLiteral("Koordinaten nicht richtig festgelegt!"));
    }
    if (name != TNamenbefund::Ok) return Meldung(name == TNamenbefund::Leer ? 1 : 2, Namenmeldung(name));
    if (!EingabePasst(liste, e.Eroeffnungsname.isEmpty() ? 0 : liste.IndexVon(e.Eroeffnungsname), {}))
        return Meldung(6, VolleListeMeldung());
    return {};
}

int VektorSchreiben(TDokument& dokument, int slot, const TVektoreingabe& e)
{
    return EingabeSchreiben(dokument, slot, DVektor, {}, [&](TDreiDBasisElement& element, TListe& liste) {
        auto& v = static_cast<TVektor&>(element);
        v.Name = e.Name;
        // With locked components only the name changes; visibility, form and components stay as
        // they were.
        if (e.KomponentenGesperrt) return;
        // A vector written from its components is hidden and takes the components form.
        v.sichtbar = false;
        v.Nummer = liste.Zaehler;
        v.Festlegung = TVektor::fV;
        LiesVektor(e.X, e.Y, e.Z, v.Komponenten);
    });
}
