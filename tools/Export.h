#pragma once

#include <QString>

class TDokument;
class TDokumentansicht;

// Writes the drawing of the view as PNG, SVG, PDF or WMF, chosen by the file's
// extension, at the given size in pixels (points for PDF). Gives an error
// text, empty on success.
QString BildExportieren(const TDokumentansicht& ansicht, const QString& dateiname, int breite, int hoehe);
