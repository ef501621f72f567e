/*
 * Tests the point and vector entry checks and the writes they guard. PunktPruefen and
 * VektorPruefen turn the dialog's text fields into an outcome and one message. PunktSchreiben and
 * VektorSchreiben put an entry into the document's list. PunktZeigen, PunktNeu and VektorZeigen
 * fill the dialog from an element, or for a new one. The fixture builds two points, two vectors
 * and a line in a fresh document and sets '.' as the decimal separator before each test. Each
 * entry yields a single message, so the tables also fix which fault wins when several are present.
 */
#include "document/Punkteingabe.h"
#include "tests/kernel/ZahlenausgabeWahl.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

// Expected message for an entry by coordinates. The \r\n line break is part of the text and is
// compared exactly.
const QString bereichForm0 = QStringLiteral("Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256.");
// Expected message when start point plus vector leaves the range, e.g. A(200|0|0) + v(100|0|0) =
// (300|0|0).
const QString bereichForm1 =
    QStringLiteral("Die Koordinaten des neuen Punktes überschreiten den\r\nzulässigen Bereich von -256 bis 256.");

// A(200|0|0), B(1|2|3), the vectors v(100|0|0) and w(1|1|1), the line g.
class Punkteingabe : public ::testing::Test {
protected:
    // Number texts such as "2.5" and "1.5" in the tables only parse with '.' as separator, which
    // the shared Zahlenausgabe settings hold.
    void SetUp() override { Zahlenausgabe().Dezimaltrenner = QLatin1Char('.'); }

    ZahlenausgabeWahl wahl;
    TDokument dok;
    // Members are initialized in declaration order, so dok exists before bau is bound to it, and
    // bau exists before the element pointers below are built with it.
    TAufbau bau{dok};
    // The fixture creates five elements, so the first new point in
    // NeuerPunktWirdGeschriebenUndGestempelt lands in slot 6. A sits at x = 200 so that A + v
    // exceeds 256, while B + w = (2|3|4) stays inside.
    TfrPunkt* A = bau.Punkt(200, 0, 0, "A");
    TfrPunkt* B = bau.Punkt(1, 2, 3, "B");
    TVektor* v = bau.Vektor(100, 0, 0, "v");
    TVektor* w = bau.Vektor(1, 1, 1, "w");
    TGerade* g = bau.Gerade({0, 0, 0}, {1, 0, 0}, "g");

    // Builds an entry by coordinates. Form keeps its default, which the tables use for the
    // coordinate form.
    static TPunkteingabe Koordinaten(const char* name, const char* x, const char* y, const char* z)
    {
        TPunkteingabe e;
        e.Name = QString::fromUtf8(name);
        e.X = QString::fromUtf8(x);
        e.Y = QString::fromUtf8(y);
        e.Z = QString::fromUtf8(z);
        return e;
    }
    // Builds an entry by start point name and vector name. The coordinate fields stay empty.
    static TPunkteingabe AnfangVektor(const char* name, const char* anfang, const char* vektor)
    {
        TPunkteingabe e;
        e.Name = QString::fromUtf8(name);
        e.Form = pfAnfangspunktVektor;
        e.Anfangspunkt = QString::fromUtf8(anfang);
        e.Vektor = QString::fromUtf8(vektor);
        return e;
    }
};

