/*
 * Writes a document view as WMF, SVG, PDF or PNG. Each format draws through Malen, the view's one
 * paint routine for the file medium, onto its own paint device. The results are kept as bytes in
 * memory. SVG and PDF bytes are then rewritten so that the fills marked for a multiply get that
 * blend mode. GrafikSchreiben picks the format by extension and replaces the file only when the
 * bytes are complete.
 */
#include "scene/Grafikdatei.h"

#include "kernel/Dateizugriff.h"
#include "scene/Dokumentansicht.h"
#include "scene/Mischart.h"
#include "scene/WmfGeraet.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>

namespace {

void Malen(QPainter& p, const TDokumentansicht& ansicht, const QSize& groesse, const TGrafikauftrag& auftrag)
{
    ansicht.Zeichnen(p, QRect(QPoint(0, 0), groesse), TAusgabemedium::Datei, auftrag.rahmen,
                     auftrag.mitSphaere);
}

QByteArray Png(const TDokumentansicht& ansicht, const TGrafikauftrag& a)
{
    // A null image, or a failed PNG encoding, gives empty bytes, which the callers read as
    // failure.
    const QImage bild = GrafikBild(ansicht, a);
    if (bild.isNull()) return {};
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    return bild.save(&puffer, "PNG") ? daten : QByteArray();
}

// Qt's SVG writer knows no blend modes: the fills marked for a multiply get
// it here, as the CSS property every SVG renderer of today understands.
QByteArray MultiplizierenEinsetzen(QByteArray svg)
{
    // The marker is the fill-opacity text the writer prints for the marked alpha, so that alpha
    // value must not be used by any other fill.
    const QByteArray marke =
        "fill-opacity=\"" + QByteArray::number(QColor(0, 0, 0, SvgMultiplizierAlpha).alphaF()) + "\"";
    svg.replace(marke, "fill-opacity=\"1\" style=\"mix-blend-mode:multiply\"");
    return svg;
}

QByteArray Svg(const TDokumentansicht& ansicht, const TGrafikauftrag& a)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(a.pixel);
    // The view box equals the pixel size, so the drawing's units are the job's pixels.
    svg.setViewBox(QRect(QPoint(0, 0), a.pixel));
    // Pixels per inch of the page width; e.g. 1181 pixels over 100 mm give 1181 × 25.4 / 100 ≈
    // 300.
    if (a.seiteMm.width() > 0) svg.setResolution(int(std::lround(a.pixel.width() * 25.4 / a.seiteMm.width())));
    svg.setTitle(a.titel);
    QPainter p;
    if (!p.begin(&svg)) return {};
    Malen(p, ansicht, a.pixel, a);
    if (!p.end()) return {};
    // The writer's size in millimetres comes from a whole-number resolution;
    // the page size is exact.
    const QString kopf = QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                             .arg(a.seiteMm.width(), 0, 'f', 2)
                             .arg(a.seiteMm.height(), 0, 'f', 2);
    static const QRegularExpression groesse(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    QString text = QString::fromUtf8(daten);
    text.replace(groesse, kopf);
    return MultiplizierenEinsetzen(text.toUtf8());
}

// The PDF writer puts a fill's alpha into a graphics state of its own
// ("/ca 0.996078431"); the marked ones become an opaque multiply in the same
// number of bytes, so the cross-reference table stays right.
QByteArray PdfMultiplizieren(QByteArray pdf)
{
    static const QRegularExpression marke(QStringLiteral("/ca 0\\.99607[0-9]*"));
    QString text = QString::fromLatin1(pdf);
    qsizetype ab = 0;
    QRegularExpressionMatch m;
    while ((ab = text.indexOf(marke, ab, &m)) >= 0) {
        const qsizetype laenge = m.capturedLength();
        QString ersatz = QStringLiteral("/BM /Multiply");
        // The replacement is padded with spaces to the match's length; a match shorter than the
        // replacement is left as it is.
        if (laenge >= ersatz.size()) text.replace(ab, laenge, ersatz.leftJustified(laenge, QLatin1Char(' ')));
        ab += laenge;
    }
    return text.toLatin1();
}

QByteArray Pdf(const TDokumentansicht& ansicht, const TGrafikauftrag& a)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setTitle(a.titel);
        pdf.setCreator(QStringLiteral("stereon"));
        pdf.setPageSize(QPageSize(a.seiteMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // With no margins and this resolution, the page is about a.pixel.width() device units
        // wide, and Malen gets the writer's own device size.
        pdf.setResolution(int(std::lround(a.pixel.width() * 25.4 / a.seiteMm.width())));
        QPainter p;
        if (!p.begin(&pdf)) return {};
        Malen(p, ansicht, QSize(pdf.width(), pdf.height()), a);
        if (!p.end()) return {};
    }
    return PdfMultiplizieren(daten);
}

QByteArray Wmf(const TDokumentansicht& ansicht, const TGrafikauftrag& a)
{
    // Hundredths of a millimetre, e.g. a 100 mm page gives 10000 units; 2540 is the number of such
    // units per inch.
    const QSize einheiten(int(std::lround(a.seiteMm.width() * 100)), int(std::lround(a.seiteMm.height() * 100)));
    TWmfGeraet wmf(einheiten.width(), einheiten.height(), 2540);
    QPainter p;
    if (!p.begin(&wmf)) return {};
    Malen(p, ansicht, einheiten, a);
    p.end();
    return wmf.Daten();
}

}  // namespace

