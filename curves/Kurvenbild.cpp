/*
 * Turns a curve and the view's state into a picture. The grid, the axes and their numbers are
 * painted straight onto a painter; everything else is built as a Figur: the graphs, the defining
 * points, the special points with labels placed to avoid overlap, the tangent and normal, the
 * reading cross, the circle of curvature and the shaded area. ZeichneFigur then paints the Figur.
 * BildinhaltAus copies the model's state into a Bildinhalt. Bildfigur stacks the figures in a
 * fixed order, so shading lies under lines and labels on top. MaleBild paints everything in one
 * pass, while Bildschirmbild::Male keeps the background as an image and repaints only the areas
 * the previous figure covered.
 */
#include "curves/Kurvenbild.h"

#include "curves/BesonderePunkte.h"
#include "curves/ExakteWerte.h"
#include "curves/Flaeche.h"
#include "curves/Lesetexte.h"
#include "curves/Rasten.h"
#include "curves/Zahltext.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace bogenzeit {

// The graphs take index welche + farbVersatz: 0 … 2 for the live curve and 6 … 8 for the dim
// starting copy. Vorzeichenfarbe pairs index basis with basis + 3, and index 0 marks frames, axes'
// texts and points.
const std::array<QColor, 9> Farben = {
    QColor(0, 0, 0),       QColor(255, 0, 0),   QColor(0, 128, 128),
    QColor(255, 0, 255),   QColor(0, 0, 255),   QColor(0, 255, 0),
    QColor(128, 128, 128), QColor(128, 0, 0),   QColor(0, 128, 0),
};

const QColor Silber(192, 192, 192);
// Translucent, so the graph and grid stay visible through the shading; Flaechenfigur picks
// FlaecheOben where the part's midpoint value is ≥ 0.
const QColor FlaecheOben(0, 90, 255, 70);
const QColor FlaecheUnten(255, 120, 0, 90);

namespace {
// Half-transparent fill that Tangentenfigur lays under each equation before its text.
const QColor Textfeld(255, 255, 255, 190);  // behind the tangent's equation
}

namespace {

// The circle of curvature: a teal outline around a light, see-through fill
// that leaves the graph under it visible.
const QColor Kreisfuellung(0, 255, 255, 70);
const QColor Kreislinie(0, 128, 128);

// Circles beyond this picture radius are not drawn: near a point of
// inflection the radius of curvature grows without bound.
constexpr double GroessterKreisradius = 32767.0;

// welche 1 and 2 select the first and second derivative; 0 and any other value give the function
// itself.
double Schaubildwert(const Kurve& kurve, int welche, double x)
{
    switch (welche) {
    case 1: return kurve.ErsteAbleitung(x);
    case 2: return kurve.ZweiteAbleitung(x);
    default: return kurve.Wert(x);
    }
}

// Negative values take Farben[basis], positive ones Farben[basis + 3], and exactly zero takes
// Farben[0]. With basis = welche, the first derivative uses indexes 1/4 and the second uses 2/5.
QColor Vorzeichenfarbe(int basis, double wert)
{
    if (wert < 0)
        return Farben[basis];
    if (wert > 0)
        return Farben[basis + 3];
    return Farben[0];
}

// Samples every `schritt` pixels from 0 to breite inclusive and joins the samples into polylines.
// With breite 600 and schritt 3 that makes 201 samples. schritt must be at least 1, or px never
// advances; GraphenFigur checks this before calling.
void Schaubild(Figur& figur, const Kurve& kurve, const Abbildung& abb, int breite, int schritt,
               int welche, int farbVersatz, bool vorzeichenFarben, int linienbreite)
{
    const QColor grundfarbe = Farben[welche + farbVersatz];
    // The function itself is never coloured by sign, only its derivatives.
    const bool nachVorzeichen = vorzeichenFarben && welche > 0;
    QPolygon zug;
    QColor zugfarbe = grundfarbe;
    // Hands the current run to the figure and starts an empty one; a run of a single point is
    // passed on as well.
    auto abschliessen = [&] {
        if (!zug.isEmpty())
            figur.Linie(zugfarbe, zug, linienbreite);
        zug.clear();
    };
    for (int px = 0; px <= breite; px += schritt) {
        const double wert = Schaubildwert(kurve, welche, abb.WeltX(px));
        // A non-finite value leaves a gap instead of a line to a wild pixel.
        if (!std::isfinite(wert)) {
            abschliessen();
            continue;
        }
        const QPoint p(px, abb.BildY(wert));
        // When the colour changes after two or more points, the old run ends at the previous
        // sample and the new run starts there, so the line has no gap. A run with a single point
        // is simply recoloured.
        if (nachVorzeichen && !zug.isEmpty()) {
            const QColor farbe = Vorzeichenfarbe(welche, wert);
            if (farbe != zugfarbe) {
                // The segment ending here takes the new colour; the old run
                // ends at the previous sample.
                if (zug.size() >= 2) {
                    const QPoint letzter = zug.last();
                    abschliessen();
                    zug << letzter;
                }
                zugfarbe = farbe;
            }
        } else if (nachVorzeichen) {
            zugfarbe = Vorzeichenfarbe(welche, wert);
        }
        zug << p;
    }
    abschliessen();
}

}  // namespace

