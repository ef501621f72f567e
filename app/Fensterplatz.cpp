/*
 * Integer geometry for the frame and its document windows, kept free of widgets: rounding, the
 * frame's working height, staggered places for new windows, cascading, clamping after a resize,
 * and tiling. Fensterplatz is the basic step. Ueberlappendplatz calls it repeatedly to find how
 * many steps fit before a window drops below half size. The other functions stand alone.
 */
#include "app/Fensterplatz.h"

#include <cmath>

int RundenAufGerade(double x)
{
    const double unten = std::floor(x);
    const double rest = x - unten;
    // Values off the half round normally: 2.4 gives 2 and 2.6 gives 3.
    if (rest > 0.5) return static_cast<int>(unten) + 1;
    if (rest < 0.5) return static_cast<int>(unten);
    const auto u = static_cast<long long>(unten);
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3)
    // gives -2.
    return static_cast<int>(u % 2 == 0 ? u : u + 1);
}

int Arbeitshoehe(int bildschirmhoehe, int beschriftungshoehe)
{
    // With screen height 1080 and caption 23, 1.5·23 = 34.5 rounds to 34, giving 1046.
    return bildschirmhoehe - RundenAufGerade(1.5 * beschriftungshoehe);
}

QRect Fensterplatz(int k, int c, int W, int H)
{
    const int top = (k - 1) * c;
    // Window k is shifted k-1 steps of c down and one and a half times that to the right. For k=3
    // and c=30 this gives top 60 and left 90.
    const int left = 3 * top / 2;
    int h = H - 3 * c;
    // Every window starts at the height of the client area minus three steps, with a width of 1.2
    // times that height. For H=600 and c=30 this gives h=510 and w=612.
    int w = 12 * h / 10;
    // A window that would reach past the bottom is cut to end there.
    if (H < h + top) h = H - top;
    // Cut at the right edge of the client area, so that the window's own
    // close button stays reachable.
    if (W < left + w) w = W - left;
    return QRect(left, top, w, h);
}

QRect Ueberlappendplatz(int i, int c, int W, int H)
{
    const QRect voll = Fensterplatz(1, c, W, H);
    int stufen = 1;
    // Counts the steps that keep both sides at least half those of the first window. When c is
    // zero or less there is one step, so every window gets the first place.
    while (c > 0) {
        const QRect naechster = Fensterplatz(stufen + 1, c, W, H);
        if (2 * naechster.height() < voll.height() || 2 * naechster.width() < voll.width()) break;
        ++stufen;
    }
    // The index wraps around the step count, so window number stufen starts again at the top left.
    return Fensterplatz(i % stufen + 1, c, W, H);
}

QRect InClientbereichHalten(QRect f, QSize client)
{
    int left = f.x(), top = f.y(), w = f.width(), h = f.height();
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (left + w > client.width()) {
        w = client.width() - left;
        // A window cut below 50 pixels wide is moved left so that 50 pixels of it lie in the
        // client area. Its width stays the cut value.
        if (w < 50) left = client.width() - 50;
    }
    if (top + h > client.height()) {
        h = client.height() - top;
        // The same rule holds vertically with 75 pixels.
        if (h < 75) top = client.height() - 75;
    }
    return QRect(left, top, w, h);
}

QRect Kachel(int index, int n, QSize client, bool nebeneinander)
{
    if (n <= 0) return {};
    if (nebeneinander) {
        // Each edge comes from integer division of the whole width, so adjacent tiles meet without
        // gaps. Width 1000 in three tiles gives edges at 0, 333, 666 and 1000.
        const int x0 = client.width() * index / n;
        const int x1 = client.width() * (index + 1) / n;
        return QRect(x0, 0, x1 - x0, client.height());
    }
    const int y0 = client.height() * index / n;
    const int y1 = client.height() * (index + 1) / n;
    return QRect(0, y0, client.width(), y1 - y0);
}
