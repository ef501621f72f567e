// Deleting the marked elements with everything built on them.

#include "document/Befehle.h"
#include "document/Dokument.h"
#include "document/Rueckfrage.h"
#include "elements/Liste.h"

#include <algorithm>
#include <set>

std::vector<TDreiDBasisElement*> Bezuege(const TDreiDBasisElement& e)
{
    const TEntstehung& entstehung = e.Entstehung;
    if (entstehung.Entstehungsart == eaKeine) return Festlegungsbezuege(e);
    std::vector<TDreiDBasisElement*> bezuege;
    if (HatOriginalelement(entstehung.Entstehungsart)) bezuege.push_back(entstehung.Originalelement);
    const int n = std::min(AnzahlEntstehungselemente(entstehung.Entstehungsart), 3);
    for (int k = 0; k < n; ++k) bezuege.push_back(entstehung.Entstehungselemente[k]);
    return bezuege;
}

std::vector<int> Loeschmenge(const TListe& liste)
{
    std::set<const TDreiDBasisElement*> weg;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        if (e->markiert && !e->fest) weg.insert(e);
    }
    // The closure: whatever refers to a deleted element goes too (a fixed
    // one as well), until nothing new turns up.
    for (bool neu = !weg.empty(); neu;) {
        neu = false;
        for (int i = 1; i <= liste.Anzahl; ++i) {
            const TDreiDBasisElement* e = liste.Element(i);
            if (weg.count(e)) continue;
            for (const TDreiDBasisElement* b : Bezuege(*e)) {
                if (b && weg.count(b)) {
                    weg.insert(e);
                    neu = true;
                    break;
                }
            }
        }
    }
    std::vector<int> plaetze;
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (weg.count(liste.Element(i))) plaetze.push_back(i);
    return plaetze;
}

namespace {

QString Loeschfrage(const TListe& liste, const std::vector<int>& plaetze)
{
    QString namen;
    for (int slot : plaetze) namen += QLatin1Char(' ') + liste.Element(slot)->Name + QLatin1Char(',');
    namen.chop(1);
    if (plaetze.size() == 1) return QStringLiteral("Soll ") + namen + QStringLiteral(" wirklich gelöscht werden?");
    if (namen.size() < 60) namen.prepend(QString((60 - namen.size()) / 2, QLatin1Char(' ')));
    return QStringLiteral("Sollen die folgenden Objekte wirklich gelöscht werden?\r\n") + namen;
}

}  // namespace

TBefehlsergebnis MarkierteLoeschen(TDokument& dokument, TRueckfrage& rueckfrage)
{
    TBefehlsergebnis ergebnis;
    const std::vector<int> plaetze = Loeschmenge(dokument.Liste());
    if (plaetze.empty()) {
        // Nothing to delete: the step is taken all the same, and undo brings
        // back the same content.
        const TDokument::Sammeln einmal(dokument);
        dokument.SchrittBenennen(QStringLiteral("Löschen"), true);
        return ergebnis;
    }
    const QString frage = Loeschfrage(dokument.Liste(), plaetze);
    ergebnis.Meldungen.push_back({TMeldungsart::Frage, frage});
    // "Nein" changes nothing and leaves the history as it was.
    if (rueckfrage.JaNein(QStringLiteral("Stereon"), frage) != TRueckfrage::Antwort::Ja) return ergebnis;

    const TDokument::Sammeln einmal(dokument);
    dokument.SchrittBenennen(QStringLiteral("Löschen"), true);
    for (auto it = plaetze.rbegin(); it != plaetze.rend(); ++it) dokument.Entfernen(*it);
    // After a deletion the rows follow the list order again.
    dokument.ReihenfolgeZuruecksetzen();
    const TListe& liste = dokument.Liste();
    // A parallel projection whose direction went is no projection any more.
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TAbbildungsrollen& r = liste.Element(i)->Abbildungsrollen;
        if (r.IstP_Projektionsebene && !r.Projektionsvektor)
            dokument.ElementAendern(i, [](TDreiDBasisElement& e) { e.Abbildungsrollen.IstP_Projektionsebene = false; });
    }
    return ergebnis;
}
