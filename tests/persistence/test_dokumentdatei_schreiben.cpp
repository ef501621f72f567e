/*
 * Tests writing document files: a full save-and-open round trip compared field by field, the exact
 * bytes of a small file, origin kinds that are not kept, the text encoding chosen for names, and
 * failed saves. Abbild flattens a document into one text line per element plus one for the
 * coordinate system, so two documents can be compared line by line. Cases that change the decimal
 * separator run once per separator and rely on the fixture to restore it.
 */
#include "test_dokumentdatei_hilfen.h"

#include "kernel/Zahlen.h"
#include "persistence/TEnhIniFile.h"
#include "testbau/Dateigroessengrenze.h"

#include <optional>

namespace {

// Every stored field of every element, references by name, and the stored
// part of the coordinate system: two documents that give the same picture
// hold the same content as far as a file can carry it.
QStringList Abbild(const TDokument& d)
{
    // A missing reference shows as "-", so a null reference never equals a named one.
    auto n = [](const TDreiDBasisElement* e) { return e ? e->Name : QStringLiteral("-"); };
    // Fifteen digits: a dependent element is recomputed when the document is
    // opened, from values the file keeps to double precision.
    auto r = [](Real x) { return QString::number(static_cast<double>(x), 'g', 15); };
    // The three components are joined with "/", which keeps them apart from the ";" between
    // fields.
    auto k = [&](const TKoord3D& v) { return r(v.x) + "/" + r(v.y) + "/" + r(v.z); };
    QStringList zeilen;
    for (int i = 1; i <= d.Liste().Anzahl; ++i) {
        const TDreiDBasisElement& e = *d.Liste().Element(i);
        // Fields held by every element come first, then the seven role flags, the stretch factor
        // and each reference by name.
        QStringList f = {e.Name, QString::number(e.Elementart), QString::number(e.Farbe), QString::number(e.Transparenz),
                         QString::number(e.Dicke), QString::number(e.fest), QString::number(e.sichtbar),
                         QString::number(e.markiert), QString::number(e.NameSichtbar), QString::number(e.Hilfslinien),
                         QString::number(e.Entstehung.Entstehungsart), r(e.Entstehung.Entstehungswert),
                         QString::number(FestlegungVon(e))};
        for (int rolle = 0; rolle < 7; ++rolle) {
            const TAbbildungsrollen& a = e.Abbildungsrollen;
            const bool werte[7] = {a.IstSpiegelzentrum,     a.IstSpiegelAchse,       a.IstSpiegelEbene,
                                   a.IstStreckungszentrum,  a.IstO_Projektionsebene, a.IstP_Projektionsebene,
                                   a.IstP_ProjektionsVektor};
            f.append(QString::number(werte[rolle]));
        }
        f.append(r(e.Abbildungsrollen.Streckungsfaktor));
        // References are compared by the target's name, since pointers from two different
        // documents never match.
        for (const TDreiDBasisElement* ziel : Verweise(e))
            f.append(n(ziel));
        // Only the cast that matches the element's type yields a pointer, so each kind adds just
        // its own geometric fields.
        if (auto* p = Als<TfrPunkt>(&e))
            f << k(p->Koord) << QString::number(p->Punktform);
        if (auto* v = Als<TVektor>(&e))
            f << k(v->Komponenten);
        if (auto* g = Als<TGerade>(&e))
            f << k(g->Aufpunkt) << k(g->Richtung) << QString::number(g->mitRand);
        if (auto* eb = Als<TEbene>(&e))
            f << k(eb->Aufpunkt) << k(eb->Richtung1) << k(eb->Richtung2) << k(eb->Normale) << r(eb->d);
        zeilen.append(f.join(QLatin1Char(';')));
    }
    const CoordinateSystemSettings& ks = d.Koordinatensystem();
    // The coordinate-system line comes after all elements, so the list has one more line than the
    // document has elements.
    QStringList f = {QString::number(ks.AchsenFarbe), QString::number(ks.Skalierung),
                     QString::number(ks.Achsenbeschriftung), QString::number(ks.GleicheGrenzen), r(ks.R)};
    for (const TAchse& a : ks.Achse)
        f << r(a.Unten) << r(a.Oben) << QString::number(a.Zeichnen);
    for (const TKoordEbene& e : ks.Ebene)
        f << r(e.ErsteUnten) << r(e.ZweiteOben) << QString::number(e.Transparenz) << QString::number(e.Farbe)
          << QString::number(e.Zeichnen);
    zeilen.append(f.join(QLatin1Char(';')));
    return zeilen;
}

}  // namespace

