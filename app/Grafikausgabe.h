#pragma once

#include <QSize>
#include <QString>

class QMimeData;
class QPrinter;
class QWidget;
class TDokumentansicht;
struct TAusgabeoptionen;
struct TGrafikauftrag;

// The output of a document's drawing after the output options dialog: the
// size in hundredths of a millimetre comes from the graph box's output
// rectangle, fitted to the proportions of the drawing area as the screen
// shows it (flaeche, in pixels). All of them draw through the one paint
// routine of the view.

// Length of a screen pixel in thousandths of a millimetre, from the screen
// the widget is on.
int Pixellaenge(const QWidget& widget);

// The job for graphic files and the clipboard.
TGrafikauftrag Ausgabeauftrag(const TDokumentansicht& ansicht, const TAusgabeoptionen& optionen, QSize flaeche);

// The printout: the output rectangle at its size on the page, clipped to it,
// with the frame when chosen. False when the printer could not start.
bool GrafikDrucken(const TDokumentansicht& ansicht, const TAusgabeoptionen& optionen, QSize flaeche,
                   QPrinter& drucker);

// The clipboard's content: the same drawing as PNG, SVG and WMF.
QMimeData* GrafikAlsMimeDaten(const TDokumentansicht& ansicht, const TAusgabeoptionen& optionen, QSize flaeche);

// MIME type of the metafile on the clipboard.
inline const char* const WmfMimetyp = "image/x-wmf";