// Lines use pen width 0, a cosmetic one-pixel pen, with antialiasing off. The axes run through the
// origin, and the dotted grid lines are dx or dy pixels apart.
void Hintergrund(QPainter& maler, QSize groesse, const Abbildung& abb, QChar dezimal, const Darstellung& d,
                 const QColor& farbe)
{
    const int b = groesse.width();
    const int h = groesse.height();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.fillRect(0, 0, b, h, farbe);
    maler.setPen(QPen(Farben[0], 0));
    maler.setBrush(Qt::NoBrush);
    // b − 1 and h − 1 keep the frame's right and bottom edges inside the picture: at a width of
    // 800 the right edge falls on x 799.
    maler.drawRect(0, 0, b - 1, h - 1);

    const QColor grau = Farben[6];
    // The axes become 2 pixels wide when the curve's lines are wider than 1 pixel, otherwise they
    // are cosmetic.
    maler.setPen(QPen(grau, d.Linienbreite > 1 ? 2 : 0, Qt::SolidLine));
    maler.drawLine(0, abb.UrsprungY, b, abb.UrsprungY);
    maler.drawLine(abb.UrsprungX, 0, abb.UrsprungX, h);

    maler.setPen(QPen(grau, 0, Qt::DotLine));
    const int g = Gitterteilung(b, abb);
    // Pixels between grid lines: MassstabX 40 with g 2 gives 20. Below 1 pixel no lines are drawn,
    // since they would merge and the loop would run for very long.
    const double dx = double(abb.MassstabX) / g;
    const double dy = double(abb.MassstabY) / g;
    if (dx >= 1) {
        // Steps outward on both sides until both lines lie outside the picture. A line already
        // beyond one edge is still drawn and clipped while its partner is inside. Because dx ≥ 1,
        // the loop ends.
        for (int k = 1;; ++k) {
            const int rechts = int(Runde(abb.UrsprungX + k * dx));
            const int links = int(Runde(abb.UrsprungX - k * dx));
            if (rechts > b && links < 0)
                break;
            maler.drawLine(rechts, 0, rechts, h);
            maler.drawLine(links, 0, links, h);
        }
    }
    if (dy >= 1) {
        for (int k = 1;; ++k) {
            const int unten = int(Runde(abb.UrsprungY + k * dy));
            const int oben = int(Runde(abb.UrsprungY - k * dy));
            if (unten > h && oben < 0)
                break;
            maler.drawLine(0, unten, b, unten);
            maler.drawLine(0, oben, b, oben);
        }
    }

    maler.setPen(QPen(Farben[0], 0));
    // A zero-sized rectangle with TextDontClip puts each text's top-left corner at Ort.
    const int textflag = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    for (const Achsentext& text : Achsenbeschriftung(groesse, abb, dezimal, maler.fontMetrics()))
        maler.drawText(QRect(text.Ort, QSize(0, 0)), textflag, text.Text);
}

// Only measures and places the texts, without painting, so that Achsenflaechen can reuse the
// result for label placement. It returns nothing when the grid lines are less than a pixel apart
// or the picture is empty.
std::vector<Achsentext> Achsenbeschriftung(QSize groesse, const Abbildung& abb, QChar dezimal,
                                           const QFontMetrics& masse)
{
    const int b = groesse.width();
    const int h = groesse.height();
    const int hoehe = masse.height();
    const int g = Gitterteilung(b, abb);
    auto zahl = [&](int k) { return ZahlKurz(double(k) / g, dezimal); };
    // Every n-th line carries a number, n from 1, 2, 5, 10, 20, 50 …
    auto jede = [](double abstand, int platz) {
        // Example: abstand 20 and platz 45. 1·20 and 2·20 are too short, 5·20 = 100 fits, so every
        // 5th line is numbered. The cap of 1000000 ends the search when abstand is tiny.
        for (int n = 1;; n *= 10)
            for (int m : {1, 2, 5})
                if (m * n * abstand >= platz || m * n >= 1000000)
                    return m * n;
    };
    const double dx = double(abb.MassstabX) / g;
    const double dy = double(abb.MassstabY) / g;
    if (dx < 1 || dy < 1 || b < 1 || h < 1)
        return {};
    // The axes' texts stay inside the picture when an axis has left it.
    const int achseY = std::clamp(abb.UrsprungY, 0, std::max(0, h - hoehe - 4));
    const int achseX = std::clamp(abb.UrsprungX, 0, std::max(0, b - 4));

    std::vector<Achsentext> texte;
    const QString xs = QStringLiteral("x");
    const QString ys = QStringLiteral("y");
    // The letter x stands at the right end, just above the x axis, and at least hoehe + 4 pixels
    // from the top.
    const QRect buchstabeX(b - masse.horizontalAdvance(xs) - 8, std::clamp(abb.UrsprungY, hoehe + 4, h) - hoehe - 2,
                           masse.horizontalAdvance(xs), hoehe);
    // The letter y stands 4 pixels from the top, left of the y axis, and at least its width + 8
    // from the left edge.
    const QRect buchstabeY(std::clamp(abb.UrsprungX, masse.horizontalAdvance(ys) + 8, b) - masse.horizontalAdvance(ys) - 6,
                           4, masse.horizontalAdvance(ys), hoehe);
    texte.push_back({xs, buchstabeX.topLeft()});
    texte.push_back({ys, buchstabeY.topLeft()});
    // Texts placed so far; a number that would cover one (where an axis
    // runs along an edge, say) is left out.
    std::vector<QRect> belegt = {buchstabeX, buchstabeY};
    const QRect bild(0, 0, b, h);
    // Rejects a rectangle that is not wholly inside the picture or that meets one already placed.
    // An accepted one is recorded, so the x numbers, placed first, win over the y numbers.
    auto frei = [&](const QRect& r) {
        if (!bild.contains(r) || std::any_of(belegt.begin(), belegt.end(), [&](const QRect& o) { return o.intersects(r); }))
            return false;
        belegt.push_back(r);
        return true;
    };

    // The longest numbers stand at the ends of the visible axis.
    const int linksK = int(std::ceil(-abb.UrsprungX / dx));
    const int rechtsK = int(std::floor((b - abb.UrsprungX) / dx));
    const int breitest = std::max(masse.horizontalAdvance(zahl(linksK)), masse.horizontalAdvance(zahl(rechtsK)));
    const int nx = jede(dx, breitest + 8);
    // Rounds linksK up to a multiple of nx, so that 0 is among the numbered lines: linksK −15 and
    // nx 2 give ceil(−7.5)·2 = −14.
    const int erstesX = int(std::ceil(double(linksK) / nx)) * nx;
    for (int k = erstesX; k <= rechtsK; k += nx) {
        const QString text = zahl(k);
        // The number's left edge sits on its grid line, 2 pixels below the axis row.
        const QRect r(int(Runde(abb.UrsprungX + k * dx)), achseY + 2, masse.horizontalAdvance(text), hoehe);
        if (frei(r))
            texte.push_back({text, r.topLeft()});
    }
    const int ny = jede(dy, hoehe + 4);
    // Screen y grows downward, so line k lies at UrsprungY − k·dy and positive k is above the
    // origin. untenK and obenK are the lowest and highest lines inside 0 … h.
    const int untenK = int(std::ceil((abb.UrsprungY - h) / dy));
    const int obenK = int(std::floor(abb.UrsprungY / dy));
    const int erstesY = int(std::ceil(double(untenK) / ny)) * ny;
    for (int k = erstesY; k <= obenK; k += ny) {
        if (k == 0)
            continue;  // the origin's 0 stands under the x axis already
        const QString text = zahl(k);
        const int breite = masse.horizontalAdvance(text);
        // Right of the y axis, but pulled left far enough that the number ends 2 pixels inside the
        // right edge.
        const QRect r(std::min(achseX + 2, b - breite - 2), int(Runde(abb.UrsprungY - k * dy)), breite, hoehe);
        if (frei(r))
            texte.push_back({text, r.topLeft()});
    }
    return texte;
}