TEST_F(Dokumentdatei, SpeichernUndOeffnenStelltJedesFeldWiederHer)
{
    // The whole round trip runs under each system decimal separator.
    for (QChar trennzeichen : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(trennzeichen.toLatin1());
        Zahlenausgabe().Dezimaltrenner = trennzeichen;
        TDokument original;
        VollesDokument(original);
        ASSERT_TRUE(SaveDocument(original, Pfad("voll.orx")).Erfolg);
        // Numbers must be written with the current separator; for example, "Koord=1,5|-2|0,25"
        // appears under a comma.
        EXPECT_TRUE(Lesen("voll.orx").contains((QStringLiteral("Koord=1") + trennzeichen + "5|-2|0" + trennzeichen + "25").toLatin1()));

        auto gelesen = Oeffnen(Pfad("voll.orx"));
        ASSERT_TRUE(gelesen);
        // After the size check, the lines are compared one by one, so a failure names the first
        // differing element.
        const QStringList erwartet = Abbild(original), ist = Abbild(*gelesen);
        ASSERT_EQ(ist.size(), erwartet.size());
        for (qsizetype i = 0; i < ist.size(); ++i)
            EXPECT_EQ(ist[i].toStdString(), erwartet[i].toStdString());
        // A freshly opened document counts as unmodified and takes the path it came from as its
        // file name.
        EXPECT_FALSE(gelesen->Geaendert());
        EXPECT_EQ(gelesen->Dateiname(), Pfad("voll.orx"));
        // Every role was in the file, so every loaded-role flag is set.
        const TGeladeneRollen& g = gelesen->GeladeneRollen;
        EXPECT_TRUE(g.Spiegelzentrum && g.SpiegelAchse && g.SpiegelEbene && g.Streckungszentrum &&
                    g.O_Projektionsebene && g.P_Projektionsebene && g.P_ProjektionsVektor);

        // Writing the document read gives the same bytes again.
        ASSERT_TRUE(SaveDocument(*gelesen, Pfad("wieder.orx")).Erfolg);
        // Identical bytes on the second save show that reading keeps everything the writer emits.
        EXPECT_EQ(Lesen("wieder.orx"), Lesen("voll.orx"));
    }
}

