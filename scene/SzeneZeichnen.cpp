// Drawing the ordered pieces onto any paint device. The painter's transform
// maps logical units to the device (logical y pointing up); text and brush
// patterns are placed in device units so that they are neither mirrored nor
// scaled with the drawing.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlhilfen.h"
#include "scene/Farbhilfe.h"
#include "scene/Mischart.h"
#include "scene/Streifenfuellung.h"
#include "scene/Szene.h"

namespace {

constexpr int Einheit = 100;  // unit step in logical units

struct TZeichenlage {
    QPainter& p;
    QTransform T;   // logical -> device
    double skala;   // device units per logical unit
    int sicht;      // view size S
    TMischart mischen;
    // Strokes of vector files are placed in device units on the pixels the
    // raster drawing takes (see Ort); the painter's transform is then empty.
    bool geraetlich = false;
};

QPen Stift(const TZeichenlage& z, TFarbe farbe, int breite, int stil)
{
    if (stil == Stiftstil::Keiner) return QPen(Qt::NoPen);
    const bool vektor = z.mischen != TMischart::Rasteroperation;
    QPen pen(AlsQColor(farbe));
    if (z.mischen == TMischart::Rasteroperation) {
        // Width in device units, at least one pixel of the screen: on a
        // dense screen as many device pixels as the labels grow.
        const double dichte = z.p.device() ? z.p.device()->devicePixelRatioF() : 1.0;
        pen.setCosmetic(true);
        pen.setWidthF(std::max(dichte, breite * z.skala));
    } else {
        // Vector files get the width in logical units: many viewers ignore
        // strokes that do not scale with the drawing.
        pen.setCosmetic(false);
        pen.setWidthF(z.geraetlich ? std::max(1.0, breite * z.skala) : std::max(double(breite), 1.0 / z.skala));
    }
    switch (stil) {
    case Stiftstil::Gestrichelt: pen.setStyle(Qt::DashLine); break;
    case Stiftstil::Gepunktet: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // Dots and dashes of vector files would grow by their caps.
    pen.setCapStyle(vektor && stil != Stiftstil::Voll ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPoint Qp(const TLogPunkt& p) { return QPoint(p.x, p.y); }

// A point of a stroke. In vector files it is the centre of the device pixel
// that the raster drawing (no antialiasing) puts the stroke on, so that a
// vector file rendered at its size shows thin lines on the same pixels.
QPointF Ort(const TZeichenlage& z, const TLogPunkt& p)
{
    if (!z.geraetlich) return QPointF(p.x, p.y);
    const QPointF d = z.T.map(QPointF(p.x, p.y));
    return QPointF(std::floor(d.x()) + 0.5, std::floor(d.y()) + 0.5);
}
QPointF Ort(const TZeichenlage& z, int x, int y) { return Ort(z, TLogPunkt{x, y}); }

// Mask pen: each covered pixel becomes background AND colour.
void MaskeEin(QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); }

Qt::BrushStyle Schraffurstil(int schraffur)
{
    switch (schraffur) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

// Where Qt's hatch brush of a style colours its pixels in the 8 x 8 tile at
// the device origin: each line family as a point on it and its direction.
struct TSchraffurlinie {
    QPointF punkt;   // a pixel centre on the line
    QPointF richtung;
};

QList<TSchraffurlinie> Schraffurlinien(Qt::BrushStyle stil)
{
    QList<TSchraffurlinie> linien;
    auto familie = [&](Qt::BrushStyle einzeln, QPointF richtung) {
        QImage kachel(8, 8, QImage::Format_RGB32);
        kachel.fill(Qt::white);
        QPainter p(&kachel);
        p.fillRect(kachel.rect(), QBrush(Qt::black, einzeln));
        p.end();
        // The first coloured pixel of the family's first row or column.
        for (int i = 0; i < 64; ++i) {
            const int x = richtung.y() == 0 ? 0 : i % 8, y = richtung.y() == 0 ? i % 8 : i / 8;
            if (qGray(kachel.pixel(x, y)) < 128) {
                linien.append({QPointF(x + 0.5, y + 0.5), richtung});
                return;
            }
        }
    };
    if (stil == Qt::HorPattern || stil == Qt::CrossPattern) familie(Qt::HorPattern, {1, 0});
    if (stil == Qt::VerPattern || stil == Qt::CrossPattern) familie(Qt::VerPattern, {0, 1});
    if (stil == Qt::FDiagPattern || stil == Qt::DiagCrossPattern) familie(Qt::FDiagPattern, {1, 1});
    if (stil == Qt::BDiagPattern || stil == Qt::DiagCrossPattern) familie(Qt::BDiagPattern, {1, -1});
    return linien;
}

// The part of the line a + t d inside a convex polygon (Cyrus-Beck); false
// when it misses.
bool ImKonvexen(const QPolygonF& poly, const QPointF& a, const QPointF& d, QPointF& von, QPointF& bis)
{
    const int n = int(poly.size());
    if (n < 3) return false;
    double flaeche = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF &p = poly[i], &q = poly[(i + 1) % n];
        flaeche += p.x() * q.y() - q.x() * p.y();
    }
    double t0 = -1e9, t1 = 1e9;
    for (int i = 0; i < n; ++i) {
        const QPointF p = poly[i], q = poly[(i + 1) % n];
        // Inward normal of the edge p -> q.
        const QPointF kante = q - p;
        QPointF normale(-kante.y(), kante.x());
        if (flaeche < 0) normale = -normale;
        const double nenner = normale.x() * d.x() + normale.y() * d.y();
        const double abstand = normale.x() * (a.x() - p.x()) + normale.y() * (a.y() - p.y());
        if (std::fabs(nenner) < 1e-12) {
            if (abstand < 0) return false;
            continue;
        }
        const double t = -abstand / nenner;
        if (nenner > 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    if (t0 >= t1) return false;
    von = a + t0 * d;
    bis = a + t1 * d;
    return true;
}

// The hatch of an opaque plane for writers without hatch brushes: a white
// ground, then one-unit lines on exactly the pixels Qt's brush colours,
// clipped to the (convex) piece by hand because not every writer clips.
void SchraffurAlsLinien(const TZeichenlage& z, const QPolygon& poly, const TSzenenObjekt& o)
{
    QPainter& painter = z.p;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(poly);
    painter.setBrush(Qt::NoBrush);
    const QPolygonF geraet = z.T.map(QPolygonF(poly));
    const QRectF r = geraet.boundingRect();
    painter.save();
    painter.resetTransform();
    QPen pen(AlsQColor(o.Fuellfarbe), 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const TSchraffurlinie& l : Schraffurlinien(Schraffurstil(o.Schraffur))) {
        // Lines 8 units apart across the bounding box, measured along x for
        // vertical and diagonal families, along y for horizontal ones.
        const bool waagerecht = l.richtung.y() == 0;
        const double anfang = waagerecht ? r.top() : r.left() - r.height();
        const double ende = waagerecht ? r.bottom() : r.right() + r.height();
        const double basis = waagerecht ? l.punkt.y() : l.punkt.x();
        for (double k = std::floor((anfang - basis) / 8) * 8 + basis; k <= ende + 8; k += 8) {
            const QPointF a = waagerecht ? QPointF(l.punkt.x(), k) : QPointF(k, l.punkt.y());
            QPointF von, bis;
            if (ImKonvexen(geraet, a, l.richtung, von, bis)) painter.drawLine(QLineF(von, bis));
        }
    }
    painter.restore();
}

QImage Muster(int grad, TFarbe farbe)
{
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRgb c = AlsQColor(farbe).rgb();
    if (grad == 2) {
        for (int y = 0; y < 8; y += 2)
            for (int x = 0; x < 8; x += 2) bild.setPixel(x, y, c);
    } else if (grad == 3) {
        for (int y = 0; y < 8; y += 4)
            for (int x = 0; x < 8; x += 4) bild.setPixel(x, y, c);
    } else if (grad == 4) {
        bild.setPixel(0, 0, c);
    }
    return bild;
}

// Text with its top-left corner at a logical point, height in logical units.
// Pixel size of a text of a height in logical units. Labels scale with the
// drawing, but stay readable in a small window: at least 9 pixels of a
// screen of 96 dpi (about 7 points), on every device in its own units.
int KleinstePixel(const QPaintDevice* d)
{
    const double dichte = d ? d->devicePixelRatioF() : 1.0;
    const double dpi = d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96.0;
    return std::max(1, int(std::lround(9.0 * dichte * dpi / 96.0)));
}

int Schriftpixel(const TZeichenlage& z, int hoehe)
{
    return std::max(KleinstePixel(z.p.device()), int(std::lround(hoehe * z.skala)));
}

void Text(const TZeichenlage& z, const TLogPunkt& punkt, const QString& text, int hoehe, TFarbe farbe)
{
    if (text.isEmpty() || hoehe <= 0) return;
    const QPointF d = z.T.map(QPointF(punkt.x, punkt.y));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Schriftpixel(z, hoehe));
    z.p.save();
    // d and the font size are in device pixels: on a dense screen the
    // combined transform holds the pixel ratio, which the painter applies
    // again beneath an empty transform.
    z.p.resetTransform();
    const qreal dichte = z.p.device() ? z.p.device()->devicePixelRatioF() : 1.0;
    if (dichte != 1.0) z.p.scale(1.0 / dichte, 1.0 / dichte);
    z.p.setFont(font);
    z.p.setPen(AlsQColor(farbe));
    z.p.setBackgroundMode(Qt::TransparentMode);
    z.p.drawText(QPointF(d.x(), d.y() + QFontMetricsF(font).ascent()), text);
    z.p.restore();
}

// Width and height of a text in logical units.
void Textmass(const TZeichenlage& z, const QString& text, int hoehe, int& breite, int& hoeheText)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Schriftpixel(z, hoehe));
    const QFontMetricsF fm(font);
    breite = int(std::lround(fm.horizontalAdvance(text) / z.skala));
    hoeheText = int(std::lround(fm.height() / z.skala));
}

// Pattern brushes made once per grade and colour: the pieces of one plane
// share them, and an unchanged brush costs the painter nothing. The pattern
// is laid out in device pixels, so it is neither mirrored nor scaled.
class TMusterpinsel {
public:
    explicit TMusterpinsel(const QTransform& logischZuGeraet) : geraetZuLogisch_(logischZuGeraet.inverted()) {}

    QBrush Fuer(int grad, TFarbe farbe)
    {
        for (int i = 0; i < zahl_; ++i)
            if (vorrat_[i].grad == grad && vorrat_[i].farbe == farbe) return vorrat_[i].pinsel;
        QBrush pinsel(Muster(grad, farbe));
        pinsel.setTransform(geraetZuLogisch_);
        if (zahl_ < int(vorrat_.size())) vorrat_[zahl_++] = {grad, farbe, pinsel};
        return pinsel;
    }

private:
    struct TEintrag {
        int grad = 0;
        TFarbe farbe = 0;
        QBrush pinsel;
    };
    QTransform geraetZuLogisch_;
    std::array<TEintrag, 16> vorrat_;
    int zahl_ = 0;
};

// A polygon piece of a plane. Opaque planes paint over what lies behind
// (a hatch on a white ground); the others mix their colour in with the mask
// pen, as a solid colour (grade 1), a dot pattern (grades 2 to 4) or not at
// all (grade 5, a white pattern).
void FlaecheZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o, TMusterpinsel& muster)
{
    QPainter& painter = z.p;
    const int grad = o.Transparenz;
    QPolygon poly(s.Eckenzahl);
    for (int i = 0; i < s.Eckenzahl; ++i) poly[i] = Qp(s.Proj[i]);
    if (grad >= 1 && z.mischen != TMischart::Rasteroperation) {
        // Formats without raster operations: the pattern's share of the
        // colour, multiplied onto what lies behind; grade 5 leaves it alone.
        if (MusteranteilTransparenz(grad) <= 0) return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(MultiplizierFarbe(o.Fuellfarbe, grad, z.mischen));
        PolygonFuellen(painter, poly);
        painter.setBrush(Qt::NoBrush);
        return;
    }
    if (grad == 0 && o.Schraffur != KeineSchraffur && z.mischen == TMischart::Markiert) {
        // The SVG writer has no hatch brushes, and PDF viewers lay the PDF
        // writer's pattern out on a grid of their own.
        SchraffurAlsLinien(z, poly, o);
        return;
    }
    QBrush pinsel;
    if (grad == 0) {
        if (o.Schraffur != KeineSchraffur) {
            pinsel = QBrush(AlsQColor(o.Fuellfarbe), Schraffurstil(o.Schraffur));
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(Qt::white);
        } else {
            pinsel = QBrush(AlsQColor(o.Fuellfarbe));
        }
    } else if (grad == 1) {
        pinsel = QBrush(AlsQColor(o.Fuellfarbe));
    } else {
        pinsel = muster.Fuer(grad, o.Fuellfarbe);
    }
    if (grad >= 1) MaskeEin(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pinsel);
    PolygonFuellen(painter, poly);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(Qt::NoBrush);
}

// A line split at planes carries its arrowhead and label on its last piece.
bool Endstueck(const TSzenenStueck& s, const TSzenenObjekt& o) { return std::fabs(o.tmax - s.t2) <= 1e-6L; }

// How a marked object stands out on the screen: its pen thicker, on a halo
// of the marking colour, half covering what lies behind; all in device
// pixels of the screen, grown with its density.
struct TMarkierung {
    QColor farbe;
    double dichte = 1;

