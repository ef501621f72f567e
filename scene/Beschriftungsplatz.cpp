#include "scene/Beschriftungsplatz.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/Zahlhilfen.h"

namespace {

// Weights of the harm a place does: one overlap with a label or an axis
// number outweighs everything else, leaving the page outweighs any number
// of covered point marks.
constexpr long long GewichtHart = 1'000'000;
constexpr long long GewichtSeite = 1'000;
constexpr long long GewichtWeich = 1;

bool Innerhalb(const TKasten& innen, const TKasten& aussen)
{
    return innen.links >= aussen.links && innen.rechts <= aussen.rechts && innen.unten >= aussen.unten &&
           innen.oben <= aussen.oben;
}

int Treffer(const TKasten& k, const std::vector<TKasten>& kaesten, int ausser = -1)
{
    int n = 0;
    for (std::size_t i = 0; i < kaesten.size(); ++i) n += Ueberlappen(k, kaesten[i]) && int(i) != ausser ? 1 : 0;
    return n;
}

std::int32_t Ganz(double x) { return std::int32_t(std::lround(x)); }

}  // namespace

std::vector<int> BeschriftungenPlatzieren(const std::vector<TBeschriftungswunsch>& wuensche,
                                          const TBeschriftungsumfeld& umfeld)
{
    const std::size_t n = wuensche.size();
    std::vector<int> wahl(n, -1);
    std::vector<TKasten> kasten(n);  // the chosen boxes, of the wishes with wahl >= 0
    const bool mitSeite = !umfeld.seite.Leer();
    // Labels placed (but not i) that a box meets, counted up to a limit
    // beyond which a place cannot win any more.
    auto gesetzteTreffer = [&](const TKasten& k, std::size_t i, long long grenze) {
        long long treffer = 0;
        for (std::size_t j = 0; j < n && treffer < grenze; ++j)
            treffer += j != i && wahl[j] >= 0 && Ueberlappen(k, kasten[j]) ? 1 : 0;
        return treffer;
    };
    // Texts side by side read as one word: a little air between them.
    auto mitLuft = [](const TKasten& k, std::int32_t luft) {
        return TKasten{k.links - luft, k.unten - luft, k.rechts + luft, k.oben + luft};
    };
    // The place of least harm for wish i among the labels placed so far.
    auto waehlen = [&](std::size_t i) {
        const TBeschriftungswunsch& w = wuensche[i];
        long long besteKosten = std::numeric_limits<long long>::max();
        int beste = 0;
        for (std::size_t k = 0; k < w.orte.size() && besteKosten > 0; ++k) {
            const TKasten kandidat = Textkasten(w.orte[k], w.breite, w.hoehe);
            long long kosten = 0;
            if (mitSeite && !Innerhalb(kandidat, umfeld.seite)) kosten += GewichtSeite;
            if (kosten >= besteKosten) continue;
            const TKasten weit = mitLuft(kandidat, w.hoehe / 8);
            kosten += GewichtHart * Treffer(weit, umfeld.hart);
            if (kosten >= besteKosten) continue;
            kosten += GewichtHart * gesetzteTreffer(weit, i, (besteKosten - kosten) / GewichtHart + 1);
            if (kosten >= besteKosten) continue;
            kosten += GewichtWeich * Treffer(kandidat, umfeld.weich, w.eigeneMarke);
            if (kosten < besteKosten) {
                besteKosten = kosten;
                beste = int(k);
            }
        }
        wahl[i] = beste;
        kasten[i] = Textkasten(w.orte[beste], w.breite, w.hoehe);
    };
    for (const bool runde : {true, false})
        for (std::size_t i = 0; i < n; ++i)
            if (wuensche[i].zuerst == runde && !wuensche[i].orte.empty()) waehlen(i);
    // One round of amends: a label still on another, now that all are
    // placed, chooses again among all the others (one placed early may
    // make way for a later one that had nowhere else to go).
    for (std::size_t i = 0; i < n; ++i) {
        if (wahl[i] < 0) continue;
        const TKasten weit = mitLuft(kasten[i], wuensche[i].hoehe / 8);
        if (Treffer(weit, umfeld.hart) > 0 || gesetzteTreffer(weit, i, 1) > 0) waehlen(i);
    }
    return wahl;
}

