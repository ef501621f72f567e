#pragma once

#include "testbau/Aufbau.h"

#include "document/Dokument.h"
#include "kernel/Farben.h"

#include <QStringList>

#include <array>
#include <vector>

// The coordinate system of a display cube of half width R about the origin:
// every axis from -R to R, drawn or not, and the coordinate planes drawn as
// ebenen says (indexed by EbeneXY, EbeneYZ, EbeneZX).
inline void Darstellungswuerfel(TDokument& dok, Real R, bool achsen, std::array<bool, 3> ebenen)
{
    CoordinateSystemSettings ks = dok.Koordinatensystem();
    for (auto& a : ks.Achse) a = TAchse{-R, R, achsen};
    Darstellungsbereichanpassen(ks);
    for (int i = 0; i < 3; ++i) ks.Ebene[i].Zeichnen = ebenen[static_cast<std::size_t>(i)];
    dok.KoordinatensystemSetzen(ks);
}

inline const TDreiDBasisElement* Element(const TDokument& d, const QString& name)
{
    for (int i = 1; i <= d.Liste().Anzahl; ++i)
        if (d.Liste().Element(i)->Name == name)
            return d.Liste().Element(i);
    return nullptr;
}

inline QStringList Namen(const TDokument& d)
{
    QStringList namen;
    for (int i = 1; i <= d.Liste().Anzahl; ++i)
        namen.append(d.Liste().Element(i)->Name);
    return namen;
}

// One element of every kind and definition form, every stored flag set away
// from its default somewhere, every mapping role and every origin kind that
// survives a file (6, 7 and 23 do not: they keep no operands).
inline void VollesDokument(TDokument& d)
{
    TAufbau a{d};
    auto* p1 = a.Neu<TfrPunkt>("P1");
    p1->Koord = {1.5L, -2, 0.25L};
    p1->Punktform = 3;
    p1->Farbe = 0x00123456;
    p1->NameSichtbar = false;
    p1->Abbildungsrollen.IstSpiegelzentrum = true;
    auto* p2 = a.Neu<TfrPunkt>("P2");
    p2->Koord = {-7.125L, 1e-7L, 123456.789L};
    p2->Abbildungsrollen.IstStreckungszentrum = true;
    p2->Abbildungsrollen.Streckungsfaktor = -2.5L;
    auto* p3 = a.Neu<TfrPunkt>("p3");
    p3->Koord = {0, 0, 1};
    p3->Dicke = 3;
    p3->fest = true;
    auto* v1 = a.Vektor(1, 2, 3, "v1");
    v1->Abbildungsrollen.IstP_ProjektionsVektor = true;
    auto* p4 = a.PunktPV(p1, v1, "Größe");
    p4->sichtbar = false;
    p4->markiert = true;
    p4->Hilfslinien = false;
    auto* v2 = a.Vektor2P(p1, p2, "V2");
    auto* g1 = a.Gerade({1, 1, 1}, {0.5L, 0, -1}, "g1");
    g1->mitRand = false;
    g1->Abbildungsrollen.IstSpiegelAchse = true;
    auto* g2 = a.GeradePP(p1, p3, "g2");
    g2->mitRand = true;
    a.GeradePV(p2, v1, "G3");
    auto* e1 = a.Ebene({1, 2, 3}, {1, 0, 0}, {0, 1, 0.5L}, "E1");
    e1->Transparenz = 3;
    e1->Abbildungsrollen.IstSpiegelEbene = true;
    e1->Abbildungsrollen.IstO_Projektionsebene = true;
    auto* e2 = a.EbeneNOR({0, 0, 2}, -4.75L, "E2");
    e2->Abbildungsrollen.IstP_Projektionsebene = true;
    e2->Abbildungsrollen.Projektionsvektor = v1;
    a.VektorAus(g1, "V3");
    a.VektorAus(e2, "V4");
    auto* pf1 = a.Neu<TPfeil>("Pf1");
    auto* v5 = a.VektorAus(pf1, "V5");
    pf1->Anfangspunkt = p1;
    pf1->Endpunkt = p2;
    pf1->Pfeilvektor = v5;
    a.PfeilPV(p3, v2, "Pf2");
    a.Strecke(p1, p4, "s1");
    a.Pyramide(a.Dreieck(p1, p2, p3, "D1"), p4, "DP1");
    const struct {
        const char* name;
        std::uint8_t form;
        std::vector<TDreiDBasisElement*> bezuege;
    } ebenen[] = {
        {"E3", TEbene::fEPPP, {p1, p2, p3}}, {"E4", TEbene::fEPVV, {p1, v1, v2}}, {"E5", TEbene::fEPG, {p2, g1}},
        {"E6", TEbene::fEGG, {g1, g2}},      {"E7", TEbene::fEPV, {p3, v1}},      {"e8", TEbene::fEGV, {g1, v1}},
    };
    for (const auto& fall : ebenen) {
        auto* eb = a.Neu<TEbene>(fall.name);
        eb->Festlegung = fall.form;
        const auto felder = Festlegungsfelder(*eb);
        for (std::size_t i = 0; i < felder.size(); ++i)
            *felder[i] = fall.bezuege[i];
    }
    // Origins: points for the kinds that make points, the rest on vectors;
    // the file does not check that an origin suits its element.
    for (int art = 1; art < AnzahlEntstehungsarten; ++art) {
        if (art == eaDrehung || art == eaTranslation || art == eaAntragen)
            continue;
        auto* o = a.Punkt(Real(art), 0.5L, -1, QStringLiteral("O%1").arg(art));
        o->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        TDreiDBasisElement* operanden[3] = {p2, g1, e1};
        for (int i = 0; i < AnzahlEntstehungselemente(art); ++i)
            o->Entstehung.Entstehungselemente[static_cast<std::size_t>(i)] = operanden[i];
        if (HatOriginalelement(art))
            o->Entstehung.Originalelement = p3;
        if (HatEntstehungswert(art))
            o->Entstehung.Entstehungswert = 0.375L * art;
    }

    CoordinateSystemSettings ks = d.Koordinatensystem();
    ks.AchsenFarbe = FarbeAusRGB(1, 2, 3);
    ks.Skalierung = 2;
    ks.Achsenbeschriftung = false;
    ks.Achse[AchseX] = {-3.5L, 9.25L, false};
    ks.Achse[AchseY] = {-1, 4, true};
    ks.Achse[AchseZ] = {-12.75L, 2, false};
    Darstellungsbereichanpassen(ks);
    ks.GleicheGrenzen = false;
    for (int i = 0; i < 3; ++i) {
        ks.Ebene[i].Transparenz = i + 2;
        ks.Ebene[i].Farbe = FarbeAusRGB(10 * i, 20 * i, 255 - i);
        ks.Ebene[i].Zeichnen = i != 1;
    }
    d.KoordinatensystemSetzen(ks);
}
