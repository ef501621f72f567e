#include "document/Dokument.h"

#include <gtest/gtest.h>

namespace {

TEST(Dokument, NeuesDokumentIstUnveraendert)
{
    TDokument dok(3);
    EXPECT_EQ(dok.Dateiname, "neu3.orx");
    EXPECT_FALSE(dok.Geaendert);
    EXPECT_EQ(dok.Liste.Anzahl, 0);
    EXPECT_EQ(dok.UndoListe, nullptr);
    EXPECT_EQ(dok.AktuellesElement, 0);
    for (std::int32_t n : dok.Markiertzahl)
        EXPECT_EQ(n, 0);
    EXPECT_FALSE(dok.GeladeneRollen.P_ProjektionsVektor);
    EXPECT_EQ(dok.Koordinatensystem.Achse[AchseX].Oben, Einstellungen().AchsenLaenge);
}

TEST(Dokument, AnhaengenMarkiertNurDiesesDokument)
{
    TDokument eins(1), zwei(2);
    eins.Liste.Anhaengen(DEbene);
    EXPECT_TRUE(eins.Geaendert);
    EXPECT_FALSE(zwei.Geaendert);

    zwei.Geaendert = false;
    zwei.Liste.Anhaengen(DKugel);   // no class: nothing appended, nothing changed
    EXPECT_FALSE(zwei.Geaendert);
}

TEST(Dokument, SchnappschussUndRueckkehrAendernDasFlagNicht)
{
    TDokument dok;
    dok.Liste.Anhaengen(DfrPunkt)->Name = "P1";
    dok.Geaendert = false;

    dok.UndoListe = std::make_unique<TListe>();
    TListe::Kopiere(dok.Liste, *dok.UndoListe);
    dok.Liste.Anhaengen(DfrPunkt)->Name = "P2";
    dok.Geaendert = false;

    TListe::Kopiere(*dok.UndoListe, dok.Liste);
    EXPECT_FALSE(dok.Geaendert);
    ASSERT_EQ(dok.Liste.Anzahl, 1);
    EXPECT_EQ(dok.Liste.Element(1)->Name, "P1");

    // The list still reports to its document after the copy.
    dok.Liste.Anhaengen(DVektor);
    EXPECT_TRUE(dok.Geaendert);
}

}  // namespace