    double Breite(const QPen& stift) const { return std::max(2 * stift.widthF(), stift.widthF() + 2 * dichte); }
    QPen Verstaerkt(QPen stift) const
    {
        stift.setWidthF(Breite(stift));
        return stift;
    }
    QPen Halo(const QPen& stift) const
    {
        QColor c = farbe;
        c.setAlpha(150);
        QPen pen(c, Breite(stift) + 6 * dichte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        return pen;
    }
};

// A piece of a line, segment, axis or edge, on a white border where asked;
// a marked one thicker on its halo.
void LinieZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o, QPen stift,
                   const TMarkierung* markierung)
{
    QPainter& painter = z.p;
    if (markierung) {
        painter.setPen(markierung->Halo(stift));
        painter.drawLine(Ort(z, s.Proj[0]), Ort(z, s.Proj[1]));
        stift = markierung->Verstaerkt(stift);
    }
    if (o.WeisserRand) {
        painter.setPen(Stift(z, 0xFFFFFF, Einheit, Stiftstil::Voll));
        painter.drawLine(Ort(z, s.Proj[0]), Ort(z, s.Proj[1]));
    }
    painter.setPen(stift);
    painter.drawLine(Ort(z, s.Proj[0]), Ort(z, s.Proj[1]));
    if (o.Pfeilspitze && Endstueck(s, o) && (o.Art == Objektart::Achse || o.Art == Objektart::Strecke)) {
        painter.setBrush(AlsQColor(o.Stiftfarbe));
        const QPointF spitze[3] = {Ort(z, o.PfeilProj[0]), Ort(z, o.PfeilProj[1]), Ort(z, o.PfeilProj[2])};
        painter.drawPolygon(spitze, 3);
        painter.setBrush(Qt::NoBrush);
    }
}

// The ticks of an axis that fall on this piece, in the axis's pen, and the
// number of the last tick, beyond its outer end, on the piece that holds it.
void AchsenmarkenZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o, const QPen& stift)
{
    if (o.Art != Objektart::Achse || !o.Skala || o.Markenzahl <= 0 || o.ErsteMarke > s.t2) return;
    QPainter& painter = z.p;
    painter.setPen(stift);
    auto marke = [&](int nr) {  // 1-based tick number
        painter.drawLine(Ort(z, o.MarkenProj[2 * (nr - 1)]), Ort(z, o.MarkenProj[2 * (nr - 1) + 1]));
    };
    if (o.Markenschritt == 0) {
        if (s.t1 <= o.ErsteMarke && o.ErsteMarke < s.t2) marke(1);
    } else {
        const int von = std::max(Runde((s.t1 - o.ErsteMarke) / o.Markenschritt + 0.5L) + 1, 1);
        const int bis = std::min(Runde((s.t2 - o.ErsteMarke) / o.Markenschritt - 0.6L) + 1, o.Markenzahl);
        for (int nr = von; nr <= bis; ++nr) marke(nr);
    }
    if (!o.SkalaZahlen) return;
    const Real wert = (o.Markenzahl - 1) * o.Markenschritt + o.ErsteMarke;
    if (!(s.t1 < wert && wert < s.t2)) return;
    const int h = Runde(0.02L * z.sicht);
    int w = 0, hx = 0;
    Textmass(z, QStringLiteral("X"), h, w, hx);
    const TLogPunkt& f = o.MarkenProj[2 * (o.Markenzahl - 1)];
    const TLogPunkt& e = o.MarkenProj[2 * (o.Markenzahl - 1) + 1];
    const TLogPunkt ort{2 * e.x - f.x - w / 2, 2 * e.y - f.y + hx / 3};
    Text(z, ort, Markenzahl(wert), h, 0);
}

