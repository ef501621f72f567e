#pragma once

#include "document/Befehle.h"
#include "document/Befehlsangebot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TDokument;

// "stereon-cli ausfuehren": steps run on a loaded document as a user would
// run them in the main window, marking elements and choosing menu items.

// The items of "Bearbeiten" a step can choose.
enum class TBearbeiten { Keins, Rueckgaengig, Wiederholen, Loeschen };

// The check items a step can set: "Lot mit &Fußpunkt" (the program's setting,
// in the run the document's), "Alle &Namen anzeigen".
enum class TSchalter { Keiner, LotMitFusspunkt, AlleNamen };

// One step: a command of the main menu, undo or delete of "Bearbeiten", or
// the elements to mark (none clears every mark).
struct TSchritt {
    QString Wort;                   // as given on the command line
    std::optional<TBefehl> Befehl;  // empty for the other steps
    TBearbeiten Bearbeiten = TBearbeiten::Keins;
    QStringList Namen;              // the names a marking step marks
    QString Eingabe;                // what a dialog step types ("MStreckung=TEXT")
    bool Eingabezeile = false;      // "eingabe=LINE": Eingabe is typed into the input line
    TSchalter Schalter = TSchalter::Keiner;   // "LotMitFusspunkt=an|aus", "AlleNamen=an|aus"
    bool An = false;
};

// What the command line asks: the document, the steps in order and where
// to save the result (empty: not saved).
struct TAusfuehrauftrag {
    QString Datei;
    std::vector<TSchritt> Schritte;
    QString Ziel;
};

// Reads the arguments after "ausfuehren"; the text of a wrong call, or empty
// when the call is fine.
QString AuftragLesen(const QStringList& argumente, TAusfuehrauftrag& auftrag);

// What the steps showed, in order, why the run stopped (empty when every
// step ran), and the menu's offer for the marks after the last step. The
// offer is kept through the run as the window keeps it, since some captions
// change only when the marks offer something new.
struct TAusfuehrung {
    std::vector<TBefehlsmeldung> BeimOeffnen;   // what opening the document showed
    std::vector<TBefehlsmeldung> Meldungen;
    QString Abbruch;
    TBefehlsangebot Angebot;
};

// Runs the steps on a document that has just been loaded, starting with no
// element marked (marks stored in the file are cleared). What the loading's
// evaluation has to say is kept apart (BeimOeffnen). After each step come
// its own messages, then the warnings of the evaluation of its change, in
// the order the window shows them. A step that names an unknown element, a
// command the marks do not offer, or a line of the input line that is not
// understood (or names no element) stops the run.
TAusfuehrung SchritteAusfuehren(TDokument& dokument, const std::vector<TSchritt>& schritte);

// {"elemente": [...], "beim_oeffnen": [...], "meldungen": [...], "signaturen":
// {...}, "angebot": [...], "rueckgaengig": ..., "wiederholen": ...} in UTF-8:
// the elements as "liste --json" shows them with their marks, the messages of
// opening and of the steps, the signatures and the menu items the user could
// choose, in menu order with their captions ("Rückgängig", "Wiederholen" and
// "Löschen" of "Bearbeiten" first), and the captions of the undo and redo
// items, or null when there is no step to take back or to apply again.
QByteArray AusfuehrungAlsJson(const TDokument& dokument, const TAusfuehrung& ausfuehrung);
