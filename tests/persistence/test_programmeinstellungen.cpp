/*
 * Tests the program settings. LocateIniFile reads a cfg file in a given folder to choose the INI
 * path and whether saving is allowed. LoadSettings fills a TEinstellungen and a TZahlenausgabe
 * from that INI file, with defaults for anything missing, malformed or out of range. SaveSettings
 * writes them back through TEnhIniFile in a fixed section order and keeps what else the file
 * holds. The fixture points IniDatei into a temporary folder and turns on QStandardPaths test
 * mode, and loads go into fresh records, so a passing value came from the file or the defaults.
 */
#include "persistence/Programmeinstellungen.h"

#include "persistence/TEnhIniFile.h"
#include "testbau/Dateigroessengrenze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The ten custom colour entries, as "Name=hex", that loading gives when the file has none of its
// own; later tests expect unset slots to be filled from here.
const QStringList StandardEigeneFarben{
    "FarbeA=FAFDA3", "FarbeB=A0FCF8", "FarbeC=9FADFD", "FarbeD=A2FBC8", "FarbeE=D2FBA2",
    "FarbeF=9FE1FD", "FarbeG=FAADA3", "FarbeH=F9A4D2", "FarbeI=D2A5F8", "FarbeJ=A8A6F7",
};

class Programmeinstellungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode sends writableLocation to a test folder instead of the user's configuration.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(m_dir.isValid());
        m_einst.IniDatei = Pfad("Stereon.INI");
        // IniPfad is the folder of IniDatei with a trailing slash.
        m_einst.IniPfad = m_dir.path() + '/';
    }

    QString Pfad(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    void Datei(const char* name, const QByteArray& inhalt) const
    {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // A missing file reads as "<fehlt>", so it is told apart from an empty one.
    QByteArray Inhalt(const char* name) const
    {
        QFile f(Pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    // Loads the INI file into a fresh record and number output.
    void Laden(const QByteArray& ini)
    {
        Datei("Stereon.INI", ini);
        // Reset so nothing of an earlier load can pass for the result of this one; only the file
        // path is carried over.
        m_geladen = TEinstellungen{};
        m_geladen.IniDatei = m_einst.IniDatei;
        m_zahlen = TZahlenausgabe{};
        LoadSettings(m_geladen, m_zahlen);
    }

    // m_einst is what the tests save; m_geladen and m_zahlen receive what Laden reads.
    QTemporaryDir m_dir;
    TEinstellungen m_einst;
    TEinstellungen m_geladen;
    TZahlenausgabe m_zahlen;
};

// The defaults LoadSettings gives when the file has no usable value for a setting.
void ErwarteVorgaben(const TEinstellungen& e, const TZahlenausgabe& z)
{
    EXPECT_EQ(e.ElementFarbe, FarbeAusRGB(0, 0, 200));
    EXPECT_TRUE(e.NameSichtbar);
    EXPECT_EQ(e.PunktForm, 0);
    EXPECT_EQ(e.DickpunktDicke, 2);
    EXPECT_EQ(e.DickgeradenDicke, 75);
    EXPECT_TRUE(e.MitWeissrand);
    EXPECT_EQ(e.EbenenRandDicke, 100);
    EXPECT_EQ(e.EbenenTransparenz, 1);
    EXPECT_EQ(e.HilfslinienFarbe, FarbeAusRGB(144, 144, 144));
    EXPECT_EQ(e.HilfslinienStrichart, 1);
    EXPECT_TRUE(e.HilfslinienEinzeichnen);
    EXPECT_EQ(e.Skalierung, 4);
    EXPECT_EQ(e.AchsenLaenge, 11);
    EXPECT_EQ(e.KoordEbenenTransparenz, 1);
    EXPECT_TRUE(e.ZeichneXYEbene);
    EXPECT_FALSE(e.ZeichneYZEbene);
    EXPECT_FALSE(e.ZeichneZXEbene);
    EXPECT_TRUE(e.PfadSzenen.isEmpty());
    EXPECT_TRUE(e.PfadEinfuegeSzenen.isEmpty());
    EXPECT_TRUE(e.PfadGrafiken.isEmpty());
    EXPECT_EQ(e.EigeneFarben, StandardEigeneFarben);
    EXPECT_TRUE(z.AlsBrueche);
    EXPECT_EQ(z.MaxNenner, 100);
    EXPECT_EQ(z.Stellen, 2);
}

} // namespace

TEST_F(Programmeinstellungen, LocateIniFileWertetDieKonfigurationAus)
{
    const QString ordner = m_dir.path();
    struct Fall {
        const char* name;
        QByteArray cfg;   // empty: no file
        bool speichern;
        QString iniDatei;   // empty: the user's configuration folder
    };
    // INIPATH is trimmed, and "home" in any case means the given folder. Any other text is joined
    // to "Stereon.INI" as it stands, so "/srv/einst" becomes "/srv/einstStereon.INI". No file, an
    // empty path or unreadable bytes give the configuration folder. SaveIniDatei is true unless
    // the file sets it to 0.
    const Fall faelle[] = {
        {"keine Datei", {}, true, {}},
        {"home klein", "[Ini-Datei]\r\nINIPATH=home\r\n", true, ordner + "/Stereon.INI"},
        {"HOME gross", "[ini-datei]\nsaveinidatei=1\ninipath=HOME\n", true, ordner + "/Stereon.INI"},
        {"HoMe gemischt", "[Ini-Datei]\nINIPATH= HoMe \n", true, ordner + "/Stereon.INI"},
        {"eigener Ordner", "[Ini-Datei]\nINIPATH=/srv/einst/\nSaveIniDatei=0\n", false,
         "/srv/einst/Stereon.INI"},
        {"ohne Trenner", "[Ini-Datei]\nINIPATH=/srv/einst\n", true, "/srv/einstStereon.INI"},
        {"leerer Pfad", "[Ini-Datei]\nINIPATH=\nSaveIniDatei=0\n", false, {}},
        {"Muell", QByteArray("\x01\xFF[[\n=\n\0\0", 9), true, {}},
    };
    for (const Fall& f : faelle) {
        // The cfg of the previous case must not carry over into one that expects no file.
        QFile::remove(Pfad("stereon.cfg"));
        if (!f.cfg.isEmpty())
            Datei("stereon.cfg", f.cfg);
        TEinstellungen e;
        LocateIniFile(e, ordner);
        EXPECT_EQ(e.SaveIniDatei, f.speichern) << f.name;
        if (f.iniDatei.isEmpty()) {
            // When the configuration folder is chosen, IniPfad stays empty and the file name goes
            // under writableLocation.
            EXPECT_TRUE(e.IniPfad.isEmpty()) << f.name;
            const QString konfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
            ASSERT_FALSE(konfig.isEmpty());
            EXPECT_EQ(e.IniDatei, konfig + "/Stereon.INI") << f.name;
        } else {
            EXPECT_EQ(e.IniDatei, f.iniDatei) << f.name;
        }
    }
}

TEST_F(Programmeinstellungen, FehlendeOderKaputteDateiGibtVorgaben)
{
    QByteArray binaer;
    for (int i = 0; i < 4096; ++i)
        binaer.append(static_cast<char>((i * 131) % 256));
    // Empty, cut off mid-value, binary, an overlong line, and a file whose every value is
    // rejected: each must give all defaults. The last one has, for example, a point thickness of
    // 9, a negative border, a maximum denominator of 0, 40 digits and a colour with a fourth part.
    const QByteArray faelle[] = {
        {},
        "[Punkte]\r\nForm=Dreib",
        binaer,
        "[Koordinatensystem]\n" + QByteArray(100000, 'L') + "\n",
        "[Punkte]\nDickpunkt-Dicke=9\n[Geraden]\nDickgeraden-Dicke=99999999\n[Ebenen]\nRand-Dicke=-5\n"
        "Transparenz=7\n[Koordinatensystem]\nL\xE4nge der pos. Achsen=2147483647\n"
        "[Zahlenausgabe]\nMaximaler Nenner=0\nStandardstellen=40\n[Alle Elemente]\nFarbe=0|0|200|x\n",
    };
    for (const QByteArray& inhalt : faelle) {
        Laden(inhalt);
        ErwarteVorgaben(m_geladen, m_zahlen);
    }
    // A path with no file behind it leaves the defaults as well.
    m_geladen.IniDatei = Pfad("gibt es nicht.INI");
    LoadSettings(m_geladen, m_zahlen);
    ErwarteVorgaben(m_geladen, m_zahlen);
}

TEST_F(Programmeinstellungen, TextwerteWerdenExaktVerglichen)
{
    // feld is a pointer to member, so one table covers several int fields of TEinstellungen.
    struct Fall {
        const char* zeile;
        int TEinstellungen::*feld;
        int erwartet;
    };
    // Values are compared exactly, case included, while keys are not ("skalierungs-striche" still
    // matches). Text that matches no known word keeps the default, so "kreuz" gives 0, "Punktiert"
    // gives 1, and "alle 0.5" with a point gives 4.
    const Fall faelle[] = {
        {"[Punkte]\nForm=Kreuz", &TEinstellungen::PunktForm, 1},
        {"[Punkte]\nForm=Dreibein", &TEinstellungen::PunktForm, 2},
        {"[Punkte]\nForm=DreibeinXYZ", &TEinstellungen::PunktForm, 3},
        {"[Punkte]\nForm=Zickzack", &TEinstellungen::PunktForm, 4},
        {"[Punkte]\nForm=kreuz", &TEinstellungen::PunktForm, 0},
        {"[Hilfslinien]\nStrichart=durchgezogen", &TEinstellungen::HilfslinienStrichart, 0},
        {"[Hilfslinien]\nStrichart=punktiert", &TEinstellungen::HilfslinienStrichart, 2},
        {"[Hilfslinien]\nStrichart=Punktiert", &TEinstellungen::HilfslinienStrichart, 1},
        {"[Koordinatensystem]\nSkalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=keine",
         &TEinstellungen::Skalierung, 0},
        {"[Koordinatensystem]\nskalierungs-striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=nur bei 1",
         &TEinstellungen::Skalierung, 1},
        {"[Koordinatensystem]\nSkalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=alle 0,5",
         &TEinstellungen::Skalierung, 2},
        {"[Koordinatensystem]\nSkalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=alle 1",
         &TEinstellungen::Skalierung, 3},
        {"[Koordinatensystem]\nSkalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=alle 5",
         &TEinstellungen::Skalierung, 5},
        {"[Koordinatensystem]\nSkalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=alle 0.5",
         &TEinstellungen::Skalierung, 4},
    };
    for (const Fall& f : faelle) {
        Laden(f.zeile);
        EXPECT_EQ(m_geladen.*f.feld, f.erwartet) << f.zeile;
    }
}

TEST_F(Programmeinstellungen, SpeichernInDerFestenReihenfolge)
{
    m_einst.PfadSzenen = "/home/schule/Szenen";
    ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{true, 100, 2, QLatin1Char(',')}));
    // The sections come in this fixed order with the defaults of a fresh TEinstellungen. Of the
    // three paths only the one set is written, and neither [CustomColors] nor [Konstruieren]
    // appears.
    QByteArray erwartet =
        "[Alle Elemente]\r\nFarbe=0|0|200\r\nDicke=1\r\nName sichtbar=1\r\n\r\n"
        "[Punkte]\r\nForm=Kreis\r\nDickpunkt-Dicke=2\r\n\r\n"
        "[Geraden]\r\nDickgeraden-Dicke=75\r\nmit Weissrand=1\r\n\r\n"
        "[Ebenen]\r\nRand-Dicke=100\r\nTransparenz=1\r\n\r\n"
        "[Hilfslinien]\r\nFarbe=144|144|144\r\nStrichart=gestrichelt\r\neinzeichnen=1\r\n\r\n"
        "[Koordinatensystem]\r\n"
        "Skalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=alle 2\r\n"
        "L\xE4nge der pos. Achsen=11\r\nTransparenz der Koord-Ebenen=1\r\n"
        "Zeichne xy-Ebene=1\r\nZeichne yz-Ebene=0\r\nZeichne xz-Ebene=0\r\n\r\n"
        "[Zahlenausgabe]\r\nZahlen als Br\xFC" "che ausgeben=1\r\nMaximaler Nenner=100\r\nStandardStellen=2\r\n"
        "Wurzeln exakt ausgeben=0\r\n\r\n"
        "[Pfade]\r\nSzenen=/home/schule/Szenen\r\n";
    EXPECT_EQ(Inhalt("Stereon.INI"), erwartet);

    m_einst.EigeneFarben = QStringList{"FarbeA=FAFDA3", "FarbeB=123456"};
    // Saving over the existing file rewrites values in place: TZahlenausgabe{} carries 4 digits,
    // and the two custom colours follow as CC_0 and CC_1.
    ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
    erwartet.replace("Stellen=2", "Stellen=4");
    erwartet += "\r\n[CustomColors]\r\nCC_0=FarbeA=FAFDA3\r\nCC_1=FarbeB=123456\r\n";
    EXPECT_EQ(Inhalt("Stereon.INI"), erwartet);
}

