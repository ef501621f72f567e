/*
 * Records QPainter drawing as a 16-bit placeable Windows metafile. While painting, TWmfMaschine
 * collects every GDI record as a TSatz. begin writes the mapping and default-state records. Each
 * draw call first selects the pen, brush, raster operation and background it needs, creating
 * objects only when their key changes, and then writes its shape in device coordinates. end
 * appends the end record and has Datei lay out both headers and all records into the device's
 * data. A state record is written only when its value differs from the last one written.
 */
#include "scene/WmfGeraet.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QStringEncoder>
#include <QTextItem>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Keeps the literal type number in the header equal to QPaintEngine::User + 1.
static_assert(WmfMaschinentyp == QPaintEngine::User + 1);

namespace {

// Record functions of the Windows Metafile Format.
enum : std::uint16_t {
    META_EOF = 0x0000,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETTEXTALIGN = 0x012E,
    META_SELECTOBJECT = 0x012D,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_TEXTOUT = 0x0521,
};

// Logical units are mapped onto the window extent set in begin, with x and y scaled independently.
constexpr std::uint16_t MM_ANISOTROPIC = 8;
constexpr std::uint16_t TRANSPARENT = 1, OPAQUE = 2;
constexpr std::uint16_t R2_MASKPEN = 9, R2_COPYPEN = 13;
constexpr std::uint16_t ALTERNATE = 1;
constexpr std::uint16_t TA_BASELINE = 24;
constexpr std::uint16_t BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2, BS_DIBPATTERNPT = 6;
constexpr std::uint16_t PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5;

// COLORREF order with red in the low byte: red (255, 0, 0) gives 0x000000FF and blue gives
// 0x00FF0000. Alpha is dropped, and the top byte is always 0.
std::uint32_t Farbref(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

std::int16_t Kurz(double v) { return std::int16_t(std::clamp(std::lround(v), -32767L, 32767L)); }

// One record in words: its parameters are appended, the size comes last.
class TSatz {
public:
    explicit TSatz(std::uint16_t funktion) : funktion_(funktion) {}
    TSatz& W(std::uint16_t w)
    {
        worte_.push_back(w);
        return *this;
    }
    TSatz& S(std::int16_t s) { return W(std::uint16_t(s)); }
    // Low word first, as the format stores double words.
    TSatz& D(std::uint32_t d) { return W(std::uint16_t(d & 0xFFFF)).W(std::uint16_t(d >> 16)); }
    TSatz& Bytes(const QByteArray& b)  // padded to a whole word
    {
        // Two bytes go into each word, the first byte low: three bytes give two words, the second
        // with a zero high byte.
        for (int i = 0; i < b.size(); i += 2) {
            const std::uint8_t lo = std::uint8_t(b[i]);
            const std::uint8_t hi = i + 1 < b.size() ? std::uint8_t(b[i + 1]) : 0;
            W(std::uint16_t(lo | (hi << 8)));
        }
        return *this;
    }
    std::uint16_t Funktion() const { return funktion_; }
    const std::vector<std::uint16_t>& Worte() const { return worte_; }

private:
    std::uint16_t funktion_;
    std::vector<std::uint16_t> worte_;
};

// Little-endian: 0x0300 becomes the bytes 0x00 and 0x03.
void Wort(QByteArray& a, std::uint16_t w)
{
    a.append(char(w & 0xFF));
    a.append(char(w >> 8));
}
void Doppelwort(QByteArray& a, std::uint32_t d)
{
    Wort(a, std::uint16_t(d & 0xFFFF));
    Wort(a, std::uint16_t(d >> 16));
}

}  // namespace

// The engine behind TWmfGeraet. GDI objects are made when a drawing call
// needs a pen, brush or font different from the selected one; the replaced
// object is deleted once its successor is selected, so the object table
// stays small.
class TWmfMaschine : public QPaintEngine {
public:
    // Keeps the device so the engine can read its size and units and store the finished file in
    // it.
    explicit TWmfMaschine(TWmfGeraet& geraet) : QPaintEngine(AllFeatures), geraet_(geraet) {}

