#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text encodings of INI-style files. Old files were written in Windows-1252,
// newer ones may be UTF-8; a file that is valid UTF-8 is taken as UTF-8.

enum class TTextkodierung {
    Automatisch,   // Windows-1252 when every character fits, else UTF-8
    Windows1252,
    Utf8,
};

// Decodes a whole file: a UTF-8 byte order mark or valid UTF-8 gives UTF-8,
// anything else is read as Windows-1252 (which accepts every byte).
QString TextDekodieren(const QByteArray& bytes);

// Every byte maps to one character; the five bytes that Windows-1252 leaves
// undefined map to the control characters of the same number, so they
// survive a round trip.
QString AusWindows1252(QByteArrayView bytes);

// The bytes are valid UTF-8 (as TextDekodieren decides), checked piece by
// piece, so that a large file is never held as text at once.
bool IstUtf8(QByteArrayView bytes);

bool PasstInWindows1252(const QString& text);

// Characters without a Windows-1252 byte become '?'.
QByteArray NachWindows1252(const QString& text);

QByteArray TextKodieren(const QString& text, TTextkodierung kodierung);
