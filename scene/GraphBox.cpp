/*
 * Maps a world window of the picture plane onto integer logical units and those onto a device.
 * SetWorldWindow fixes the scales and offsets that WorldToLogical and its inverses use. It also
 * sets the window and page rectangles that LogischZuGeraet and Ausgabegroesse fit to a device. The
 * rectangles keep "oben" as the larger y, so their heights come out negative and are read through
 * their magnitudes.
 */
#include "scene/GraphBox.h"

#include "scene/Ausgabeoptionen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Nearest integer (a half to the even neighbour, the default rounding mode)
// limited to +-LogGrenze; NaN gives the upper limit.
std::int32_t Begrenzt(Real wert)
{
    // This test is also true for NaN, which then gets the upper limit.
    if (!(wert < LogGrenze)) return wert > 0 || wert != wert ? LogGrenze : -LogGrenze;
    if (wert < -LogGrenze) return -LogGrenze;
    return static_cast<std::int32_t>(std::llrint(wert));
}

}  // namespace

TGraphBoxAbbildung::TGraphBoxAbbildung() = default;

bool TGraphBoxAbbildung::SetWorldWindow(const TWeltRechteck& welt, int /*skalentyp*/, int vTeiler, int hTeiler)
{
    TWeltRechteck w = welt;
    if (w.x1 > w.x2) std::swap(w.x1, w.x2);
    if (w.y1 > w.y2) std::swap(w.y1, w.y2);
    const Real bx = w.x2 - w.x1;
    const Real by = w.y2 - w.y1;
    if (!(bx > 0) || !(by > 0)) return false;

    std::int32_t X, Y;
    // The longer side gets 30000 units; e.g. a 40 × 20 window gives X = 30000, Y = 15000 and 750
    // logical units per world unit.
    if (bx <= by) {
        X = Begrenzt(bx * 30000 / by);
        Y = 30000;
    } else {
        X = 30000;
        Y = Begrenzt(by * 30000 / bx);
    }
    // A window of extreme proportions would give a side of 0 logical units.
    X = std::max(X, 1);
    Y = std::max(Y, 1);

    welt_ = w;
    sx_ = X / bx;
    ox_ = -sx_ * w.x1;
    sy_ = Y / by;
    oy_ = -sy_ * w.y1;
    // With oben = Y and unten = 0, Hoehe() is -Y, hence the absolute values wherever sizes are
    // read.
    fenster_ = {0, Y, X, 0};
    seite_ = fenster_;
    VTeiler = vTeiler;
    HTeiler = hTeiler;
    weltProLogX_ = std::fabs(1 / sx_);
    weltProLogY_ = std::fabs(1 / sy_);
    return true;
}

TLogPunkt TGraphBoxAbbildung::WorldToLogical(const TKoord2D& p) const
{
    return {Begrenzt(sx_ * p.x + ox_), Begrenzt(sy_ * p.y + oy_)};
}

Real TGraphBoxAbbildung::LogicalToWorldX(std::int32_t x) const { return (x - ox_) / sx_; }

Real TGraphBoxAbbildung::LogicalToWorldY(std::int32_t y) const { return (y - oy_) / sy_; }

std::int32_t TGraphBoxAbbildung::Sichtgroesse() const
{
    return std::min(std::abs(fenster_.Breite()), std::abs(fenster_.Hoehe()));
}

QTransform TGraphBoxAbbildung::LogischZuGeraet(int geraetBreite, int geraetHoehe) const
{
    const double lb = std::abs(seite_.Breite());
    const double lh = std::abs(seite_.Hoehe());
    if (lb <= 0 || lh <= 0 || geraetBreite <= 0 || geraetHoehe <= 0) return QTransform();
    // E.g. a 30000 × 15000 page on 600 × 400 pixels: s = 0.02, dx = 0, dy = 50, so logical y =
    // 15000 lands on device y = 50.
    const double s = std::min(geraetBreite / lb, geraetHoehe / lh);
    const double links = std::min(seite_.links, seite_.rechts);
    const double oben = std::max(seite_.oben, seite_.unten);
    const double dx = (geraetBreite - s * lb) / 2;
    const double dy = (geraetHoehe - s * lh) / 2;
    // device x = dx + s*(x - links), device y = dy + s*(oben - y)
    return QTransform(s, 0, 0, -s, dx - s * links, dy + s * oben);
}

void TGraphBoxAbbildung::Ausgabegroesse(const TLogRechteck& quelle, int geraetBreite, int geraetHoehe,
                                        int& breite, int& hoehe) const
{
    const Real wo = Ausgaberechteck.Breite();
    const Real ho = Ausgaberechteck.Hoehe();
    const Real fensterB = std::abs(seite_.Breite());
    const Real fensterH = std::abs(seite_.Hoehe());
    // Isotropic: one scale for both axes, as the device shows the page.
    Real s = 1;
    if (fensterB > 0 && fensterH > 0 && geraetBreite > 0 && geraetHoehe > 0)
        s = std::min(geraetBreite / fensterB, geraetHoehe / fensterH);
    // Device pixels times the pixel length in thousandths of a millimetre, times 0.1 for
    // hundredths; e.g. 30000 units at s = 0.02 give 600 px × 265 × 0.1 = 15900.
    const Real nw = std::nearbyint(std::abs(quelle.Breite()) * s * PixellaengeX * 0.1L);
    const Real nh = std::nearbyint(std::abs(quelle.Hoehe()) * s * PixellaengeY * 0.1L);
    AusgabeEinpassen(wo, ho, nw, nh, breite, hoehe);
}