TEST_F(Punkteingabe, PruefungMitIhrerRangfolge)
{
    const struct {
        TPunkteingabe eingabe;
        TPruefausgang ausgang;
        QString meldung;
    } faelle[] = {
        {Koordinaten("P1", "1", "2", "3"), TPruefausgang::Gueltig, {}},
        {Koordinaten("P1", "512/2", "-256", "0"), TPruefausgang::Gueltig, {}},
        {Koordinaten("P1", "300", "0", "0"), TPruefausgang::Meldung, bereichForm0},
        {Koordinaten("P1", "513/2", "0", "0"), TPruefausgang::Meldung, bereichForm0},
        {Koordinaten("", "1", "2", "3"), TPruefausgang::Meldung, "Name nicht festgelegt!"},
        {Koordinaten("B", "1", "2", "3"), TPruefausgang::Meldung, "Name bereits vergeben!"},
        {Koordinaten("g", "1", "2", "3"), TPruefausgang::Meldung, "Name bereits vergeben!"},
        {Koordinaten("P|1", "1", "2", "3"), TPruefausgang::Meldung, "Name nicht zulässig!"},
        {Koordinaten("KOORD-ACHSEN", "1", "2", "3"), TPruefausgang::Meldung, "Name nicht zulässig!"},
        // the coordinates win over the name
        {Koordinaten("", "x", "2", "3"), TPruefausgang::Meldung, bereichForm0},
        {Koordinaten("B", "", "2", "3"), TPruefausgang::Meldung, bereichForm0},
        {Koordinaten("P1", "", "", ""), TPruefausgang::SchliessenOhneMeldung, {}},
        {Koordinaten("", "", "", ""), TPruefausgang::SchliessenOhneMeldung, {}},
        {AnfangVektor("P1", "B", "w"), TPruefausgang::Gueltig, {}},
        {AnfangVektor("P1", "A", "v"), TPruefausgang::Meldung, bereichForm1},
        {AnfangVektor("P1", "", "w"), TPruefausgang::Meldung, "Anfangspunkt nicht festgelegt!"},
        // a missing vector wins over a missing start point and over the name
        {AnfangVektor("", "B", ""), TPruefausgang::Meldung, "Vektor nicht festgelegt!"},
        {AnfangVektor("B", "", ""), TPruefausgang::SchliessenOhneMeldung, {}},
    };
    // The name and the X text go into the failure output, so a failing row can be found in the
    // table.
    for (const auto& f : faelle) {
        const TPunktpruefung p = PunktPruefen(dok.Liste(), f.eingabe);
        EXPECT_EQ(p.Ausgang, f.ausgang) << f.eingabe.Name.toStdString() << " " << f.eingabe.X.toStdString();
        EXPECT_EQ(p.Meldung, f.meldung) << f.eingabe.Name.toStdString() << " " << f.eingabe.X.toStdString();
    }
    // The check also returns the computed point: B(1|2|3) + w(1|1|1) = (2|3|4).
    EXPECT_EQ(PunktPruefen(dok.Liste(), AnfangVektor("P1", "B", "w")).P, (TKoord3D{2, 3, 4}));
}

// Eroeffnungsname is the name the element had when the dialog opened. Keeping that name passes the
// duplicate check, while switching to another existing name (A) still fails.
TEST_F(Punkteingabe, DerEigeneNameIstBeimBearbeitenFrei)
{
    TPunkteingabe e = Koordinaten("B", "1", "2", "3");
    e.Eroeffnungsname = QStringLiteral("B");
    EXPECT_TRUE(PunktPruefen(dok.Liste(), e).Gueltig());
    e.Name = QStringLiteral("A");
    EXPECT_EQ(PunktPruefen(dok.Liste(), e).Meldung, QStringLiteral("Name bereits vergeben!"));
}

TEST_F(Punkteingabe, AbgeleiteteKoordinatenWerdenNichtGelesen)
{
    // A derived point beyond 256 can still be renamed: its shown texts are not read.
    TPunkteingabe e = Koordinaten("Bild", "300", "0", "0");
    // Gesperrt holds the locked coordinates of a derived point. With it set, the texts "300" are
    // not read, so the range check does not fire.
    e.Gesperrt = TKoord3D{300, 0, 0};
    e.Eroeffnungsname = QStringLiteral("B");
    EXPECT_TRUE(PunktPruefen(dok.Liste(), e).Gueltig());
}