// BildinhaltAus uses this instead of the default Darstellung() in projector mode.
Darstellung Projektordarstellung()
{
    return Darstellung{3, 7, 9, 2, true};
}

// Mode 0 or below gives an empty figure. Otherwise the Modus + 1 defining points are drawn as
// discs even when the curve is not defined.
Figur GraphenFigur(const Kurve& kurve, const Abbildung& abb, int breite, int schritt,
                   Schaubilder schaubilder, int farbVersatz, bool vorzeichenFarben, const Darstellung& d)
{
    Figur figur;
    if (kurve.Modus <= 0)
        return figur;
    for (int i = 0; i <= kurve.Modus; ++i)
        figur.Scheibe(Farben[0], QPoint(abb.BildX(kurve.PunktX[i]), abb.BildY(kurve.PunktY[i])), d.Punktradius);
    // An undefined curve keeps its last coefficients, which must not be drawn. schritt below 1
    // would make Schaubild loop forever.
    if (!kurve.Definiert || schritt < 1)
        return figur;
    // Function, then first and second derivative, so a later graph lies over an earlier one.
    const bool an[3] = {schaubilder.Funktion, schaubilder.Ableitung1, schaubilder.Ableitung2};
    for (int welche = 0; welche < 3; ++welche)
        if (an[welche])
            Schaubild(figur, kurve, abb, breite, schritt, welche, farbVersatz, vorzeichenFarben, d.Linienbreite);
    return figur;
}

namespace {

// Where a label stands around its point: the four sides, then the four
// corners, each near and, for a second try, one text line further away.
enum class Seite { Oben, Unten, Rechts, Links, ObenRechts, ObenLinks, UntenRechts, UntenLinks };

// Sides are centred on the point; Rechts and Links keep 2 pixels more distance. UntenLinks, like
// any value outside the enum, reaches the final return.
QRect Beschriftungsflaeche(QPoint p, Seite seite, QSize text, int abstand)
{
    const int w = text.width();
    const int h = text.height();
    switch (seite) {
    case Seite::Oben: return QRect(p.x() - w / 2, p.y() - abstand - h, w, h);
    case Seite::Unten: return QRect(p.x() - w / 2, p.y() + abstand, w, h);
    case Seite::Rechts: return QRect(p.x() + abstand + 2, p.y() - h / 2, w, h);
    case Seite::Links: return QRect(p.x() - abstand - 2 - w, p.y() - h / 2, w, h);
    case Seite::ObenRechts: return QRect(p.x() + abstand, p.y() - abstand - h, w, h);
    case Seite::ObenLinks: return QRect(p.x() - abstand - w, p.y() - abstand - h, w, h);
    case Seite::UntenRechts: return QRect(p.x() + abstand, p.y() + abstand, w, h);
    case Seite::UntenLinks: break;
    }
    return QRect(p.x() - abstand - w, p.y() + abstand, w, h);
}

// An empty rectangle counts 0, so intersecting two rectangles that do not meet adds nothing.
int Flaeche(const QRect& r)
{
    return r.isEmpty() ? 0 : r.width() * r.height();
}

// The rectangles of the axes' numbers and letters. They stay the same
// through a drag, while the labels are placed anew at every step; measuring
// the numbers each time would cost more than placing the labels, so the
// last answer is kept.
const std::vector<QRect>& Achsenflaechen(QSize groesse, const Abbildung& abb, QChar dezimal, const QFont& schrift)
{
    // A single function-local cache shared by every caller. The font is compared together with its
    // resolve mask, so fonts equal by operator== but with different properties set count as
    // different.
    struct Letzte {
        QSize groesse;
        Abbildung abb;
        QChar dezimal;
        QFont schrift;
        std::vector<QRect> flaechen;
    };
    static Letzte letzte;
    if (letzte.groesse == groesse && letzte.abb == abb && letzte.dezimal == dezimal && letzte.schrift == schrift
        && letzte.schrift.resolveMask() == schrift.resolveMask())
        return letzte.flaechen;
    const QFontMetrics masse(schrift);
    letzte = Letzte{groesse, abb, dezimal, schrift, {}};
    for (const Achsentext& t : Achsenbeschriftung(groesse, abb, dezimal, masse))
        letzte.flaechen.push_back(QRect(t.Ort, QSize(masse.horizontalAdvance(t.Text), masse.height())));
    // The reference points into the static cache; the next call with other arguments overwrites
    // it.
    return letzte.flaechen;
}

}  // namespace