// The expected text fixes the order of sections and keys. Sections are split by an empty line,
// with none after the last. Flags such as sichtbar appear only when they differ from their read
// default, while Koord and Punktform are written even at zero.
TEST_F(Dokumentdatei, SchreibtAbschnitteUndSchluesselInIhrerReihenfolge)
{
    for (QChar trennzeichen : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(trennzeichen.toLatin1());
        Zahlenausgabe().Dezimaltrenner = trennzeichen;
        TDokument d;
        TAufbau a{d};
        auto* p = a.Neu<TfrPunkt>("Punkt");
        p->Koord = {1.5L, -2, 0};
        p->Dicke = 2;
        p->markiert = true;
        p->NameSichtbar = false;
        auto* q = a.Neu<TfrPunkt>("Q");
        q->Abbildungsrollen.IstStreckungszentrum = true;
        q->Abbildungsrollen.Streckungsfaktor = 2.5L;
        auto* v = a.Neu<TVektor>("v");
        v->Festlegung = TVektor::fV2P;
        v->VonPunkt = p;
        v->BisPunkt = q;
        v->Abbildungsrollen.IstP_ProjektionsVektor = true;
        auto* g = a.Neu<TGerade>("gerade");
        g->Festlegung = TGerade::fGPP;
        g->Punkt1 = p;
        g->Punkt2 = q;
        auto* e = a.Neu<TEbene>("E");
        e->Festlegung = TEbene::fEGV;
        e->Gerade1 = g;
        e->Vektor1 = v;
        e->Farbe = FarbeAusRGB(163, 253, 250);
        e->Transparenz = 2;
        e->Abbildungsrollen.IstP_Projektionsebene = true;
        e->Abbildungsrollen.Projektionsvektor = v;
        auto* b = a.Neu<TfrPunkt>("Bild");
        b->Koord = {3.75L, -5, 0};
        b->fest = true;
        b->sichtbar = false;
        b->Hilfslinien = false;
        b->Entstehung.Entstehungsart = eaStreckung;
        b->Entstehung.Originalelement = p;
        b->Entstehung.Entstehungselemente[0] = q;
        b->Entstehung.Entstehungswert = 2.5L;
        auto* s = a.Neu<TStrecke>("S");
        s->Anfang = p;
        s->Ende = b;
        ASSERT_TRUE(SaveDocument(d, Pfad("klein.orx")).Erfolg);

        // Of the references, only the EGV key writes encoded section names; V2P, GPP, VonBis and
        // the role and origin keys use plain names.
        QString erwartet = QStringLiteral(
            "[Version]\r\nVersName=Stereon-Analytische Geometrie\r\nVersNummer=1.1\r\n\r\n"
            "[Koord-Achsen]\r\nFarbe=255|100|100\r\nSkalierung=4\r\nbeschriften=1\r\n"
            "X=-2,2|11\r\nXZeichnen=1\r\nY=-2,2|11\r\nYZeichnen=1\r\nZ=-2,2|11\r\nZZeichnen=1\r\n\r\n"
            "[Koord-Ebenen]\r\nGleiche Grenzen=1\r\n"
            "XYTransparenz=1\r\nXYZeichnen=1\r\nXYFarbe=255|224|224\r\n"
            "YZTransparenz=1\r\nYZZeichnen=0\r\nYZFarbe=224|255|224\r\n"
            "XZTransparenz=1\r\nXZZeichnen=0\r\nXZFarbe=224|224|255\r\n\r\n"
            "[P@u@n@k@t]\r\nElementart=0|DfrPunkt\r\nRGB=0|0|200\r\nDicke=2\r\nmarkiert=1\r\nName sichtbar=0\r\n"
            "Koord=1,5|-2|0\r\nPunktform=0\r\n\r\n"
            "[Q]\r\nElementart=0|DfrPunkt\r\nRGB=0|0|200\r\nIstStreckungszentrum=1\r\nStreckungsfaktor=2,5\r\n"
            "Koord=0|0|0\r\nPunktform=0\r\n\r\n"
            "[@v]\r\nElementart=2|DVektor\r\nIstP_ProjektionsVektor=1\r\nFestlegung=1\r\nV2P=Punkt|Q\r\n\r\n"
            "[@g@e@r@a@d@e]\r\nElementart=5|DGerade\r\nRGB=0|0|200\r\nFestlegung=1\r\nGPP=Punkt|Q\r\nmit Rand=1\r\n\r\n"
            "[E]\r\nElementart=8|DEbene\r\nRGB=163|253|250\r\nTransparenz=2\r\nIstP_Projektionsebene=1\r\n"
            "Projektionsvektor=v\r\nFestlegung=7\r\nEGV=@g@e@r@a@d@e|@v\r\n\r\n"
            "[B@i@l@d]\r\nElementart=0|DfrPunkt\r\nRGB=0|0|200\r\nfest=1\r\nsichtbar=0\r\nHilfslinien=0\r\n"
            "Entstehungsart=5|Streckung\r\nOriginalelement=Punkt\r\nEntstehungselemente=Q|2,5\r\n"
            "Koord=3,75|-5|0\r\nPunktform=0\r\n\r\n"
            "[S]\r\nElementart=4|DStrecke\r\nRGB=0|0|200\r\nVonBis=Punkt|Bild\r\n");
        // Every comma in the expected text is a decimal separator, so replacing them all gives the
        // text for either separator.
        erwartet.replace(QLatin1Char(','), trennzeichen);
        // Latin-1 is enough to read the file, because all of its expected bytes are ASCII.
        EXPECT_EQ(QString::fromLatin1(Lesen("klein.orx")).toStdString(), erwartet.toStdString());
    }
}

// Rotation, translation and construction origins are written out with an empty operand list. On
// reading, each of these points comes back with no origin kind and no original element.
TEST_F(Dokumentdatei, DrehungVerschiebungUndAntragenKommenOhneEntstehungZurueck)
{
    TDokument d;
    TAufbau a{d};
    auto* p = a.Neu<TfrPunkt>("P");
    for (int art : {eaDrehung, eaTranslation, eaAntragen}) {
        auto* o = a.Neu<TfrPunkt>("");
        // Each name is "O" followed by the origin kind's number.
        o->Name = QStringLiteral("O%1").arg(art);
        o->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        o->Entstehung.Originalelement = p;
    }
    ASSERT_TRUE(SaveDocument(d, Pfad("ohne.orx")).Erfolg);
    EXPECT_TRUE(Lesen("ohne.orx").contains("Entstehungsart=6|Drehung\r\nOriginalelement=P\r\nEntstehungselemente=\r\n"));
    auto gelesen = Oeffnen(Pfad("ohne.orx"));
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->Liste().Anzahl, 4);
    // Indices 2 to 4 are the three derived points; index 1 is P.
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(gelesen->Liste().Element(i)->Entstehung.Entstehungsart, eaKeine);
        EXPECT_EQ(gelesen->Liste().Element(i)->Entstehung.Originalelement, nullptr);
    }
}

