#pragma once

#include "document/Befehlsangebot.h"

#include <QString>

#include <vector>

class TDokument;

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
// marks do not offer do nothing; the mapping commands are not handled here.
TBefehlsergebnis BefehlAusfuehren(TDokument& dokument, TBefehl befehl);

// The warning of every command that would append to a full list.
QString HoechstzahlMeldung();