QImage GrafikBild(const TDokumentansicht& ansicht, const TGrafikauftrag& a)
{
    QImage bild(a.pixel, QImage::Format_RGB32);
    if (bild.isNull()) return {};
    // Dots per metre from pixels over millimetres, e.g. 1181 × 1000 / 100 = 11810 for 1181 pixels
    // on 100 mm.
    if (a.seiteMm.width() > 0) bild.setDotsPerMeterX(int(std::lround(a.pixel.width() * 1000 / a.seiteMm.width())));
    if (a.seiteMm.height() > 0)
        bild.setDotsPerMeterY(int(std::lround(a.pixel.height() * 1000 / a.seiteMm.height())));
    QPainter p(&bild);
    Malen(p, ansicht, a.pixel, a);
    return bild;
}

std::optional<TGrafikformat> GrafikformatAusEndung(const QString& dateiname)
{
    // The suffix after the last dot, lowercased: "bild.PNG" gives Png, and "bild" gives nothing.
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == QLatin1String("wmf")) return TGrafikformat::Wmf;
    if (endung == QLatin1String("svg")) return TGrafikformat::Svg;
    if (endung == QLatin1String("pdf")) return TGrafikformat::Pdf;
    if (endung == QLatin1String("png")) return TGrafikformat::Png;
    return std::nullopt;
}

TGrafikauftrag GrafikauftragFuerAusgabe(int breite, int hoehe, bool rahmen, bool mitSphaere)
{
    TGrafikauftrag a;
    a.seiteMm = QSizeF(breite / 100.0, hoehe / 100.0);
    // E.g. 10000 hundredths (100 mm) give 10000 / 2540 × 300 ≈ 1181 pixels; at least one pixel per
    // side.
    a.pixel = QSize(std::max(1, int(std::lround(breite / 2540.0 * GrafikDpi))),
                    std::max(1, int(std::lround(hoehe / 2540.0 * GrafikDpi))));
    a.rahmen = rahmen;
    a.mitSphaere = mitSphaere;
    return a;
}

QByteArray GrafikErzeugen(const TDokumentansicht& ansicht, TGrafikformat format, const TGrafikauftrag& auftrag)
{
    // The negated comparisons also turn away NaN page sizes.
    if (auftrag.pixel.isEmpty() || !(auftrag.seiteMm.width() > 0) || !(auftrag.seiteMm.height() > 0)) return {};
    switch (format) {
    case TGrafikformat::Wmf: return Wmf(ansicht, auftrag);
    case TGrafikformat::Svg: return Svg(ansicht, auftrag);
    case TGrafikformat::Pdf: return Pdf(ansicht, auftrag);
    case TGrafikformat::Png: return Png(ansicht, auftrag);
    }
    return {};
}

QString GrafikSchreiben(const TDokumentansicht& ansicht, const QString& dateiname, const TGrafikauftrag& auftrag)
{
    const auto format = GrafikformatAusEndung(dateiname);
    if (!format)
        return QStringLiteral("Unbekanntes Bildformat: %1 (erlaubt sind .wmf, .svg, .pdf und .png).").arg(dateiname);
    const QByteArray daten = GrafikErzeugen(ansicht, *format, auftrag);
    // As documents are saved: a complete new picture or the old one
    // untouched. Written in place, a full disk left a truncated picture, and
    // the buffered bytes of a PDF failed only at closing, unnoticed.
    if (daten.isEmpty() || !DateiErsetzen(dateiname, daten))
        return QStringLiteral("Das Bild kann nicht nach %1 geschrieben werden.").arg(dateiname);
    return {};
}