namespace {
// Declared ahead because BesonderePunkteBeschriften below calls it before its definition.
std::vector<Beschriftung> Beschriften(const Kurve& kurve, const std::vector<BesondererPunkt>& punkte,
                                      const Abbildung& abb, QSize groesse, QChar dezimal, const Darstellung& d,
                                      const QFont& schrift, bool brueche);
}  // namespace

std::vector<Beschriftung> BesonderePunkteBeschriften(const Kurve& kurve, const Abbildung& abb, QSize groesse,
                                                     QChar dezimal, const Darstellung& d, const QFont& schrift,
                                                     bool brueche)
{
    return Beschriften(kurve, MarkiertePunkte(kurve), abb, groesse, dezimal, d, schrift, brueche);
}

namespace {

// Places labels greedily. Occupied areas are the marks, the defining points and the axes' texts.
// Each label tries the sides listed for its kind of point, first near and then one text line
// further out, and takes the side with the least coverage. Each placed label then becomes occupied
// for the ones after it.
std::vector<Beschriftung> Beschriften(const Kurve& kurve, const std::vector<BesondererPunkt>& punkte,
                                      const Abbildung& abb, QSize groesse, QChar dezimal, const Darstellung& d,
                                      const QFont& schrift, bool brueche)
{
    const QFontMetrics masse{schrift};
    ExaktePolynom exakt;
    // Fractions appear only when asked for and when ExakteKoeffizienten succeeds; otherwise the
    // decimal labels are used.
    const bool genau = brueche && ExakteKoeffizienten(kurve, exakt);
    const int m = d.Markenhalbe;
    std::vector<QRect> belegt;  // what a label must not cover
    for (const BesondererPunkt& punkt : punkte) {
        const QPoint p(abb.BildX(punkt.x), abb.BildY(punkt.y));
        belegt.push_back(QRect(p.x() - m, p.y() - m, 2 * m + 1, 2 * m + 1));
    }
    // i < 6 keeps the index inside PunktX and PunktY.
    for (int i = 0; i <= kurve.Modus && i < 6; ++i) {
        const int r = d.Punktradius;
        belegt.push_back(QRect(abb.BildX(kurve.PunktX[i]) - r, abb.BildY(kurve.PunktY[i]) - r, 2 * r + 1, 2 * r + 1));
    }
    // Without a valid, non-empty size, neither the axes' texts nor the picture's edges take part
    // in the scoring.
    const bool imBild = groesse.isValid() && !groesse.isEmpty();
    if (imBild) {
        const std::vector<QRect>& achsen = Achsenflaechen(groesse, abb, dezimal, schrift);
        belegt.insert(belegt.end(), achsen.begin(), achsen.end());
    }
    const QRect bild(QPoint(0, 0), groesse);

    using S = Seite;
    // The row is int(punkt.Art), so the table needs one row per Punktart value.
    static const Seite reihenfolge[5][8] = {
        {S::Unten, S::Oben, S::UntenRechts, S::UntenLinks, S::ObenRechts, S::ObenLinks, S::Rechts, S::Links},
        {S::Oben, S::ObenRechts, S::ObenLinks, S::Rechts, S::Links, S::UntenRechts, S::UntenLinks, S::Unten},
        {S::Unten, S::UntenRechts, S::UntenLinks, S::Rechts, S::Links, S::ObenRechts, S::ObenLinks, S::Oben},
        {S::Rechts, S::Links, S::UntenRechts, S::ObenLinks, S::ObenRechts, S::UntenLinks, S::Oben, S::Unten},
        // beside the y axis rather than across it
        {S::ObenRechts, S::UntenRechts, S::ObenLinks, S::UntenLinks, S::Rechts, S::Links, S::Oben, S::Unten},
    };
    // Just outside a mark of half-size m; the second distance is one text line further away.
    const int nah = m + 3;
    const int abstaende[] = {nah, nah + masse.height()};

    std::vector<Beschriftung> beschriftungen;
    auto beschriften = [&](const BesondererPunkt& punkt) {
        const QString text = genau ? ExaktePunktbeschriftung(punkt, exakt, dezimal) : Punktbeschriftung(punkt, dezimal);
        const QSize textgroesse(masse.horizontalAdvance(text), masse.height());
        const QPoint p(abb.BildX(punkt.x), abb.BildY(punkt.y));
        const int art = int(punkt.Art);
        QRect wahl;
        long long wenigste = -1;
        for (int abstand : abstaende) {
            for (Seite seite : reihenfolge[art]) {
                const QRect flaeche = Beschriftungsflaeche(p, seite, textgroesse, abstand);
                // The margin of 2 pixels across and 1 down makes a label that only touches another
                // count as covering it.
                const QRect mitRand = flaeche.adjusted(-2, -1, 2, 1);
                long long bedeckt = 0;
                for (const QRect& r : belegt)
                    bedeckt += Flaeche(r.intersected(mitRand));
                // Outside the picture counts as covered, heavily: a label cut
                // off tells nothing.
                if (imBild)
                    bedeckt += 4LL * (Flaeche(flaeche) - Flaeche(flaeche.intersected(bild)));
                // On a tie the earlier candidate stays, so the row's order decides. The first
                // candidate with no coverage at all ends the search.
                if (wenigste < 0 || bedeckt < wenigste) {
                    wenigste = bedeckt;
                    wahl = flaeche;
                }
                if (bedeckt == 0)
                    break;
            }
            // A free place at the near distance means the far distance is never tried.
            if (wenigste == 0)
                break;
        }
        belegt.push_back(wahl);
        beschriftungen.push_back({punkt, text, wahl});
    };
    // Zeros are labelled last, so their labels give way to those of the other points.
    for (const BesondererPunkt& punkt : punkte)
        if (punkt.Art != Punktart::Nullstelle)
            beschriften(punkt);
    for (const BesondererPunkt& punkt : punkte)
        if (punkt.Art == Punktart::Nullstelle)
            beschriften(punkt);
    return beschriftungen;
}

}  // namespace

