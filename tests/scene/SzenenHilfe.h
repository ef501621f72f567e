#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "kernel/Projektion.h"
#include "kernel/Toleranz.h"
#include "kernel/Zahlhilfen.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "testbau/Dokumentfenster.h"

// Text rendering needs an application object; one for the whole test program.
inline void AnwendungSicherstellen()
{
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>("test_scene"), nullptr};
        new QGuiApplication(argc, argv);
    }
}

// Draws the scene onto a white image with the screen transform of the box.
struct TBild {
    QImage bild;
    QTransform T;

    TBild(const TGSzene& szene, const TGraphBoxAbbildung& box, int b = 400, int h = 400)
        : bild(b, h, QImage::Format_RGB32), T(box.LogischZuGeraet(b, h))
    {
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setTransform(T);
        szene.Draw(p);
    }

    QPoint Pixel(const TLogPunkt& l) const
    {
        const QPointF d = T.map(QPointF(l.x, l.y));
        return QPoint(int(std::floor(d.x())), int(std::floor(d.y())));
    }
    QRgb Farbe(const TLogPunkt& l) const { return bild.pixel(Pixel(l)) & 0xFFFFFF; }
};

inline QRgb Rgb(TFarbe f) { return qRgb(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF)) & 0xFFFFFF; }
