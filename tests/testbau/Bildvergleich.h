#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// Comparison of two renderings of one drawing (a file rendered by another
// program, a printout, the raster picture): small shifts and the smoothing
// of edges are evened out by shrinking both to a quarter first.

// A quarter of the size, each pixel the mean of a 4 x 4 block.
inline QImage Viertel(const QImage& bild)
{
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    QImage klein(b.width() / 4, b.height() / 4, QImage::Format_RGB32);
    for (int y = 0; y < klein.height(); ++y)
        for (int x = 0; x < klein.width(); ++x) {
            int r = 0, g = 0, bl = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) {
                    const QRgb p = b.pixel(4 * x + dx, 4 * y + dy);
                    r += qRed(p), g += qGreen(p), bl += qBlue(p);
                }
            klein.setPixel(x, y, qRgb(r / 16, g / 16, bl / 16));
        }
    return klein;
}

// Share of the drawing's pixels (not white in the reference) whose colour
// differs by more than 8 % in some channel; 1 when the sizes differ.
inline double Abweichung(const QImage& referenz, const QImage& bild)
{
    const QImage a = Viertel(referenz), b = Viertel(bild);
    if (a.size() != b.size()) return 1;
    int zeichnung = 0, anders = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if ((p & 0xFFFFFF) == 0xFFFFFF) continue;
            ++zeichnung;
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > 0.08 * 255) ++anders;
        }
    return zeichnung ? double(anders) / zeichnung : 1;
}
