#pragma once

#include <QString>

// What a file looked like when a document was read from it or saved to it,
// so that the next save can tell whether someone else wrote it in between
// (another window, another program, another computer on a shared folder).
// A save through a new file gives the file a new identity, so even a
// rewrite within the same second of the same size shows.
struct TDateistand {
    bool vorhanden = false;
    quint64 geraet = 0;
    quint64 knoten = 0;
    qint64 groesse = 0;
    qint64 sekunden = 0;
    qint64 nanosekunden = 0;

    friend bool operator==(const TDateistand&, const TDateistand&) = default;
};

// The state of the file now; vorhanden is false when nothing is there.
TDateistand DateistandVon(const QString& pfad);

// Both paths name the same existing file (through links and "..").
bool GleicheDatei(const QString& a, const QString& b);
