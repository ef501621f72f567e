// The commands of "Messen": one information box with the measured value;
// nothing is stored.

#include "document/Aufloesung.h"
#include "document/BefehleIntern.h"
#include "kernel/Messung.h"
#include "kernel/Vektor.h"

namespace {

// Resolves the marked elements of each category into the kernel's
// selection; false when one of them has no value.
bool Auswaehlen(const TMarkierte& m, TMessauswahl& auswahl)
{
    TAufloeser a;
    bool alleMitWert = true;
    auto nimm = [&](const TAufgeloest& r) {
        alleMitWert = alleMitWert && r.Code == rcWertVorhanden;
        return r.Wert;
    };
    for (const TDreiDBasisElement* e : m.Punkte) auswahl.Punkte.push_back({e->Name, {nimm(a.Punkt(e)).A}});
    for (const TDreiDBasisElement* e : m.Vektoren) auswahl.Vektoren.push_back({e->Name, {nimm(a.Vektor(e)).A}});
    for (const TDreiDBasisElement* e : m.Geraden) {
        const TGeometrie g = nimm(a.Gerade(e));
        auswahl.Geraden.push_back({e->Name, {g.A, g.u}});
    }
    for (const TDreiDBasisElement* e : m.Ebenen) {
        const TGeometrie g = nimm(a.Ebene(e));
        auswahl.Ebenen.push_back({e->Name, {g.A, g.d1, g.d2}});
    }
    for (const TDreiDBasisElement* e : m.Strecken) {
        const TGeometrie g = nimm(a.Strecke(e));
        auswahl.Strecken.push_back({e->Name, {g.A, g.A + g.u}});
    }
    auto ecken = [&](const TDreiDBasisElement* dreieck, TKoord3D* ziel) {
        const auto* d = Als<TDreieck>(dreieck);
        const TDreiDBasisElement* punkte[] = {d ? d->Punkt1 : nullptr, d ? d->Punkt2 : nullptr,
                                             d ? d->Punkt3 : nullptr};
        for (int i = 0; i < 3; ++i) ziel[i] = nimm(a.Punkt(punkte[i])).A;
    };
    for (const TDreiDBasisElement* e : m.Dreiecke) {
        TMessobjekt o{e->Name, {}};
        ecken(e, o.W);
        auswahl.Dreiecke.push_back(o);
    }
    for (const TDreiDBasisElement* e : m.Pyramiden) {
        const auto* py = Als<TPyramide3>(e);
        TMessobjekt o{e->Name, {nimm(a.Punkt(py->Spitze)).A}};
        ecken(py->Grundflaeche, o.W + 1);
        auswahl.Pyramiden.push_back(o);
    }
    return alleMitWert;
}

}  // namespace

void Messbefehl(TBefehlslauf& lauf, TBefehl befehl, const TMarkierte& m)
{
    const TMessart art = befehl == TBefehl::MessWinkel    ? TMessart::Winkel
                         : befehl == TBefehl::MessLaenge  ? TMessart::Laenge
                         : befehl == TBefehl::MessFlaeche ? TMessart::Flaeche
                                                          : TMessart::Volumen;
    TMessauswahl auswahl;
    const bool alleMitWert = Auswaehlen(m, auswahl);
    // The volume of three vectors takes what their resolution gives; every
    // other measurement ends without a message when an element has no value.
    const bool dreiVektoren = art == TMessart::Volumen &&
                              Signatur7(MarkiertzahlFuerBefehle(lauf.Dokument.Liste())) == QLatin1String("-3-----");
    if (!alleMitWert && !dreiVektoren) return;
    if (const auto ergebnis = Messen(art, auswahl)) lauf.Information(ergebnis->Text);
}