// With every axis from -2 to 10 the test expects R = 10. A point stays inside with each coordinate
// at 10, and leaves once z reaches 10.01.
TEST_F(Punkteingabe, DarstellungsbereichUndSeineErweiterung)
{
    CoordinateSystemSettings ks;
    for (TAchse& a : ks.Achse) a = {-2, 10, true};
    Darstellungsbereichanpassen(ks);   // R = 10
    EXPECT_FALSE(AusserhalbDarstellungsbereich(ks, {10, 10, 10}));
    EXPECT_TRUE(AusserhalbDarstellungsbereich(ks, {10, 10, 10.01L}));

    // (200|200|100) lies 300 from the origin: the distance is capped at 256.
    const CoordinateSystemSettings neu = DarstellungsbereichErweitert(ks, {200, 200, 100});
    // The lower end keeps its ratio to the upper end: -2/10 becomes -51.2/256, i.e. Unten = -0.2 ×
    // Oben.
    for (const TAchse& a : neu.Achse) {
        EXPECT_NEAR(static_cast<double>(a.Unten), -2 * 25.6, 1e-9);
        EXPECT_NEAR(static_cast<double>(a.Oben), 256, 1e-9);
    }
    EXPECT_NEAR(static_cast<double>(neu.R), 256, 1e-9);
    // (30|0|40) lies 50 from the origin, below the cap of 256, so the upper ends become 50.
    const CoordinateSystemSettings naeher = DarstellungsbereichErweitert(ks, {30, 0, 40});
    EXPECT_NEAR(static_cast<double>(naeher.Achse[AchseY].Oben), 50, 1e-9);
}

TEST_F(Punkteingabe, NeuerPunktWirdGeschriebenUndGestempelt)
{
    TEigenschaften eig;
    eig.Duenn = false;
    eig.Farbe = 0x123456;
    eig.Punktform = 3;
    // "1/3" is evaluated as a fraction and compared with Real(1)/3. With the last argument false,
    // the test expects the point hidden and sized DickpunktDicke, and the properties' colour and
    // form copied over.
    const int slot = PunktSchreiben(dok, 0, Koordinaten("P7", "1/3", "-2.5", "0"), eig, false);
    const auto* p = Als<TfrPunkt>(dok.Liste().Element(slot));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(slot, 6);
    EXPECT_EQ(p->Name, QStringLiteral("P7"));
    EXPECT_EQ(p->Festlegung, TfrPunkt::fKoord);
    EXPECT_EQ(p->Koord, (TKoord3D{Real(1) / 3, -2.5L, 0}));
    EXPECT_FALSE(p->sichtbar);
    EXPECT_EQ(p->Dicke, dok.Vorgaben().DickpunktDicke);
    EXPECT_EQ(p->Farbe, 0x123456u);
    EXPECT_EQ(p->Punktform, 3);

    // Editing stamps the point with the newest creation number.
    bau.Punkt(0, 0, 0, "C");
    const int b = dok.Liste().SlotVon(B);
    TPunkteingabe neu = AnfangVektor("B", "A", "w");
    neu.Eroeffnungsname = QStringLiteral("B");
    // Editing returns the same slot. The point switches to the start-point-plus-vector form,
    // refers to A and w directly, and with default properties gets Dicke 1.
    EXPECT_EQ(PunktSchreiben(dok, b, neu, TEigenschaften{}, true), b);
    EXPECT_EQ(B->Nummer, dok.Liste().Zaehler);
    EXPECT_EQ(B->Festlegung, TfrPunkt::fPV);
    EXPECT_EQ(B->Anfangspunkt, A);
    EXPECT_EQ(B->Verschiebung, w);
    EXPECT_EQ(B->Dicke, 1);
}

TEST_F(Punkteingabe, AbgeleiteterPunktBehaeltSeineFestlegung)
{
    // Bild gets a point reflection as its creation. The display is expected to lock its
    // coordinates and offer no form choice, and a rename through Gesperrt keeps (5|5|5) although
    // the texts say 9.
    TfrPunkt* bild = bau.Punkt(5, 5, 5, "Bild");
    bild->Entstehung.Entstehungsart = eaPSpiegelung;
    bild->Entstehung.Originalelement = B;
    bild->Entstehung.Entstehungselemente[0] = A;
    const TPunktanzeige a = PunktZeigen(dok.Liste(), dok.Liste().SlotVon(bild));
    EXPECT_TRUE(a.KoordinatenGesperrt);
    EXPECT_FALSE(a.FormWaehlbar);
    EXPECT_FALSE(a.Entstehung.isEmpty());

    TPunkteingabe e = Koordinaten("Bild2", "9", "9", "9");
    e.Eroeffnungsname = QStringLiteral("Bild");
    e.Gesperrt = TKoord3D{5, 5, 5};
    PunktSchreiben(dok, dok.Liste().SlotVon(bild), e, TEigenschaften{}, true);
    EXPECT_EQ(bild->Name, QStringLiteral("Bild2"));
    EXPECT_EQ(bild->Koord, (TKoord3D{5, 5, 5}));
}

