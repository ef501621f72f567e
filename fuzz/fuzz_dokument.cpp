// Any bytes as a document: opened, checked, saved and read back, then
// inserted into the opened document (so every name clashes), then rebuilt,
// ordered and drawn into a small image. What a reading keeps must stand:
// every element resolvable (no reference missing, none on a cycle), every
// name one the file can keep, and saving and reading again gives the same
// elements.
#include "Fuzzdatei.h"

#include "document/Elementeingabe.h"
#include "persistence/Dokumentdatei.h"
#include "persistence/Dokumentverweise.h"
#include "scene/Dokumentansicht.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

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

QStringList Namen(const TDokument& dokument)
{
    QStringList namen;
    for (int i = 1; i <= dokument.Liste().Anzahl; ++i)
        namen.append(dokument.Liste().Element(i)->Name);
    return namen;
}

void Pruefen(const TDokument& dokument)
{
    const TListe& liste = dokument.Liste();
    if (liste.Anzahl > TListe::MaxElemente)
        __builtin_trap();
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const QString& name = liste.Element(i)->Name;
        if (Unaufloesbar(liste, i) || name.isEmpty() || !NameSpeicherbar(name))
            __builtin_trap();
    }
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
    if (geoeffnet.Dokument && geoeffnet.Laden.Erfolg) {
        Pruefen(*geoeffnet.Dokument);
        const QString wieder = pfad + QStringLiteral(".wieder.orx");
        if (SaveDocument(*geoeffnet.Dokument, wieder).Erfolg) {
            TOeffnenErgebnis zurueck = DokumentOeffnen(wieder, 1, TEinstellungen{});
            if (!zurueck.Dokument || !zurueck.Laden.Erfolg || Namen(*zurueck.Dokument) != Namen(*geoeffnet.Dokument))
                __builtin_trap();
        }
    }
    if (!geoeffnet.Dokument)
        geoeffnet.Dokument = std::make_unique<TDokument>(TEinstellungen{}, 1);
    DokumentEinfuegen(*geoeffnet.Dokument, pfad);
    Pruefen(*geoeffnet.Dokument);
    Zeichnen(*geoeffnet.Dokument);
    return 0;
}
