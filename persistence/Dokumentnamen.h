#pragma once

#include <QString>

// Naming rules of the file commands.

// A document counts as never saved when it has no file name or its file name
// (without folder) begins with the lower-case letters "neu".
bool GiltAlsUngespeichert(const QString& dateiname);

// The path with its extension replaced by ".orx" (appended when it has none).
QString MitEndungOrx(const QString& pfad);

// The file may not be written: it is read-only or hidden.
bool IstSchreibgeschuetzt(const QString& pfad);
