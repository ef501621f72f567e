/*
 * Builds what each row of the list window shows and orders the rows. The list's Reihenfolge maps
 * display rows, counted from 1, to element slots. SlotDerZeile reads that map, Listenzeile builds
 * one row from the element found there, and Sortieren rearranges only the map, never the elements.
 */
#include "document/Listenzeilen.h"

#include "document/Beschreibung.h"
#include "elements/Liste.h"
#include "kernel/Wurzelform.h"
#include "kernel/Zahlen.h"

#include <utility>

namespace {

QString Gekuerzt(const QString& s)
{
    return s.left(AnzeigenameLaenge);
}

TPruefzelle Pruefzelle(const TDreiDBasisElement& e, bool flagge)
{
    // Vectors get the Raster cell in both flag columns, whatever their flags hold.
    if (e.Elementart == DVektor) return TPruefzelle::Raster;
    return flagge ? TPruefzelle::An : TPruefzelle::Aus;
}

// The later row goes first: the pair is swapped.
bool Vorziehen(const TDreiDBasisElement& frueher, const TDreiDBasisElement& spaeter, TSortierung sortierung)
{
    // Entstehung orders rows by rising Nummer and Objektart by rising kind. Under Markierung an
    // unmarked row above a marked one is swapped, so marked rows rise to the top.
    switch (sortierung) {
    case TSortierung::Entstehung: return frueher.Nummer > spaeter.Nummer;
    case TSortierung::Objektart: return frueher.Elementart > spaeter.Elementart;
    case TSortierung::Markierung: return !frueher.markiert && spaeter.markiert;
    }
    return false;
}

}  // namespace

QString Anzeigename(const TDreiDBasisElement& e)
{
    const TAbbildungsrollen& r = e.Abbildungsrollen;
    QString name = e.Name;
    const auto anhaengen = [&name](bool rolle, const char* marke) {
        // Each mark is appended and the name is cut to AnzeigenameLaenge right away, so on a long
        // name any mark that no longer fits is cut short or dropped.
        if (rolle) name = Gekuerzt(name + QLatin1String(marke));
    };
    anhaengen(r.IstSpiegelzentrum, "(S)");
    anhaengen(r.IstSpiegelAchse, "(S)");
    anhaengen(r.IstSpiegelEbene, "(S)");
    anhaengen(r.IstStreckungszentrum, "(Z)");
    anhaengen(r.IstO_Projektionsebene, "(O)");
    anhaengen(r.IstP_Projektionsebene, "(P)");
    anhaengen(r.IstP_ProjektionsVektor, "(P)");
    if (const auto* pf = Als<TPfeil>(&e)) {
        const TDreiDBasisElement* v = pf->Festlegung == TPfeil::fPfPP ? pf->Pfeilvektor
                                      : pf->Festlegung == TPfeil::fPfPV ? pf->Vektor
                                                                        : nullptr;
        // A form without a vector reference shows empty brackets, as the
        // name of a missing vector is empty.
        if (pf->Festlegung == TPfeil::fPfPP || pf->Festlegung == TPfeil::fPfPV)
            name += QLatin1Char('(') + (v ? v->Name : QString()) + QLatin1Char(')');
    }
    // The arrow's bracket can exceed the length, so the name is cut once more.
    return Gekuerzt(name);
}

QString Hinweistext(const TDreiDBasisElement& e)
{
    static const QString crlf = QStringLiteral("\r\n");
    const TAbbildungsrollen& r = e.Abbildungsrollen;
    // A derived element shows how it came about; a free element shows its definition.
    const QString beschreibung = e.Entstehung.Entstehungsart != eaKeine ? Entstehungstext(e) : Festlegungstext(e);
    QString text = crlf + QStringLiteral("  ") + beschreibung + QStringLiteral("  ");
    if (r.IstSpiegelzentrum) text += QStringLiteral("\r Spiegelzentrum");
    if (r.IstSpiegelAchse) text += crlf + QStringLiteral(" SpiegelAchse");
    if (r.IstSpiegelEbene) text += crlf + QStringLiteral(" Spiegelebene");
    if (r.IstStreckungszentrum)
        text += crlf + QStringLiteral(" Streckungszentrum (m = ") + MitExakterForm(r.Streckungsfaktor, ZahlGerundet(2, r.Streckungsfaktor)) +
                QLatin1Char(')');
    if (r.IstO_Projektionsebene) text += crlf + QStringLiteral(" Projektionsebene");
    if (r.IstP_Projektionsebene) text += crlf + QStringLiteral(" Projektionsebene");
    if (r.IstP_ProjektionsVektor) text += crlf + QStringLiteral(" Projektionsvektor");
    if (!text.contains(QLatin1String("#13"))) text += crlf;
    return text;
}

int SlotDerZeile(const TListe& liste, int zeile)
{
    // Rows outside 1..Anzahl, and slots without an element, give 0.
    if (zeile < 1 || zeile > liste.Anzahl) return 0;
    const int slot = liste.Reihenfolge[zeile];
    return liste.Element(slot) ? slot : 0;
}

TListenzeile Listenzeile(const TListe& liste, int zeile)
{
    TListenzeile z;
    const int slot = SlotDerZeile(liste, zeile);
    const TDreiDBasisElement* e = liste.Element(slot);
    // A row without an element stays a default row with no slot.
    if (!e) return z;
    z.Slot = slot;
    z.Art = e->Elementart;
    z.Farbe = e->Farbe;
    z.Markiert = e->markiert;
    z.Name = Anzeigename(*e);
    z.Sichtbar = Pruefzelle(*e, e->sichtbar);
    z.NameSichtbar = Pruefzelle(*e, e->NameSichtbar);
    return z;
}

std::vector<TListenzeile> Listenzeilen(const TListe& liste)
{
    std::vector<TListenzeile> zeilen;
    zeilen.reserve(liste.Anzahl);
    for (int r = 1; r <= liste.Anzahl; ++r) zeilen.push_back(Listenzeile(liste, r));
    return zeilen;
}

void Sortieren(TListe& liste, TSortierung sortierung)
{
    const int n = liste.Anzahl;
    // A bubble sort: it swaps only neighbours that are out of order, so rows
    // with equal keys keep their order. 100 rows need nothing faster.
    for (int durchgang = 1; durchgang < n; ++durchgang) {
        bool getauscht = false;
        // Each pass leaves its last row in its final place, so every following pass stops one row
        // earlier; a pass without a swap ends the sort.
        for (int r = 1; r <= n - durchgang; ++r) {
            const TDreiDBasisElement* a = liste.Element(liste.Reihenfolge[r]);
            const TDreiDBasisElement* b = liste.Element(liste.Reihenfolge[r + 1]);
            // Rows whose slot holds no element are never swapped.
            if (a && b && Vorziehen(*a, *b, sortierung)) {
                std::swap(liste.Reihenfolge[r], liste.Reihenfolge[r + 1]);
                getauscht = true;
            }
        }
        if (!getauscht) break;
    }
}
