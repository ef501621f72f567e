/*
 * Tests reading document files: the name encoding used for section headers, number parsing, reader
 * defaults, both decimal separators, text encodings, and damaged, unresolvable, unreadable or
 * oversized files. Most cases write raw file bytes with the fixture's Schreiben, open them through
 * Oeffnen or DokumentOeffnen, and check the element list by name with Namen and Element. Tests
 * that change the process-wide decimal separator rely on the fixture's TearDown to restore it.
 */
#include "test_dokumentdatei_hilfen.h"

#include "persistence/Dokumentschluessel.h"
#include "persistence/Dokumentverweise.h"
#include "persistence/TEnhIniFile.h"

namespace {

// Puts the version section in front of the given element text, so each case only has to spell out
// its own sections.
QByteArray Datei(const char* elemente)
{
    return QByteArray("[Version]\r\nVersName=Stereon-Analytische Geometrie\r\nVersNummer=1.1\r\n") + elemente;
}

}  // namespace

// Lowercase letters, lowercase umlauts included, gain a leading "@", while capitals, "ß", digits
// and "_" are kept. For example, "g_1" becomes "@g_1", and the empty name stays empty. Every
// encoded name must decode back to the name it came from.
TEST(Dokumentschluessel, NamenWerdenFuerAbschnitteKodiertUndZurueckGelesen)
{
    const struct {
        const char* name;
        const char* abschnitt;
    } faelle[] = {
        {"Punkt", "P@u@n@k@t"}, {"a", "@a"}, {"A", "A"}, {"äöüÄÖÜß", "@ä@ö@üÄÖÜß"}, {"g_1", "@g_1"}, {"", ""},
    };
    for (const auto& fall : faelle) {
        const QString name = QString::fromUtf8(fall.name);
        EXPECT_EQ(NameKodieren(name), QString::fromUtf8(fall.abschnitt)) << fall.name;
        EXPECT_EQ(NameDekodieren(NameKodieren(name)), name) << fall.name;
    }
    // Plain names read back too; a lone "@" at the end vanishes.
    EXPECT_EQ(NameDekodieren(QStringLiteral("@P@Q|r@")), QStringLiteral("pq|r"));
}

