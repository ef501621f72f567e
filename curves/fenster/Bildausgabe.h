#pragma once

#include "curves/Abbildung.h"
#include "curves/Kurve.h"
#include "curves/Kurvenbild.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace bogenzeit {

// What the output dialog chooses for a printout, a file or the clipboard.
struct Ausgabewahl {
    double breiteCm = 0;
    double hoeheCm = 0;
    bool hintergrundWieBildschirm = false;  // else white
    bool allePunkte = false;  // "alle besonderen Punkte" instead of "sichtbarer Ausschnitt"
};

// Pixels of the screen picture per centimetre of output: an exported
// picture shows as much of the plane as a window of that size would.
constexpr double PixelProZentimeter = 96.0 / 2.54;

// The screen's picture set up for paper and files: white background unless
// chosen otherwise, lines at least 2 logical pixels wide, graphs sampled at
// every pixel, no drag or reading figure. With `allePunkte` the view is the
// smallest one, in whole units with one unit to spare, that holds the
// defining and the characteristic points in a picture of `groesse`.
Bildinhalt FuerAusgabe(Bildinhalt inhalt, const Ausgabewahl& wahl, QSize groesse);

// The view of "alle besonderen Punkte" for a picture of `groesse`.
Abbildung AbbildungAllerPunkte(const Kurve& kurve, QSize groesse);

enum class Bildformat { Png, Svg, Pdf };

// The format a file name asks for by its extension; false for any other.
bool FormatAusName(const QString& datei, Bildformat& format);

// The picture as file content: PNG at 300 dots per inch, SVG and PDF with
// the physical size of `breiteCm` × `hoeheCm`. Empty when it cannot be made.
QByteArray Bilddaten(Bildformat format, double breiteCm, double hoeheCm, const Bildinhalt& inhalt);

// Writes the picture like a save: the file is replaced only by the complete
// new one, or stays as it was; the message tells what went wrong.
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

QSize LogischeGroesse(double breiteCm, double hoeheCm);

}  // namespace bogenzeit