int UeberlappendePaare(const std::vector<TKasten>& kaesten)
{
    int n = 0;
    for (std::size_t i = 0; i < kaesten.size(); ++i)
        for (std::size_t j = i + 1; j < kaesten.size(); ++j)
            if (!kaesten[i].Leer() && !kaesten[j].Leer() && Ueberlappen(kaesten[i], kaesten[j])) ++n;
    return n;
}

int UeberlappendePaare(const std::vector<TKasten>& a, const std::vector<TKasten>& b)
{
    int n = 0;
    for (const TKasten& x : a)
        for (const TKasten& y : b)
            if (!x.Leer() && !y.Leer() && Ueberlappen(x, y)) ++n;
    return n;
}

void OrteUmPunkt(const TLogPunkt& p, std::int32_t r, std::int32_t breite, std::int32_t hoehe,
                 std::vector<TLogPunkt>& orte)
{
    orte.push_back(p);
    // Clear of the mark (as a square) by a fifth of the text height.
    for (const std::int32_t a : {r + hoehe / 5, r + hoehe / 5 + hoehe}) {
        const std::int32_t d = a;
        orte.push_back({p.x + d, p.y + d + hoehe});            // above right
        orte.push_back({p.x - d - breite, p.y + d + hoehe});   // above left
        orte.push_back({p.x - d - breite, p.y - d});           // below left
        orte.push_back({p.x + d, p.y - d});                    // below right
        orte.push_back({p.x + a, p.y + hoehe / 2});            // right
        orte.push_back({p.x - breite / 2, p.y + a + hoehe});   // above
        orte.push_back({p.x - a - breite, p.y + hoehe / 2});   // left
        orte.push_back({p.x - breite / 2, p.y - a});           // below
    }
}

void OrteLaengs(const TLogPunkt& alt, const TLogPunkt& von, const TLogPunkt& bis, const std::vector<double>& anteile,
                std::int32_t breite, std::int32_t hoehe, std::vector<TLogPunkt>& orte)
{
    orte.push_back(alt);
    const double dx = double(bis.x) - von.x, dy = double(bis.y) - von.y;
    const double laenge = std::hypot(dx, dy);
    if (laenge < 1) return;
    // The normal that points up (or right on a vertical piece) first.
    double nx = -dy / laenge, ny = dx / laenge;
    if (ny < 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
    // How far the box's centre must be from the line to keep clear of it.
    const double abstand = breite / 2.0 * std::fabs(nx) + hoehe / 2.0 * std::fabs(ny) + hoehe / 5.0;
    for (const double f : anteile) {
        const double cx = von.x + f * dx, cy = von.y + f * dy;
        for (const int seite : {1, -1}) {
            const double mx = cx + seite * abstand * nx, my = cy + seite * abstand * ny;
            orte.push_back({Ganz(mx - breite / 2.0), Ganz(my + hoehe / 2.0)});
        }
    }
}

TLogPunkt EbenenortAnEcke(const TLogPunkt& ecke, const TLogPunkt& gegenueber, std::int32_t h, Real hoehen)
{
    const Real dx = Real(gegenueber.x) - ecke.x;
    const Real dy = Real(gegenueber.y) - ecke.y;
    const int L = Runde(hoehen * h);
    int ox, oy;
    if (dx != 0) {
        const Real m = dy / dx;
        ox = (dx > 0 ? 1 : -1) * Runde(std::sqrt(Real(L) * L / (m * m + 1)));
        oy = Runde(ox * m);
    } else {
        ox = 0;
        oy = (dy > 0 ? 1 : dy < 0 ? -1 : 0) * L;
    }
    return {ecke.x + ox - h / 2, ecke.y + oy + h / 2};
}

TTextmass TextmassJeHoehe(const QString& text)
{
    // The drawing's font at a size where rounding is negligible.
    constexpr int Bezug = 200;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Bezug);
    const QFontMetricsF fm(font);
    return {fm.horizontalAdvance(text) / Bezug, fm.height() / Bezug};
}
