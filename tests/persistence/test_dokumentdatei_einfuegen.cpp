/*
 * Checks DokumentEinfuegen and LoadDocument on documents that already hold elements, using files
 * written by Schreiben. On insert, an element whose name is taken gets '_' in front, or is left
 * out when no free name fits in twelve characters. References inside the file follow the new
 * names, and the earlier elements and the coordinate system stay. Mirror roles read on opening win
 * over those of an inserted file, and an element built from a refused role is dropped.
 */
#include "test_dokumentdatei_hilfen.h"

namespace {

// Z is the mirror centre, B is A mirrored at Z, and C is the midpoint of Z and A. So B depends on
// the role, while C depends only on the points.
const QByteArray spiegeldatei =
    "[Z]\r\nElementart=0|DfrPunkt\r\nIstSpiegelzentrum=1\r\nKoord=1|0|0\r\n"
    "[A]\r\nElementart=0|DfrPunkt\r\nKoord=3|0|0\r\n"
    "[B]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=3|PSpiegelung\r\nOriginalelement=A\r\nEntstehungselemente=Z\r\n"
    "Koord=-1|0|0\r\n"
    "[C]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=Z|A\r\nKoord=2|0|0\r\n";

}  // namespace

TEST_F(Dokumentdatei, EingefuegteNamenBekommenUnterstrichMitIhrenBezuegen)
{
    // The file's P and S clash with the document. P becomes _P, and S becomes __S because _S is
    // taken too, while v, Q and M are free.
    const QString datei = Schreiben(
        "einfuegen.orx",
        "[Koord-Achsen]\r\nX=-50|50\r\n"
        "[P]\r\nElementart=0|DfrPunkt\r\nKoord=1|1|1\r\n"
        "[@v]\r\nElementart=2|DVektor\r\nV=0|0|1\r\n"
        "[Q]\r\nElementart=0|DfrPunkt\r\nFestlegung=1\r\nPV=P|v\r\n"
        "[S]\r\nElementart=4|DStrecke\r\nVonBis=P|Q\r\n"
        "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=P|Q\r\n"
        "[_P]\r\nElementart=0|DfrPunkt\r\n");
    TDokument d;
    TAufbau a{d};
    auto* altP = a.Neu<TfrPunkt>("P");
    auto* altS = a.Neu<TStrecke>("S");
    altS->Anfang = altP;
    altS->Ende = altP;
    a.Neu<TfrPunkt>("_S");
    d.GeaendertSetzen(false);
    // The file's own [Koord-Achsen] range must not replace this value.
    const Real xOben = d.Koordinatensystem().Achse[AchseX].Oben;

    const TLadeErgebnis e = DokumentEinfuegen(d, datei);
    ASSERT_TRUE(e.Erfolg);
    EXPECT_EQ(e.NeueElemente, 6);
    // New elements are compared with the earlier ones only: "_P" of the file stays.
    EXPECT_EQ(Namen(d), (QStringList{"P", "S", "_S", "_P", "v", "Q", "__S", "M", "_P"}));
    // Index 4 is the first inserted element, the file's P now named _P.
    const TDreiDBasisElement* neuP = d.Liste().Element(4);
    EXPECT_EQ(Als<TfrPunkt>(neuP)->Koord, (TKoord3D{1, 1, 1}));
    EXPECT_EQ(Als<TfrPunkt>(Element(d, "Q"))->Anfangspunkt, neuP);
    const auto* neuS = Als<TStrecke>(Element(d, "__S"));
    ASSERT_TRUE(neuS);
    EXPECT_EQ(neuS->Anfang, neuP);
    EXPECT_EQ(neuS->Ende, Element(d, "Q"));
    EXPECT_EQ(Element(d, "M")->Entstehung.Entstehungselemente[0], neuP);
    // The earlier elements and the coordinate system are left as they were.
    EXPECT_EQ(altS->Anfang, altP);
    EXPECT_EQ(d.Koordinatensystem().Achse[AchseX].Oben, xOben);
    EXPECT_TRUE(d.Geaendert());
}

