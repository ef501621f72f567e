// Drawing the ordered pieces onto any paint device. The painter's transform
// maps logical units to the device (logical y pointing up); text and brush
// patterns are placed in device units so that they are neither mirrored nor
// scaled with the drawing.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <array>
#include <cmath>

#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlhilfen.h"
#include "scene/Farbhilfe.h"
#include "scene/Mischart.h"
#include "scene/Szene.h"

namespace {

constexpr int Einheit = 100;  // unit step in logical units

struct TZeichenlage {
    QPainter& p;
    QTransform T;   // logical -> device
    double skala;   // device units per logical unit
    int sicht;      // view size S
    TMischart mischen;
};

QPen Stift(const TZeichenlage& z, TFarbe farbe, int breite, int stil)
{
    if (stil == Stiftstil::Keiner) return QPen(Qt::NoPen);
    QPen pen(AlsQColor(farbe));
    if (z.mischen == TMischart::Rasteroperation) {
        pen.setCosmetic(true);  // width in device units, at least one pixel
        pen.setWidthF(std::max(1.0, breite * z.skala));
    } else {
        // Vector files get the width in logical units: many viewers ignore
        // strokes that do not scale with the drawing.
        pen.setCosmetic(false);
        pen.setWidthF(std::max(double(breite), 1.0 / z.skala));
    }
    switch (stil) {
    case Stiftstil::Gestrichelt: pen.setStyle(Qt::DashLine); break;
    case Stiftstil::Gepunktet: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPoint Qp(const TLogPunkt& p) { return QPoint(p.x, p.y); }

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

// The hatch of an opaque plane drawn as lines 8 device units apart on a
// white ground, clipped to the polygon: the same look as the hatch brush for
// writers that have none.
void SchraffurAlsLinien(const TZeichenlage& z, const QPolygon& poly, const TSzenenObjekt& o)
{
    QPainter& painter = z.p;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(poly);
    QPainterPath rand;
    rand.addPolygon(z.T.map(QPolygonF(poly)));
    painter.resetTransform();
    painter.setClipPath(rand);
    QPen pen(AlsQColor(o.Fuellfarbe), 1);
    painter.setPen(pen);
    const QRectF r = rand.boundingRect();
    const double abstand = 8;
    const Qt::BrushStyle stil = Schraffurstil(o.Schraffur);
    const bool waagerecht = stil == Qt::HorPattern || stil == Qt::CrossPattern;
    const bool senkrecht = stil == Qt::VerPattern || stil == Qt::CrossPattern;
    const bool fallend = stil == Qt::FDiagPattern || stil == Qt::DiagCrossPattern;
    const bool steigend = stil == Qt::BDiagPattern || stil == Qt::DiagCrossPattern;
    // Lines lie on a grid fixed to the device origin, as a brush pattern does.
    const double x0 = std::floor(r.left() / abstand) * abstand, y0 = std::floor(r.top() / abstand) * abstand;
    if (waagerecht)
        for (double y = y0; y <= r.bottom(); y += abstand) painter.drawLine(QLineF(r.left(), y, r.right(), y));
    if (senkrecht)
        for (double x = x0; x <= r.right(); x += abstand) painter.drawLine(QLineF(x, r.top(), x, r.bottom()));
    const double h = r.height();
    if (fallend)
        for (double x = x0 - h - abstand; x <= r.right(); x += abstand)
            painter.drawLine(QLineF(x, r.top(), x + h, r.bottom()));
    if (steigend)
        for (double x = x0; x <= r.right() + h + abstand; x += abstand)
            painter.drawLine(QLineF(x, r.top(), x - h, r.bottom()));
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
void Text(const TZeichenlage& z, const TLogPunkt& punkt, const QString& text, int hoehe, TFarbe farbe)
{
    if (text.isEmpty() || hoehe <= 0) return;
    const QPointF d = z.T.map(QPointF(punkt.x, punkt.y));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, int(std::lround(hoehe * z.skala))));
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
    font.setPixelSize(std::max(1, int(std::lround(hoehe * z.skala))));
    const QFontMetricsF fm(font);
    breite = int(std::lround(fm.horizontalAdvance(text) / z.skala));
    hoeheText = int(std::lround(fm.height() / z.skala));
}

// One significant digit: fixed when the integer part has one digit, else
// scientific with the shortest exponent ("2E1").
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
    if (e >= 1) return vz + QString::number(int(ziffer)) + QStringLiteral("E") + QString::number(e);
    if (e == 0) return vz + QString::number(int(ziffer));
    return vz + QStringLiteral("0") + trenner + QString(-e - 1, QLatin1Char('0')) + QString::number(int(ziffer));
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
        painter.drawPolygon(poly);
        painter.setBrush(Qt::NoBrush);
        return;
    }
    if (grad == 0 && o.Schraffur != KeineSchraffur && z.mischen == TMischart::Markiert) {
        // The SVG writer has no hatch brushes: white ground, then the hatch
        // as lines clipped to the polygon.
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
    painter.drawPolygon(poly);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(Qt::NoBrush);
}

// A line split at planes carries its arrowhead and label on its last piece.
bool Endstueck(const TSzenenStueck& s, const TSzenenObjekt& o) { return std::fabs(o.tmax - s.t2) <= 1e-6L; }

// A piece of a line, segment, axis or edge, on a white border where asked.
void LinieZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o, const QPen& stift)
{
    QPainter& painter = z.p;
    if (o.WeisserRand) {
        painter.setPen(Stift(z, 0xFFFFFF, Einheit, Stiftstil::Voll));
        painter.drawLine(Qp(s.Proj[0]), Qp(s.Proj[1]));
    }
    painter.setPen(stift);
    painter.drawLine(Qp(s.Proj[0]), Qp(s.Proj[1]));
    if (o.Pfeilspitze && Endstueck(s, o) && (o.Art == 'A' || o.Art == 'S')) {
        painter.setBrush(AlsQColor(o.Stiftfarbe));
        const QPoint spitze[3] = {Qp(o.PfeilProj[0]), Qp(o.PfeilProj[1]), Qp(o.PfeilProj[2])};
        painter.drawPolygon(spitze, 3);
        painter.setBrush(Qt::NoBrush);
    }
}