Figur BesonderePunkteFigur(const Kurve& kurve, const Abbildung& abb, QChar dezimal, const Darstellung& d,
                           const QFont& schrift, QSize groesse, bool brueche)
{
    const int m = d.Markenhalbe;
    const int w = d.Linienbreite;
    Figur figur;
    const std::vector<BesondererPunkt> punkte = MarkiertePunkte(kurve);
    for (const BesondererPunkt& punkt : punkte) {
        const QPoint p(abb.BildX(punkt.x), abb.BildY(punkt.y));
        const int x = p.x();
        const int y = p.y();
        // A point that is also a zero gets a ring of m + 3 around its own mark instead of the
        // zero's plain ring of m.
        if (punkt.Art == Punktart::Nullstelle || punkt.AuchNullstelle)
            figur.Kreis(Farben[4], p, punkt.AuchNullstelle ? m + 3 : m, w);
        switch (punkt.Art) {
        case Punktart::Nullstelle:
            break;
        case Punktart::Hochpunkt:
            // A triangle pointing up for a maximum; the minimum below points down, and the point
            // of inflection is a diamond.
            figur.Linie(Farben[1], QPolygon({QPoint(x, y - m), QPoint(x + m, y + m / 2), QPoint(x - m, y + m / 2),
                                             QPoint(x, y - m)}), w);
            break;
        case Punktart::Tiefpunkt:
            figur.Linie(Farben[1], QPolygon({QPoint(x, y + m), QPoint(x + m, y - m / 2), QPoint(x - m, y - m / 2),
                                             QPoint(x, y + m)}), w);
            break;
        case Punktart::Wendepunkt:
            figur.Linie(Farben[8], QPolygon({QPoint(x, y - m), QPoint(x + m, y), QPoint(x, y + m), QPoint(x - m, y),
                                             QPoint(x, y - m)}), w);
            break;
        case Punktart::YAchsenabschnitt:
            // a square, unlike the other marks, on the y axis
            figur.Linie(Farben[2], QPolygon({QPoint(x - m, y - m), QPoint(x + m, y - m), QPoint(x + m, y + m),
                                             QPoint(x - m, y + m), QPoint(x - m, y - m)}), w);
            break;
        }
    }
    // Indexed by int(Art) like `reihenfolge`, so each label takes the colour of its point's mark.
    static const int farbe[5] = {4, 1, 1, 8, 2};
    const QFontMetrics masse{schrift};
    for (const Beschriftung& b : Beschriften(kurve, punkte, abb, groesse, dezimal, d, schrift, brueche))
        figur.Text(Farben[farbe[int(b.punkt.Art)]], QPoint(b.flaeche.left(), b.flaeche.top() + masse.ascent()), b.text,
                   b.flaeche.size());
    return figur;
}

// A cross at (x, f(x)) with arms of 60 pixels in projector mode and 40 otherwise, and a circle on
// the point.
Figur Ablesefigur(const Kurve& kurve, const Abbildung& abb, double x, const Darstellung& d)
{
    Figur figur;
    const QPoint p(abb.BildX(x), abb.BildY(kurve.Wert(x)));
    const QColor farbe = d.Projektor ? Farben[1] : Farben[0];
    const int arm = d.Projektor ? 60 : 40;
    figur.Linie(farbe, QPolygon({QPoint(p.x() - arm, p.y()), QPoint(p.x() + arm, p.y())}), d.Linienbreite);
    figur.Linie(farbe, QPolygon({QPoint(p.x(), p.y() - arm), QPoint(p.x(), p.y() + arm)}), d.Linienbreite);
    figur.Kreis(Farben[0], p, d.Punktradius, d.Linienbreite);
    return figur;
}

