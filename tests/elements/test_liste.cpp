/*
 * Tests TListe, a list of elements in slots 1 to Anzahl. Zaehler counts creations and stamps each
 * new element's Nummer, and Reihenfolge maps display rows to slots. Anhaengen creates an element
 * from the settings in TEinstellungen. Entfernen closes the gap and clears pointers to the removed
 * element. Kopiere makes a copy whose references point into the copy. The last tests check the
 * name tables for element kinds, creation kinds and forms, and the fields each form refers to.
 */
#include "elements/Liste.h"

#include <gtest/gtest.h>

namespace {

class ListeTest : public ::testing::Test {
protected:
    // Appends an element and gives it a chosen name, so tests control names instead of taking
    // NeuerName's.
    TDreiDBasisElement* neu(int art, const QString& name)
    {
        TDreiDBasisElement* e = liste.Anhaengen(art, vorgaben);
        e->Name = name;
        return e;
    }

    TEinstellungen vorgaben;
    TListe liste;
};

TEST_F(ListeTest, NeuerNameInLeererListeJeArt)
{
    // Each kind has its own prefix, and in an empty list numbering starts at 1.
    const std::pair<int, const char*> faelle[] = {{DfrPunkt, "P1"}, {DVektor, "V1"},    {DPfeil, "Pf1"},
                                                  {DStrecke, "S1"}, {DGerade, "g1"},    {DDreieck, "D1"},
                                                  {DPyramide3, "DP1"}, {DEbene, "E1"}};
    for (const auto& [art, name] : faelle)
        EXPECT_EQ(liste.NeuerName(art), QString::fromLatin1(name)) << art;
}

TEST_F(ListeTest, NeuerNameFuelltLueckeUndBeachtetAlleArten)
{
    neu(DfrPunkt, "P1");
    neu(DfrPunkt, "P3");
    EXPECT_EQ(liste.NeuerName(DfrPunkt), "P2");
    // A vector now holds P2, so the next point name skips to P4. The gap is filled first, and
    // names are checked across all kinds.
    neu(DVektor, "P2");
    EXPECT_EQ(liste.NeuerName(DfrPunkt), "P4");
}

TEST_F(ListeTest, NameVorhandenMitAusgenommenenArten)
{
    neu(DVektor, "a");
    // The lookup is case-sensitive. The second argument lists kinds to ignore, so the vector's
    // name counts as free when vectors are excluded.
    EXPECT_TRUE(liste.NameVorhanden("a"));
    EXPECT_FALSE(liste.NameVorhanden("A"));
    EXPECT_FALSE(liste.NameVorhanden("a", {DVektor}));
    EXPECT_TRUE(liste.NameVorhanden("a", {DfrPunkt, DEbene}));
}

TEST_F(ListeTest, IndexVonLetzterTrefferGekuerztUndNull)
{
    neu(DfrPunkt, "Q");
    neu(DfrPunkt, "Abcdefghijkl");
    neu(DVektor, "Q");
    // The last slot with the name is returned (3, not 1). A longer query whose start equals the
    // stored twelve-character name finds it, and no match gives 0.
    EXPECT_EQ(liste.IndexVon("Q"), 3);
    EXPECT_EQ(liste.IndexVon("Abcdefghijklmn"), 2);
    EXPECT_EQ(liste.IndexVon("R"), 0);
}

TEST_F(ListeTest, AnhaengenSetztZaehlerNummerUndReihenfolge)
{
    // After slot 1 is removed, E1 moves down to slot 1 and the new line takes slot 2. Zaehler
    // keeps counting to 3, so a Nummer is not reused. DgebPunkt and DKugel are refused with null,
    // and the count stays 2.
    neu(DfrPunkt, "P1");
    neu(DEbene, "E1");
    liste.Entfernen(1);
    TDreiDBasisElement* e = neu(DGerade, "g1");
    EXPECT_EQ(liste.Anzahl, 2);
    EXPECT_EQ(liste.Zaehler, 3);
    EXPECT_EQ(e->Nummer, 3);
    EXPECT_EQ(e->Elementart, DGerade);
    EXPECT_EQ(liste.Reihenfolge[2], 2);
    EXPECT_EQ(liste.Element(2), e);
    EXPECT_EQ(liste.Anhaengen(DgebPunkt, vorgaben), nullptr);
    EXPECT_EQ(liste.Anhaengen(DKugel, vorgaben), nullptr);
    EXPECT_EQ(liste.Anzahl, 2);
}

TEST_F(ListeTest, NeueElementeNehmenDieEinstellungen)
{
    // A point takes colour, name visibility, guide lines and point form from the settings, while
    // the vector is expected with colour 0. A new line is visible, has form fGPAR, thickness 1 and
    // factor 1, and mitRand follows MitWeissrand.
    vorgaben.ElementFarbe = FarbeAusRGB(1, 2, 3);
    vorgaben.NameSichtbar = false;
    vorgaben.HilfslinienEinzeichnen = false;
    vorgaben.PunktForm = 3;
    vorgaben.MitWeissrand = false;

    auto* p = Als<TfrPunkt>(liste.Anhaengen(DfrPunkt, vorgaben));
    auto* v = Als<TVektor>(liste.Anhaengen(DVektor, vorgaben));
    auto* g = Als<TGerade>(liste.Anhaengen(DGerade, vorgaben));
    ASSERT_TRUE(p && v && g);
    EXPECT_EQ(p->Farbe, FarbeAusRGB(1, 2, 3));
    EXPECT_EQ(v->Farbe, 0u);
    EXPECT_FALSE(p->NameSichtbar);
    EXPECT_FALSE(p->Hilfslinien);
    EXPECT_EQ(p->Punktform, 3);
    EXPECT_FALSE(g->mitRand);
    EXPECT_EQ(g->Festlegung, TGerade::fGPAR);
    EXPECT_TRUE(g->sichtbar);
    EXPECT_EQ(g->Dicke, 1);
    EXPECT_EQ(g->Abbildungsrollen.Streckungsfaktor, 1);

    vorgaben.PunktForm = 1;
    vorgaben.MitWeissrand = true;
    EXPECT_EQ(Als<TfrPunkt>(liste.Anhaengen(DfrPunkt, vorgaben))->Punktform, 1);
    EXPECT_TRUE(Als<TGerade>(liste.Anhaengen(DGerade, vorgaben))->mitRand);
}

TEST_F(ListeTest, HundertersterAnhangAendertNichts)
{
    // At 100 elements the list is full. The 101st append returns null, and neither Anzahl nor
    // Zaehler moves.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(liste.Anhaengen(DfrPunkt, vorgaben), nullptr);
    EXPECT_EQ(liste.Anhaengen(DVektor, vorgaben), nullptr);
    EXPECT_EQ(liste.Anzahl, 100);
    EXPECT_EQ(liste.Zaehler, 100);
    EXPECT_EQ(liste.Element(100)->Elementart, DfrPunkt);
}

TEST_F(ListeTest, EntfernenSchliesstLuecke)
{
    neu(DfrPunkt, "A");
    neu(DfrPunkt, "B");
    TDreiDBasisElement* c = neu(DfrPunkt, "C");
    // Slot 0 and slots past Anzahl are ignored. Removing slot 2 moves C down to 2 and leaves slot
    // 3 empty.
    liste.Entfernen(0);
    liste.Entfernen(4);
    EXPECT_EQ(liste.Anzahl, 3);
    liste.Entfernen(2);
    EXPECT_EQ(liste.Anzahl, 2);
    EXPECT_EQ(liste.Element(2), c);
    EXPECT_EQ(liste.Element(3), nullptr);
}

TEST_F(ListeTest, EntfernenLaesstKeinenVerweisZurueck)
{
    TDreiDBasisElement* a = neu(DfrPunkt, "A");
    TDreiDBasisElement* b = neu(DfrPunkt, "B");
    auto* s = Als<TStrecke>(neu(DStrecke, "S1"));
    s->Anfang = a;
    s->Ende = b;
    s->Entstehung.Entstehungselemente[1] = b;
    s->Abbildungsrollen.Projektionsvektor = b;
    // Removing B clears every field that pointed at it: the end point, the creation input and the
    // projection vector. The pointer to A is untouched.
    liste.Entfernen(2);
    EXPECT_EQ(s->Anfang, a);
    EXPECT_EQ(s->Ende, nullptr);
    EXPECT_EQ(s->Entstehung.Entstehungselemente[1], nullptr);
    EXPECT_EQ(s->Abbildungsrollen.Projektionsvektor, nullptr);
}

TEST_F(ListeTest, EntfernenFuehrtReihenfolgeMit)
{
    for (const char* n : {"A", "B", "C", "D"})
        neu(DfrPunkt, n);
    // Rows held slots 4, 2, 1, 3. Removing slot 2 drops its row, and slots above 2 shift down by
    // one (4→3, 3→2), leaving the last row 0.
    liste.Reihenfolge[1] = 4;
    liste.Reihenfolge[2] = 2;
    liste.Reihenfolge[3] = 1;
    liste.Reihenfolge[4] = 3;
    liste.Entfernen(2);
    // Rows showed D, B, A, C; now D (slot 3), A (slot 1), C (slot 2).
    EXPECT_EQ(liste.Reihenfolge[1], 3);
    EXPECT_EQ(liste.Reihenfolge[2], 1);
    EXPECT_EQ(liste.Reihenfolge[3], 2);
    EXPECT_EQ(liste.Reihenfolge[4], 0);
    EXPECT_EQ(liste.Element(liste.Reihenfolge[1])->Name, "D");
}

TEST_F(ListeTest, LeerenSetztAllesZurueck)
{
    neu(DfrPunkt, "A");
    neu(DVektor, "V");
    // Leeren also resets Zaehler, so the next element is numbered 1 again.
    liste.Leeren();
    EXPECT_EQ(liste.Anzahl, 0);
    EXPECT_EQ(liste.Zaehler, 0);
    EXPECT_EQ(liste.Element(1), nullptr);
    EXPECT_EQ(liste.Reihenfolge[1], 0);
    EXPECT_EQ(neu(DfrPunkt, "B")->Nummer, 1);
}

TEST_F(ListeTest, KopiereNachLoeschenUebersetztVerweiseAufSlots)
{
    neu(DfrPunkt, "X");
    auto* a = Als<TfrPunkt>(neu(DfrPunkt, "A"));
    auto* b = Als<TfrPunkt>(neu(DfrPunkt, "B"));
    // Removing X leaves A and B in slots 1 and 2 with numbers 2 and 3. The copy renumbers by slot
    // (Nummer == i) and maps every pointer to the matching slot of ziel, including v's reference
    // to itself.
    liste.Entfernen(1);
    auto* s = Als<TStrecke>(neu(DStrecke, "S1"));
    s->Anfang = a;
    s->Ende = b;
    s->Dicke = 75;
    s->markiert = true;
    s->fest = true;
    auto* v = Als<TVektor>(neu(DVektor, "V"));
    v->Festlegung = TVektor::fV2P;
    v->VonPunkt = a;
    v->BisPunkt = b;
    v->Entstehung.Entstehungsart = eaStreckung;
    v->Entstehung.Originalelement = s;
    v->Entstehung.Entstehungselemente[0] = a;
    v->Entstehung.Entstehungswert = 2.5L;
    v->Abbildungsrollen.IstP_ProjektionsVektor = true;
    v->Abbildungsrollen.Projektionsvektor = v;
    v->Abbildungsrollen.Streckungsfaktor = -3;
    b->Koord = {1, 2, 3};
    b->Punktform = 4;
    liste.Reihenfolge[1] = 4;
    liste.Reihenfolge[4] = 1;

    TListe ziel;
    TListe::Kopiere(liste, ziel);

    ASSERT_EQ(ziel.Anzahl, 4);
    EXPECT_EQ(ziel.Reihenfolge, liste.Reihenfolge);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NE(ziel.Element(i), liste.Element(i));
        EXPECT_EQ(ziel.Element(i)->Name, liste.Element(i)->Name);
        EXPECT_EQ(ziel.Element(i)->Nummer, i);
    }
    auto* s2 = Als<TStrecke>(ziel.Element(3));
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->Anfang, ziel.Element(1));
    EXPECT_EQ(s2->Ende, ziel.Element(2));
    EXPECT_EQ(s2->Dicke, 75);
    EXPECT_TRUE(s2->markiert);
    EXPECT_TRUE(s2->fest);

    auto* v2 = Als<TVektor>(ziel.Element(4));
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->Festlegung, TVektor::fV2P);
    EXPECT_EQ(v2->VonPunkt, ziel.Element(1));
    EXPECT_EQ(v2->BisPunkt, ziel.Element(2));
    EXPECT_EQ(v2->Entstehung.Entstehungsart, eaStreckung);
    EXPECT_EQ(v2->Entstehung.Originalelement, s2);
    EXPECT_EQ(v2->Entstehung.Entstehungselemente[0], ziel.Element(1));
    EXPECT_EQ(v2->Entstehung.Entstehungswert, 2.5L);
    EXPECT_TRUE(v2->Abbildungsrollen.IstP_ProjektionsVektor);
    EXPECT_EQ(v2->Abbildungsrollen.Projektionsvektor, v2);
    EXPECT_EQ(v2->Abbildungsrollen.Streckungsfaktor, -3);
    auto* b2 = Als<TfrPunkt>(ziel.Element(2));
    EXPECT_EQ(b2->Koord, (TKoord3D{1, 2, 3}));
    EXPECT_EQ(b2->Punktform, 4);

    // The copy is independent of the original.
    liste.Leeren();
    EXPECT_EQ(s2->Anfang->Name, "A");
}

