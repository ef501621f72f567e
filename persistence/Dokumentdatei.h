#pragma once

#include "document/Dokument.h"

#include <QString>

#include <memory>

// Document files "*.orx": one INI section per element, after [Version],
// [Koord-Achsen] and [Koord-Ebenen]. Nothing here shows a message: the
// results carry the exact texts for the window to show (box title "Stereon").

struct TSpeicherErgebnis {
    bool Erfolg = false;
    QString Meldung;   // warning text when Erfolg is false
};

struct TLadeErgebnis {
    bool Erfolg = false;        // false: unreadable file or "Einlesefehler"
    bool Einlesefehler = false;
    QString Meldung;            // error text when Erfolg is false
    // A warning beside a successful reading: elements beyond what the
    // document holds were left, or names the file cannot keep were replaced.
    QString Hinweis;
    int NeueElemente = 0;       // elements this reading added to the list
};

// The text of the error that ends a reading at an unresolvable reference.
inline const QString EinlesefehlerText = QStringLiteral("Einlesefehler");

// Writes the document to the file. The file is replaced only when the whole
// document has been written; on failure the previous file stays as it was.
// Neither the file name nor the modified flag of the document is touched.
TSpeicherErgebnis SaveDocument(const TDokument& dokument, const QString& dateiname);

// Reads the file into the document. Open mode (einfuegen false) empties the
// list, clears the loaded-role flags and takes the coordinate system of the
// file; insert mode appends the file's elements, renaming those whose names
// are taken. The caller then resets the view and rebuilds the scene.
TLadeErgebnis LoadDocument(TDokument& dokument, const QString& dateiname, bool einfuegen);

// "Ö&ffnen...": a new document (window number and settings for its defaults)
// read from the file, named after it and not modified. The document is also handed back
// after an "Einlesefehler", holding what was read before the error.
struct TOeffnenErgebnis {
    std::unique_ptr<TDokument> Dokument;   // null only when the file could not be read
    TLadeErgebnis Laden;
};
TOeffnenErgebnis DokumentOeffnen(const QString& dateiname, int fensternummer, const TEinstellungen& vorgaben);

// "E&infügen...": the file's elements appended to the document, which is
// then modified.
TLadeErgebnis DokumentEinfuegen(TDokument& dokument, const QString& dateiname);

// "&Speichern": writes to the file; on success the document takes the name
// and is no longer modified.
TSpeicherErgebnis DokumentSpeichern(TDokument& dokument, const QString& dateiname);