Figur Tangentenfigur(const Kurve& kurve, const Abbildung& abb, double x, const Darstellung& d, QChar dezimal,
                     const QFont& schrift, bool normale)
{
    Figur figur;
    const Tangente t = TangenteAn(kurve, x);
    // Rising lines take Farben[4], falling ones Farben[1], and a horizontal one Farben[0].
    const QColor farbe = t.Steigung > 0 ? Farben[4] : (t.Steigung < 0 ? Farben[1] : Farben[0]);
    figur.Linie(farbe, QPolygon({QPoint(abb.BildX(t.x1), abb.BildY(t.y1)),
                                 QPoint(abb.BildX(t.x2), abb.BildY(t.y2))}), d.Linienbreite);
    const QPoint punkt(abb.BildX(x), abb.BildY(kurve.Wert(x)));
    figur.Kreis(Farben[0], punkt, d.Punktradius, d.Linienbreite);
    // The equation beside the point, on the side of the tangent away from
    // the curve (below where it bends upwards), and across from the line:
    // below and right of a rising line, below and left of a falling one.
    const QString gleichung = Tangentengleichung(kurve, x, dezimal);
    const QFontMetrics masse(schrift);
    const QSize groesse(masse.horizontalAdvance(gleichung), masse.height());
    const int abstand = 2 * d.Punktradius + 6;
    const bool unten = kurve.ZweiteAbleitung(x) >= 0;
    // Rising and convex puts the text below right; falling and convex, below left; rising and
    // concave, above left; falling and concave, above right.
    const bool rechts = (t.Steigung >= 0) == unten;
    const int links = rechts ? punkt.x() + abstand : punkt.x() - abstand - groesse.width();
    if (normale) {
        // The normal: 3 units through the point, at right angles to the tangent.
        const double m = t.Steigung;
        // (m, −1)·h is a unit-length step across the tangent scaled to 1.5 units, so the normal is
        // 3 units long. With m = 0, h = 1.5 and the normal runs vertically from y − 1.5 to y +
        // 1.5.
        const double h = 1.5 / std::sqrt(m * m + 1);
        const double y = kurve.Wert(x);
        figur.Linie(Farben[6], QPolygon({QPoint(abb.BildX(x + m * h), abb.BildY(y - h)),
                                         QPoint(abb.BildX(x - m * h), abb.BildY(y + h))}), d.Linienbreite);
    }
    // With the normal, its equation stands in a second line on the same side.
    const QString normalengleichung = normale ? Normalengleichung(kurve, x, dezimal) : QString();
    const int zweite = normale ? masse.height() : 0;
    // Below the point the baseline drops by the ascent. Above it, room is left for the descent
    // and, with the normal shown, for the second line.
    int grundlinie = unten ? punkt.y() + abstand + masse.ascent() : punkt.y() - abstand - masse.descent() - zweite;
    // On a light field, so the grid and the axes' numbers do not run through it.
    auto feld = [&](int x, int basis, QSize g) {
        // The field reaches 2 pixels beyond the text on each side and 1 pixel above and below its
        // height.
        const QRect r(x - 2, basis - masse.ascent() - 1, g.width() + 4, masse.height() + 2);
        figur.Vieleck(Textfeld, QPolygon(r, true));
    };
    feld(links, grundlinie, groesse);
    figur.Text(Farben[0], QPoint(links, grundlinie), gleichung, groesse);
    if (normale) {
        const QSize ngroesse(masse.horizontalAdvance(normalengleichung), masse.height());
        // On the right both lines share their left edge; on the left each line ends the same
        // distance from the point.
        const int nlinks = rechts ? links : punkt.x() - abstand - ngroesse.width();
        feld(nlinks, grundlinie + masse.height(), ngroesse);
        figur.Text(Farben[6].darker(130), QPoint(nlinks, grundlinie + masse.height()), normalengleichung, ngroesse);
    }
    return figur;
}

// Empty for an undefined curve, mode 0, non-finite bounds or equal bounds. Otherwise it splits
// [links, rechts] at the real zeros inside it and fills each part between the curve and the x
// axis.
Figur Flaechenfigur(const Kurve& kurve, const Abbildung& abb, double a, double b)
{
    Figur figur;
    if (!kurve.Definiert || kurve.Modus <= 0 || !std::isfinite(a) || !std::isfinite(b) || a == b)
        return figur;
    const double links = std::min(a, b), rechts = std::max(a, b);
    // One polygon per part between zeros, so each takes the shade of its side.
    const std::array<double, 5> c = Potenzkoeffizienten(kurve);
    std::vector<double> grenzen{links};
    // Zeros exactly at the bounds are left out, so no part has zero width.
    for (double z : ReelleNullstellen(c.data(), 4))
        if (z > links && z < rechts)
            grenzen.push_back(z);
    grenzen.push_back(rechts);
    const int achse = abb.BildY(0);
    for (size_t i = 0; i + 1 < grenzen.size(); ++i) {
        const double von = grenzen[i], bis = grenzen[i + 1];
        const int pvon = abb.BildX(von), pbis = abb.BildX(bis);
        QPolygon vieleck;
        vieleck << QPoint(pvon, achse) << QPoint(pvon, abb.BildY(kurve.Wert(von)));
        // Every 2 pixels between the ends; the ends themselves use the exact values at von and
        // bis.
        for (int px = pvon + 2; px < pbis; px += 2)
            vieleck << QPoint(px, abb.BildY(kurve.Wert(abb.WeltX(px))));
        vieleck << QPoint(pbis, abb.BildY(kurve.Wert(bis))) << QPoint(pbis, achse);
        // The sign at the part's midpoint picks the shade for the whole part.
        figur.Vieleck(kurve.Wert(0.5 * (von + bis)) >= 0 ? FlaecheOben : FlaecheUnten, vieleck);
    }
    return figur;
}

// Without a circle (f″(x) = 0) only the point is marked. Otherwise the point and the centre are
// marked, and the circle is drawn when its radius in pixels is small enough.
Figur Kruemmungsfigur(const Kurve& kurve, const Abbildung& abb, double x, const Darstellung& d)
{
    Figur figur;
    const QPoint punkt(abb.BildX(x), abb.BildY(kurve.Wert(x)));
    const Kruemmungskreis k = KruemmungAn(kurve, x);
    if (k.Vorhanden) {
        // Converted with the x scale only: a radius of 0.5 units at MassstabX 40 is 20 pixels.
        // fabs drops the sign that tells convex from concave.
        const double radius = std::fabs(Runde(abb.MassstabX * k.Radius));
        const QPoint mitte(abb.BildX(k.MitteX), abb.BildY(k.MitteY));
        if (radius <= GroessterKreisradius) {
            figur.Scheibe(Kreisfuellung, mitte, int(radius));
            figur.Kreis(Kreislinie, mitte, int(radius), d.Linienbreite);
        }
        figur.Scheibe(Farben[1], punkt, d.Punktradius);
        figur.Scheibe(Farben[5], mitte, d.Punktradius);
    } else {
        figur.Scheibe(Farben[1], punkt, d.Punktradius);
    }
    return figur;
}

