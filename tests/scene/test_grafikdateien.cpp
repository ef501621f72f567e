// Graphic files read back by programs of others: SVG rendered by librsvg,
// PDF by poppler, WMF converted by libwmf. Each must show what the PNG (the
// screen's raster drawing) shows.

#include "SzenenHilfe.h"
#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"
#include "scene/Grafikdatei.h"
#include "testbau/Bildvergleich.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const TFarbe Schwarz = 0;
const TFarbe Rot = FarbeAusRGB(220, 0, 0);
const TFarbe Blau = FarbeAusRGB(0, 0, 200);

// One plane's fill colour, transparency grade and hatch, handed unchanged to SetFill and
// SetTransparency.
struct TEbenenfall {
    TFarbe farbe;
    int grad;
    int schraffur;
};

// Three crossing planes (z = 0, x = 0, z = 2) of the given kinds, with the
// axes, a line through all of them with a white border and its label, a
// dotted line, an arrow and a labelled point behind the planes.
void FixturAufbauen(TDokumentansicht& ansicht, const TEbenenfall (&ebenen)[3])
{
    // The document only supplies the coordinate system; every object is added to the scene
    // directly.
    TDokument dok;
    ansicht.Einrichten(dok.Koordinatensystem());
    TGSzene& s = ansicht.Szene();
    for (char achse : {'X', 'Y', 'Z'}) {
        const int a = s.AddAxis(achse, 4, -4);
        s.SetPen(a, Rot, 1, Stiftstil::Voll);
    }
    // Each row is a point and two directions: z = 0 spanned by x and y, x = 0 by y and z, z = 2 by
    // x and y again.
    const TKoord3D lagen[3][3] = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                                  {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                  {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}};
    for (int i = 0; i < 3; ++i) {
        const int e = s.AddPlane(lagen[i][0], lagen[i][1], lagen[i][2]);
        s.SetFill(e, ebenen[i].farbe, ebenen[i].schraffur);
        s.SetTransparency(e, ebenen[i].grad);
        s.SetPen(e, Schwarz, 1, Stiftstil::Voll);
        // Labels run E1 to E3 from i + 1; the WMF test looks for E1 and E3.
        s.SetLabel(e, QStringLiteral("E%1").arg(i + 1), 2, Schwarz);
        s.ShowLabel(e, true);
    }
    // Line g carries the white border and the label g that the SVG and WMF tests look for as text.
    const int g = s.AddLine({-1, -1, -3}, {0.3, 0.5, 1});
    s.SetPen(g, Blau, 40, Stiftstil::Voll);
    s.SetWhiteBorder(g, true);
    s.SetLabel(g, QStringLiteral("g"), 3, Blau);
    s.ShowLabel(g, true);
    const int h = s.AddLine({2, -3, -1}, {0, 1, 0.3});
    // The dotted pen of h is what the WMF test later finds as a stroke-dasharray.
    s.SetPen(h, Schwarz, 30, Stiftstil::Gepunktet);
    const int pfeil = s.AddSegment({1, 1, 1}, {1.5, -1, 1}, 1, 0);
    s.SetPen(pfeil, Rot, 40, Stiftstil::Voll);
    s.ShowArrowhead(pfeil, true);
    const int p = s.AddPoint({-2, 2, -1});
    s.SetPointForm(p, 0, 2);
    s.SetPen(p, Blau, 1, Stiftstil::Voll);
    s.SetLabel(p, QStringLiteral("P"), 3, Blau);
    s.ShowLabel(p, true);
    // Every object exists before these calls, so all are turned to the start view, projected with
    // the view's mapping and then ordered.
    s.Rotate(Startdrehung());
    s.Project(ansicht.Abbildung());
    s.Order();
}

// Looks the program up on the search path; a missing one records a non-fatal failure and returns
// an empty path, which callers turn into a fatal ASSERT.
QString Werkzeug(const char* name)
{
    const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(pfad.isEmpty()) << name << " fehlt (scripts/setup.sh installiert es)";
    return pfad;
}

// Waits up to 60 seconds; a timeout returns false with no failure of its own, leaving it to the
// caller's ASSERT. A nonzero exit code records the program's error output, and only a normal exit
// with code 0 gives true.
bool Ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(60000)) return false;
    EXPECT_EQ(prozess.exitCode(), 0) << programm.toStdString() << ": " << prozess.readAllStandardError().toStdString();
    return prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0;
}