TEST_F(Punkteingabe, AnzeigeZumBearbeitenUndNeu)
{
    // Q is defined by B and w. Q's start point list leaves out Q itself and has no empty entry,
    // while B's list starts with an empty entry and includes Q. X shows 2 = 1 + 1, the x of B + w.
    TfrPunkt* pv = bau.PunktPV(B, w, "Q");
    const TPunktanzeige q = PunktZeigen(dok.Liste(), dok.Liste().SlotVon(pv));
    EXPECT_EQ(q.Form, pfAnfangspunktVektor);
    EXPECT_EQ(q.Anfangspunkte, (QStringList{"A", "B"}));   // without itself, no empty entry
    EXPECT_EQ(q.Anfangspunkt, QStringLiteral("B"));
    EXPECT_EQ(q.Vektor, QStringLiteral("w"));
    EXPECT_EQ(q.X, QStringLiteral("2"));

    const TPunktanzeige b = PunktZeigen(dok.Liste(), dok.Liste().SlotVon(B));
    EXPECT_EQ(b.Anfangspunkte, (QStringList{"", "A", "Q"}));
    EXPECT_FALSE(b.FormWaehlbar);
    EXPECT_FALSE(b.KoordinatenGesperrt);

    // A new point gets the first free name P1, and its vector list begins with an empty choice.
    const TPunktanzeige neu = PunktNeu(dok.Liste(), dok.Vorgaben());
    EXPECT_EQ(neu.Name, QStringLiteral("P1"));
    EXPECT_EQ(neu.Vektoren, (QStringList{"", "v", "w"}));
    EXPECT_TRUE(neu.Entstehung.isEmpty());
}

TEST_F(Punkteingabe, VolleListeNimmtKeinenPunktMehr)
{
    while (dok.Liste().Anzahl < TListe::MaxElemente) bau.Punkt(0, 0, 0);
    const TPunktpruefung p = PunktPruefen(dok.Liste(), Koordinaten("Neu", "1", "2", "3"));
    EXPECT_EQ(p.Meldung, QStringLiteral("Die Höchstzahl von 100 Objekten ist erreicht."));
    EXPECT_EQ(PunktSchreiben(dok, 0, Koordinaten("Neu", "1", "2", "3"), TEigenschaften{}, true), 0);
    EXPECT_EQ(dok.Liste().Anzahl, TListe::MaxElemente);

    TPunkteingabe bearbeiten = Koordinaten("B", "4", "5", "6");
    bearbeiten.Eroeffnungsname = QStringLiteral("B");
    EXPECT_TRUE(PunktPruefen(dok.Liste(), bearbeiten).Gueltig());
}

// --- vector

TEST_F(Punkteingabe, VektorPruefung)
{
    // Builds a vector entry by components. The vector check has no form choice.
    const auto eingabe = [](const char* name, const char* x, const char* y, const char* z) {
        TVektoreingabe e;
        e.Name = QString::fromUtf8(name);
        e.X = QString::fromUtf8(x);
        e.Y = QString::fromUtf8(y);
        e.Z = QString::fromUtf8(z);
        return e;
    };
    // As for points, a bad component ("257") is reported before the taken name A, and all-empty
    // fields close without a message.
    const struct {
        TVektoreingabe e;
        TPruefausgang ausgang;
        QString meldung;
    } faelle[] = {
        {eingabe("V1", "1", "0", "0"), TPruefausgang::Gueltig, {}},
        {eingabe("", "1", "0", "0"), TPruefausgang::Meldung, "Name nicht festgelegt!"},
        {eingabe("A", "1", "0", "0"), TPruefausgang::Meldung, "Name bereits vergeben!"},
        {eingabe("A", "1", "0", "257"), TPruefausgang::Meldung, "Koordinaten nicht richtig festgelegt!"},
        {eingabe("", "", "", ""), TPruefausgang::SchliessenOhneMeldung, {}},
    };
    for (const auto& f : faelle) {
        const TPruefergebnis p = VektorPruefen(dok.Liste(), f.e);
        EXPECT_EQ(p.Ausgang, f.ausgang) << f.e.Name.toStdString();
        EXPECT_EQ(p.Meldung, f.meldung) << f.e.Name.toStdString();
    }
}

