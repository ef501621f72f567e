/*
 * Checks and reports element names, builds the point and vector name lists and values that dialog
 * name fields offer, formats numbers for those fields, and writes a dialog's result into the
 * document. Names go through NameBereinigt, then NamePruefen, whose verdict Namenmeldung turns
 * into a message. EingabePasst and EingabeSchreiben share FehlendeHilfselemente, so the room check
 * and the writing count the same auxiliary elements. EingabeSchreiben first appends the new
 * element (for slot 0), then the missing auxiliary points and vectors, and finally runs the
 * dialog's writer on the target slot.
 */
#include "document/Elementeingabe.h"

#include "document/Beschreibung.h"

#include "document/Aufloesung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlparser.h"

#include <algorithm>

namespace {

// Auxiliary names are cut to this length both when checking for duplicates and when written, so
// the two always agree.
constexpr int maxNamenslaenge = 12;

// Characters the document file cannot give back inside a name: the end of a
// section name, the separator of reference lists and the lower-case marking.
const QString nichtSpeicherbar = QStringLiteral("]|@");


}  // namespace

QString NameBereinigt(const QString& getippt)
{
    return OhneLeerzeichen(getippt);
}

bool NameSpeicherbar(const QString& name)
{
    // The file trims a section name and writes a line break as a blank.
    if (name != name.trimmed() || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) return false;
    // A name equal to one of these section words, in any case (for example "version"), is refused.
    for (const char* abschnitt : {"Version", "Koord-Achsen", "Koord-Ebenen", "Koord-Ansicht"})
        if (name.compare(QLatin1String(abschnitt), Qt::CaseInsensitive) == 0) return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return nichtSpeicherbar.contains(c); });
}

// The order matters: empty comes first, then storable, then taken. The element's own opening name
// counts as free, so an edited element may keep its name.
TNamenbefund NamePruefen(const TListe& liste, const QString& name, const QString& eroeffnungsname)
{
    if (name.isEmpty()) return TNamenbefund::Leer;
    if (!NameSpeicherbar(name)) return TNamenbefund::Unzulaessig;
    if (name != eroeffnungsname && liste.NameVorhanden(name)) return TNamenbefund::Vergeben;
    return TNamenbefund::Ok;
}

QString Namenmeldung(TNamenbefund befund)
{
    switch (befund) {
    case TNamenbefund::Leer: return QStringLiteral("Name nicht festgelegt!");
    case TNamenbefund::Vergeben: return QStringLiteral("Name bereits vergeben!");
    case TNamenbefund::Unzulaessig: return QStringLiteral("Name nicht zulässig!");
    case TNamenbefund::Ok: break;
    }
    return {};
}

// Keeps at most six characters: "Punkt123" as a point gives "Punkt1 ", and as a vector "Punkt1 =".
QString Namenecho(const QString& name, bool vektor)
{
    return name.left(6) + (vektor ? QStringLiteral(" =") : QStringLiteral(" "));
}

// Only the text before the first blank is replaced, so "A (Schnitt)" renamed to B gives "B
// (Schnitt)". Texts of at most one character stay as they are, and a text without a blank becomes
// the bare name.
QString EntstehungUmbenannt(const QString& entstehung, const QString& name)
{
    if (entstehung.size() <= 1) return entstehung;
    const qsizetype blank = entstehung.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name + entstehung.mid(blank);
}

QString VolleListeMeldung()
{
    return QStringLiteral("Die Höchstzahl von 100 Objekten ist erreicht.");
}

// Walks slots 1 to Anzahl. Duplicate names are kept; only exact matches of `ohne` are left out.
QStringList Namenfeldliste(const TListe& liste, TNamenfeldart art, const QString& ohne)
{
    QStringList namen;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        const bool passt = art == TNamenfeldart::Punkt ? IstPunktart(e->Elementart) : e->Elementart == DVektor;
        if (passt && e->Name != ohne) namen.append(e->Name);
    }
    namen.sort();
    return namen;
}

