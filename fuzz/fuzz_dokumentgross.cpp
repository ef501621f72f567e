// Any bytes, repeated to a document file of 16 MiB: a file of many short
// sections, keys or lines. Reading it must cost about the file's bytes, not
// a structure per line (scripts/fuzz.sh runs this harness under a tight
// memory limit), and never keep more elements than a document holds.
#include "Fuzzdatei.h"

#include "persistence/Dokumentdatei.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ProgrammEinrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    constexpr qint64 ziel = 16 * 1024 * 1024;
    const QString pfad = fuzz::AlsDatei(daten, 0, "orx");
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        // Written in pieces of about 1 MiB, so that making the file costs
        // no memory of its size.
        QByteArray stueck;
        const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
        while (stueck.size() < (1 << 20))
            stueck += eingabe;
        for (qint64 geschrieben = 0; geschrieben + stueck.size() <= ziel; geschrieben += stueck.size())
            datei.write(stueck);
    }
    TOeffnenErgebnis geoeffnet = DokumentOeffnen(pfad, 1, TEinstellungen{});
    if (geoeffnet.Dokument && geoeffnet.Dokument->Liste().Anzahl > TListe::MaxElemente)
        __builtin_trap();
    return 0;
}
