// Any bytes as a document: opened, then inserted into the opened document
// (so every name clashes), then rebuilt, ordered and drawn into a small image.
#include "Fuzzdatei.h"

#include "persistence/Dokumentdatei.h"
#include "scene/Dokumentansicht.h"

#include <QImage>
#include <QPainter>

namespace {

void Zeichnen(TDokument& dokument)
{
    TDokumentansicht ansicht;
    ansicht.Einrichten(dokument.Koordinatensystem());
    ansicht.Neuaufbau(dokument, Startdrehung());
    QImage bild(64, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter maler(&bild);
    ansicht.Zeichnen(maler, bild.rect(), TAusgabemedium::Datei, true, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ProgrammEinrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString pfad = fuzz::AlsDatei(daten, groesse, "orx");
    TOeffnenErgebnis geoeffnet = DokumentOeffnen(pfad, 1, TEinstellungen{});
    if (!geoeffnet.Dokument)
        geoeffnet.Dokument = std::make_unique<TDokument>(TEinstellungen{}, 1);
    DokumentEinfuegen(*geoeffnet.Dokument, pfad);
    Zeichnen(*geoeffnet.Dokument);
    return 0;
}
