/*
 * Runs a menu command on a document: the current marking is evaluated and the command is dropped
 * when it is not choosable, the marked elements are gathered by kind, the undo step is named after
 * the menu title, and the work is dispatched to the command's function. A TBefehlslauf carries the
 * document and the result; its helpers check room, append named elements (planes also coloured)
 * and retract ones appended before. When nothing new was made, and the command neither defines nor
 * applies a mapping, no step is left.
 */
#include "document/Befehle.h"

#include "document/BefehleIntern.h"
#include "elements/Liste.h"

namespace {

// Commands that apply a defined mapping; they count as a step even when they add no element.
bool IstAbbildung(TBefehl befehl)
{
    switch (befehl) {
    case TBefehl::Pspiegeln:
    case TBefehl::Gspiegeln:
    case TBefehl::Espiegeln:
    case TBefehl::Strecken:
    case TBefehl::Oprojezieren:
    case TBefehl::Pprojezieren: return true;
    default: return false;
    }
}

}  // namespace

QString Schrittname(const QString& menuetitel)
{
    QString name = menuetitel;
    // The ampersand of a menu mnemonic and a trailing ellipsis are dropped: "&Schneiden..."
    // becomes "Schneiden".
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1String("..."))) name.chop(3);
    return name.trimmed();
}

QString HoechstzahlMeldung()
{
    return QStringLiteral("Die Höchstzahl von 100 Objekten ist erreicht.");
}

TMarkierte MarkierteSammeln(TDokument& dokument)
{
    TMarkierte m;
    for (int i = 1; i <= dokument.Liste().Anzahl; ++i) {
        // Bearbeitbar gives a mutable pointer to the element, as the command functions need.
        TDreiDBasisElement* e = dokument.Bearbeitbar(i);
        if (!e->markiert) continue;
        m.Alle.push_back(e);
        switch (e->Elementart) {
        case DfrPunkt: m.Punkte.push_back(e); break;
        case DVektor: m.Vektoren.push_back(e); break;
        case DPfeil:
            // A marked arrow adds its vector to Vektoren unless that vector is marked itself and
            // so added at its own slot; the arrow itself appears only in Alle.
            if (TDreiDBasisElement* v = VektorDesPfeils(*e); v && !v->markiert) m.Vektoren.push_back(v);
            break;
        case DGerade: m.Geraden.push_back(e); break;
        case DEbene: m.Ebenen.push_back(e); break;
        case DStrecke: m.Strecken.push_back(e); break;
        case DDreieck: m.Dreiecke.push_back(e); break;
        case DPyramide3: m.Pyramiden.push_back(e); break;
        default: break;
        }
    }
    return m;
}

bool TBefehlslauf::Platz(int n)
{
    // n new elements must fit together; otherwise one warning is shown and the caller makes none
    // of them.
    if (Dokument.Liste().Anzahl + n <= TListe::MaxElemente) return true;
    Warnung(HoechstzahlMeldung());
    return false;
}

namespace {

// New planes take the pastel colours in turn and the default transparency,
// as the plane dialog gives them, so that they do not hide the figure.
void EbeneEinfaerben(TDreiDBasisElement& ebene, const TListe& liste, const TEinstellungen& vorgaben)
{
    int ebenen = 0;
    // The new plane is skipped if it is already in the list, so with k other planes it takes
    // palette entry k modulo the palette's size.
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (liste.Element(i) != &ebene && liste.Element(i)->Elementart == DEbene) ++ebenen;
    ebene.Farbe = Ebenenfarben[static_cast<std::size_t>(ebenen) % Ebenenfarben.size()];
    ebene.Transparenz = vorgaben.EbenenTransparenz;
}

}  // namespace

TDreiDBasisElement* TBefehlslauf::Anhaengen(int art, const std::function<void(TDreiDBasisElement&)>& einrichten)
{
    // The name is taken from the list before appending, so it is chosen among the existing
    // elements.
    const QString name = Dokument.Liste().NeuerName(art);
    TDreiDBasisElement* e = Dokument.Anhaengen(art, [&](TDreiDBasisElement& neu) {
        neu.Name = name;
        if (art == DEbene) EbeneEinfaerben(neu, Dokument.Liste(), Dokument.Vorgaben());
        if (einrichten) einrichten(neu);
    });
    // Only an element actually appended is recorded, by its slot, in the result.
    if (e) Ergebnis.Neu.push_back(Dokument.Liste().SlotVon(e));
    return e;
}

void TBefehlslauf::Zuruecknehmen(TDreiDBasisElement* e)
{
    const int slot = Dokument.Liste().SlotVon(e);
    // The slot is removed from the result before the element goes, while it still names this
    // element.
    std::erase(Ergebnis.Neu, slot);
    Dokument.Entfernen(slot);
}

TBefehlsergebnis BefehlAusfuehren(TDokument& dokument, TBefehl befehl)
{
    TBefehlsangebot angebot;
    MarkierungAuswerten(dokument.Liste(), angebot);
    // A command the marking does not allow changes nothing and returns an empty result.
    if (!Waehlbar(angebot, befehl)) return {};

    TBefehlslauf lauf(dokument);
    const TDokument::Sammeln einmal(dokument);
    const TMarkierte m = MarkierteSammeln(dokument);
    // The step is named as the menu item that made it; a mapping names its
    // own below.
    dokument.SchrittBenennen(Schrittname(angebot[befehl].Titel));
    switch (befehl) {
    case TBefehl::ErzPunkt:
    case TBefehl::ErzGerade:
    case TBefehl::ErzEbene:
    case TBefehl::ErzStrecke:
    case TBefehl::ErzPfeil:
    case TBefehl::ErzVektor:
    case TBefehl::ErzDreieck:
    case TBefehl::ErzPyramide: Festlegen(lauf, befehl, angebot.Signatur6, m); break;
    case TBefehl::Schneiden: Schneiden(lauf, m); break;
    case TBefehl::Loteerzeugen: Loteerzeugen(lauf, angebot.Signatur6, m); break;
    case TBefehl::Mittebilden: Mittebilden(lauf, angebot.Signatur6, m); break;
    case TBefehl::VSumme:
    case TBefehl::VGegen:
    case TBefehl::MVProdukt: Verknuepfen(lauf, befehl, angebot.Signatur6, m); break;
    case TBefehl::MessWinkel:
    case TBefehl::MessLaenge:
    case TBefehl::MessFlaeche:
    case TBefehl::MessVolumen: Messbefehl(lauf, befehl, m); break;
    case TBefehl::Spiegelung:
    case TBefehl::Projektion: AbbildungFestlegen(lauf, befehl, angebot.Signatur4, m); break;
    case TBefehl::Pspiegeln:
    case TBefehl::Gspiegeln:
    case TBefehl::Espiegeln:
    case TBefehl::Strecken:
    case TBefehl::Oprojezieren:
    case TBefehl::Pprojezieren: Abbilden(lauf, befehl); break;
    default: break;   // Verknuepfen is a menu; the dilation is defined in its dialog
    }
    // A command that made nothing (it refused, or it only measures) leaves
    // no step behind; defining a mapping changes roles and always counts.
    const bool festlegen = befehl == TBefehl::Spiegelung || befehl == TBefehl::Projektion;
    // Only new elements count here; a refused or purely measuring command yields no undo step.
    if (lauf.Ergebnis.Neu.empty() && !festlegen && !IstAbbildung(befehl)) dokument.KeinSchritt();
    return lauf.Ergebnis;
}
