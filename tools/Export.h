#pragma once

#include <QString>

class TDokument;
class TAnsicht;

// Draws the document's view into a PNG, SVG or PDF file of the given size in
// pixels, chosen by the file's extension. Empty on success, else the German
// message for the user.
QString BildExportieren(const TDokument& dokument, TAnsicht& ansicht, const QString& dateiname, int breite,
                        int hoehe);
