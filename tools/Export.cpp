#include "tools/Export.h"

#include "scene/Dokumentansicht.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

void Malen(QPainter& p, const TDokumentansicht& ansicht, int breite, int hoehe)
{
    ansicht.Zeichnen(p, QRect(0, 0, breite, hoehe), TAusgabemedium::Datei, false, true);
}

QString Fehler(const QString& dateiname)
{
    return QStringLiteral("Das Bild kann nicht nach %1 geschrieben werden.").arg(dateiname);
}

}  // namespace

QString BildExportieren(const TDokumentansicht& ansicht, const QString& dateiname, int breite, int hoehe)
{
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == QLatin1String("png")) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        {
            QPainter p(&bild);
            Malen(p, ansicht, breite, hoehe);
        }
        return bild.save(dateiname, "PNG") ? QString() : Fehler(dateiname);
    }
    if (endung == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(dateiname);
        svg.setSize(QSize(breite, hoehe));
        svg.setViewBox(QRect(0, 0, breite, hoehe));
        svg.setTitle(QFileInfo(dateiname).completeBaseName());
        QPainter p;
        if (!p.begin(&svg))
            return Fehler(dateiname);
        Malen(p, ansicht, breite, hoehe);
        return p.end() ? QString() : Fehler(dateiname);
    }
    if (endung == QLatin1String("pdf")) {
        // One pixel is one point, so the page has the asked proportions.
        QPdfWriter pdf(dateiname);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(breite, hoehe), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        if (!p.begin(&pdf))
            return Fehler(dateiname);
        Malen(p, ansicht, pdf.width(), pdf.height());
        return p.end() ? QString() : Fehler(dateiname);
    }
    return QStringLiteral("Unbekanntes Bildformat: %1 (erlaubt sind .png, .svg und .pdf).").arg(dateiname);
}