    // Starts a new file. Records and object slots are dropped, and the remembered pen, brush,
    // font, raster operation, mode and colours are reset to values no real record matches, so the
    // first draw call writes its own.
    bool begin(QPaintDevice*) override
    {
        saetze_.clear();
        belegt_.fill(false);
        objektzahl_ = 0;
        stift_ = pinsel_ = schrift_ = -1;
        stiftSchluessel_.clear();
        pinselSchluessel_.clear();
        schriftSchluessel_.clear();
        rop_ = hintergrundModus_ = 0;
        hintergrund_ = textfarbe_ = 0xFFFFFFFF;
        Satz(TSatz(META_SETMAPMODE).W(MM_ANISOTROPIC));
        Satz(TSatz(META_SETWINDOWORG).S(0).S(0));
        // Parameters are stored in reverse order, so the height comes before the width.
        Satz(TSatz(META_SETWINDOWEXT).S(Kurz(geraet_.hoehe_)).S(Kurz(geraet_.breite_)));
        // Polygons use alternate filling, matching the OddEvenMode that drawRects and drawPath
        // pass.
        Satz(TSatz(META_SETPOLYFILLMODE).W(ALTERNATE).W(0));
        Satz(TSatz(META_SETTEXTALIGN).W(TA_BASELINE).W(0));
        // Because the remembered mode is 0 at this point, this always writes the first
        // background-mode record.
        Hintergrundmodus(TRANSPARENT);
        setActive(true);
        return true;
    }

    bool end() override
    {
        // The end record is a record like any other and is counted in the sizes Datei computes.
        Satz(TSatz(META_EOF));
        geraet_.daten_ = Datei();
        setActive(false);
        return true;
    }

    void updateState(const QPaintEngineState&) override {}  // read when drawing

    void drawPolygon(const QPointF* punkte, int zahl, PolygonDrawMode modus) override
    {
        // Fewer than two points draw nothing.
        if (zahl < 2) return;
        const bool linie = modus == PolylineMode;
        // Only polygons get the painter's brush; a polyline is given no brush.
        Vorbereiten(!linie);
        TSatz s(linie ? META_POLYLINE : META_POLYGON);
        // The point count comes first, then x and y for each point.
        s.S(std::int16_t(zahl));
        const QTransform& t = state->transform();
        for (int i = 0; i < zahl; ++i) {
            // Points pass through the painter transform, so the records hold device units.
            const QPointF g = t.map(punkte[i]);
            s.S(Kurz(g.x())).S(Kurz(g.y()));
        }
        Satz(s);
    }

    void drawEllipse(const QRectF& r) override
    {
        const QTransform& t = state->transform();
        // A GDI ellipse record is axis-aligned, so a rotated ellipse is left to the base engine.
        if (t.isRotating()) {
            QPaintEngine::drawEllipse(r);
            return;
        }
        Vorbereiten(true);
        const QRectF g = t.mapRect(r).normalized();
        // The bounding box in reverse order: bottom, right, top, left.
        Satz(TSatz(META_ELLIPSE).S(Kurz(g.bottom())).S(Kurz(g.right())).S(Kurz(g.top())).S(Kurz(g.left())));
    }