TEST_F(Programmeinstellungen, GespeicherteEinstellungenKommenWieder)
{
    // Both values of the fraction flag are tried, with the exact-roots flag as its opposite, so no
    // boolean passes only because it matches a default.
    for (bool brueche : {false, true}) {
        TEinstellungen e = m_einst;
        e.ElementFarbe = FarbeAusRGB(1, 2, 3);
        e.NameSichtbar = false;
        e.PunktForm = 2;   // Dreibein
        e.DickpunktDicke = 4;
        e.DickgeradenDicke = 125;
        e.MitWeissrand = false;
        e.EbenenRandDicke = 150;
        e.EbenenTransparenz = 3;
        e.HilfslinienFarbe = FarbeAusRGB(255, 0, 17);
        e.HilfslinienStrichart = 2;
        e.HilfslinienEinzeichnen = false;
        e.Skalierung = 2;
        e.AchsenLaenge = 20;
        e.KoordEbenenTransparenz = 0;
        e.ZeichneXYEbene = false;
        e.ZeichneYZEbene = true;
        e.ZeichneZXEbene = true;
        e.PfadSzenen = QString::fromUtf8("/home/jürgen/Szenen");
        e.PfadEinfuegeSzenen = "/tmp/ein";
        e.PfadGrafiken = QString::fromUtf8("/home/Δ/Grafiken");
        e.EigeneFarben = QStringList{"FarbeA=00FF00", "FarbeB=0000FF"};
        const TZahlenausgabe z{brueche, 37, 5, QLatin1Char('.'), !brueche};
        ASSERT_TRUE(SaveSettings(e, z));

        TEinstellungen geladen;
        geladen.IniDatei = e.IniDatei;
        TZahlenausgabe zg;
        LoadSettings(geladen, zg);
        EXPECT_EQ(geladen.ElementFarbe, e.ElementFarbe);
        EXPECT_EQ(geladen.NameSichtbar, e.NameSichtbar);
        EXPECT_EQ(geladen.PunktForm, 2);
        EXPECT_EQ(geladen.DickpunktDicke, 4);
        EXPECT_EQ(geladen.DickgeradenDicke, 125);
        EXPECT_EQ(geladen.MitWeissrand, false);
        EXPECT_EQ(geladen.EbenenRandDicke, 150);
        EXPECT_EQ(geladen.EbenenTransparenz, 3);
        EXPECT_EQ(geladen.HilfslinienFarbe, e.HilfslinienFarbe);
        EXPECT_EQ(geladen.HilfslinienStrichart, 2);
        EXPECT_FALSE(geladen.HilfslinienEinzeichnen);
        EXPECT_EQ(geladen.Skalierung, 2);
        EXPECT_EQ(geladen.AchsenLaenge, 20);
        EXPECT_EQ(geladen.KoordEbenenTransparenz, 0);
        EXPECT_FALSE(geladen.ZeichneXYEbene);
        EXPECT_TRUE(geladen.ZeichneYZEbene);
        EXPECT_TRUE(geladen.ZeichneZXEbene);
        EXPECT_EQ(geladen.PfadSzenen, e.PfadSzenen);
        EXPECT_EQ(geladen.PfadEinfuegeSzenen, e.PfadEinfuegeSzenen);
        EXPECT_EQ(geladen.PfadGrafiken, e.PfadGrafiken);
        // Only two colours were saved; the loaded list still has ten, the last eight from the
        // defaults.
        EXPECT_EQ(geladen.EigeneFarben,
                  (QStringList{"FarbeA=00FF00", "FarbeB=0000FF", "FarbeC=9FADFD", "FarbeD=A2FBC8",
                               "FarbeE=D2FBA2", "FarbeF=9FE1FD", "FarbeG=FAADA3", "FarbeH=F9A4D2",
                               "FarbeI=D2A5F8", "FarbeJ=A8A6F7"}));
        EXPECT_EQ(zg.AlsBrueche, brueche);
        EXPECT_EQ(zg.MaxNenner, 37);
        EXPECT_EQ(zg.Stellen, 5);
        EXPECT_EQ(zg.WurzelnExakt, !brueche);
    }
}