Bildinhalt BildinhaltAus(const TKurvenmodell& modell, const QFont& schrift)
{
    Bildinhalt inhalt;
    inhalt.kurve = modell.AktuelleKurve();
    // The curve shows only when it is valid and no points are being set; while setting,
    // gesetztePunkte tells how many are placed.
    inhalt.kurveZeigen = modell.KurveGueltig() && !modell.PunkteSetzen();
    inhalt.gesetztePunkte = modell.PunkteSetzen() ? modell.GesetztePunkte() : 0;
    inhalt.ausgangZeigen = modell.Ziehen();
    inhalt.ausgang = modell.Ausgangskurve();
    inhalt.abbildung = modell.Bildabbildung();
    inhalt.schaubilder = modell.Graphen();
    // Moving graphs change colour at every step where a derivative changes
    // sign: during a drag or a playback they keep their base colour.
    inhalt.vorzeichenFarben = !modell.Ziehen() && !modell.WiedergabeLaeuft();
    inhalt.besonderePunkte = modell.BesonderePunkteZeigen();
    inhalt.lesen = modell.Lesen();
    inhalt.lesex = modell.Lesestelle();
    inhalt.festeTangente = modell.TangenteFest();
    inhalt.festeTangentex = modell.FesteTangentenstelle();
    inhalt.normale = modell.NormaleZeigen();
    inhalt.flaeche = modell.FlaecheZeigen();
    inhalt.flaecheVon = modell.FlaecheVon();
    inhalt.flaecheBis = modell.FlaecheBis();
    inhalt.brueche = modell.Gleichungsform().Brueche;
    inhalt.darstellung = modell.Projektor() ? Projektordarstellung() : Darstellung();
    // Pixels between graph samples: 3 times Schrittfaktor.
    inhalt.schritt = 3 * inhalt.darstellung.Schrittfaktor;
    inhalt.schrift = schrift;
    inhalt.dezimal = modell.Dezimal();
    return inhalt;
}

namespace {

// Lesemodus::Keiner and any other value give an empty figure.
Figur Lesefigur(const Bildinhalt& inhalt, const Abbildung& abb)
{
    switch (inhalt.lesen) {
    case Lesemodus::Ablesen: return Ablesefigur(inhalt.kurve, abb, inhalt.lesex, inhalt.darstellung);
    case Lesemodus::Tangente:
        return Tangentenfigur(inhalt.kurve, abb, inhalt.lesex, inhalt.darstellung, inhalt.dezimal, inhalt.schrift,
                              inhalt.normale);
    case Lesemodus::Kruemmung: return Kruemmungsfigur(inhalt.kurve, abb, inhalt.lesex, inhalt.darstellung);
    case Lesemodus::Keiner: break;
    }
    return Figur();
}

// Appended parts come after the existing ones and so are drawn over them.
void Anhaengen(Figur& figur, const Figur& teil)
{
    figur.Teile.insert(figur.Teile.end(), teil.Teile.begin(), teil.Teile.end());
}

}  // namespace

Figur Ausgangsfigur(const Bildinhalt& inhalt, QSize groesse)
{
    if (!inhalt.kurveZeigen || inhalt.kurve.Modus <= 0 || !inhalt.ausgangZeigen)
        return Figur();
    Abbildung abb = inhalt.abbildung;
    // Centres a copy for this size; the Bildinhalt's own mapping stays as it was. Each of the
    // painting functions here does the same.
    abb.Zentriere(groesse.width(), groesse.height());
    // The dim copy left behind is a thin line in either mode: it is there
    // to compare with, and stays out of the way of the curve.
    Darstellung duenn = inhalt.darstellung;
    duenn.Linienbreite = 1;
    return GraphenFigur(inhalt.ausgang, abb, groesse.width(), inhalt.schritt, inhalt.schaubilder, 6, false, duenn);
}

// The order of the appends is the stacking order: the starting copy, shading, graphs, special
// points, the fixed tangent, then the reading figure.
Figur Bildfigur(const Bildinhalt& inhalt, QSize groesse, bool mitAusgang)
{
    Abbildung abb = inhalt.abbildung;
    abb.Zentriere(groesse.width(), groesse.height());
    const Darstellung& d = inhalt.darstellung;
    Figur figur;
    if (mitAusgang)
        figur = Ausgangsfigur(inhalt, groesse);
    if (inhalt.kurveZeigen && inhalt.kurve.Modus > 0) {
        // The shading lies under the curve's lines.
        if (inhalt.flaeche && inhalt.kurve.Definiert)
            Anhaengen(figur, Flaechenfigur(inhalt.kurve, abb, inhalt.flaecheVon, inhalt.flaecheBis));
        Anhaengen(figur, GraphenFigur(inhalt.kurve, abb, groesse.width(), inhalt.schritt, inhalt.schaubilder, 0,
                                      inhalt.vorzeichenFarben, d));
        if (inhalt.besonderePunkte && inhalt.kurve.Definiert)
            Anhaengen(figur, BesonderePunkteFigur(inhalt.kurve, abb, inhalt.dezimal, d, inhalt.schrift, groesse,
                                                  inhalt.brueche));
        if (inhalt.festeTangente && inhalt.kurve.Definiert)
            Anhaengen(figur, Tangentenfigur(inhalt.kurve, abb, inhalt.festeTangentex, d, inhalt.dezimal, inhalt.schrift,
                                            inhalt.normale));
        if (inhalt.lesen != Lesemodus::Keiner && inhalt.kurve.Definiert)
            Anhaengen(figur, Lesefigur(inhalt, abb));
    } else {
        // While points are being set, only those placed so far are drawn, at most 6.
        for (int i = 0; i < inhalt.gesetztePunkte && i < 6; ++i)
            figur.Scheibe(Farben[0], QPoint(abb.BildX(inhalt.kurve.PunktX[i]), abb.BildY(inhalt.kurve.PunktY[i])),
                          d.Punktradius);
    }
    return figur;
}