TEST(Elementarten, NamenDerArtenUndFormen)
{
    // Unknown kinds (18) and forms (3 for a line) give empty names. Creation kind names drop the
    // "ea" prefix, while element kind names keep the "D".
    EXPECT_EQ(ElementartName(DPyramide3), "DPyramide3");
    EXPECT_EQ(ElementartName(DEschar), "DEschar");
    EXPECT_EQ(ElementartName(18), "");
    EXPECT_EQ(EntstehungsartName(eaO_Projektion), "O_Projektion");
    EXPECT_EQ(EntstehungsartName(eaAntragen), "Antragen");
    EXPECT_EQ(FestlegungsName(DEbene, TEbene::fEGV), "EGV");
    EXPECT_EQ(FestlegungsName(DVektor, TVektor::fVPf), "VPf");
    EXPECT_EQ(FestlegungsName(DStrecke, 0), "VonBis");
    EXPECT_EQ(FestlegungsName(DGerade, 3), "");
}

TEST(Elementarten, FestlegungsbezuegeInIhrerReihenfolge)
{
    const TEinstellungen vorgaben;
    TListe l;
    auto* g = Als<TGerade>(l.Anhaengen(DGerade, vorgaben));
    auto* p = l.Anhaengen(DfrPunkt, vorgaben);
    auto* v = l.Anhaengen(DVektor, vorgaben);
    auto* e = Als<TEbene>(l.Anhaengen(DEbene, vorgaben));
    // Festlegungsbezuege lists referenced elements in field order, line before vector for fEGV,
    // and is empty for a new plane. Festlegungsfelder returns pointers to those fields, so writing
    // through them sets the line's Punkt1 and Vektor.
    EXPECT_TRUE(Festlegungsbezuege(*e).empty());
    e->Festlegung = TEbene::fEGV;
    e->Gerade1 = g;
    e->Vektor1 = v;
    EXPECT_EQ(Festlegungsbezuege(*e), (std::vector<TDreiDBasisElement*>{g, v}));
    g->Festlegung = TGerade::fGPV;
    auto felder = Festlegungsfelder(*g);
    ASSERT_EQ(felder.size(), 2u);
    *felder[0] = p;
    *felder[1] = v;
    EXPECT_EQ(g->Punkt1, p);
    EXPECT_EQ(g->Vektor, v);
}

}  // namespace
