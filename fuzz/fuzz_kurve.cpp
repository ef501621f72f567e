// Any bytes as a curve file: read, then drawn as the window draws it, with
// the characteristic points and the reading figures at a few places.
#include "Fuzzdatei.h"

#include "curves/KurvenDatei.h"
#include "curves/Kurvenbild.h"

#include <QImage>
#include <QPainter>

using namespace bogenzeit;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ProgrammEinrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Kurve kurve;
    if (!KurveLaden(kurve, fuzz::AlsDatei(daten, groesse, "kur")).Ok)
        return 0;
    QImage bild(80, 60, QImage::Format_RGB32);
    Abbildung abbildung;
    abbildung.Zentriere(bild.width(), bild.height());
    QPainter maler(&bild);
    Hintergrund(maler, bild.size(), abbildung);
    ZeichneFigur(maler, GraphenFigur(kurve, abbildung, bild.width(), 1, Schaubilder{true, true, true}, 0, true));
    ZeichneFigur(maler, BesonderePunkteFigur(kurve, abbildung, QLatin1Char(',')));
    for (const double x : {-1.0, 0.0, 0.5, kurve.PunktX[0]}) {
        ZeichneFigur(maler, Ablesefigur(kurve, abbildung, x));
        ZeichneFigur(maler, Tangentenfigur(kurve, abbildung, x));
        ZeichneFigur(maler, Kruemmungsfigur(kurve, abbildung, x));
    }
    return 0;
}
