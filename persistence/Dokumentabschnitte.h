#pragma once

#include "persistence/TEnhIniFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What reading a document takes from its file, gathered in one pass over the
// bytes without building what it leaves out: a file of any size costs the
// bytes and what a document can hold, never a structure per line.
//
// Taken are the first sections named [Version], [Koord-Achsen],
// [Koord-Ebenen] and [Koord-Ansicht] (the view) and the sections of elements
// (a valid integer code in their first "Elementart"), each the first of its
// name, up to the number the document can still hold. Lines are read up to MaxZeilenlaenge characters
// and a section up to MaxSchluessel keys; nothing the program writes comes
// near either.
struct TDokumentabschnitte {
    static constexpr qsizetype MaxZeilenlaenge = 4096;
    static constexpr int MaxSchluessel = 48;

    TEnhIniFile Ini;               // exactly the sections taken
    QStringList Elemente;          // the element sections in file order
    bool Abgeschnitten = false;    // more element sections followed than could be taken
};

// The sections of the file's bytes, at most hoechstzahl element sections.
// Nothing when the bytes hold no element section and no value in one of
// the fixed sections: such a file (another encoding, other line ends,
// no document at all) would open as an empty document.
std::optional<TDokumentabschnitte> DokumentabschnitteLesen(QByteArray bytes, int hoechstzahl);
