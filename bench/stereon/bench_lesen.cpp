// Reading document files: the sample of 100 elements, and files of 64 MiB
// made only of sections, which a hostile sender could mail. Each case
// reports the peak memory of the process (run one case per process, e.g.
// --benchmark_filter=BM_Abschnittsdatei/1, for a figure of that case alone).

#include <benchmark/benchmark.h>

#include "Beispieldokument.h"
#include "persistence/Dokumentdatei.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

double SpitzenspeicherMiB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

// Writes a file of about `groesse` bytes of numbered sections, in pieces, so
// that making it costs no memory of its size.
bool AbschnittsdateiSchreiben(const QString& pfad, qint64 groesse, int art)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    QByteArray stueck;
    qint64 geschrieben = 0;
    for (qint64 n = 1; geschrieben + stueck.size() < groesse; ++n) {
        const QByteArray name = QByteArray::number(n);
        switch (art) {
        case 0: stueck += "[S" + name + "]\r\n"; break;                                   // bare sections
        case 1: stueck += "[S" + name + "]\r\nA=1\r\n"; break;                            // sections with a key
        default: stueck += "[P" + name + "]\r\nElementart=0|DfrPunkt\r\nKoord=1|2|3\r\n"; // points
        }
        if (stueck.size() >= 1 << 20) {
            if (datei.write(stueck) != stueck.size())
                return false;
            geschrieben += stueck.size();
            stueck.clear();
        }
    }
    return datei.write(stueck) == stueck.size();
}

}  // namespace

static void BM_DokumentLesen100(benchmark::State& state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.orx"));
    {
        TDokument dok;
        BeispielAufbauen(dok, 4);
        if (dok.Liste().Anzahl != 100 || !SaveDocument(dok, pfad).Erfolg) {
            state.SkipWithError("the sample document could not be written");
            return;
        }
    }
    for (auto _ : state) {
        TOeffnenErgebnis geoeffnet = DokumentOeffnen(pfad, 1, TEinstellungen{});
        if (!geoeffnet.Dokument || geoeffnet.Dokument->Liste().Anzahl != 100) {
            state.SkipWithError("the sample document was not read whole");
            return;
        }
        benchmark::DoNotOptimize(geoeffnet);
    }
    state.counters["SpitzeMiB"] = SpitzenspeicherMiB();
}
BENCHMARK(BM_DokumentLesen100)->Unit(benchmark::kMillisecond);

// 0: bare sections (no document: "kann nicht gelesen werden"), 1: sections
// with a key each (the same), 2: points (the first 100 and the warning that
// a document holds no more).
static void BM_Abschnittsdatei(benchmark::State& state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("abschnitte.orx"));
    const int art = static_cast<int>(state.range(0));
    if (!AbschnittsdateiSchreiben(pfad, 64LL * 1024 * 1024 - 1024, art)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        TOeffnenErgebnis geoeffnet = DokumentOeffnen(pfad, 1, TEinstellungen{});
        const bool erwartet = art == 2 ? geoeffnet.Dokument && geoeffnet.Dokument->Liste().Anzahl == 100 &&
                                             !geoeffnet.Laden.Hinweis.isEmpty()
                                       : !geoeffnet.Dokument && !geoeffnet.Laden.Meldung.isEmpty();
        if (!erwartet) {
            state.SkipWithError("the file did not end with its message");
            return;
        }
        benchmark::DoNotOptimize(geoeffnet);
    }
    state.counters["SpitzeMiB"] = SpitzenspeicherMiB();
    state.counters["DateiMiB"] = static_cast<double>(QFile(pfad).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Abschnittsdatei)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