// "Lot mit Fußpunkt" comes back; a file that never had it on keeps its bytes
// (above), one that had it gets "0" when it is turned off again.
TEST_F(Programmeinstellungen, LotMitFusspunktKommtWiederUndGehtWieder)
{
    // Reads the file into a fresh record, so the result cannot come from m_einst.
    const auto geladen = [&] {
        TEinstellungen g;
        g.IniDatei = m_einst.IniDatei;
        TZahlenausgabe z;
        LoadSettings(g, z);
        return g.LotMitFusspunkt;
    };
    ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
    // With the option never turned on, no key is written at all.
    EXPECT_FALSE(Inhalt("Stereon.INI").contains("Fusspunkt"));
    EXPECT_FALSE(geladen());
    m_einst.LotMitFusspunkt = true;
    ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
    EXPECT_TRUE(Inhalt("Stereon.INI").contains("[Konstruieren]\r\nLot mit Fusspunkt=1\r\n"));
    EXPECT_TRUE(geladen());
    m_einst.LotMitFusspunkt = false;
    ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
    // Once written, the key stays and is set to 0.
    EXPECT_TRUE(Inhalt("Stereon.INI").contains("Lot mit Fusspunkt=0"));
    EXPECT_FALSE(geladen());
}

TEST_F(Programmeinstellungen, OhneSaveIniDateiWirdNichtsGeschrieben)
{
    m_einst.SaveIniDatei = false;
    // With SaveIniDatei false, SaveSettings returns false and creates no file.
    EXPECT_FALSE(SaveSettings(m_einst, TZahlenausgabe{}));
    EXPECT_EQ(Inhalt("Stereon.INI"), QByteArray("<fehlt>"));
}