    void drawRects(const QRectF* rechtecke, int zahl) override
    {
        for (int i = 0; i < zahl; ++i) {
            const QRectF& r = rechtecke[i];
            const QPointF ecken[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            // Each rectangle becomes a four-corner polygon and gets the pen, brush and fill mode
            // of polygons.
            drawPolygon(ecken, 4, OddEvenMode);
        }
    }

    void drawPath(const QPainterPath& pfad) override
    {
        const bool fuellen = state->brush().style() != Qt::NoBrush;
        // toSubpathPolygons flattens curves, and each subpath becomes its own record.
        for (const QPolygonF& teil : pfad.toSubpathPolygons()) {
            const bool geschlossen = teil.size() > 2 && teil.isClosed();
            // A brush other than NoBrush, or a closed subpath of three or more points, gives a
            // polygon; an open subpath without a brush gives a polyline.
            drawPolygon(teil.constData(), int(teil.size()), fuellen || geschlossen ? OddEvenMode : PolylineMode);
        }
    }

    void drawTextItem(const QPointF& ort, const QTextItem& text) override
    {
        const QString zeichen = text.text();
        if (zeichen.isEmpty()) return;
        const QFont& font = text.font();
        const QTransform& t = state->transform();
        // The square root of the determinant is the mean scale: scaling both axes by 2 gives
        // determinant 4 and skala 2.
        const double skala = std::sqrt(std::fabs(t.determinant()));
        // A point size is turned into device units: 12 pt at 2540 units per inch gives 12 * 2540 /
        // 72 ≈ 423.3.
        double hoehe = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * geraet_.einheitenProZoll_ / 72.0;
        hoehe *= skala > 0 ? skala : 1;
        // The height is at least 1 in size. It is sent negative, which GDI takes as the character
        // height rather than the cell height.
        Schrift(font, -std::max<std::int16_t>(1, Kurz(hoehe)));
        Hintergrundmodus(state->backgroundMode() == Qt::OpaqueMode ? OPAQUE : TRANSPARENT);
        Rasteroperation(R2_COPYPEN);
        const std::uint32_t farbe = Farbref(state->pen().color());
        if (farbe != textfarbe_) {
            Satz(TSatz(META_SETTEXTCOLOR).D(farbe));
            textfarbe_ = farbe;
        }
        // The text is written as single Latin-1 bytes.
        QStringEncoder kodierer(QStringEncoder::Latin1);
        const QByteArray bytes = kodierer.encode(zeichen);
        const QPointF g = t.map(ort);
        // The byte count comes first, then the bytes padded to a word, then y before x.
        Satz(TSatz(META_TEXTOUT).S(std::int16_t(bytes.size())).Bytes(bytes).S(Kurz(g.y())).S(Kurz(g.x())));
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}  // no images in a drawing

    Type type() const override { return Type(WmfMaschinentyp); }

private:
    void Satz(const TSatz& s) { saetze_.push_back(s); }

    // Selects the pen, brush, raster operation and background a shape needs.
    void Vorbereiten(bool fuellen)
    {
        // Pen and brush are compared with the selected ones and created only when they differ.
        Stift(state->pen());
        Pinsel(fuellen ? state->brush() : QBrush(Qt::NoBrush));
        const QPainter::CompositionMode m = state->compositionMode();
        // Only the source-and-destination raster operation maps to the mask pen; every other
        // composition mode copies.
        Rasteroperation(m == QPainter::RasterOp_SourceAndDestination ? R2_MASKPEN : R2_COPYPEN);
        const bool opak = state->backgroundMode() == Qt::OpaqueMode;
        if (opak) {
            // The background colour matters only in opaque mode, so it is written only then.
            const std::uint32_t farbe = Farbref(state->backgroundBrush().color());
            if (farbe != hintergrund_) {
                Satz(TSatz(META_SETBKCOLOR).D(farbe));
                hintergrund_ = farbe;
            }
        }
        Hintergrundmodus(opak ? OPAQUE : TRANSPARENT);
    }

    void Rasteroperation(std::uint16_t rop)
    {
        if (rop == rop_) return;
        Satz(TSatz(META_SETROP2).W(rop).W(0));
        rop_ = rop;
    }

    void Hintergrundmodus(std::uint16_t modus)
    {
        if (modus == hintergrundModus_) return;
        Satz(TSatz(META_SETBKMODE).W(modus).W(0));
        hintergrundModus_ = modus;
    }

    void Stift(const QPen& pen)
    {
        std::uint16_t stil = PS_SOLID;
        switch (pen.style()) {
        case Qt::NoPen: stil = PS_NULL; break;
        case Qt::DashLine: stil = PS_DASH; break;
        case Qt::DotLine: stil = PS_DOT; break;
        case Qt::DashDotLine: stil = PS_DASHDOT; break;
        case Qt::DashDotDotLine: stil = PS_DASHDOTDOT; break;
        default: break;
        }
        double breite = pen.widthF();
        // A cosmetic pen keeps its width; other pens scale with the transform, as text does.
        if (!pen.isCosmetic()) breite *= std::sqrt(std::fabs(state->transform().determinant()));
        // At least one pixel of a screen of 96 dots per inch: a hairline of
        // one unit would vanish in most viewers.
        const std::int16_t b = Kurz(std::max(breite, geraet_.einheitenProZoll_ / 96.0));
        const std::uint32_t farbe = Farbref(pen.color());
        // Style, width and colour form the key; an equal key means the selected pen already fits.
        const QByteArray schluessel = QByteArray::number(stil) + ' ' + QByteArray::number(b) + ' ' +
                                      QByteArray::number(farbe);
        if (schluessel == stiftSchluessel_) return;
        // The width is a point, and its y part is written as 0.
        const int nr = Anlegen(TSatz(META_CREATEPENINDIRECT).W(stil).S(b).S(0).D(farbe));
        Wechseln(stift_, nr);
        stiftSchluessel_ = schluessel;
    }

    void Pinsel(const QBrush& pinsel)
    {
        const Qt::BrushStyle stil = pinsel.style();
        const std::uint32_t farbe = Farbref(pinsel.color());
        if (stil == Qt::TexturePattern) {
            // The key lists every pixel value, so two textures with the same pixels share one
            // brush.
            const QImage bild = pinsel.textureImage().convertToFormat(QImage::Format_RGB32);
            QByteArray schluessel("muster ");
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) schluessel += QByteArray::number(bild.pixel(x, y)) + ',';
            if (schluessel == pinselSchluessel_) return;
            Wechseln(pinsel_, Anlegen(Musterpinsel(bild)));
            pinselSchluessel_ = schluessel;
            return;
        }
        std::uint16_t art = BS_SOLID, schraffur = 0;
        switch (stil) {
        case Qt::NoBrush: art = BS_NULL; break;
        case Qt::HorPattern: art = BS_HATCHED; schraffur = 0; break;
        case Qt::VerPattern: art = BS_HATCHED; schraffur = 1; break;
        case Qt::FDiagPattern: art = BS_HATCHED; schraffur = 2; break;
        case Qt::BDiagPattern: art = BS_HATCHED; schraffur = 3; break;
        case Qt::CrossPattern: art = BS_HATCHED; schraffur = 4; break;
        case Qt::DiagCrossPattern: art = BS_HATCHED; schraffur = 5; break;
        default: break;  // everything else as its solid colour
        }
        const QByteArray schluessel = QByteArray::number(art) + ' ' + QByteArray::number(schraffur) + ' ' +
                                      QByteArray::number(art == BS_NULL ? 0 : farbe);
        if (schluessel == pinselSchluessel_) return;
        Wechseln(pinsel_, Anlegen(TSatz(META_CREATEBRUSHINDIRECT).W(art).D(farbe).W(schraffur)));
        pinselSchluessel_ = schluessel;
    }

