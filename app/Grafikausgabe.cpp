#include "app/Grafikausgabe.h"

#include "scene/Ausgabeoptionen.h"
#include "scene/Dokumentansicht.h"
#include "scene/Grafikdatei.h"

#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

// Natural size of the drawing area in hundredths of a millimetre fitted into
// the output rectangle.
void Ausgabegroesse(const TDokumentansicht& ansicht, QSize flaeche, int& breite, int& hoehe)
{
    const TGraphBoxAbbildung& box = ansicht.Abbildung();
    const Real nw = std::nearbyint(flaeche.width() * box.PixellaengeX * 0.1L);
    const Real nh = std::nearbyint(flaeche.height() * box.PixellaengeY * 0.1L);
    AusgabeEinpassen(box.Ausgaberechteck.Breite(), box.Ausgaberechteck.Hoehe(), nw, nh, breite, hoehe);
}

}  // namespace

int Pixellaenge(const QWidget& widget)
{
    const QScreen* schirm = widget.screen();
    const double dpi = schirm ? schirm->physicalDotsPerInchX() : 96;
    return int(std::lround(25400 / (dpi > 0 ? dpi : 96)));
}

TGrafikauftrag Ausgabeauftrag(const TDokumentansicht& ansicht, const TAusgabeoptionen& optionen, QSize flaeche)
{
    int b = 0, h = 0;
    Ausgabegroesse(ansicht, flaeche, b, h);
    return GrafikauftragFuerAusgabe(b, h, ansicht.Abbildung().AusgabeRahmen, optionen.MitSphaere);
}

bool GrafikDrucken(const TDokumentansicht& ansicht, const TAusgabeoptionen& optionen, QSize flaeche,
                   QPrinter& drucker)
{
    const TGraphBoxAbbildung& box = ansicht.Abbildung();
    const QRectF papier = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    const Real nw = std::nearbyint(flaeche.width() * box.PixellaengeX * 0.1L);
    const Real nh = std::nearbyint(flaeche.height() * box.PixellaengeY * 0.1L);
    const TLogRechteck r = Druckrechteck(box.Ausgaberechteck, papier.width(), papier.height(), nw, nh);
    // Hundredths of a millimetre to printer pixels from the printable area's corner.
    const double proHundertstel = drucker.resolution() / 2540.0;
    const QRectF ziel(r.links * proHundertstel, r.oben * proHundertstel, r.Breite() * proHundertstel,
                      r.Hoehe() * proHundertstel);
    // A printer has no raster operations (Qt prints through its PDF engine,
    // which knows no blend modes either): the mask pen of the planes would
    // become opaque fills. The page gets the picture of the PNG export of
    // this size instead, or one of the printer's pixels where it is coarser.
    const int breite = int(std::lround(r.Breite())), hoehe = int(std::lround(r.Hoehe()));
    TGrafikauftrag auftrag = GrafikauftragFuerAusgabe(breite, hoehe, box.AusgabeRahmen, optionen.MitSphaere);
    if (drucker.resolution() < GrafikDpi) auftrag.pixel = ziel.size().toSize().expandedTo(QSize(1, 1));
    const QImage bild = GrafikBild(ansicht, auftrag);
    if (bild.isNull()) return false;
    QPainter p;
    if (!p.begin(&drucker)) return false;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ziel, bild);
    return p.end();
}

QMimeData* GrafikAlsMimeDaten(const TDokumentansicht& ansicht, const TAusgabeoptionen& optionen, QSize flaeche)
{
    const TGrafikauftrag auftrag = Ausgabeauftrag(ansicht, optionen, flaeche);
    auto* daten = new QMimeData;
    daten->setData(QStringLiteral("image/png"), GrafikErzeugen(ansicht, TGrafikformat::Png, auftrag));
    daten->setData(QStringLiteral("image/svg+xml"), GrafikErzeugen(ansicht, TGrafikformat::Svg, auftrag));
    daten->setData(QString::fromLatin1(WmfMimetyp), GrafikErzeugen(ansicht, TGrafikformat::Wmf, auftrag));
    return daten;
}