// A short write counts as failure as well as a failed open.
bool Schreiben(const QString& datei, const QByteArray& daten)
{
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// One pixel per point, as for a screen drawing: 1200 px become 1200 * 25.4 / 72 ≈ 423.3 mm.
TGrafikauftrag Auftrag(int breite, int hoehe)
{
    TGrafikauftrag a;
    a.pixel = QSize(breite, hoehe);
    a.seiteMm = QSizeF(breite * 25.4 / 72, hoehe * 25.4 / 72);
    a.titel = QStringLiteral("Fixtur");
    return a;
}

const TFarbe Gelb = FarbeAusRGB(250, 230, 120);
const TFarbe Tuerkis = FarbeAusRGB(140, 230, 240);
const TFarbe Rosa = FarbeAusRGB(250, 180, 200);

// Every transparency grade, opaque and hatched planes.
const TEbenenfall Faelle[][3] = {
    {{Gelb, 1, KeineSchraffur}, {Tuerkis, 2, KeineSchraffur}, {Rosa, 0, KeineSchraffur}},
    {{Gelb, 3, KeineSchraffur}, {Tuerkis, 4, KeineSchraffur}, {Rosa, 5, KeineSchraffur}},
    {{Gelb, 0, 2}, {Tuerkis, 1, KeineSchraffur}, {Rosa, 0, 4}},
};

// For each case the PNG is the reference: the SVG is rendered by rsvg-convert at the same size on
// white, the PDF rasterised by pdftoppm scaled to the same size, and each may differ from the PNG
// by at most 0.05 as Abweichung measures it; the printed share 0.012 reads as 1.2 %.
TEST(Grafikdateien, SvgUndPdfZeigenWasDasRasterbildZeigt)
{
    AnwendungSicherstellen();
    const QString rsvg = Werkzeug("rsvg-convert"), pdftoppm = Werkzeug("pdftoppm");
    ASSERT_FALSE(rsvg.isEmpty() || pdftoppm.isEmpty());
    QTemporaryDir ordner;
    const int B = 1200, H = 960;
    for (int fall = 0; fall < int(std::size(Faelle)); ++fall) {
        SCOPED_TRACE(fall);
        TDokumentansicht ansicht;
        FixturAufbauen(ansicht, Faelle[fall]);
        const TGrafikauftrag auftrag = Auftrag(B, H);
        QImage png;
        // The reference must load and have exactly B x H pixels, the size both converters are
        // asked for below.
        ASSERT_TRUE(png.loadFromData(GrafikErzeugen(ansicht, TGrafikformat::Png, auftrag), "PNG"));
        ASSERT_EQ(png.size(), QSize(B, H));

        const QString svg = ordner.filePath(QStringLiteral("f%1.svg").arg(fall));
        ASSERT_TRUE(Schreiben(svg, GrafikErzeugen(ansicht, TGrafikformat::Svg, auftrag)));
        const QString svgPng = ordner.filePath(QStringLiteral("svg%1.png").arg(fall));
        ASSERT_TRUE(Ausfuehren(rsvg, {"-w", QString::number(B), "-h", QString::number(H), "-b", "white", "-o", svgPng, svg}));

        const QString pdf = ordner.filePath(QStringLiteral("f%1.pdf").arg(fall));
        ASSERT_TRUE(Schreiben(pdf, GrafikErzeugen(ansicht, TGrafikformat::Pdf, auftrag)));
        const QString pdfBasis = ordner.filePath(QStringLiteral("pdf%1").arg(fall));
        // With -singlefile pdftoppm appends only ".png" to the base name, which is why the result
        // is read as pdfBasis + ".png".
        ASSERT_TRUE(Ausfuehren(pdftoppm, {"-png", "-singlefile", "-scale-to-x", QString::number(B), "-scale-to-y",
                                          QString::number(H), pdf, pdfBasis}));

        const double svgAnders = Abweichung(png, QImage(svgPng));
        const double pdfAnders = Abweichung(png, QImage(pdfBasis + ".png"));
        EXPECT_LE(svgAnders, 0.05) << "SVG";
        EXPECT_LE(pdfAnders, 0.05) << "PDF";
        std::printf("Fall %d: SVG %.1f %%, PDF %.1f %% abweichend\n", fall, 100 * svgAnders, 100 * pdfAnders);
    }
}

TEST(Grafikdateien, SvgUndPdfBehaltenDieVektoren)
{
    AnwendungSicherstellen();
    TDokumentansicht ansicht;
    FixturAufbauen(ansicht, Faelle[0]);
    // 12000 x 9000 come out as 120 mm x 90 mm in the checks below, so these are hundredths of a
    // millimetre.
    const TGrafikauftrag auftrag = GrafikauftragFuerAusgabe(12000, 9000, true, true);
    const QString svg = QString::fromUtf8(GrafikErzeugen(ansicht, TGrafikformat::Svg, auftrag));
    // The size in millimetres, the shapes as paths and polygons, the labels as text.
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral("width=\"120(\\.0+)?mm\""))));
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral("height=\"90(\\.0+)?mm\""))));
    // No embedded raster image: the drawing must stay vector shapes.
    EXPECT_FALSE(svg.contains(QStringLiteral("<image")));
    // Without non-scaling strokes the line widths scale with the drawing, as in the PDF.
    EXPECT_FALSE(svg.contains(QStringLiteral("non-scaling-stroke")));
    EXPECT_GE(svg.count(QStringLiteral("<polyline")) + svg.count(QStringLiteral("<path")), 6);
    for (const char* text : {">g<", ">P<", ">E1<"}) EXPECT_TRUE(svg.contains(QLatin1String(text))) << text;
    // Transparent planes must blend by multiplying in both SVG and PDF.
    EXPECT_TRUE(svg.contains(QStringLiteral("mix-blend-mode:multiply")));

    const QByteArray pdf = GrafikErzeugen(ansicht, TGrafikformat::Pdf, auftrag);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/BM /Multiply"));
    // No image object in the PDF either.
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("f.pdf"));
    ASSERT_TRUE(Schreiben(datei, pdf));
    const QString pdfinfo = Werkzeug("pdfinfo");
    ASSERT_FALSE(pdfinfo.isEmpty());
    QProcess p;
    p.start(pdfinfo, {datei});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // 120 mm x 90 mm are 340.16 x 255.12 points.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    // Tolerance 1.5 points around 120 / 25.4 * 72 = 340.16 and 90 / 25.4 * 72 = 255.12.
    EXPECT_NEAR(m.captured(1).toDouble(), 120 / 25.4 * 72, 1.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 90 / 25.4 * 72, 1.5);
}

