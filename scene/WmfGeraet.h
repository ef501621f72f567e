#pragma once

#include <QByteArray>
#include <QPaintDevice>

#include <memory>

class TWmfMaschine;

// A paint device that records a 16-bit placeable Windows metafile. Its
// device units are the metafile's logical units; einheitenProZoll of them
// make an inch (2540: hundredths of a millimetre). What a QPainter draws on
// it becomes GDI records: pens with style and width, solid, hatched and 8 x 8
// pattern brushes, the mask-pen raster operation, polygons, polylines,
// ellipses and text with font, height and colour on a transparent or opaque
// background. Clipping and images are not recorded.
class TWmfGeraet : public QPaintDevice {
public:
    TWmfGeraet(int breite, int hoehe, int einheitenProZoll = 2540);
    ~TWmfGeraet() override;
    TWmfGeraet(const TWmfGeraet&) = delete;
    TWmfGeraet& operator=(const TWmfGeraet&) = delete;

    QPaintEngine* paintEngine() const override;
    // The whole file, placeable header first; complete once the painter ended.
    const QByteArray& Daten() const { return daten_; }

protected:
    int metric(PaintDeviceMetric metrik) const override;

private:
    friend class TWmfMaschine;
    int breite_;
    int hoehe_;
    int einheitenProZoll_;
    QByteArray daten_;
    std::unique_ptr<TWmfMaschine> maschine_;
};

// Type the recording engine reports (QPaintEngine::User + 1).
inline constexpr int WmfMaschinentyp = 51;
