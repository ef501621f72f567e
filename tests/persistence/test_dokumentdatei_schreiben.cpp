#include "test_dokumentdatei_hilfen.h"

#include "kernel/Zahlen.h"
#include "persistence/TEnhIniFile.h"

namespace {

// Every stored field of every element, references by name, and the stored
// part of the coordinate system: two documents that give the same picture
// hold the same content as far as a file can carry it.
QStringList Abbild(const TDokument& d)
{
    auto n = [](const TDreiDBasisElement* e) { return e ? e->Name : QStringLiteral("-"); };
    auto r = [](Real x) { return QString::number(static_cast<double>(x), 'g', 17); };
    auto k = [&](const TKoord3D& v) { return r(v.x) + "/" + r(v.y) + "/" + r(v.z); };
    QStringList zeilen;
    for (int i = 1; i <= d.Liste.Anzahl; ++i) {
        TDreiDBasisElement& e = *d.Liste.Element(i);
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
        for (TDreiDBasisElement** feld : Verweisfelder(e))
            f.append(n(*feld));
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
    const CoordinateSystemSettings& ks = d.Koordinatensystem;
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

// One element of every kind and definition form, every stored flag set away
// from its default somewhere, every mapping role and every origin kind that
// survives a file (6, 7 and 23 do not: they keep no operands).
void VollesDokument(TDokument& d)
{
    auto* p1 = Neu<TfrPunkt>(d, "P1");
    p1->Koord = {1.5L, -2, 0.25L};
    p1->Punktform = 3;
    p1->Farbe = 0x00123456;
    p1->NameSichtbar = false;
    p1->Abbildungsrollen.IstSpiegelzentrum = true;
    auto* p2 = Neu<TfrPunkt>(d, "P2");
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
        const auto felder = Festlegungsfelder(*eb);
        for (std::size_t i = 0; i < felder.size(); ++i)
            *felder[i] = fall.bezuege[i];
    }
    // Origins: points for the kinds that make points, the rest on vectors;
    // the file does not check that an origin suits its element.
    for (int art = 1; art < AnzahlEntstehungsarten; ++art) {
        if (art == eaDrehung || art == eaTranslation || art == eaAntragen)
            continue;
        auto* o = Neu<TfrPunkt>(d, "");
        o->Name = QStringLiteral("O%1").arg(art);
        o->Koord = {Real(art), 0.5L, -1};
        o->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        TDreiDBasisElement* operanden[3] = {p2, g1, e1};
        for (int i = 0; i < AnzahlEntstehungselemente(art); ++i)
            o->Entstehung.Entstehungselemente[static_cast<std::size_t>(i)] = operanden[i];
        if (HatOriginalelement(art))
            o->Entstehung.Originalelement = p3;
        if (HatEntstehungswert(art))
            o->Entstehung.Entstehungswert = 0.375L * art;
    }

    CoordinateSystemSettings& ks = d.Koordinatensystem;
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
}

}  // namespace

TEST_F(Dokumentdatei, SpeichernUndOeffnenStelltJedesFeldWiederHer)
{
    for (QChar trennzeichen : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(trennzeichen.toLatin1());
        Zahlenausgabe().Dezimaltrenner = trennzeichen;
        TDokument original;
        VollesDokument(original);
        ASSERT_TRUE(SaveDocument(original, Pfad("voll.orx")).Erfolg);
        EXPECT_TRUE(Lesen("voll.orx").contains((QStringLiteral("Koord=1") + trennzeichen + "5|-2|0" + trennzeichen + "25").toLatin1()));

        auto gelesen = Oeffnen(Pfad("voll.orx"));
        ASSERT_TRUE(gelesen);
        const QStringList erwartet = Abbild(original), ist = Abbild(*gelesen);
        ASSERT_EQ(ist.size(), erwartet.size());
        for (qsizetype i = 0; i < ist.size(); ++i)
            EXPECT_EQ(ist[i].toStdString(), erwartet[i].toStdString());
        EXPECT_FALSE(gelesen->Geaendert);
        EXPECT_EQ(gelesen->Dateiname, Pfad("voll.orx"));
        // Every role was in the file, so every loaded-role flag is set.
        const TGeladeneRollen& g = gelesen->GeladeneRollen;
        EXPECT_TRUE(g.Spiegelzentrum && g.SpiegelAchse && g.SpiegelEbene && g.Streckungszentrum &&
                    g.O_Projektionsebene && g.P_Projektionsebene && g.P_ProjektionsVektor);

        // Writing the document read gives the same bytes again.
        ASSERT_TRUE(SaveDocument(*gelesen, Pfad("wieder.orx")).Erfolg);
        EXPECT_EQ(Lesen("wieder.orx"), Lesen("voll.orx"));
    }
}

TEST_F(Dokumentdatei, SchreibtAbschnitteUndSchluesselInIhrerReihenfolge)
{
    for (QChar trennzeichen : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(trennzeichen.toLatin1());
        Zahlenausgabe().Dezimaltrenner = trennzeichen;
        TDokument d;
        auto* p = Neu<TfrPunkt>(d, "Punkt");
        p->Koord = {1.5L, -2, 0};
        p->Dicke = 2;
        p->markiert = true;
        p->NameSichtbar = false;
        auto* q = Neu<TfrPunkt>(d, "Q");
        q->Abbildungsrollen.IstStreckungszentrum = true;
        q->Abbildungsrollen.Streckungsfaktor = 2.5L;
        auto* v = Neu<TVektor>(d, "v");
        v->Festlegung = TVektor::fV2P;
        v->VonPunkt = p;
        v->BisPunkt = q;
        v->Abbildungsrollen.IstP_ProjektionsVektor = true;
        auto* g = Neu<TGerade>(d, "gerade");
        g->Festlegung = TGerade::fGPP;
        g->Punkt1 = p;
        g->Punkt2 = q;
        auto* e = Neu<TEbene>(d, "E");
        e->Festlegung = TEbene::fEGV;
        e->Gerade1 = g;
        e->Vektor1 = v;
        e->Farbe = FarbeAusRGB(163, 253, 250);
        e->Transparenz = 2;
        e->Abbildungsrollen.IstP_Projektionsebene = true;
        e->Abbildungsrollen.Projektionsvektor = v;
        auto* b = Neu<TfrPunkt>(d, "Bild");
        b->Koord = {3.75L, -5, 0};
        b->fest = true;
        b->sichtbar = false;
        b->Hilfslinien = false;
        b->Entstehung.Entstehungsart = eaStreckung;
        b->Entstehung.Originalelement = p;
        b->Entstehung.Entstehungselemente[0] = q;
        b->Entstehung.Entstehungswert = 2.5L;
        auto* s = Neu<TStrecke>(d, "S");
        s->Anfang = p;
        s->Ende = b;
        ASSERT_TRUE(SaveDocument(d, Pfad("klein.orx")).Erfolg);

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
        erwartet.replace(QLatin1Char(','), trennzeichen);
        EXPECT_EQ(QString::fromLatin1(Lesen("klein.orx")).toStdString(), erwartet.toStdString());
    }
}

TEST_F(Dokumentdatei, DrehungVerschiebungUndAntragenKommenOhneEntstehungZurueck)
{
    TDokument d;
    auto* p = Neu<TfrPunkt>(d, "P");
    for (int art : {eaDrehung, eaTranslation, eaAntragen}) {
        auto* o = Neu<TfrPunkt>(d, "");
        o->Name = QStringLiteral("O%1").arg(art);
        o->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        o->Entstehung.Originalelement = p;
    }
    ASSERT_TRUE(SaveDocument(d, Pfad("ohne.orx")).Erfolg);
    EXPECT_TRUE(Lesen("ohne.orx").contains("Entstehungsart=6|Drehung\r\nOriginalelement=P\r\nEntstehungselemente=\r\n"));
    auto gelesen = Oeffnen(Pfad("ohne.orx"));
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->Liste.Anzahl, 4);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(gelesen->Liste.Element(i)->Entstehung.Entstehungsart, eaKeine);
        EXPECT_EQ(gelesen->Liste.Element(i)->Entstehung.Originalelement, nullptr);
    }
}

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
        Neu<TfrPunkt>(d, fall.name);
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
    Neu<TfrPunkt>(d, "P");
    const QString ziel = Pfad("fehlt/neu.orx");
    const TSpeicherErgebnis e = DokumentSpeichern(d, ziel);
    EXPECT_FALSE(e.Erfolg);
    EXPECT_EQ(e.Meldung.toStdString(), ("Stereon kann diese Datei weder speichern noch erstellen.\r\n"
                                        "Eventuell ist der Datenträger schreibgeschützt. (" + ziel + ")")
                                           .toStdString());
    EXPECT_EQ(d.Dateiname, QStringLiteral("neu1.orx"));

    // A folder in place of the file: nothing is written and the folder stays.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.orx"));
    EXPECT_FALSE(SaveDocument(d, Pfad("ordner.orx")).Erfolg);
    EXPECT_TRUE(QFileInfo(Pfad("ordner.orx")).isDir());

    // A successful save names the document and clears the modified flag.
    d.Geaendert = true;
    EXPECT_TRUE(DokumentSpeichern(d, Pfad("gut.orx")).Erfolg);
    EXPECT_EQ(d.Dateiname, Pfad("gut.orx"));
    EXPECT_FALSE(d.Geaendert);
}