TEST(Grafikdateien, WmfWirdVonLibwmfGelesen)
{
    AnwendungSicherstellen();
    const QString wmf2svg = Werkzeug("wmf2svg");
    ASSERT_FALSE(wmf2svg.isEmpty());
    TDokumentansicht ansicht;
    // Case 2 has hatched planes, so the hatch must survive the WMF path too.
    FixturAufbauen(ansicht, Faelle[2]);
    // 16000 x 10000 hundredths are 160 mm x 100 mm, a 1.6 ratio.
    const TGrafikauftrag auftrag = GrafikauftragFuerAusgabe(16000, 10000, true, true);
    const QByteArray wmf = GrafikErzeugen(ansicht, TGrafikformat::Wmf, auftrag);
    // Placeable header: key, bounding box of the size in hundredths of a millimetre, 2540 per inch.
    ASSERT_GE(wmf.size(), 40);
    // The i-th 16-bit word, little-endian, read from bytes 2i and 2i + 1.
    auto wort = [&](int i) { return int(quint8(wmf[2 * i])) | int(quint8(wmf[2 * i + 1])) << 8; };
    // Words 0 and 1 form the 32-bit key, low word first; the constant goes through int to match
    // the int-typed expression.
    EXPECT_EQ(wort(0) | wort(1) << 16, int(0x9AC6CDD7));
    // In the placeable header word 2 is a handle and words 3 to 6 the box as left, top, right,
    // bottom, so words 5 and 6 are right and bottom.
    EXPECT_EQ(wort(5), 16000);
    EXPECT_EQ(wort(6), 10000);
    EXPECT_EQ(wort(7), 2540);

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("f.wmf")), svg = ordner.filePath(QStringLiteral("f.svg"));
    ASSERT_TRUE(Schreiben(datei, wmf));
    ASSERT_TRUE(Ausfuehren(wmf2svg, {"-o", svg, datei}));
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)\" height=\"([0-9.]+)\"")).match(text);
    ASSERT_TRUE(m.hasMatch());
    // The SVG's width over height must be 16000 / 10000 = 1.6 within 0.01, whatever unit wmf2svg
    // picks.
    EXPECT_NEAR(m.captured(1).toDouble() / m.captured(2).toDouble(), 1.6, 0.01);
    // Planes (with the frame), lines, the sphere and the point, the labels.
    EXPECT_GE(text.count(QStringLiteral("<polygon")), 4);
    EXPECT_GE(text.count(QStringLiteral("<polyline")), 6);
    EXPECT_GE(text.count(QStringLiteral("<ellipse")), 2);
    for (const char* t : {">g<", ">P<", ">E1<", ">E3<"}) EXPECT_TRUE(text.contains(QLatin1String(t))) << t;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("stroke-dasharray:[0-9]")))) << "dotted lines";
}

}  // namespace
