/*
 * Builds one document that touches every element kind, definition form, stored flag, mapping role
 * and origin kind that survives a file, so that a save and load can be compared field by field.
 * Points, vectors, lines, planes, arrows, a segment, a triangle and a pyramid refer to one another
 * through pointers set on the objects Neu returns. Elements are created before those that refer to
 * them, except for the arrow and vector that refer to each other. The coordinate system is changed
 * last, and only through a copy passed to KoordinatensystemSetzen.
 */
#pragma once

#include "test_dokumentdatei_hilfen.h"

// One element of every kind and definition form, every stored flag set away
// from its default somewhere, every mapping role and every origin kind that
// survives a file (6, 7 and 23 do not: they keep no operands).
inline void VollesDokument(TDokument& d)
{
    auto* p1 = Neu<TfrPunkt>(d, "P1");
    p1->Koord = {1.5L, -2, 0.25L};
    p1->Punktform = 3;
    p1->Farbe = 0x00123456;
    p1->NameSichtbar = false;
    p1->Abbildungsrollen.IstSpiegelzentrum = true;
    auto* p2 = Neu<TfrPunkt>(d, "P2");
    // Very small and very large coordinates, alongside the fractions elsewhere, test that values
    // keep their digits in the file.
    p2->Koord = {-7.125L, 1e-7L, 123456.789L};
    p2->Abbildungsrollen.IstStreckungszentrum = true;
    p2->Abbildungsrollen.Streckungsfaktor = -2.5L;
    auto* p3 = Neu<TfrPunkt>(d, "p3");
    p3->Koord = {0, 0, 1};
    p3->Dicke = 3;
    p3->fest = true;
    auto* v1 = Neu<TVektor>(d, "v1");
    v1->Komponenten = {1, 2, 3};
    v1->Abbildungsrollen.IstP_ProjektionsVektor = true;
    // A name with non-ASCII letters, among names of both cases such as p3, G3 and e8.
    auto* p4 = Neu<TfrPunkt>(d, "Größe");
    p4->Festlegung = TfrPunkt::fPV;
    p4->Anfangspunkt = p1;
    p4->Verschiebung = v1;
    p4->sichtbar = false;
    p4->markiert = true;
    p4->Hilfslinien = false;
    auto* v2 = Neu<TVektor>(d, "V2");
    v2->Festlegung = TVektor::fV2P;
    v2->VonPunkt = p1;
    v2->BisPunkt = p2;
    auto* g1 = Neu<TGerade>(d, "g1");
    g1->Aufpunkt = {1, 1, 1};
    g1->Richtung = {0.5L, 0, -1};
    g1->mitRand = false;
    g1->Abbildungsrollen.IstSpiegelAchse = true;
    auto* g2 = Neu<TGerade>(d, "g2");
    g2->Festlegung = TGerade::fGPP;
    g2->Punkt1 = p1;
    g2->Punkt2 = p3;
    g2->mitRand = true;
    auto* g3 = Neu<TGerade>(d, "G3");
    g3->Festlegung = TGerade::fGPV;
    g3->Punkt1 = p2;
    g3->Vektor = v1;
    auto* e1 = Neu<TEbene>(d, "E1");
    e1->Aufpunkt = {1, 2, 3};
    e1->Richtung1 = {1, 0, 0};
    e1->Richtung2 = {0, 1, 0.5L};
    e1->Transparenz = 3;
    e1->Abbildungsrollen.IstSpiegelEbene = true;
    e1->Abbildungsrollen.IstO_Projektionsebene = true;
    auto* e2 = Neu<TEbene>(d, "E2");
    e2->Festlegung = TEbene::fENOR;
    e2->Normale = {0, 0, 2};
    e2->d = -4.75L;
    e2->Abbildungsrollen.IstP_Projektionsebene = true;
    e2->Abbildungsrollen.Projektionsvektor = v1;
    auto* v3 = Neu<TVektor>(d, "V3");
    v3->Festlegung = TVektor::fVG;
    v3->Gerade = g1;
    auto* v4 = Neu<TVektor>(d, "V4");
    v4->Festlegung = TVektor::fVE;
    v4->Ebene = e2;
    auto* pf1 = Neu<TPfeil>(d, "Pf1");
    auto* v5 = Neu<TVektor>(d, "V5");
    v5->Festlegung = TVektor::fVPf;
    // Pf1 is created first so that V5 can be defined by it; the arrow then takes V5 as its vector,
    // so the two refer to each other.
    v5->Pfeil = pf1;
    pf1->Anfangspunkt = p1;
    pf1->Endpunkt = p2;
    pf1->Pfeilvektor = v5;
    auto* pf2 = Neu<TPfeil>(d, "Pf2");
    pf2->Festlegung = TPfeil::fPfPV;
    pf2->Anfangspunkt = p3;
    pf2->Vektor = v2;
    auto* s1 = Neu<TStrecke>(d, "s1");
    s1->Anfang = p1;
    s1->Ende = p4;
    auto* d1 = Neu<TDreieck>(d, "D1");
    d1->Punkt1 = p1;
    d1->Punkt2 = p2;
    d1->Punkt3 = p3;
    auto* dp = Neu<TPyramide3>(d, "DP1");
    dp->Grundflaeche = d1;
    dp->Spitze = p4;
    const struct {
        const char* name;
        std::uint8_t form;
        std::vector<TDreiDBasisElement*> bezuege;
    } ebenen[] = {
        {"E3", TEbene::fEPPP, {p1, p2, p3}}, {"E4", TEbene::fEPVV, {p1, v1, v2}}, {"E5", TEbene::fEPG, {p2, g1}},
        {"E6", TEbene::fEGG, {g1, g2}},      {"E7", TEbene::fEPV, {p3, v1}},      {"e8", TEbene::fEGV, {g1, v1}},
    };
    for (const auto& fall : ebenen) {
        auto* eb = Neu<TEbene>(d, fall.name);
        eb->Festlegung = fall.form;
        // Festlegungsfelder gives the reference slots of the plane's form in order, and they are
        // filled from bezuege in that order, so each row must list at least as many references as
        // its form has slots.
        const auto felder = Festlegungsfelder(*eb);
        for (std::size_t i = 0; i < felder.size(); ++i)
            *felder[i] = fall.bezuege[i];
    }
    // Origins: points for the kinds that make points, the rest on vectors;
    // the file does not check that an origin suits its element.
    for (int art = 1; art < AnzahlEntstehungsarten; ++art) {
        // The three skipped kinds keep no operands.
        if (art == eaDrehung || art == eaTranslation || art == eaAntragen)
            continue;
        auto* o = Neu<TfrPunkt>(d, "");
        // The name follows the kind, for example kind 4 gives O4 at x = 4.
        o->Name = QStringLiteral("O%1").arg(art);
        o->Koord = {Real(art), 0.5L, -1};
        o->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        TDreiDBasisElement* operanden[3] = {p2, g1, e1};
        // Operands are taken in order from P2, g1 and E1, so no kind may need more than three.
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
    // Being assigned after the adjustment call, the stored flag is false whatever that call set.
    ks.GleicheGrenzen = false;
    for (int i = 0; i < 3; ++i) {
        ks.Ebene[i].Transparenz = i + 2;
        // Plane 1, for example, gets colour (10, 20, 254) and transparency 3, and it is the only
        // one not drawn.
        ks.Ebene[i].Farbe = FarbeAusRGB(10 * i, 20 * i, 255 - i);
        ks.Ebene[i].Zeichnen = i != 1;
    }
    d.KoordinatensystemSetzen(ks);
}
