#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

class TDokumentansicht;

// The kinds of graphic file a drawing is written to.
enum class TGrafikformat { Wmf, Svg, Pdf, Png };

// By the file's extension (case ignored); nothing for an unknown one.
std::optional<TGrafikformat> GrafikformatAusEndung(const QString& dateiname);

// What a graphic shows and how large it is: the drawing fills a device of
// pixel units (drawn through the one paint routine) on a page of seiteMm.
// PNG has exactly these pixels, SVG and PDF use them as their units at the
// page size, WMF uses hundredths of a millimetre of the page size.
struct TGrafikauftrag {
    QSize pixel;
    QSizeF seiteMm;
    bool rahmen = false;
    bool mitSphaere = true;
    QString titel;
};

// Resolution of graphic files made from the output size in centimetres.
inline constexpr int GrafikDpi = 300;

// A job for an output size in hundredths of a millimetre at GrafikDpi.
TGrafikauftrag GrafikauftragFuerAusgabe(int breite, int hoehe, bool rahmen, bool mitSphaere);

// The drawing as the PNG holds it: the raster picture of the job's pixels,
// with the real mask pen of partly transparent planes. Null when the
// picture could not be made.
QImage GrafikBild(const TDokumentansicht& ansicht, const TGrafikauftrag& auftrag);

// The file's bytes; empty when the format could not be written.
QByteArray GrafikErzeugen(const TDokumentansicht& ansicht, TGrafikformat format, const TGrafikauftrag& auftrag);

// Writes the drawing to a file of the format its extension names. Gives an
// error text, empty on success.
QString GrafikSchreiben(const TDokumentansicht& ansicht, const QString& dateiname, const TGrafikauftrag& auftrag);
