#pragma once

#include "document/Befehlsangebot.h"

#include <QString>

#include <vector>

class TDokument;
class TListe;
class TRueckfrage;
class TDreiDBasisElement;

enum class TMeldungsart { Warnung, Information, Frage };

// A message box a command wants shown, always with the single button OK.
struct TBefehlsmeldung {
    TMeldungsart Art;
    QString Text;   // exact, with CR LF as line breaks

    bool operator==(const TBefehlsmeldung&) const = default;
};

// What a command did: its messages in order and the slots of the elements
// it appended and kept.
struct TBefehlsergebnis {
    std::vector<TBefehlsmeldung> Meldungen;
    std::vector<int> Neu;
};

// The commands on the marked elements of a document: defining new elements
// by the marked ones, the constructions, the vector operations and the
// measurements. Each reads the marks as they are now, changes the document
// only through its operations (one Sammeln batch, so the windows rebuild
// once) and leaves the marks alone; new elements start unmarked. Nothing is
// shown here: the caller shows the returned messages. Commands that the
// marks do not offer do nothing; the dilation is defined through its dialog
// (see Streckung.h), not here. Applying a mapping takes the undo snapshot first.
TBefehlsergebnis BefehlAusfuehren(TDokument& dokument, TBefehl befehl);

// "Löschen (markierte Objekte)": the undo snapshot first, then the marked
// elements that are not fixed and everything that depends on them, after the
// question (also returned as a message of kind Frage); nothing is asked or
// deleted when nothing is deletable.
TBefehlsergebnis MarkierteLoeschen(TDokument& dokument, TRueckfrage& rueckfrage);

// What e depends on: the pre-image and operands of its origin, or, when it
// has no origin, the references of its definition form.
std::vector<TDreiDBasisElement*> Bezuege(const TDreiDBasisElement& e);
// The slots that deleting the marked elements removes, ascending: the marked
// elements that are not fixed and, through any chain of references, every
// element that depends on them.
std::vector<int> Loeschmenge(const TListe& liste);

// The warning of every command that would append to a full list.
QString HoechstzahlMeldung();

// The name of a step in the undo item after the menu item that made it:
// "&Schnittpunkt bilden" -> "Schnittpunkt bilden", "&Punkt..." -> "Punkt".
QString Schrittname(const QString& menuetitel);
