#pragma once

#include "document/Dokument.h"
#include "persistence/Dateistand.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TRueckfrage;
struct TEinstellungen;

// The file commands of the program without any window: "&Neu",
// "Ö&ffnen...", "E&infügen...", "&Speichern", "Speichern &unter..." and the
// question before a modified document closes. Questions, warnings and file
// choices go through the injected TRueckfrage (box title "Stereon"); the
// folders last used are remembered in the settings, whose defaults new
// documents take.
class TDateibefehle {
public:
    TDateibefehle(TRueckfrage& rueckfrage, TEinstellungen& einstellungen)
        : rueckfrage_(rueckfrage), einstellungen_(einstellungen) {}

    // An empty document "neu<n>.orx".
    std::unique_ptr<TDokument> Neu(int fensternummer) const;

    // The chosen file as a new document, or none when the choice was
    // cancelled or the file could not be read (the user has been told). A
    // document read only in part keeps the name of a new one, so that saving
    // it never overwrites the file it came from; one opened read-only (asked
    // for, or a write-protected file) is marked so.
    std::unique_ptr<TDokument> Oeffnen(int fensternummer);
    // The same for a file named without the dialog (the command line, a
    // second start): an absolute path, read exactly as if it had been chosen,
    // schreibschutz standing for the dialog's read-only choice. With
    // meldungen the warnings are appended there instead of being shown, so
    // that many files give one warning (Sammelwarnung).
    std::unique_ptr<TDokument> OeffnenPfad(const QString& pfad, int fensternummer, bool schreibschutz = false,
                                           QStringList* meldungen = nullptr);

    // The window layer's way to show the document that already holds a
    // file: true when there is one, and the file is then not opened again
    // (two documents of one file would each undo the other's saves).
    void OffenesZeigenSetzen(std::function<bool(const QString& pfad)> zeigen) { offenesZeigen_ = std::move(zeigen); }

    // Appends the elements of the chosen file; false when cancelled.
    bool Einfuegen(TDokument& dokument);

    // Writes the document under its name; a document never saved or opened
    // read-only asks for a name instead. When the file changed since this
    // document read or saved it, the user chooses: overwrite ("Ja"), save
    // under another name ("Nein") or cancel. False when it was not saved
    // (cancelled or failed; a failure has been told and a new name asked for).
    bool Speichern(TDokument& dokument);
    // Asks for a name and writes the document there.
    bool SpeichernUnter(TDokument& dokument);

    // A modified document asks whether to save it; false keeps it open (the
    // question was cancelled, or the save did not happen).
    bool SchliessenErlaubt(TDokument& dokument);

    // The question before a save over a file that someone else changed.
    static QString VonAussenGeaendertFrage(const QString& pfad);

private:
    void StandMerken(TDokument& dokument);
    bool VonAussenGeaendert(const TDokument& dokument) const;

    TRueckfrage& rueckfrage_;
    TEinstellungen& einstellungen_;
    std::function<bool(const QString&)> offenesZeigen_;
    // The state of each document's file when it read or saved it; a
    // document that is gone leaves a null pointer.
    struct TGemerkt {
        QPointer<TDokument> dokument;
        QString pfad;
        TDateistand stand;
    };
    std::vector<TGemerkt> staende_;
};

// The warnings of several files in one text: at most the first ten, then
// how many more there were.
QString Sammelwarnung(const QStringList& meldungen);