TEST_F(Programmeinstellungen, PfadeAufLaufwerkAUndBWerdenNichtGeschrieben)
{
    struct Fall {
        const char* pfad;
        bool geschrieben;
    };
    // Paths on drive A: or B:, in either case and with backslash, slash or nothing after the
    // colon, are left out, as is an empty path. Drive C:, absolute and relative paths are written.
    const Fall faelle[] = {
        {"A:\\Szenen", false}, {"a:\\", false}, {"B:/x", false}, {"b:", false},
        {"C:\\Szenen", true}, {"/home/a", true}, {"Bilder/x", true}, {"", false},
    };
    for (const Fall& f : faelle) {
        // SaveSettings keeps keys already in the file, so the file is removed first; otherwise a
        // key from an earlier case would still exist.
        QFile::remove(m_einst.IniDatei);
        m_einst.PfadSzenen = m_einst.PfadEinfuegeSzenen = m_einst.PfadGrafiken = QString::fromUtf8(f.pfad);
        ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
        const TEnhIniFile ini(m_einst.IniDatei);
        for (const char* schluessel : {"Szenen", "EinfuegeSzenen", "Grafiken"})
            EXPECT_EQ(ini.ValueExists("Pfade", schluessel), f.geschrieben) << f.pfad << ' ' << schluessel;
    }
}