// The ticks of an axis that fall on this piece, in the axis's pen, and the
// number of the last tick, beyond its outer end, on the piece that holds it.
void AchsenmarkenZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o, const QPen& stift)
{
    if (o.Art != 'A' || !o.Skala || o.Markenzahl <= 0 || o.ErsteMarke > s.t2) return;
    QPainter& painter = z.p;
    painter.setPen(stift);
    auto marke = [&](int nr) {  // 1-based tick number
        painter.drawLine(Qp(o.MarkenProj[2 * (nr - 1)]), Qp(o.MarkenProj[2 * (nr - 1) + 1]));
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

// The label of an object at its projected anchor. A plane's label belongs to
// its first edge, anchored at that edge's end corner; it moves 1.5 text
// heights from there toward the opposite corner (the end of the third edge),
// so that it lies on the plane.
void BeschriftungZeichnen(const TZeichenlage& z, const tGSzene& szene, int objekt)
{
    const TSzenenObjekt& o = szene.Objekt(objekt);
    const int h = Runde(o.Beschriftungsgroesse * z.sicht);
    TLogPunkt ort = o.Beschriftungspunkt;
    const int gegen = objekt + 2;
    if (o.Art == 'R' && gegen <= szene.Objektzahl()) {
        const Real dx = Real(szene.Objekt(gegen).Beschriftungspunkt.x) - ort.x;
        const Real dy = Real(szene.Objekt(gegen).Beschriftungspunkt.y) - ort.y;
        const int L = Runde(1.5L * h);
        int ox, oy;
        if (dx != 0) {
            const Real m = dy / dx;
            ox = (dx > 0 ? 1 : -1) * Runde(std::sqrt(Real(L) * L / (m * m + 1)));
            oy = Runde(ox * m);
        } else {
            ox = 0;
            oy = (dy > 0 ? 1 : dy < 0 ? -1 : 0) * L;
        }
        ort = {ort.x + ox - h / 2, ort.y + oy + h / 2};
    }
    Text(z, ort, o.Beschriftung, h, o.Beschriftungsfarbe);
}

// A point: a filled circle, or a cross for form 1; with size 0 (not set) no mark.
void PunktZeichnen(const TZeichenlage& z, const TSzenenStueck& s, const TSzenenObjekt& o)
{
    QPainter& painter = z.p;
    const int groesse = o.Punktgroesse;
    const TLogPunkt& pp = s.Proj[0];
    painter.setPen(Stift(z, o.Stiftfarbe, o.Stiftbreite, o.Stiftstil));
    painter.setBrush(AlsQColor(o.Stiftfarbe));
    if (groesse >= 1) {
        const int r = groesse * Einheit;
        if (o.Punktform != 1) {
            painter.drawEllipse(QRect(QPoint(pp.x - r, pp.y - r), QPoint(pp.x + r, pp.y + r)));
        } else {
            const int r1 = (groesse + 1) * Einheit;
            painter.drawLine(QPoint(pp.x - r, pp.y + r), QPoint(pp.x + r1, pp.y - r1));
            painter.drawLine(QPoint(pp.x - r, pp.y - r), QPoint(pp.x + r1, pp.y + r1));
        }
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void tGSzene::Draw(QPainter& painter) const
{
    if (!projiziert_) return;
    const QTransform T = painter.combinedTransform();
    const double det = std::fabs(T.determinant());
    const TZeichenlage z{painter, T, det > 0 ? std::sqrt(det) : 1.0, sichtgroesse_, Mischart(painter)};
    TMusterpinsel muster(T);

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
            const QPen stift = Stift(z, o.Stiftfarbe, o.Stiftbreite, o.Stiftstil);
            LinieZeichnen(z, s, o, stift);
            AchsenmarkenZeichnen(z, s, o, stift);
            if (o.BeschriftungSichtbar && Endstueck(s, o)) BeschriftungZeichnen(z, *this, s.Objekt);
            break;
        }
        case TStueckart::Punkt:
            PunktZeichnen(z, s, o);
            if (o.BeschriftungSichtbar) BeschriftungZeichnen(z, *this, s.Objekt);
            break;
        }
    }
    painter.restore();
}