    // A pattern brush from a device-independent bitmap of 24 bits per pixel,
    // rows bottom-up and padded to four bytes.
    static TSatz Musterpinsel(const QImage& bild)
    {
        const int b = bild.width(), h = bild.height();
        // The row length is rounded up to four bytes: width 5 gives 15 bytes, padded to 16.
        const int zeile = (b * 3 + 3) / 4 * 4;
        QByteArray dib;
        // A 40-byte header follows: size, width, height, one plane, 24 bits, no compression, image
        // size, then four zero fields.
        Doppelwort(dib, 40);
        Doppelwort(dib, std::uint32_t(b));
        Doppelwort(dib, std::uint32_t(h));
        Wort(dib, 1);
        Wort(dib, 24);
        Doppelwort(dib, 0);  // BI_RGB
        Doppelwort(dib, std::uint32_t(zeile * h));
        Doppelwort(dib, 0);
        Doppelwort(dib, 0);
        Doppelwort(dib, 0);
        Doppelwort(dib, 0);
        for (int y = h - 1; y >= 0; --y) {
            QByteArray reihe;
            for (int x = 0; x < b; ++x) {
                const QRgb p = bild.pixel(x, y);
                // Each pixel is stored as blue, green, red.
                reihe.append(char(qBlue(p)));
                reihe.append(char(qGreen(p)));
                reihe.append(char(qRed(p)));
            }
            reihe.append(QByteArray(zeile - reihe.size(), '\0'));
            dib += reihe;
        }
        // The brush style and a zero word come before the bitmap.
        return TSatz(META_DIBCREATEPATTERNBRUSH).W(BS_DIBPATTERNPT).W(0).Bytes(dib);
    }

    void Schrift(const QFont& font, std::int16_t hoehe)
    {
        // Face names are cut to 31 characters, so with the terminating zero they take at most 32
        // bytes.
        const QString name = font.family().left(31);
        const QByteArray schluessel = name.toLatin1() + ' ' + QByteArray::number(hoehe) + ' ' +
                                      QByteArray::number(font.weight()) + ' ' + QByteArray::number(font.italic());
        if (schluessel == schriftSchluessel_) return;
        QByteArray gesicht = name.toLatin1();
        gesicht.append('\0');
        // Weight in GDI's 100 ... 900; Qt 6 uses the same scale.
        TSatz s(META_CREATEFONTINDIRECT);
        // Height, then width, escapement and orientation as 0, then weight.
        s.S(hoehe).S(0).S(0).S(0).S(std::int16_t(font.weight()));
        // Italic goes in the low byte and underline in the high byte.
        s.W(std::uint16_t(font.italic() ? 1 : 0) | std::uint16_t((font.underline() ? 1 : 0) << 8));
        s.W(0);      // strike out, ANSI character set
        s.W(0);      // default output and clip precision
        s.W(0);      // default quality, pitch and family
        s.Bytes(gesicht);
        Wechseln(schrift_, Anlegen(s));
        schriftSchluessel_ = schluessel;
    }

    // Creates an object in the lowest free slot of the table, as GDI does.
    int Anlegen(const TSatz& s)
    {
        // Slots are searched from 0. With pen 0, brush 1 and font 2 selected, a new pen takes slot
        // 3 and frees slot 0, so the next new object takes 0 again; objektzahl_ keeps the highest
        // count reached, here 4.
        int nr = 0;
        while (nr < int(belegt_.size()) && belegt_[nr]) ++nr;
        belegt_[nr] = true;
        objektzahl_ = std::max(objektzahl_, nr + 1);
        Satz(s);
        return nr;
    }