std::optional<TKoord3D> Namenfeldwert(const TListe& liste, TNamenfeldart art, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    // The search runs from the last slot down, so the latest element of that name wins. An element
    // of the wrong kind is skipped, and the search goes on.
    for (int i = liste.Anzahl; i >= 1; --i) {
        const TDreiDBasisElement* e = liste.Element(i);
        if (e->Name != name) continue;
        if (art == TNamenfeldart::Punkt && IstPunktart(e->Elementart)) {
            const TAufgeloest w = Punktwert(*e);
            if (w.Code != rcWertVorhanden) return std::nullopt;
            return w.Wert.A;
        }
        if (art == TNamenfeldart::Vektor && e->Elementart == DVektor) {
            const TAufgeloest w = Vektorwert(*e);
            if (w.Code != rcWertVorhanden) return std::nullopt;
            return w.Wert.A;
        }
    }
    return std::nullopt;
}

QString Namenfeldtext(Real wert)
{
    return FormatG(Zahlenausgabe().Stellen, wert);
}

QString Koordinatentext(Real wert)
{
    return ZahlText(wert);
}

bool Ausgefuellt(const QString& text)
{
    return !OhneLeerzeichen(text).isEmpty();
}

bool AndereDickeBox(bool geklicktNachher, bool andereVorher)
{
    // Both checked: the other gives way; neither: the other takes over.
    if (geklicktNachher && andereVorher) return false;
    if (!geklicktNachher && !andereVorher) return true;
    // Otherwise exactly one box is checked, and the other keeps its state.
    return andereVorher;
}

namespace {

// The auxiliary elements that are still to be appended, each name once.
std::vector<const THilfselement*> FehlendeHilfselemente(const TListe& liste,
                                                       const std::vector<THilfselement>& hilfselemente)
{
    std::vector<const THilfselement*> fehlende;
    // Each cut name is compared both with the list and with the auxiliaries already picked in this
    // call.
    for (const THilfselement& h : hilfselemente) {
        const QString name = h.Name.left(maxNamenslaenge);
        const bool schonDa = liste.NameVorhanden(name)
                             || std::any_of(fehlende.begin(), fehlende.end(),
                                            [&](const THilfselement* f) { return f->Name.left(maxNamenslaenge) == name; });
        if (!schonDa) fehlende.push_back(&h);
    }
    return fehlende;
}

}  // namespace

bool EingabePasst(const TListe& liste, int slot, const std::vector<THilfselement>& hilfselemente)
{
    // The count is one place for a new element (slot 0) plus each missing auxiliary. For example,
    // slot 0 with two missing auxiliaries needs three places.
    const int neu = (slot == 0 ? 1 : 0) + static_cast<int>(FehlendeHilfselemente(liste, hilfselemente).size());
    return liste.Anzahl + neu <= TListe::MaxElemente;
}


int EingabeSchreiben(TDokument& dokument, int slot, int art, const std::vector<THilfselement>& hilfselemente,
                     const std::function<void(TDreiDBasisElement&, TListe&)>& schreiben)
{
    const TListe& liste = dokument.Liste();
    // Returns 0 and changes nothing when there is no room or the slot holds no element.
    if (!EingabePasst(liste, slot, hilfselemente)) return 0;
    if (slot != 0 && !liste.Element(slot)) return 0;
    // This is computed before anything is appended, so it sees the list as the room check saw it.
    const std::vector<const THilfselement*> fehlende = FehlendeHilfselemente(liste, hilfselemente);

    TDokument::Sammeln sammeln(dokument);
    // The step is named as the menu item "durch Neueingabe" names the kind.
    dokument.SchrittBenennen(Artname(art));
    if (slot == 0) {
        dokument.Anhaengen(art);
        // liste refers to the document's list, so Anzahl already counts the appended element. The
        // auxiliaries come after it.
        slot = liste.Anzahl;
    }
    for (const THilfselement* h : fehlende) {
        // Auxiliary points are fixed by coordinates, and auxiliary vectors by components with
        // colour 0.
        dokument.Anhaengen(h->Art, [h](TDreiDBasisElement& e) {
            e.Name = h->Name.left(maxNamenslaenge);
            if (auto* p = Als<TfrPunkt>(&e)) {
                p->Festlegung = TfrPunkt::fKoord;
                p->Koord = h->Werte;
            } else if (auto* v = Als<TVektor>(&e)) {
                v->Farbe = 0;
                v->Festlegung = TVektor::fV;
                v->Komponenten = h->Werte;
            }
        });
    }
    // The writer runs last, so the auxiliaries it may refer to by name already exist.
    dokument.ElementAendern(slot, [&](TDreiDBasisElement& e, TListe& l) { schreiben(e, l); });
    return slot;
}