TEST_F(Punkteingabe, VektorAusZweiPunktenAendertNurSeinenNamen)
{
    // A vector through two points shows B − A: 1 − 200 = -199. Its components are locked, so the
    // edit below only renames it. The "7" is ignored, the form stays fV2P, and the number is kept,
    // unlike the point edit above, which restamps.
    TVektor* ab = bau.Vektor2P(A, B, "AB");
    const TVektoranzeige a = VektorZeigen(dok.Liste(), dok.Liste().SlotVon(ab));
    EXPECT_EQ(a.Entstehung, QStringLiteral("Der Vektor wird durch die Punkte A und B festgelegt."));
    EXPECT_TRUE(a.KomponentenGesperrt);
    EXPECT_EQ(a.X, QStringLiteral("-199"));

    TVektoreingabe e;
    e.Name = QStringLiteral("u");
    e.Eroeffnungsname = QStringLiteral("AB");
    e.X = QStringLiteral("7");
    e.KomponentenGesperrt = true;
    const std::uint16_t nummer = ab->Nummer;
    ASSERT_TRUE(VektorPruefen(dok.Liste(), e).Gueltig());
    VektorSchreiben(dok, dok.Liste().SlotVon(ab), e);
    EXPECT_EQ(ab->Name, QStringLiteral("u"));
    EXPECT_EQ(ab->Festlegung, TVektor::fV2P);
    EXPECT_EQ(ab->Nummer, nummer);

    // A vector of a line names it; a free vector is written hidden, by components.
    EXPECT_EQ(VektorZeigen(dok.Liste(), dok.Liste().SlotVon(bau.VektorAus(g, "r"))).Entstehung,
              QStringLiteral("Der Vektor wird durch die Gerade g festgelegt."));
    // A free vector written to slot 0 is appended. "1/2" becomes 0.5, and the vector is expected
    // hidden.
    e = {};
    e.Name = QStringLiteral("V9");
    e.X = QStringLiteral("1/2");
    e.Y = QStringLiteral("0");
    e.Z = QStringLiteral("-3");
    const auto* neu = Als<TVektor>(dok.Liste().Element(VektorSchreiben(dok, 0, e)));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Komponenten, (TKoord3D{0.5L, 0, -3}));
    EXPECT_FALSE(neu->sichtbar);
}

TEST(Namenregeln, EchoEntstehungUndDickepaar)
{
    // Namenecho: "Punkt123" is expected cut to six characters plus a space, while "v" with the
    // flag set gets " =".
    EXPECT_EQ(Namenecho(QStringLiteral("Punkt123"), false), QStringLiteral("Punkt1 "));
    EXPECT_EQ(Namenecho(QStringLiteral("v"), true), QStringLiteral("v ="));
    // The name before the first space is replaced, and a text without a space comes back
    // unchanged.
    EXPECT_EQ(EntstehungUmbenannt(QStringLiteral("P' ist Bild von P"), QStringLiteral("Q")),
              QStringLiteral("Q ist Bild von P"));
    EXPECT_EQ(EntstehungUmbenannt(QStringLiteral("x"), QStringLiteral("Q")), QStringLiteral("x"));
    EXPECT_EQ(NameBereinigt(QStringLiteral(" P 7 ")), QStringLiteral("P7"));
    // clicked box after the click, other box before → other box after
    EXPECT_FALSE(AndereDickeBox(true, true));
    EXPECT_TRUE(AndereDickeBox(false, false));
    EXPECT_FALSE(AndereDickeBox(true, false));
    EXPECT_TRUE(AndereDickeBox(false, true));
}

}  // namespace