    void Wechseln(int& aktuell, int neu)
    {
        // The successor is selected first, so the object being deleted is no longer selected.
        Satz(TSatz(META_SELECTOBJECT).W(std::uint16_t(neu)));
        if (aktuell >= 0) {
            Satz(TSatz(META_DELETEOBJECT).W(std::uint16_t(aktuell)));
            belegt_[aktuell] = false;
        }
        aktuell = neu;
    }

    QByteArray Datei() const
    {
        // Sizes are counted in words: 9 for the metafile header, plus 3 per record (a two-word
        // size and the function) and its parameters. A META_SETMAPMODE record with one parameter
        // counts 4.
        std::uint32_t groesse = 9, groessterSatz = 0;
        for (const TSatz& s : saetze_) {
            const std::uint32_t w = 3 + std::uint32_t(s.Worte().size());
            groesse += w;
            groessterSatz = std::max(groessterSatz, w);
        }
        QByteArray a;
        // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
        const std::uint16_t kopf[10] = {0xCDD7,
                                        0x9AC6,
                                        0,
                                        0,
                                        0,
                                        std::uint16_t(geraet_.breite_),
                                        std::uint16_t(geraet_.hoehe_),
                                        std::uint16_t(geraet_.einheitenProZoll_),
                                        0,
                                        0};
        // The checksum is the exclusive or of the ten header words before it.
        std::uint16_t pruefsumme = 0;
        for (std::uint16_t w : kopf) {
            Wort(a, w);
            pruefsumme ^= w;
        }
        Wort(a, pruefsumme);
        // Metafile header: in memory, 9 words, version 3.0.
        Wort(a, 1);
        Wort(a, 9);
        Wort(a, 0x0300);
        Doppelwort(a, groesse);
        // At least 1, even when no object was made.
        Wort(a, std::uint16_t(std::max(objektzahl_, 1)));
        Doppelwort(a, groessterSatz);
        Wort(a, 0);
        for (const TSatz& s : saetze_) {
            // Each record is written as its size in words, then its function, then its parameters.
            Doppelwort(a, 3 + std::uint32_t(s.Worte().size()));
            Wort(a, s.Funktion());
            for (std::uint16_t w : s.Worte()) Wort(a, w);
        }
        return a;
    }

    TWmfGeraet& geraet_;
    std::vector<TSatz> saetze_;
    std::array<bool, 4> belegt_{};  // pen, brush and font, and one successor
    int objektzahl_ = 0;
    // Slots of the selected pen, brush and font; -1 before any was made, so the first Wechseln
    // deletes nothing.
    int stift_ = -1, pinsel_ = -1, schrift_ = -1;
    // Keys of the selected objects, compared before a new object is created.
    QByteArray stiftSchluessel_, pinselSchluessel_, schriftSchluessel_;
    std::uint16_t rop_ = 0, hintergrundModus_ = 0;
    // 0xFFFFFFFF never equals a Farbref value, whose top byte is always 0, so the first colour is
    // always written.
    std::uint32_t hintergrund_ = 0xFFFFFFFF, textfarbe_ = 0xFFFFFFFF;
};

// The sizes are clamped to 1 ... 32767 so they fit the 16-bit window extent and header words.
// Units per inch are kept at least 1, which also keeps the divisions in metric defined.
TWmfGeraet::TWmfGeraet(int breite, int hoehe, int einheitenProZoll)
    : breite_(std::clamp(breite, 1, 32767)), hoehe_(std::clamp(hoehe, 1, 32767)),
      einheitenProZoll_(std::max(1, einheitenProZoll)), maschine_(std::make_unique<TWmfMaschine>(*this))
{
}

TWmfGeraet::~TWmfGeraet() = default;

QPaintEngine* TWmfGeraet::paintEngine() const { return maschine_.get(); }

int TWmfGeraet::metric(PaintDeviceMetric metrik) const
{
    switch (metrik) {
    case PdmWidth: return breite_;
    case PdmHeight: return hoehe_;
    // Millimetres from units: 25400 units at 2540 per inch give 254.
    case PdmWidthMM: return int(std::lround(breite_ * 25.4 / einheitenProZoll_));
    case PdmHeightMM: return int(std::lround(hoehe_ * 25.4 / einheitenProZoll_));
    // 2^24 colours, matching the depth of 24 bits.
    case PdmNumColors: return 0x1000000;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return einheitenProZoll_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}
