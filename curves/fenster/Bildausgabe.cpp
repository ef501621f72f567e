/*
 * Prepares the screen picture for paper and files and writes it out. FuerAusgabe adjusts a copy of
 * the Bildinhalt and may replace its view with AbbildungAllerPunkte. Bilddaten paints it with
 * MaleBild into PNG, SVG or PDF bytes in memory, always in logical pixels of 96 per inch scaled to
 * the target. BildSpeichern then writes those bytes through QSaveFile.
 */
#include "curves/fenster/Bildausgabe.h"

#include "curves/BesonderePunkte.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace bogenzeit {

namespace {

constexpr double PngDpi = 300.0;

}  // namespace

QSize LogischeGroesse(double breiteCm, double hoeheCm)
{
    // At 96/2.54 pixels per centimetre, 10 cm gives 378 pixels; every side is at least 1 pixel.
    return QSize(std::max(1, int(std::lround(breiteCm * PixelProZentimeter))),
                 std::max(1, int(std::lround(hoeheCm * PixelProZentimeter))));
}

Abbildung AbbildungAllerPunkte(const Kurve& kurve, QSize groesse)
{
    double links = 0, rechts = 0, unten = 0, oben = 0;
    bool erster = true;
    auto nimm = [&](double x, double y) {
        // Points that are not finite do not widen the range.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (erster) {
            links = rechts = x;
            unten = oben = y;
            erster = false;
            return;
        }
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        unten = std::min(unten, y);
        oben = std::max(oben, y);
    };
    for (int i = 0; i <= kurve.Modus && i < 6; ++i)
        nimm(kurve.PunktX[i], kurve.PunktY[i]);
    for (const BesondererPunkt& p : BesonderePunkte(kurve))
        nimm(p.x, p.y);
    nimm(0, 0);  // the origin and its axes stay in the picture
    // Whole units, and one more on every side for the labels.
    links = std::floor(links) - 1;
    rechts = std::ceil(rechts) + 1;
    unten = std::floor(unten) - 1;
    oben = std::ceil(oben) + 1;
    Abbildung abb;
    // Both axes share one scale, the tighter of the two ratios, floored to whole pixels per unit:
    // 378 × 378 pixels over 5 × 5 units gives 75.
    const double massstab = std::min(groesse.width() / (rechts - links), groesse.height() / (oben - unten));
    abb.MassstabX = abb.MassstabY = std::clamp(int(std::floor(massstab)), 1, 100000);
    // The middle of the range at the middle of the picture.
    abb.VersatzX = -int(std::lround(0.5 * (links + rechts) * abb.MassstabX));
    abb.VersatzY = int(std::lround(0.5 * (unten + oben) * abb.MassstabY));
    abb.Zentriere(groesse.width(), groesse.height());
    return abb;
}

Bildinhalt FuerAusgabe(Bildinhalt inhalt, const Ausgabewahl& wahl, QSize groesse)
{
    if (!wahl.hintergrundWieBildschirm)
        inhalt.hintergrund = Qt::white;
    inhalt.darstellung.Linienbreite = std::max(2, inhalt.darstellung.Linienbreite);
    inhalt.schritt = 1;
    inhalt.vorzeichenFarben = true;
    inhalt.ausgangZeigen = false;
    inhalt.lesen = Lesemodus::Keiner;
    // Only a shown, defined curve changes the view; otherwise the screen's view is kept.
    if (wahl.allePunkte && inhalt.kurveZeigen && inhalt.kurve.Definiert)
        inhalt.abbildung = AbbildungAllerPunkte(inhalt.kurve, groesse);
    return inhalt;
}

bool FormatAusName(const QString& datei, Bildformat& format)
{
    // Case does not matter: "Bild.PNG" is PNG, and a name without an extension gives false.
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
    // Saved and restored so the scaling does not stay on the caller's painter.
    maler.save();
    maler.scale(faktor, faktor);
    MaleBild(maler, logisch, inhalt);
    maler.restore();
}

QByteArray Bilddaten(Bildformat format, double breiteCm, double hoeheCm, const Bildinhalt& inhalt)
{
    const QSize logisch = LogischeGroesse(breiteCm, hoeheCm);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Bildformat::Png: {
        // This gives 3.125 device pixels per logical pixel, so 378 becomes 1181.
        const double faktor = PngDpi / 96.0;
        QImage bild(int(std::lround(logisch.width() * faktor)), int(std::lround(logisch.height() * faktor)),
                    QImage::Format_RGB32);
        // An image too large to allocate is null, and the result is then empty.
        if (bild.isNull())
            return {};
        // 300 dots per inch is about 11811 dots per metre, so the file carries its print size.
        bild.setDotsPerMeterX(int(std::lround(PngDpi / 0.0254)));
        bild.setDotsPerMeterY(int(std::lround(PngDpi / 0.0254)));
        // A defined background under whatever MaleBild draws.
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.scale(faktor, faktor);
        MaleBild(maler, logisch, inhalt);
        maler.end();
        if (!bild.save(&puffer, "PNG"))
            return {};
        break;
    }
    case Bildformat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        // At 96 dots per inch one logical pixel is 1/96 inch, so 378 pixels span 10 cm.
        svg.setResolution(96);
        svg.setSize(logisch);
        svg.setViewBox(QRect(QPoint(0, 0), logisch));
        svg.setTitle(QStringLiteral("Bogenzeit"));
        QPainter maler;
        if (!maler.begin(&svg))
            return {};
        MaleBild(maler, logisch, inhalt);
        if (!maler.end())
            return {};
        break;
    }
    case Bildformat::Pdf: {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(600);
        // The page size is in millimetres, ten per centimetre, with no margins so painting starts
        // at the page's corner.
        pdf.setPageSize(QPageSize(QSizeF(breiteCm * 10.0, hoeheCm * 10.0), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setTitle(QStringLiteral("Bogenzeit"));
        QPainter maler;
        if (!maler.begin(&pdf))
            return {};
        MaleAufSeite(pdf, maler, breiteCm, hoeheCm, inhalt);
        if (!maler.end())
            return {};
        break;
    }
    }
    puffer.close();
    return daten;
}

Ausgabeergebnis BildSpeichern(const QString& datei, Bildformat format, double breiteCm, double hoeheCm,
                              const Bildinhalt& inhalt)
{
    const QString fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(datei);
    // Written negated so that a NaN size is refused too.
    if (!(breiteCm > 0) || !(hoeheCm > 0))
        return {false, QStringLiteral("Breite und Höhe müssen größer als 0 cm sein.")};
    // The whole picture is made first; the file is then written like a
    // curve file: unbuffered, so a short write shows in the count, and put
    // in place only when complete.
    const QByteArray daten = Bilddaten(format, breiteCm, hoeheCm, inhalt);
    // Nothing has been opened yet, so the existing file is untouched.
    if (daten.isEmpty())
        return {false, fehler};
    QSaveFile ziel(datei);
    // Without commit, QSaveFile discards its temporary file, so a failed open, a short write or a
    // failed commit leaves the old file in place.
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || ziel.write(daten) != daten.size()
        || !ziel.commit())
        return {false, fehler};
    // The default result is success with no message.
    return {};
}

}  // namespace bogenzeit