TEST_F(Programmeinstellungen, EigeneFarbenErsetzenUnbelegteDurchVorgaben)
{
    // CC_0 holds FFFFFFFF and CC_2 no colour, so both take the defaults FarbeA and FarbeC. The
    // lower-case ffffffff of CC_3 is kept because the comparison is exact. Past the ten defaults,
    // CC_11 and CC_15 are appended, while CC_12 with FFFFFFFF has no default and is dropped:
    // twelve entries in all.
    Laden("[CustomColors]\n"
          "CC_0=FarbeA=FFFFFFFF\n"
          "CC_1=FarbeB=123456\n"
          "CC_2=kurz\n"
          "CC_3=FarbeD=ffffffff\n"
          "CC_11=FarbeL=00FF00\n"
          "CC_12=FarbeM=FFFFFFFF\n"
          "CC_15=FarbeP=0000AA\n");
    EXPECT_EQ(m_geladen.EigeneFarben,
              (QStringList{"FarbeA=FAFDA3", "FarbeB=123456", "FarbeC=9FADFD", "FarbeD=ffffffff",
                           "FarbeE=D2FBA2", "FarbeF=9FE1FD", "FarbeG=FAADA3", "FarbeH=F9A4D2",
                           "FarbeI=D2A5F8", "FarbeJ=A8A6F7", "FarbeL=00FF00", "FarbeP=0000AA"}));
}

