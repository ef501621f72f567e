#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <functional>

#include "scene/Streifenfuellung.h"
#include "SzenenHilfe.h"

namespace {

// A tall polygon filled in bands must give exactly the pixels of one
// drawPolygon, for every brush and mode the planes use, under the flipping
// and scaling transforms of the screen, at pixel ratios 1.5 and 2, inside a clip.
struct TFuellfall {
    const char* name;
    std::function<void(QPainter&)> einrichten;
};

QImage Gefuellt(bool streifen, const QTransform& T, qreal dichte, const QRect* clip, const TFuellfall& fall)
{
    QImage bild(int(360 * dichte), int(420 * dichte), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dichte);
    bild.fill(QColor(200, 230, 250));
    QPainter p(&bild);
    if (clip) p.setClipRect(*clip);
    p.setTransform(T);
    // some colour behind, for the raster operations to mix with
    p.fillRect(QRect(-1000, -1000, 1000, 2000), QColor(90, 160, 40));
    p.setPen(Qt::NoPen);
    fall.einrichten(p);
    // convex, with steep and flat edges; several hundred rows tall
    const QPolygon poly({QPoint(-830, -905), QPoint(710, -960), QPoint(905, 330), QPoint(120, 980), QPoint(-900, 610)});
    if (streifen) PolygonFuellen(p, poly);
    else p.drawPolygon(poly);
    p.end();
    return bild;
}

TEST(Streifenfuellung, GleicheBildpunkteWieEinGanzesPolygon)
{
    AnwendungSicherstellen();
    QImage kachel(8, 8, QImage::Format_MonoLSB);
    kachel.fill(1);
    kachel.setPixel(2, 3, 0);
    kachel.setPixel(6, 7, 0);
    const TFuellfall faelle[] = {
        {"voll", [](QPainter& p) { p.setBrush(QColor(250, 20, 20)); }},
        {"Schraffur auf Weiss",
         [](QPainter& p) {
             p.setBrush(QBrush(QColor(20, 20, 250), Qt::FDiagPattern));
             p.setBackgroundMode(Qt::OpaqueMode);
             p.setBackground(Qt::white);
         }},
        {"Maske",
         [](QPainter& p) {
             p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
             p.setBrush(QColor(250, 200, 20));
         }},
        {"Maske mit Muster",
         [kachel](QPainter& p) {
             p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
             QBrush b(Qt::black, QBitmap::fromImage(kachel));
             b.setTransform(QTransform::fromTranslate(3, 5));
             p.setBrush(b);
         }},
    };
    // the screen's transforms: y flipped, scaled down and up
    const QTransform transforme[] = {QTransform(0.2, 0, 0, -0.2, 180, 210), QTransform(0.37, 0, 0, -0.41, 175.5, 203.25),
                                     QTransform(1, 0, 0, 1, 0, 0)};
    const QRect clip(30, 40, 250, 300);
    for (const TFuellfall& fall : faelle) {
        for (const QTransform& T : transforme) {
            for (qreal dichte : {1.0, 1.5, 2.0}) {
                for (const QRect* c : {static_cast<const QRect*>(nullptr), &clip}) {
                    const QImage ganz = Gefuellt(false, T, dichte, c, fall);
                    const QImage streifen = Gefuellt(true, T, dichte, c, fall);
                    EXPECT_TRUE(ganz == streifen) << fall.name << " m11 " << T.m11() << " Dichte " << dichte
                                                  << (c ? " mit Clip" : "");
                }
            }
        }
    }
}

}  // namespace
