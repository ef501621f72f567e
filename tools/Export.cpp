#include "tools/Export.h"

#include "scene/Grafikdatei.h"

#include <QFileInfo>

QString BildExportieren(const TDokumentansicht& ansicht, const QString& dateiname, int breite, int hoehe)
{
    if (!GrafikformatAusEndung(dateiname))
        return QStringLiteral("Unbekanntes Bildformat: %1 (erlaubt sind .png, .svg, .pdf und .wmf).").arg(dateiname);
    // One pixel is one point: the page has the asked proportions, and every
    // format draws the same picture on the same grid of units.
    TGrafikauftrag auftrag;
    auftrag.pixel = QSize(breite, hoehe);
    auftrag.seiteMm = QSizeF(breite * 25.4 / 72, hoehe * 25.4 / 72);
    auftrag.rahmen = false;
    auftrag.mitSphaere = true;
    auftrag.titel = QFileInfo(dateiname).completeBaseName();
    return GrafikSchreiben(ansicht, dateiname, auftrag);
}