TEST_F(Programmeinstellungen, SpeichernBehaeltFremdeAbschnitte)
{
    // A foreign section, and a foreign key "Alt" inside [Punkte].
    Datei("Stereon.INI", "[Eigenes]\r\nx=1\r\n[Punkte]\r\nForm=Kreuz\r\nAlt=7\r\n");
    m_einst.PunktForm = 3;
    ASSERT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
    const TEnhIniFile ini(m_einst.IniDatei);
    // The foreign section stays first, ahead of the sections SaveSettings writes.
    EXPECT_EQ(ini.Sections().first(), "Eigenes");
    EXPECT_EQ(ini.ReadInteger("Eigenes", "x", 0), 1);
    // Form is changed in place, Alt stays after it, and the missing Dickpunkt-Dicke is appended.
    EXPECT_EQ(ini.ReadSection("Punkte"), (QStringList{"Form", "Alt", "Dickpunkt-Dicke"}));
    EXPECT_EQ(ini.ReadString("Punkte", "Form", {}), "DreibeinXYZ");
}

TEST_F(Programmeinstellungen, SchreibfehlerWerdenVerschluckt)
{
    m_einst.IniDatei = Pfad("fehlt/Stereon.INI");
    m_einst.IniPfad = Pfad("fehlt/");
    EXPECT_FALSE(SaveSettings(m_einst, TZahlenausgabe{}));
    // A failed save does not create the folder named by IniPfad, unlike the standard location in
    // the last test.
    EXPECT_FALSE(QDir(Pfad("fehlt")).exists());
}

// A full disk or a folder in place of the file: the settings saved before
// stay as they were, and the caller learns of the failure.
TEST_F(Programmeinstellungen, SchreibfehlerLassenDieAlteDateiStehen)
{
    const QByteArray alt("[Eigenes]\r\nx=1\r\n");
    Datei("Stereon.INI", alt);
    {
        // The limit is the size of the old file, so the longer new content cannot be written while
        // it holds.
        TDateigroessengrenze grenze(static_cast<rlim_t>(alt.size()));
        ASSERT_TRUE(grenze.Gesetzt());
        EXPECT_FALSE(SaveSettings(m_einst, TZahlenausgabe{}));
    }
    EXPECT_EQ(Inhalt("Stereon.INI"), alt);
    // The old bytes stay and no temporary file remains, hidden ones included.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Stereon.INI"});

    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Ordner.INI"));
    m_einst.IniDatei = Pfad("Ordner.INI");
    // A folder with the file's name makes the save fail and stays a folder.
    EXPECT_FALSE(SaveSettings(m_einst, TZahlenausgabe{}));
    EXPECT_TRUE(QFileInfo(Pfad("Ordner.INI")).isDir());
}

TEST_F(Programmeinstellungen, StandardortWirdBeimSpeichernAngelegt)
{
    // With IniPfad empty, SaveSettings creates the missing folders konfig/stereon and then the
    // file.
    m_einst.IniPfad.clear();
    m_einst.IniDatei = Pfad("konfig/stereon/Stereon.INI");
    EXPECT_TRUE(SaveSettings(m_einst, TZahlenausgabe{}));
    EXPECT_TRUE(QFile::exists(m_einst.IniDatei));
}