// save and restore return the painter to the caller as it came, with no clip and the old font.
void MaleBild(QPainter& maler, QSize groesse, const Bildinhalt& inhalt)
{
    Abbildung abb = inhalt.abbildung;
    abb.Zentriere(groesse.width(), groesse.height());
    maler.save();
    maler.setClipRect(QRect(QPoint(0, 0), groesse));
    maler.setFont(inhalt.schrift);
    Hintergrund(maler, groesse, abb, inhalt.dezimal, inhalt.darstellung, inhalt.hintergrund);
    ZeichneFigur(maler, Bildfigur(inhalt, groesse));

    if (!inhalt.gleichung.isEmpty()) {
        // On a field of the background, so the grid does not run through it.
        const QFontMetrics masse(inhalt.gleichungsschrift);
        // A field at (6, 6), 8 pixels wider and 4 taller than the text, filled with the background
        // colour.
        const QRect feld(6, 6, masse.horizontalAdvance(inhalt.gleichung) + 8, masse.height() + 4);
        maler.fillRect(feld, inhalt.hintergrund);
        maler.setFont(inhalt.gleichungsschrift);
        maler.setPen(Farben[1]);
        maler.drawText(feld, Qt::AlignCenter, inhalt.gleichung);
    }
    maler.restore();
}

namespace {

// Copies the part `r` of `von` into `nach` (both of one size and format).
void Kopiere(QImage& nach, const QImage& von, QRect r)
{
    // Clipping to `nach` keeps the copy inside both images. Each row is 4 bytes per pixel, which
    // holds for the RGB32 images Male passes in.
    r = r.intersected(nach.rect());
    if (r.isEmpty())
        return;
    const int bytes = r.width() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(nach.scanLine(y) + r.left() * 4, von.constScanLine(y) + r.left() * 4, size_t(bytes));
}

}  // namespace

// The background image is rebuilt only when one of its inputs changes. At each call, only the
// areas the previous figure covered are copied back from it before the new figure is drawn, and
// the areas of the new figure are then recorded for the next call.
void Bildschirmbild::Male(QImage& puffer, const Bildinhalt& inhalt)
{
    const QSize groesse = puffer.size();
    Abbildung abb = inhalt.abbildung;
    abb.Zentriere(groesse.width(), groesse.height());
    // The drag's dim starting curve does not move while the drag lasts: it
    // is painted into the kept background once, not at every step.
    const bool mitAusgang = inhalt.kurveZeigen && inhalt.kurve.Modus > 0 && inhalt.ausgangZeigen;
    // The starting curve, the graphs shown and the step count matter only while the starting curve
    // is part of the background.
    const bool gleicherHintergrund = hintergrund_.size() == groesse && abb_ == abb
        && projektor_ == inhalt.darstellung.Projektor && schrift_ == inhalt.schrift && dezimal_ == inhalt.dezimal
        && farbe_ == inhalt.hintergrund && mitAusgang_ == mitAusgang
        && (!mitAusgang || (ausgang_ == inhalt.ausgang && schaubilder_ == inhalt.schaubilder && schritt_ == inhalt.schritt));
    if (!gleicherHintergrund) {
        hintergrund_ = QImage(groesse, QImage::Format_RGB32);
        abb_ = abb;
        projektor_ = inhalt.darstellung.Projektor;
        schrift_ = inhalt.schrift;
        dezimal_ = inhalt.dezimal;
        farbe_ = inhalt.hintergrund;
        mitAusgang_ = mitAusgang;
        ausgang_ = inhalt.ausgang;
        schaubilder_ = inhalt.schaubilder;
        schritt_ = inhalt.schritt;
        QPainter maler(&hintergrund_);
        maler.setFont(inhalt.schrift);
        Hintergrund(maler, groesse, abb, inhalt.dezimal, inhalt.darstellung, inhalt.hintergrund);
        if (mitAusgang)
            ZeichneFigur(maler, Ausgangsfigur(inhalt, groesse));
    }
    // Brings the buffer to the background's format, so Kopiere's 4-byte rows line up.
    if (puffer.format() != QImage::Format_RGB32)
        puffer = puffer.convertToFormat(QImage::Format_RGB32);
    // The buffer may have been painted elsewhere or replaced since: then
    // the whole background goes in.
    if (!gleicherHintergrund || puffer_ != &puffer || pufferSchluessel_ != puffer.cacheKey())
        vorige_ = {puffer.rect()};
    for (const QRect& r : vorige_)
        Kopiere(puffer, hintergrund_, r);
    const Figur figur = Bildfigur(inhalt, groesse, false);
    {
        QPainter maler(&puffer);
        maler.setClipRect(puffer.rect());
        maler.setFont(inhalt.schrift);
        ZeichneFigur(maler, figur);
    }
    // These areas are what the next call restores from the background.
    vorige_ = Figurflaechen(figur, inhalt.schrift, puffer.rect());
    puffer_ = &puffer;
    // The key is taken after painting, because painting into the image changes it.
    pufferSchluessel_ = puffer.cacheKey();
}

}  // namespace bogenzeit
