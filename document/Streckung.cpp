/*
 * Backs the dilation dialog. StreckungVorbereiten collects the current centre, the marked point
 * and the sorted names of segments and vectors. Verhaeltnisberechnen turns two entries into a
 * ratio through Laenge, which resolves a segment's endpoints or a vector with TAufloeser and
 * otherwise parses the entry as a number. StreckungsfaktorPruefen takes either the typed number or
 * that ratio and flags a zero factor. StreckungFestlegen then moves the role and the factor from
 * the old centre to the chosen point.
 */
#include "document/Streckung.h"

#include "document/Aufloesung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlparser.h"

#include <algorithm>
#include <optional>

namespace {

// The last segment or vector of exactly this name, or none.
const TDreiDBasisElement* StreckeOderVektor(const TListe& liste, const QString& name)
{
    // The scan runs over the whole list without stopping, so when names repeat the last match
    // wins; elements of other kinds with the same name are ignored.
    const TDreiDBasisElement* gefunden = nullptr;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        if ((e->Elementart == DStrecke || e->Elementart == DVektor) && e->Name == name) gefunden = e;
    }
    return gefunden;
}

// The length an entry stands for; none when the entry is invalid.
std::optional<Real> Laenge(const TListe& liste, const QString& eintrag)
{
    // A name match is tried before number parsing, so a segment whose name reads like a number
    // yields its length, not that number.
    if (const TDreiDBasisElement* e = StreckeOderVektor(liste, eintrag)) {
        TAufloeser aufloeser;
        if (const auto* s = Als<TStrecke>(e)) {
            const TAufgeloest a = aufloeser.Punkt(s->Anfang);
            const TAufgeloest b = aufloeser.Punkt(s->Ende);
            // An endpoint that cannot be resolved makes the entry invalid; there is no fallback to
            // parsing the name as a number.
            if (a.Code != rcWertVorhanden || b.Code != rcWertVorhanden) return std::nullopt;
            return Betrag(Verbindung(a.Wert.A, b.Wert.A));
        }
        const TAufgeloest v = aufloeser.Vektor(e);
        if (v.Code != rcWertVorhanden) return std::nullopt;
        return Betrag(v.Wert.A);
    }
    const TGelesen zahl = LiesZahl(eintrag);
    if (zahl.Code != LiesOk) return std::nullopt;
    return zahl.Wert;
}

}  // namespace

TStreckungsvorgabe StreckungVorbereiten(const TListe& liste)
{
    TStreckungsvorgabe v;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        // Later matches overwrite earlier ones, so Zentrum and Punkt end as the last slot with the
        // role or mark.
        if (e->Abbildungsrollen.IstStreckungszentrum) v.Zentrum = i;
        if (e->Elementart == DfrPunkt && e->markiert) v.Punkt = i;
        if (e->Elementart == DStrecke || e->Elementart == DVektor) v.Streckennamen.append(e->Name);
    }
    // Name and factor are filled only when the slot yields an element; otherwise Punktname stays
    // empty and Faktor keeps its default 1.
    if (const TDreiDBasisElement* p = liste.Element(v.Punkt)) {
        v.Punktname = p->Name;
        v.Faktor = p->Abbildungsrollen.Streckungsfaktor;
    }
    v.Faktortext = FormatG(Zahlenausgabe().Stellen, v.Faktor);
    // Sorted as a sorted list box sorts: without regard to case, equal
    // names side by side in list order.
    std::stable_sort(v.Streckennamen.begin(), v.Streckennamen.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return v;
}

QString NichtFestgelegt()
{
    return QStringLiteral("nicht festgelegt!");
}

TVerhaeltnis Verhaeltnisberechnen(const TListe& liste, const QString& zaehler, const QString& nenner, Real bisher)
{
    // An unfinished pair keeps the caller's factor, e.g. bisher 2.5 stays 2.5, while the label
    // still reads "nicht festgelegt!".
    if (zaehler.isEmpty() || nenner.isEmpty()) return {bisher, NichtFestgelegt()};
    const std::optional<Real> oben = Laenge(liste, zaehler);
    const std::optional<Real> unten = Laenge(liste, nenner);
    // Unlike an empty entry, an entry that cannot be resolved resets the factor to 1.
    if (!oben || !unten) return {1, NichtFestgelegt()};
    // Entries of lengths 3 and 2 give 1.5, and the text "= " followed by 1.5 rounded to two
    // decimals; a denominator of 0 gives 1 instead of dividing.
    const Real faktor = *unten == 0 ? Real(1) : *oben / *unten;
    return {faktor, QStringLiteral("= ") + ZahlGerundet(2, faktor)};
}

bool Laengenrahmen(const TListe& liste, const QString& eintrag)
{
    return liste.NameVorhanden(eintrag);
}

TStreckungsfaktor StreckungsfaktorPruefen(TStreckungsmodus modus, const QString& zahleingabe, Real verhaeltnis)
{
    // With Verhaeltnis the given ratio passes through unchanged, and only the zero check below
    // applies.
    TStreckungsfaktor f{verhaeltnis, {}};
    if (modus == TStreckungsmodus::Zahl) {
        const TGelesen zahl = LiesZahl(zahleingabe);
        // An unreadable number returns at once with factor 1 and this message, so the zero check
        // is skipped.
        if (zahl.Code != LiesOk) return {1, QStringLiteral("Falsche Eingabe des Streckungsfaktors!")};
        f.Wert = zahl.Wert;
    }
    // A zero factor, typed or from a ratio, keeps its value but sets the warning that keeps the
    // dialog open.
    if (f.Wert == 0) f.Warnung = QStringLiteral("Streckungsfaktor ist 0!");
    return f;
}

void StreckungFestlegen(TDokument& dokument, int zentrum, int punkt, Real faktor)
{
    // Both changes below happen while this guard lives, so together with the step name they count
    // as one change.
    const TDokument::Sammeln einmal(dokument);
    dokument.SchrittBenennen(QStringLiteral("Streckung festlegen"), true);
    // The old centre is cleared first; when zentrum equals punkt, the second change sets the role
    // back with the new factor.
    dokument.ElementAendern(zentrum, [](TDreiDBasisElement& e) {
        e.Abbildungsrollen.IstStreckungszentrum = false;
        e.Abbildungsrollen.Streckungsfaktor = 1;
    });
    dokument.ElementAendern(punkt, [faktor](TDreiDBasisElement& e) {
        e.Abbildungsrollen.IstStreckungszentrum = true;
        e.Abbildungsrollen.Streckungsfaktor = faktor;
    });
}