// Both separators are accepted, and so are surrounding blanks, a leading "+" and an exponent. The
// magnitude may reach 1e100 but not 1e101. Empty text, a second separator, overflow as in
// "1e4000", nan, infinities, hexadecimal, inner blanks and letters all give no value.
TEST(Dokumentschluessel, RealsMitKommaOderPunktUndOhneAbsurdeWerte)
{
    const struct {
        const char* text;
        std::optional<Real> wert;
    } faelle[] = {
        {"1,5", 1.5L},     {"1.5", 1.5L},      {" -2,25 ", -2.25L}, {"+3", 3},        {"1E-07", 1e-7L},
        {"1,5e2", 150},    {"1e100", 1e100L},  {"", std::nullopt},  {"1,5,5", std::nullopt},
        {"1e4000", std::nullopt}, {"1e101", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"-inf", std::nullopt},   {"0x10", std::nullopt},  {"1 5", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(RealAusText(QString::fromLatin1(fall.text)), fall.wert) << fall.text;
}

// Without the "@" marks, the two section headers would differ only in letter case. The file must
// hold "[@a]" and "[A]" and read back as two points, with "A" keeping its own x of 2.
TEST_F(Dokumentdatei, AbschnitteKleinUndGrossBleibenZweiElemente)
{
    TDokument d;
    TAufbau a{d};
    a.Neu<TfrPunkt>("a")->Koord = {1, 0, 0};
    a.Neu<TfrPunkt>("A")->Koord = {2, 0, 0};
    ASSERT_TRUE(SaveDocument(d, Pfad("aA.orx")).Erfolg);
    EXPECT_TRUE(Lesen("aA.orx").contains("[@a]\r\n"));
    EXPECT_TRUE(Lesen("aA.orx").contains("[A]\r\n"));
    auto gelesen = Oeffnen(Pfad("aA.orx"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Namen(*gelesen), (QStringList{"a", "A"}));
    EXPECT_EQ(Als<TfrPunkt>(Element(*gelesen, "A"))->Koord.x, 2);
}

// The line and plane dialogs keep blanks in names; such an element, and
// whatever refers to it by origin or definition, must come back from a file.
TEST_F(Dokumentdatei, NamenMitLeerzeichenUeberstehenSpeichernUndOeffnen)
{
    const struct {
        const char* gerade;
        const char* ebene;
    } faelle[] = {{"g 1", "E 1"}, {"Gerade a b", "die Ebene"}, {" g", "E "}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gerade);
        TDokument d;
        TAufbau a{d};
        auto* g = a.Neu<TGerade>(fall.gerade);
        g->Richtung = {1, 0, 0};
        auto* v = a.Neu<TVektor>("v");
        v->Komponenten = {0, 1, 0};
        auto* eb = a.Neu<TEbene>(fall.ebene);
        eb->Festlegung = TEbene::fEGV;
        eb->Gerade1 = g;
        eb->Vektor1 = v;
        auto* p = a.Neu<TfrPunkt>("P");
        auto* q = a.Neu<TfrPunkt>("Q");
        q->Entstehung.Entstehungsart = eaASpiegelung;
        q->Entstehung.Originalelement = p;
        q->Entstehung.Entstehungselemente[0] = g;
        ASSERT_TRUE(SaveDocument(d, Pfad("leer.orx")).Erfolg);

        auto gelesen = Oeffnen(Pfad("leer.orx"));
        ASSERT_TRUE(gelesen);
        // Names are expected back trimmed, so " g" and "E " return as "g" and "E". Every lookup
        // below uses the trimmed form.
        const QString gName = QString::fromUtf8(fall.gerade).trimmed();
        const QString eName = QString::fromUtf8(fall.ebene).trimmed();
        EXPECT_EQ(Namen(*gelesen), (QStringList{gName, "v", eName, "P", "Q"}));
        const auto* ebene = Als<TEbene>(Element(*gelesen, eName));
        ASSERT_TRUE(ebene);
        // The plane's definition and Q's origin operand must point to the very element read under
        // the trimmed line name.
        EXPECT_EQ(ebene->Gerade1, Element(*gelesen, gName));
        EXPECT_EQ(Element(*gelesen, "Q")->Entstehung.Entstehungselemente[0], Element(*gelesen, gName));
    }
}

TEST_F(Dokumentdatei, OhneKoordinatenabschnitteGeltenDieVorgaben)
{
    // The document's own defaults differ, so each value below comes from the reader.
    auto d = Oeffnen(Schreiben("leer.orx", Datei("[P]\r\nElementart=0|DfrPunkt\r\n")));
    ASSERT_TRUE(d);
    const CoordinateSystemSettings& ks = d->Koordinatensystem();
    // With no axis section, every axis runs from -1 to 7 and is drawn.
    for (const TAchse& a : ks.Achse) {
        EXPECT_EQ(a.Unten, -1);
        EXPECT_EQ(a.Oben, 7);
        EXPECT_TRUE(a.Zeichnen);
    }
    EXPECT_EQ(ks.R, 7);
    EXPECT_EQ(ks.Skalierung, 4);
    EXPECT_TRUE(ks.Achsenbeschriftung);
    EXPECT_EQ(ks.AchsenFarbe, FarbeAusRGB(255, 0, 0));
    EXPECT_TRUE(ks.GleicheGrenzen);
    for (const TKoordEbene& e : ks.Ebene) {
        EXPECT_FALSE(e.Zeichnen);
        EXPECT_EQ(e.Transparenz, 1);
        EXPECT_EQ(e.Farbe, FarbeAusRGB(255, 128, 128));
        EXPECT_EQ(e.ErsteUnten, -1);
        EXPECT_EQ(e.ZweiteOben, 7);
    }
    // [Version] is no element; the point has every read default.
    ASSERT_EQ(Namen(*d), QStringList{"P"});
    // The list counts from 1, so Element(1) is the first real element; the version section adds
    // none.
    const auto* p = Als<TfrPunkt>(d->Liste().Element(1));
    EXPECT_EQ(p->Farbe, 0u);
    EXPECT_TRUE(p->sichtbar && p->NameSichtbar && p->Hilfslinien);
    EXPECT_FALSE(p->fest || p->markiert);
    EXPECT_EQ(p->Dicke, 1);
    EXPECT_EQ(p->Punktform, 0);
    EXPECT_EQ(p->Koord, Nullvektor);
}

// The file mixes both separators, even within one key as in X=-1,5|8.25. It is read once under
// each system separator, and every value must come out the same both times.
TEST_F(Dokumentdatei, LiestBeideDezimaltrennerUnterJedemSystemtrenner)
{
    const QByteArray text = Datei("[Koord-Achsen]\r\nX=-1,5|8.25\r\n"
                                  "[P]\r\nElementart=0|DfrPunkt\r\nKoord=1,5|2.5|-0,125\r\n"
                                  "[Q]\r\nElementart=0|DfrPunkt\r\nIstStreckungszentrum=1\r\nStreckungsfaktor=0.5\r\n"
                                  "[B]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=5|Streckung\r\nOriginalelement=P\r\n"
                                  "Entstehungselemente=Q|1,25\r\n");
    for (QChar trennzeichen : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(trennzeichen.toLatin1());
        Zahlenausgabe().Dezimaltrenner = trennzeichen;
        auto d = Oeffnen(Schreiben("trenner.orx", text));
        ASSERT_TRUE(d);
        // Three elements, P, Q and B; the axis section is not counted.
        ASSERT_EQ(d->Liste().Anzahl, 3);
        EXPECT_EQ(Als<TfrPunkt>(d->Liste().Element(1))->Koord, (TKoord3D{1.5L, 2.5L, -0.125L}));
        EXPECT_EQ(d->Liste().Element(2)->Abbildungsrollen.Streckungsfaktor, 0.5L);
        // In Entstehungselemente=Q|1,25, the first field names the operand Q and the second is
        // read as the numeric origin value 1.25.
        EXPECT_EQ(d->Liste().Element(3)->Entstehung.Entstehungswert, 1.25L);
        EXPECT_EQ(d->Koordinatensystem().Achse[AchseX].Unten, -1.5L);
        EXPECT_EQ(d->Koordinatensystem().Achse[AchseX].Oben, 8.25L);
    }
}

TEST_F(Dokumentdatei, WindowsUndUtf8DateienWerdenGelesen)
{
    // The same section header in the forms the test name refers to, the last with extra bytes
    // ahead of the bracket. Each must yield one point with the same name.
    const QByteArray abschnitte[] = {QByteArray("[M@\xE4@u@s@e]\r\n"), QByteArray("[M@\xC3\xA4@u@s@e]\r\n"),
                                     QByteArray("\xEF\xBB\xBF[M@\xC3\xA4@u@s@e]\r\n")};
    for (const QByteArray& abschnitt : abschnitte) {
        auto d = Oeffnen(Schreiben("kodiert.orx", abschnitt + "Elementart=0|DfrPunkt\r\n"));
        ASSERT_TRUE(d);
        EXPECT_EQ(Namen(*d), QStringList{QStringLiteral("Mäuse")});
    }
}

// Damaged or hostile files: the elements that cannot stand are dropped, the
// rest is read, and no element keeps a reference it needs but lacks.
TEST_F(Dokumentdatei, BeschaedigteDateienVerlierenNurDieBetroffenenElemente)
{
    // Two valid elements written before every case; whatever follows, they must survive.
    const char* const gut = "[P]\r\nElementart=0|DfrPunkt\r\nKoord=1|2|3\r\n"
                            "[V]\r\nElementart=2|DVektor\r\nV=0|0|1\r\n";
    // Dropping spreads along references. When X's coordinates are bad, S and D, which refer to X,
    // go too, while G, defined from P and V, stays. Self-references and two-element cycles are
    // dropped, yet the arrow Pf and the vector W referring back to it both stay. A repeated
    // section adds no second element. Two names that agree in their first twelve characters leave
    // one element under the cut name.
    const struct {
        const char* fall;
        const char* elemente;
        QStringList namen;   // after P and V
    } faelle[] = {
        {"abgeschnittener Vektor", "[X]\r\nElementart=0|DfrPunkt\r\nKoord=1|2", {}},
        {"riesige Zahl", "[X]\r\nElementart=0|DfrPunkt\r\nKoord=1e4000|0|0\r\n", {}},
        {"nan", "[X]\r\nElementart=5|DGerade\r\nGPAR=nan|0|0|1|0|0\r\n", {}},
        {"fehlender Vektor", "[X]\r\nElementart=2|DVektor\r\n", {}},
        {"unbekannte Art", "[X]\r\nElementart=42|DUnbekannt\r\n", {}},
        {"Art ohne Elemente", "[X]\r\nElementart=12|DKugel\r\n", {}},
        {"Art keine Zahl", "[X]\r\nElementart=Punkt\r\n", {}},
        {"unbekannte Festlegung", "[X]\r\nElementart=0|DfrPunkt\r\nFestlegung=9\r\n", {}},
        {"Punktform ausserhalb", "[X]\r\nElementart=0|DfrPunkt\r\nPunktform=77\r\n", {}},
        {"fehlender Bezug", "[S]\r\nElementart=4|DStrecke\r\nVonBis=P|Fehlt\r\n", {}},
        {"leerer Bezug", "[S]\r\nElementart=4|DStrecke\r\nVonBis=P|\r\n", {}},
        {"ohne Festlegungsschluessel", "[S]\r\nElementart=6|DDreieck\r\n", {}},
        {"Bezug falscher Art", "[S]\r\nElementart=4|DStrecke\r\nVonBis=P|V\r\n", {}},
        {"Punkt aus sich selbst verschoben", "[X]\r\nElementart=0|DfrPunkt\r\nFestlegung=1\r\nPV=X|V\r\n", {}},
        {"Kreis zweier Punkte",
         "[X]\r\nElementart=0|DfrPunkt\r\nFestlegung=1\r\nPV=Y|V\r\n"
         "[Y]\r\nElementart=0|DfrPunkt\r\nFestlegung=1\r\nPV=X|V\r\n", {}},
        {"Abhaengige eines verworfenen Elements",
         "[S]\r\nElementart=4|DStrecke\r\nVonBis=P|X\r\n[D]\r\nElementart=6|DDreieck\r\nP1_P2_P3=P|X|P\r\n"
         "[X]\r\nElementart=0|DfrPunkt\r\nKoord=a|b|c\r\n[G]\r\nElementart=5|DGerade\r\nFestlegung=2\r\nGPV=P|V\r\n",
         {"G"}},
        {"Entstehung aus einem verworfenen Element",
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=P|X\r\n"
         "[X]\r\nElementart=0|DfrPunkt\r\nKoord=1|2\r\n",
         {}},
        {"Entstehung ohne Operand",
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=P|\r\n", {}},
        {"Spiegelung ohne Zentrum",
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=3|PSpiegelung\r\nOriginalelement=P\r\nEntstehungselemente=|\r\n",
         {}},
        {"unbekannte Entstehung", "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=99|Zauber\r\nEntstehungselemente=P\r\n",
         {}},
        {"Faktor keine Zahl",
         "[M]\r\nElementart=2|DVektor\r\nEntstehungsart=22|SMult\r\nEntstehungselemente=V|zwei\r\nV=0|0|2\r\n", {}},
        {"Pfeil mit Begleitvektor",
         "[Pf]\r\nElementart=3|DPfeil\r\nPfPP=P|Q|W\r\n[Q]\r\nElementart=0|DfrPunkt\r\n"
         "[W]\r\nElementart=2|DVektor\r\nFestlegung=4\r\nVPf=Pf\r\n",
         {"Pf", "Q", "W"}},
        {"Mittelpunkt aus sich selbst",
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=M|P\r\n", {}},
        {"zwei Punkte je Mitte des anderen",
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=N|P\r\n"
         "[N]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=M|P\r\n", {}},
        {"Spiegelbild seiner selbst",
         "[Z]\r\nElementart=0|DfrPunkt\r\nIstSpiegelzentrum=1\r\n"
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=3|PSpiegelung\r\nOriginalelement=M\r\n"
         "Entstehungselemente=Z\r\n", {"Z"}},
        {"Mitte zweier Punkte bleibt",
         "[Q]\r\nElementart=0|DfrPunkt\r\nKoord=3|0|0\r\n"
         "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=P|Q\r\n", {"Q", "M"}},
        {"Muell", "\x01\x02[\xFF\xFE]\r\n=\r\n[[]]\r\nElementart==\r\n\x00\x00", {}},
        {"wiederholter Abschnitt", "[Q]\r\nElementart=0|DfrPunkt\r\n[P]\r\nElementart=0|DfrPunkt\r\n[Q]\r\n", {"Q"}},
        {"gleicher Name nach dem Kuerzen",
         "[ABCDEFGHIJKLx]\r\nElementart=0|DfrPunkt\r\n[ABCDEFGHIJKLy]\r\nElementart=2|DVektor\r\nV=1|0|0\r\n",
         {"ABCDEFGHIJKL"}},
    };
    // The expected list is P and V followed by the case's survivors in file order.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        auto d = Oeffnen(Schreiben("kaputt.orx", Datei(gut) + fall.elemente));
        ASSERT_TRUE(d);
        EXPECT_EQ(Namen(*d), QStringList({"P", "V"}) + fall.namen);
        // After the drops, no remaining element may hold a reference that cannot be resolved.
        for (int i = 1; i <= d->Liste().Anzahl; ++i)
            EXPECT_FALSE(Unaufloesbar(d->Liste(), i)) << d->Liste().Element(i)->Name.toStdString();
    }
}

// A missing name in a projection role, an original element or an origin operand fails the whole
// load with the Einlesefehler flag and message. A missing definition reference such as
// VonBis=P|Fehlt only drops its own element.
TEST_F(Dokumentdatei, UnbekannterNameBeiRollenOderEntstehungEndetMitEinlesefehler)
{
    const char* const faelle[] = {
        "[E]\r\nElementart=8|DEbene\r\nIstP_Projektionsebene=1\r\nProjektionsvektor=Fehlt\r\nEPAR=0|0|0|1|0|0|0|1|0\r\n",
        "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=3|PSpiegelung\r\nOriginalelement=Fehlt\r\nEntstehungselemente=P\r\n",
        "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\nEntstehungselemente=P|Fehlt\r\n",
    };
    for (const char* elemente : faelle) {
        SCOPED_TRACE(elemente);
        // Open mode: the document holds nothing whose definition was not read.
        TOeffnenErgebnis offen = DokumentOeffnen(
            Schreiben("fehler.orx", Datei("[P]\r\nElementart=0|DfrPunkt\r\n") + elemente), 1, TEinstellungen{});
        ASSERT_TRUE(offen.Dokument);
        EXPECT_FALSE(offen.Laden.Erfolg);
        EXPECT_TRUE(offen.Laden.Einlesefehler);
        EXPECT_EQ(offen.Laden.Meldung, QStringLiteral("Einlesefehler"));
        // Open mode still returns a document, but it is empty: even the valid point P, read before
        // the failing section, is gone.
        EXPECT_EQ(offen.Dokument->Liste().Anzahl, 0);

        // Insert mode: the earlier elements stay untouched.
        TDokument d;
        TAufbau a{d};
        a.Neu<TfrPunkt>("Alt");
        // Inserting the same file reports the failure and adds nothing; P from the file does not
        // appear beside "Alt".
        const TLadeErgebnis e = DokumentEinfuegen(d, Pfad("fehler.orx"));
        EXPECT_TRUE(e.Einlesefehler);
        EXPECT_EQ(Namen(d), QStringList{"Alt"});
    }
}

// Files that cannot be read as a whole give the warning, in open and in
// insert mode, and change nothing. A file above the size limit is refused
// from its size alone: it is sparse here and would read as a valid document.
TEST_F(Dokumentdatei, UnlesbareOderZuGrosseDateiWirdGemeldet)
{
    const QString gross = Schreiben("gross.orx", "[P]\r\nElementart=0\r\n");
    {
        QFile f(gross);
        // The file holds a valid point and is then grown to one byte past
        // TEnhIniFile::MaxDateiGroesse.
        ASSERT_TRUE(f.resize(TEnhIniFile::MaxDateiGroesse + 1));
    }
    // A directory named like a document file is the third unreadable case.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.orx"));
    for (const QString& name : {QStringLiteral("gibtsnicht.orx"), QStringLiteral("gross.orx"),
                                QStringLiteral("ordner.orx")}) {
        SCOPED_TRACE(name.toStdString());
        // All three cases give the same message, built from the full path.
        const QString meldung = "Die Datei " + Pfad(name) + " kann nicht gelesen werden.";
        const TOeffnenErgebnis e = DokumentOeffnen(Pfad(name), 1, TEinstellungen{});
        EXPECT_EQ(e.Dokument, nullptr);
        EXPECT_FALSE(e.Laden.Erfolg);
        EXPECT_FALSE(e.Laden.Einlesefehler);
        EXPECT_EQ(e.Laden.Meldung, meldung);

        TDokument d;
        TAufbau{d}.Neu<TfrPunkt>("Alt");
        // The modified flag is cleared first, so the check below shows that a refused insert
        // leaves it cleared.
        d.GeaendertSetzen(false);
        const TLadeErgebnis eingefuegt = DokumentEinfuegen(d, Pfad(name));
        EXPECT_FALSE(eingefuegt.Erfolg);
        EXPECT_EQ(eingefuegt.Meldung, meldung);
        EXPECT_EQ(Namen(d), QStringList{"Alt"});
        EXPECT_FALSE(d.Geaendert());
    }
}