TEST_F(Dokumentdatei, GeoeffneteRollenVerdraengenEingefuegteRollenUndIhreBilder)
{
    const QString datei = Schreiben("spiegel.orx", spiegeldatei);

    auto geoeffnet = Oeffnen(datei);
    ASSERT_TRUE(geoeffnet);
    EXPECT_TRUE(geoeffnet->GeladeneRollen.Spiegelzentrum);
    EXPECT_FALSE(geoeffnet->GeladeneRollen.SpiegelAchse);
    ASSERT_TRUE(DokumentEinfuegen(*geoeffnet, datei).Erfolg);
    // _Z comes in without the role and B, built from that role, is left out. C comes in as _C
    // pointing at _Z.
    EXPECT_EQ(Namen(*geoeffnet), (QStringList{"Z", "A", "B", "C", "_Z", "_A", "_C"}));
    EXPECT_TRUE(Element(*geoeffnet, "Z")->Abbildungsrollen.IstSpiegelzentrum);
    EXPECT_FALSE(Element(*geoeffnet, "_Z")->Abbildungsrollen.IstSpiegelzentrum);
    EXPECT_EQ(Element(*geoeffnet, "_C")->Entstehung.Entstehungselemente[0], Element(*geoeffnet, "_Z"));

    // A new document has no loaded roles: everything is taken over, and the
    // flag stays clear, so a second insertion takes the role over again.
    TDokument neu;
    ASSERT_TRUE(DokumentEinfuegen(neu, datei).Erfolg);
    EXPECT_EQ(Namen(neu), (QStringList{"Z", "A", "B", "C"}));
    EXPECT_TRUE(Element(neu, "Z")->Abbildungsrollen.IstSpiegelzentrum);
    EXPECT_EQ(Element(neu, "B")->Entstehung.Entstehungsart, eaPSpiegelung);
    EXPECT_EQ(Element(neu, "B")->Entstehung.Originalelement, Element(neu, "A"));
    EXPECT_FALSE(neu.GeladeneRollen.Spiegelzentrum);
    ASSERT_TRUE(DokumentEinfuegen(neu, datei).Erfolg);
    EXPECT_TRUE(Element(neu, "_Z")->Abbildungsrollen.IstSpiegelzentrum);
    // This time B is taken over as _B, since its role came with _Z.
    EXPECT_TRUE(Element(neu, "_B"));
}

TEST_F(Dokumentdatei, OeffnenLeertDokumentUndGeladeneRollen)
{
    TDokument d;
    TAufbau a{d};
    a.Neu<TfrPunkt>("Alt");
    d.GeladeneRollen.SpiegelEbene = true;
    // Opening replaces the element Alt and sets the loaded roles from the file only.
    const TLadeErgebnis e = LoadDocument(d, Schreiben("spiegel.orx", spiegeldatei), false);
    ASSERT_TRUE(e.Erfolg);
    EXPECT_EQ(Namen(d), (QStringList{"Z", "A", "B", "C"}));
    EXPECT_FALSE(d.GeladeneRollen.SpiegelEbene);
    EXPECT_TRUE(d.GeladeneRollen.Spiegelzentrum);
}

TEST_F(Dokumentdatei, NameAusZwoelfUnterstrichenFindetKeinenFreienNamen)
{
    TDokument d;
    TAufbau a{d};
    a.Neu<TfrPunkt>("____________");
    a.Neu<TfrPunkt>("ABCDEFGHIJKL");
    const TLadeErgebnis e = DokumentEinfuegen(
        d, Schreiben("strich.orx", "[____________]\r\nElementart=0|DfrPunkt\r\n"
                                   "[ABCDEFGHIJKL]\r\nElementart=0|DfrPunkt\r\n"));
    ASSERT_TRUE(e.Erfolg);
    // The twelve-underscore name cannot take another '_' within twelve characters, so it is left
    // out. ABCDEFGHIJKL becomes _ABCDEFGHIJK by losing its last character, and the insert still
    // counts as a success.
    EXPECT_EQ(Namen(d), (QStringList{"____________", "ABCDEFGHIJKL", "_ABCDEFGHIJK"}));
}
