#pragma once

#include "scene/Dokumentansicht.h"
#include "scene/GraphBox.h"

// The graph box of a document with half range R, set up as the document's
// view does it, for tests that work on a bare scene.
inline void DokumentFenster(TGraphBoxAbbildung& box, Real R)
{
    box.SetWorldWindow(Dokumentweltfenster(R), 1, 15, 20);
}
