#pragma once

#include <cstdint>

#include <QTransform>

#include "kernel/Typen.h"
#include "scene/SzenenTypen.h"

// A rectangle of the logical (or device) coordinate system, stored as its
// four edges; with logical y growing upward "oben" is the larger y.
struct TLogRechteck {
    std::int32_t links = 0;
    std::int32_t oben = 0;
    std::int32_t rechts = 0;
    std::int32_t unten = 0;

    std::int32_t Breite() const { return rechts - links; }
    std::int32_t Hoehe() const { return unten - oben; }
    friend bool operator==(const TLogRechteck&, const TLogRechteck&) = default;
};

struct TWeltRechteck {
    Real x1 = 0;
    Real y1 = 0;
    Real x2 = 0;
    Real y2 = 0;
};

// Largest magnitude a logical coordinate may take.
inline constexpr std::int32_t LogGrenze = 2147483646;

// The coordinate systems of a graph box without its window: the world window
// (the picture plane of the scene), its linear map onto logical units (the
// longer side is 30000 units), the page and output rectangles, and the
// logical-to-device transform a painter gets for the screen. The window class
// that scrolls, prints and exports owns one of these.
class TGraphBoxAbbildung {
public:
    TGraphBoxAbbildung();

    // Scale type 1 (linear isotropic) is the only one this program uses;
    // other types are accepted and mapped the same way. Returns false and
    // changes nothing when the ordered world window is empty.
    bool SetWorldWindow(const TWeltRechteck& welt, int skalentyp = 1, int vTeiler = 15, int hTeiler = 20);

    TLogPunkt WorldToLogical(const TKoord2D& p) const;
    Real LogicalToWorldX(std::int32_t x) const;
    Real LogicalToWorldY(std::int32_t y) const;

    const TWeltRechteck& Weltfenster() const { return welt_; }
    // Logical image of the world window; "oben" holds the larger y.
    const TLogRechteck& Fensterrechteck() const { return fenster_; }
    // The whole drawing; for scale type 1 the same rectangle as the window.
    const TLogRechteck& Seitenrechteck() const { return seite_; }
    // Smaller side of the logical window: label heights are fractions of it.
    std::int32_t Sichtgroesse() const;
    Real WeltProLogischX() const { return weltProLogX_; }
    Real WeltProLogischY() const { return weltProLogY_; }

    // Size of printed and exported graphics in hundredths of a millimetre.
    TLogRechteck Ausgaberechteck{10, 10, 110, 70};
    // "Rand um die Grafik": printed and exported graphics get a black frame.
    bool AusgabeRahmen = false;
    Real SkalierungX = 1.0L;
    Real SkalierungY = 1.0L;
    // Length of one screen pixel in thousandths of a millimetre.
    int PixellaengeX = 265;
    int PixellaengeY = 265;
    int VTeiler = 15;
    int HTeiler = 20;

    // Transform from logical units onto a device of the given pixel size: the
    // page is scaled isotropically to fit and centred, logical y points up.
    QTransform LogischZuGeraet(int geraetBreite, int geraetHoehe) const;

    // Output size in hundredths of a millimetre for a source rectangle shown
    // on a device of the given size: the source's on-screen size in
    // millimetres fitted into the output rectangle with the source's aspect
    // ratio.
    void Ausgabegroesse(const TLogRechteck& quelle, int geraetBreite, int geraetHoehe, int& breite,
                        int& hoehe) const;

private:
    TWeltRechteck welt_{0, 0, 20000, 20000};
    TLogRechteck fenster_{500, 500, 1000, 1000};
    TLogRechteck seite_{0, 0, 1500, 1500};
    Real sx_ = 1, ox_ = 0, sy_ = 1, oy_ = 0;
    Real weltProLogX_ = 1, weltProLogY_ = 1;
};
