#include "curves/fenster/Bildausgabe.h"

#include "curves/Figur.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace bogenzeit {

namespace {

constexpr double PngDpi = 300.0;

QSize LogischeGroesse(double breiteCm, double hoeheCm)
{
    return QSize(std::max(1, int(std::lround(breiteCm * PixelProZentimeter))),
                 std::max(1, int(std::lround(hoeheCm * PixelProZentimeter))));
}

// Output lines are at least 2 logical pixels (half a millimetre) wide: the
// screen's one-pixel lines would shrink to one dot of a printer.
Bildinhalt FuerPapier(Bildinhalt inhalt)
{
    inhalt.darstellung.Linienbreite = std::max(2, inhalt.darstellung.Linienbreite);
    return inhalt;
}

}  // namespace

void MaleBild(QPainter& maler, QSize groesse, const Bildinhalt& eingang)
{
    const Bildinhalt inhalt = FuerPapier(eingang);
    Abbildung abb = inhalt.abbildung;
    abb.Zentriere(groesse.width(), groesse.height());
    maler.save();
    maler.setClipRect(QRect(QPoint(0, 0), groesse));
    maler.setFont(inhalt.schrift);
    Hintergrund(maler, groesse, abb, inhalt.dezimal, inhalt.darstellung);
    if (inhalt.kurveZeigen && inhalt.kurve.Modus > 0) {
        maler.setFont(inhalt.schrift);
        Figur figur = GraphenFigur(inhalt.kurve, abb, groesse.width(), 1, inhalt.schaubilder, 0, true,
                                   inhalt.darstellung);
        if (inhalt.besonderePunkte && inhalt.kurve.Definiert) {
            const Figur punkte = BesonderePunkteFigur(inhalt.kurve, abb, inhalt.dezimal, inhalt.darstellung,
                                                      inhalt.schrift);
            figur.Teile.insert(figur.Teile.end(), punkte.Teile.begin(), punkte.Teile.end());
        }
        ZeichneFigur(maler, figur);
    }
    maler.restore();
}

bool FormatAusName(const QString& datei, Bildformat& format)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("png"))
        format = Bildformat::Png;
    else if (endung == QLatin1String("svg"))
        format = Bildformat::Svg;
    else if (endung == QLatin1String("pdf"))
        format = Bildformat::Pdf;
    else
        return false;
    return true;
}

void MaleAufSeite(QPagedPaintDevice& geraet, QPainter& maler, double breiteCm, double hoeheCm,
                  const Bildinhalt& inhalt)
{
    const QSize logisch = LogischeGroesse(breiteCm, hoeheCm);
    // Device pixels per logical pixel, from the device's own resolution.
    const double faktor = geraet.logicalDpiX() / 96.0;
    maler.save();
    maler.scale(faktor, faktor);
    MaleBild(maler, logisch, inhalt);
    maler.restore();
}

Ausgabeergebnis BildSpeichern(const QString& datei, Bildformat format, double breiteCm, double hoeheCm,
                              const Bildinhalt& inhalt)
{
    const QString fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(datei);
    if (!(breiteCm > 0) || !(hoeheCm > 0))
        return {false, QStringLiteral("Breite und Höhe müssen größer als 0 cm sein.")};
    const QSize logisch = LogischeGroesse(breiteCm, hoeheCm);
    switch (format) {
    case Bildformat::Png: {
        const double faktor = PngDpi / 96.0;
        QImage bild(int(std::lround(logisch.width() * faktor)), int(std::lround(logisch.height() * faktor)),
                    QImage::Format_RGB32);
        if (bild.isNull())
            return {false, fehler};
        bild.setDotsPerMeterX(int(std::lround(PngDpi / 0.0254)));
        bild.setDotsPerMeterY(int(std::lround(PngDpi / 0.0254)));
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.scale(faktor, faktor);
        MaleBild(maler, logisch, inhalt);
        maler.end();
        return bild.save(datei, "PNG") ? Ausgabeergebnis{} : Ausgabeergebnis{false, fehler};
    }
    case Bildformat::Svg: {
        QSvgGenerator svg;
        svg.setFileName(datei);
        svg.setResolution(96);
        svg.setSize(logisch);
        svg.setViewBox(QRect(QPoint(0, 0), logisch));
        svg.setTitle(QStringLiteral("Bogenzeit"));
        QPainter maler;
        if (!maler.begin(&svg))
            return {false, fehler};
        MaleBild(maler, logisch, inhalt);
        return maler.end() ? Ausgabeergebnis{} : Ausgabeergebnis{false, fehler};
    }
    case Bildformat::Pdf: {
        QPdfWriter pdf(datei);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QSizeF(breiteCm * 10.0, hoeheCm * 10.0), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setTitle(QStringLiteral("Bogenzeit"));
        QPainter maler;
        if (!maler.begin(&pdf))
            return {false, fehler};
        MaleAufSeite(pdf, maler, breiteCm, hoeheCm, inhalt);
        return maler.end() ? Ausgabeergebnis{} : Ausgabeergebnis{false, fehler};
    }
    }
    return {false, fehler};
}

}  // namespace bogenzeit