// A name is written in single bytes when every character fits Windows-1252, and as UTF-8
// otherwise. Either way, it must read back unchanged.
TEST_F(Dokumentdatei, ZeichenWindows1252WennAllePassenSonstUtf8)
{
    const struct {
        const char* name;
        QByteArray abschnitt;
    } faelle[] = {
        {"Größe", QByteArray("[G@r@\xF6\xDF@e]")},
        // In Windows-1252 "ß€" would read as one UTF-8 character.
        {"Maß€", QByteArray("[M@a\xC3\x9F\xE2\x82\xAC]")},
        {"Ω1", QByteArray("[\xCE\xA9" "1]")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TDokument d;
        TAufbau a{d};
        a.Neu<TfrPunkt>(fall.name);
        ASSERT_TRUE(SaveDocument(d, Pfad("kodiert.orx")).Erfolg);
        EXPECT_TRUE(Lesen("kodiert.orx").contains(fall.abschnitt));
        auto gelesen = Oeffnen(Pfad("kodiert.orx"));
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(Namen(*gelesen), QStringList{QString::fromUtf8(fall.name)});
    }
}

TEST_F(Dokumentdatei, FehlgeschlagenesSpeichernMeldetUndLaesstDieAlteDateiStehen)
{
    TDokument d;
    TAufbau a{d};
    a.Neu<TfrPunkt>("P");
    // The folder "fehlt" is never created, so the file cannot be made.
    const QString ziel = Pfad("fehlt/neu.orx");
    const TSpeicherErgebnis e = DokumentSpeichern(d, ziel);
    EXPECT_FALSE(e.Erfolg);
    EXPECT_EQ(e.Meldung.toStdString(), ("Stereon kann diese Datei weder speichern noch erstellen.\r\n"
                                        "Eventuell ist der Datenträger schreibgeschützt. (" + ziel + ")")
                                           .toStdString());
    // The failed save leaves the document's name at "neu1.orx".
    EXPECT_EQ(d.Dateiname(), QStringLiteral("neu1.orx"));

    // A folder in place of the file: nothing is written and the folder stays.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.orx"));
    EXPECT_FALSE(SaveDocument(d, Pfad("ordner.orx")).Erfolg);
    EXPECT_TRUE(QFileInfo(Pfad("ordner.orx")).isDir());

    // A successful save names the document and clears the modified flag.
    d.GeaendertSetzen(true);
    EXPECT_TRUE(DokumentSpeichern(d, Pfad("gut.orx")).Erfolg);
    EXPECT_EQ(d.Dateiname(), Pfad("gut.orx"));
    EXPECT_FALSE(d.Geaendert());
}

// Failures of the disk while a saved document is written again: the file
// saved before stays byte for byte, the document keeps its name and stays
// modified, and the result carries the German text for the window.
TEST_F(Dokumentdatei, SchreibfehlerLassenDieGespeicherteDateiUnversehrt)
{
    TDokument d;
    TAufbau a{d};
    a.Neu<TfrPunkt>("P");
    ASSERT_TRUE(DokumentSpeichern(d, Pfad("alt.orx")).Erfolg);
    const QByteArray alt = Lesen("alt.orx");
    ASSERT_FALSE(alt.isEmpty());
    // Five more points make the new content larger than the saved file, so a limit of half the old
    // size is reached while writing.
    for (const char* name : {"Q1", "Q2", "Q3", "Q4", "Q5"})
        a.Neu<TfrPunkt>(name);
    // A plain file named "datei" makes any path through it impossible to create.
    ASSERT_TRUE(Schreiben("datei", "kein Ordner").endsWith("datei"));

    const struct {
        const char* fall;
        QString ziel;
        bool vollePlatte;
        QString meldung;
    } faelle[] = {
        {"Platte voll", Pfad("alt.orx"), true, TEnhIniFile::SchreibFehlertext(Pfad("alt.orx"))},
        {"Weg durch eine Datei", Pfad("datei/alt.orx"), false,
         QStringLiteral("Stereon kann diese Datei weder speichern noch erstellen.\r\n"
                        "Eventuell ist der Datenträger schreibgeschützt. (") + Pfad("datei/alt.orx") + ")"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Name and modified flag are reset each round, so the checks below see only the effect of
        // this save.
        d.DateinameSetzen(Pfad("alt.orx"));
        d.GeaendertSetzen(true);
        TSpeicherErgebnis e;
        {
            // The limit exists only inside this block, so the checks after it run without it.
            std::optional<TDateigroessengrenze> grenze;
            if (f.vollePlatte) {
                grenze.emplace(alt.size() / 2);
                // Gesetzt must confirm the limit took effect; otherwise the full-disk case would
                // not limit anything.
                ASSERT_TRUE(grenze->Gesetzt());
            }
            e = DokumentSpeichern(d, f.ziel);
        }
        EXPECT_FALSE(e.Erfolg);
        EXPECT_EQ(e.Meldung.toStdString(), f.meldung.toStdString());
        EXPECT_TRUE(d.Geaendert());
        EXPECT_EQ(d.Dateiname(), Pfad("alt.orx"));
        EXPECT_EQ(Lesen("alt.orx"), alt);
        // Only the two files made by the test may remain, hidden ones included, so a failed save
        // leaves no side files behind.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"alt.orx", "datei"}));
    }
}
