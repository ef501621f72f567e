#pragma once

#include <QString>

#include <memory>

class TDokument;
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
    // schreibschutz standing for the dialog's read-only choice.
    std::unique_ptr<TDokument> OeffnenPfad(const QString& pfad, int fensternummer, bool schreibschutz = false);

    // Appends the elements of the chosen file; false when cancelled.
    bool Einfuegen(TDokument& dokument);

    // Writes the document under its name; a document never saved or opened
    // read-only asks for a name instead. False when it was not saved
    // (cancelled or failed; a failure has been told and a new name asked for).
    bool Speichern(TDokument& dokument);
    // Asks for a name and writes the document there.
    bool SpeichernUnter(TDokument& dokument);

    // A modified document asks whether to save it; false keeps it open (the
    // question was cancelled, or the save did not happen).
    bool SchliessenErlaubt(TDokument& dokument);

private:
    TRueckfrage& rueckfrage_;
    TEinstellungen& einstellungen_;
};