// The label of an object at the place the scene chose for it (a plane's
// label belongs to its first edge).
void BeschriftungZeichnen(const TZeichenlage& z, const TGSzene& szene, int objekt)
{
    const TSzenenObjekt& o = szene.Objekt(objekt);
    const int h = Runde(o.Beschriftungsgroesse * z.sicht);
    Text(z, szene.Beschriftungsort(objekt), o.Beschriftung, h, o.Beschriftungsfarbe);
}

// The halo of a marked point: a disc of the marking colour a little larger
// than the enlarged mark (or than a point drawn without a mark).
void PunkthaloZeichnen(const TZeichenlage& z, const TSzenenStueck& s, int radius, const TMarkierung& markierung)
{
    QPainter& painter = z.p;
    QColor c = markierung.farbe;
    c.setAlpha(150);
    const double rand = (radius > 0 ? 3 : 5) * markierung.dichte;
    const QPointF m = z.T.map(QPointF(s.Proj[0].x, s.Proj[0].y));
    const double r = radius * z.skala + rand;
    painter.save();
    painter.resetTransform();
    const double dichte = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (dichte != 1.0) painter.scale(1.0 / dichte, 1.0 / dichte);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    painter.drawEllipse(m, r, r);
    painter.restore();
}

// A point: a filled circle, or a cross for form 1; with size 0 (not set) no
// mark. A marked point is half as large again, at least two pixels more in
// radius, on its halo.
void PunktZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o,
                   const TMarkierung* markierung)
{
    QPainter& painter = z.p;
    const int groesse = o.Punktgroesse;
    const TLogPunkt& pp = s.Proj[0];
    QPen stift = Stift(z, o.Stiftfarbe, o.Stiftbreite, o.Stiftstil);
    int r = groesse * Einheit;
    if (markierung) {
        if (groesse >= 1) r = std::max(Runde(1.5L * r), r + Runde(2 * markierung->dichte / z.skala));
        PunkthaloZeichnen(z, s, groesse >= 1 && o.Punktform == 1 ? (groesse + 1) * Einheit * 3 / 2 : r, *markierung);
        stift = markierung->Verstaerkt(stift);
    }
    painter.setPen(stift);
    painter.setBrush(AlsQColor(o.Stiftfarbe));
    if (groesse >= 1) {
        if (o.Punktform != 1) {
            painter.drawEllipse(QRectF(Ort(z, pp.x - r, pp.y - r), Ort(z, pp.x + r, pp.y + r)).normalized());
        } else {
            const int r1 = r + Einheit;
            painter.drawLine(Ort(z, pp.x - r, pp.y + r), Ort(z, pp.x + r1, pp.y - r1));
            painter.drawLine(Ort(z, pp.x - r, pp.y - r), Ort(z, pp.x + r1, pp.y + r1));
        }
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

std::int32_t MindestTexthoehe(const QPainter& painter)
{
    const double det = std::fabs(painter.combinedTransform().determinant());
    const double skala = det > 0 ? std::sqrt(det) : 1.0;
    // The floor of Schriftpixel in logical units, rounded up.
    return std::int32_t(std::ceil(KleinstePixel(painter.device()) / skala - 1e-9));
}

void TGSzene::Draw(QPainter& painter, std::optional<QColor> markierfarbe,
                   std::optional<std::int32_t> mindestTexthoehe) const
{
    if (!projiziert_) return;
    if (mindestTexthoehe && *mindestTexthoehe != beschriftung_.mindesthoehe) {
        beschriftung_.mindesthoehe = *mindestTexthoehe;
        beschriftung_.gueltig = false;
    }
    if (!beschriftung_.gueltig) BeschriftungenPlatzieren();
    // T maps logical units to device pixels (it includes the pixel density);
    // the painter's own transform, which pieces drawn in device units put
    // aside, is given back as it was, never as T, which would apply the
    // density twice.
    const QTransform T = painter.combinedTransform();
    const QTransform welt = painter.worldTransform();
    const double det = std::fabs(T.determinant());
    const TZeichenlage z{painter, T, det > 0 ? std::sqrt(det) : 1.0, sichtgroesse_, Mischart(painter)};
    TMusterpinsel muster(T);
    TZeichenlage strich = z;
    strich.geraetlich = z.mischen == TMischart::Markiert;
    TMarkierung markierung;
    if (markierfarbe) markierung = {*markierfarbe, painter.device() ? painter.device()->devicePixelRatioF() : 1.0};
    auto markiert = [&](const TSzenenObjekt& o) { return markierfarbe && o.Markiert ? &markierung : nullptr; };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    const int n = Stueckzahl();
    for (int k = 0; k < n; ++k) {
        const TSzenenStueck& s = Stueck(folge_[k]);
        if (!ObjektSichtbar(s.Objekt)) continue;
        const TSzenenObjekt& o = Objekt(s.Objekt);
        switch (s.Art) {
        case TStueckart::Flaeche:
            FlaecheZeichnen(z, s, o, muster);
            break;
        case TStueckart::Linie: {
            // One pen for the line and its ticks, made once per piece.
            const QPen stift = Stift(strich, o.Stiftfarbe, o.Stiftbreite, o.Stiftstil);
            if (strich.geraetlich) painter.resetTransform();
            LinieZeichnen(strich, s, o, stift, markiert(o));
            AchsenmarkenZeichnen(strich, s, o, stift);
            painter.setWorldTransform(welt);
            if (o.BeschriftungSichtbar && Endstueck(s, o)) BeschriftungZeichnen(z, *this, s.Objekt);
            break;
        }
        case TStueckart::Punkt:
            if (strich.geraetlich) painter.resetTransform();
            PunktZeichnen(strich, s, o, markiert(o));
            painter.setWorldTransform(welt);
            if (o.BeschriftungSichtbar) BeschriftungZeichnen(z, *this, s.Objekt);
            break;
        }
    }
    painter.restore();
}

QString Markenzahl(Real v)
{
    const QChar trenner = Zahlenausgabe().Dezimaltrenner;
    if (v == 0) return QStringLiteral("0");
    const Real betrag = std::fabs(v);
    int e = int(std::floor(std::log10(betrag)));
    Real ziffer = std::round(betrag / std::pow(10.0L, e));
    if (ziffer >= 10) {
        ziffer = 1;
        ++e;
    }
    const QString vz = v < 0 ? QStringLiteral("-") : QString();
    if (e >= 0) return vz + QString::number(int(ziffer)) + QString(e, QLatin1Char('0'));
    return vz + QStringLiteral("0") + trenner + QString(-e - 1, QLatin1Char('0')) + QString::number(int(ziffer));
}
