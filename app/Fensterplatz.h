#pragma once

#include <QRect>
#include <QSize>

// Size and placement rules of the frame and its document windows, kept free
// of widgets so they can be checked with plain numbers.

// Rounds to the nearest integer, halves to the even neighbour.
int RundenAufGerade(double x);

// Height of the frame when there is no task bar across the whole screen width:
// screen height minus one and a half caption heights.
int Arbeitshoehe(int bildschirmhoehe, int beschriftungshoehe);

// Rectangle of the document window number k (1, 2, ...) in a client area of
// width W and height H; c is caption height plus border height. A window
// that would reach beyond the right edge ends at it.
QRect Fensterplatz(int k, int c, int W, int H);

// Place of the i-th window (0, 1, ...) when n windows are cascaded: the
// places of new windows, one step apart, so each keeps the size of a new
// document window. The steps start again at the top left before a window
// would be cut to less than half its size.
QRect Ueberlappendplatz(int i, int c, int W, int H);

// Keeps a document window inside the client area after the frame was resized.
QRect InClientbereichHalten(QRect fenster, QSize client);

// Side-by-side (nebeneinander) or one-above-the-other tiling of n windows.
QRect Kachel(int index, int n, QSize client, bool nebeneinander);
