#pragma once

// The sample document of the stereon benchmarks: a full lesson's list of 100
// elements, a third of them dependent, whose scene nearly fills the 100
// scene objects.

#include <cmath>
#include <type_traits>
#include <vector>

#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"
#include "testbau/Aufbau.h"
#include "testbau/Dokumente.h"

// The two planes of the sample, which intersect in a line.
struct TBeispielebenen {
    TEbene* erste = nullptr;
    TEbene* zweite = nullptr;
};

// Builds the sample into an empty document with the display cube of half
// width R. Without the intersection line of the two planes the list holds
// 99 elements, so that the command "Schneiden" can still append it.
inline TBeispielebenen BeispielAufbauen(TDokument& dok, Real R, bool mitSchnittgerade = true)
{
    Darstellungswuerfel(dok, R, true, {true, false, false});

    TAufbau a{dok};
    auto punkt = [&](TKoord3D k) {
        auto* p = a.Punkt(k.x, k.y, k.z);
        p->Punktform = 0;
        return p;
    };
    auto abgeleitet = [&]<class T>(T* e, int art, std::initializer_list<TDreiDBasisElement*> bezuege,
                                   TDreiDBasisElement* urbild = nullptr) {
        Entstanden(e, art, bezuege, urbild);
        if constexpr (std::is_same_v<T, TfrPunkt>) e->Punktform = 0;
        return e;
    };

    auto* Z = punkt({0.2L, 0.1L, 0.3L});
    Z->Abbildungsrollen.IstStreckungszentrum = true;
    Z->Abbildungsrollen.Streckungsfaktor = 0.5L;
    std::vector<TfrPunkt*> p;
    for (int k = 0; k < 20; ++k)
        p.push_back(punkt({2.5L * std::sin(1.3L * k + 0.4L), 2.5L * std::cos(0.7L * k + 1.1L),
                           0.3L + 2.2L * std::sin(0.9L * k + 2.0L)}));
    for (int k = 0; k < 10; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaMittelpunkt, {p[k], p[k + 10]});
    for (int k = 0; k < 5; ++k) a.Strecke(p[2 * k], p[2 * k + 1]);
    std::vector<TGerade*> g;
    for (int k = 0; k < 4; ++k) g.push_back(a.GeradePP(p[10 + k], p[15 + k]));
    std::vector<TEbene*> e;
    for (int k = 0; k < 2; ++k) e.push_back(a.Ebene(TEbene::fEPPP, {p[3 * k], p[3 * k + 7], p[3 * k + 12]}));
    for (int k = 0; k < 4; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaSchnitt, {g[k], e[k % 2]});
    for (int k = 0; k < 2; ++k) a.Dreieck(p[k], p[k + 5], p[k + 13]);
    for (int k = 0; k < 8; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaPSpiegelung, {Z}, p[k])->Hilfslinien = true;
    std::vector<TVektor*> v;
    for (int k = 0; k < 15; ++k) v.push_back(a.Vektor(1.0L + k % 3, 0.5L * (k % 4) - 0.7L, 0.3L * k - 2));
    for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TVektor>(), eaAdd2, {v[k], v[k + 5]});
    for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TVektor>(), eaGegenvektor, {v[k + 10]});
    for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TVektor>(), eaVProdukt, {v[k], v[k + 1]});
    for (int k = 0; k < 5; ++k) a.PfeilPV(p[k + 5], v[k]);
    for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaStreckung, {Z}, p[k + 10])->Hilfslinien = false;
    if (mitSchnittgerade) abgeleitet(a.Neu<TGerade>(), eaSchnitt, {e[0], e[1]});
    abgeleitet(a.Neu<TGerade>(), eaMittelgerade, {g[0], g[1]});
    abgeleitet(a.Neu<TGerade>(), eaLotPE, {p[19], e[0]});
    abgeleitet(a.Neu<TGerade>(), eaLotPG, {p[18], g[2]});
    return {e[0], e[1]};
}

// The sample with its view, built in the start rotation as a fresh window
// shows it.
struct TBeispielansicht {
    TDokument dok;
    TDokumentansicht ansicht;

    explicit TBeispielansicht(Real R)
    {
        BeispielAufbauen(dok, R);
        ansicht.Einrichten(dok.Koordinatensystem());
        ansicht.Neuaufbau(dok, Startdrehung());
    }
};
