#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files of the user come from anywhere: a path may name a pipe, a device or
// a folder instead of a file. Opening a pipe for reading waits until someone
// writes to it, so every reader and writer refuses such paths before it
// touches their content.

// The path names something that exists and is no regular file (a pipe, a
// device, a folder, a socket), also through a link. False for a regular file
// and for a path where nothing is.
bool IstKeineRegulaereDatei(const QString& pfad);

// Opens a regular file for reading. Anything else is refused without waiting
// on it, also when it took the file's place after a check.
bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad);

// Replaces the file by the bytes as a whole: they go into a new file beside
// it, every write is checked, and only a complete file is renamed over the
// old one, which stays untouched on any failure (a full disk, a file size
// limit, a folder without write permission). A path that names something
// other than a regular file is refused.
bool DateiErsetzen(const QString& pfad, const QByteArray& bytes);
