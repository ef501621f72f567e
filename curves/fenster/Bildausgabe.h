#pragma once

#include "curves/Abbildung.h"
#include "curves/Kurve.h"
#include "curves/Kurvenbild.h"

#include <QFont>
#include <QSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace bogenzeit {

// Everything the picture of the window shows, for painting it elsewhere.
struct Bildinhalt {
    Kurve kurve;
    bool kurveZeigen = false;  // a complete curve (else the background only)
    Abbildung abbildung;       // scale and the user's move; centred anew on the target
    Schaubilder schaubilder;
    bool besonderePunkte = false;
    Darstellung darstellung;
    QFont schrift;             // the picture's font, with a pixel size
    QChar dezimal = QLatin1Char(',');
};

// Pixels of the screen picture per centimetre of output: an exported
// picture shows as much of the plane as a window of that size would.
constexpr double PixelProZentimeter = 96.0 / 2.54;

// The one paint routine of printing and export: background, graphs (the
// derivatives in the colours of their sign) and characteristic points on a
// picture of `groesse` logical pixels, whatever the painter's device.
void MaleBild(QPainter& maler, QSize groesse, const Bildinhalt& inhalt);

enum class Bildformat { Png, Svg, Pdf };

// The format a file name asks for by its extension; false for any other.
bool FormatAusName(const QString& datei, Bildformat& format);

// Writes the picture `breiteCm` × `hoeheCm` large: PNG at 300 dots per inch,
// SVG and PDF with that physical size. The message tells what went wrong.
struct Ausgabeergebnis {
    bool Ok = true;
    QString Meldung;
};
Ausgabeergebnis BildSpeichern(const QString& datei, Bildformat format, double breiteCm, double hoeheCm,
                              const Bildinhalt& inhalt);

// Paints the picture at the top left of the device's page, `breiteCm` ×
// `hoeheCm` large (a printer, or a PDF writer).
void MaleAufSeite(QPagedPaintDevice& geraet, QPainter& maler, double breiteCm, double hoeheCm,
                  const Bildinhalt& inhalt);

}  // namespace bogenzeit
