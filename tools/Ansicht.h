#pragma once

#include "scene/Drehsphaere.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"

#include <QStringList>

class QPainter;
class TDokument;

// The drawing of one document as a freshly opened document window shows
// it, without the window: view range, start rotation, scene rebuild and the
// paint routine (sphere circle, name labels, scene).
class TAnsicht {
public:
    TAnsicht() : szene(&abbildung) {}
    TAnsicht(const TAnsicht&) = delete;
    TAnsicht& operator=(const TAnsicht&) = delete;

    // Sets up the view for the document's range, turns it to the start view
    // and rebuilds the scene; gives the texts the window would show.
    QStringList Aufbauen(TDokument& dokument);

    // Draws onto a device of the given size in pixels (white background is
    // the caller's).
    void Zeichnen(QPainter& p, const TDokument& dokument, int breite, int hoehe);

    TGraphBoxAbbildung abbildung;
    tGSzene szene;
    TDrehSphaere sphaere;
};
