// The interaction model without a window: setting points, grabbing and
// dragging, snapping, the reading modes, recording and playback, the view,
// files, undo and redo, and how it tells about its changes.
#include "curves/Kurvenmodell.h"

#include "curves/BesonderePunkte.h"
#include "curves/Rasten.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// Expected status texts shared by several tests below.
const QString NaehePunkt = QStringLiteral("Maus in die Nähe eines Punktes bringen ... auch mal die rechte Maustaste bedienen");
const QString PunktBewegen = QStringLiteral("Punkt mit der Maus bewegen");
const QString Weiter = QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen");
const QString GleicheX = QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate.");

class KurvenmodellTest : public testing::Test {
protected:
    TKurvenmodell m;

    // Every test starts from an 800 × 600 picture.
    void SetUp() override { m.BildgroesseSetzen(800, 600); }

    // Sets the points of a new curve of mode `modus` by clicks.
    void Setze(int modus, std::initializer_list<std::pair<double, double>> punkte)
    {
        // Starts a round for the given mode, then clicks each point in turn.
        m.NeueKurvenart(modus);
        for (auto [x, y] : punkte)
            m.Druecken(x, y);
    }

    // A drag of point (x0, y0) through the given positions.
    void Ziehe(double x0, double y0, std::initializer_list<std::pair<double, double>> weg)
    {
        // Hovers over the point before pressing, as every drag in these tests does, then moves
        // with the button held and ends the drag.
        m.Bewegen(x0, y0, false);
        m.Druecken(x0, y0);
        for (auto [x, y] : weg)
            m.Bewegen(x, y, true);
        m.BeendeZiehen();
    }

    void Punkt(int i, double x, double y)
    {
        // Point checks allow 1e-12 so that snapped values compare equal.
        EXPECT_NEAR(m.AktuelleKurve().PunktX[i], x, 1e-12) << "point " << i;
        EXPECT_NEAR(m.AktuelleKurve().PunktY[i], y, 1e-12) << "point " << i;
    }
};

TEST_F(KurvenmodellTest, TheThirdClickInModeTwoCompletesTheCurve)
{
    m.NeueKurvenart(2);
    EXPECT_EQ(m.Statustext(), QStringLiteral("drei Punkte mit der Maus setzen"));
    EXPECT_EQ(m.Zeigerform(), Zeiger::Kreuz);
    EXPECT_EQ(m.Knopf(), Kurvenart::DreiPunkte);
    // After the first click the status asks for a further point.
    m.Druecken(0, 0);
    EXPECT_EQ(m.Statustext(), Weiter);
    m.Druecken(1, 1);
    EXPECT_FALSE(m.KurveGueltig());
    m.Druecken(-1, 1);
    // The third click completes the round: x² through (0, 0), (1, 1) and (−1, 1).
    EXPECT_TRUE(m.KurveGueltig());
    EXPECT_FALSE(m.PunkteSetzen());
    EXPECT_EQ(m.Statustext(), QString());
    EXPECT_EQ(m.Zeigerform(), Zeiger::Pfeil);
    const Kurve& k = m.AktuelleKurve();
    EXPECT_NEAR(k.Koeff[2], 1, 1e-9);
    EXPECT_NEAR(k.Koeff[1], 0, 1e-9);
    EXPECT_NEAR(k.Koeff[0], 0, 1e-9);
}

TEST_F(KurvenmodellTest, AClickSnapsToTenths)
{
    m.NeueKurvenart(1);
    m.Druecken(0.26, 1.04);
    // By default a click snaps to tenths: 0.26 becomes 0.3 and 1.04 becomes 1.0.
    Punkt(0, 0.3, 1.0);
}

// A second click where a point of this round already stands sets no second
// point: two equal points admit no curve, and moving the whole curve could
// never part them again.
struct Doppelklickfall {
    const char* name;
    // The snap mode set before the round.
    int einrasten;
    double x, y;          // the first click
    double nochX, nochY;  // the second
};
class DoppelterPunkt : public KurvenmodellTest, public testing::WithParamInterface<Doppelklickfall> {};

TEST_P(DoppelterPunkt, AClickOnAPointAlreadySetIsIgnored)
{
    const Doppelklickfall& f = GetParam();
    // With whole-number snapping, the second click at (1.2, 0.9) lands on (1, 1), the same place
    // as the first, and is ignored.
    m.EinrastenSetzen(f.einrasten);
    m.NeueKurvenart(2);
    m.Druecken(f.x, f.y);
    m.Druecken(f.nochX, f.nochY);
    EXPECT_EQ(m.GesetztePunkte(), 1);
    EXPECT_EQ(m.Statustext(), Weiter);
    m.Druecken(2, 3);
    EXPECT_FALSE(m.KurveGueltig());
    m.Druecken(-1, 2);
    EXPECT_TRUE(m.KurveGueltig());
    EXPECT_TRUE(m.AktuelleKurve().Definiert);
    // Point 0 sits where the first click snapped to.
    Punkt(0, Rasten(f.x, f.einrasten), Rasten(f.y, f.einrasten));
    Punkt(1, 2, 3);
    Punkt(2, -1, 2);
}

INSTANTIATE_TEST_SUITE_P(Einrasten, DoppelterPunkt,
                         testing::Values(Doppelklickfall{"tenths", EinrastenZehntel, 1, 1, 1, 1},
                                         Doppelklickfall{"none", KeinEinrasten, 1.02, 0.98, 1.02, 0.98},
                                         Doppelklickfall{"integers", EinrastenGanz, 1, 1, 1.2, 0.9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KurvenmodellTest, EqualXCoordinatesAreToldUntilAPointIsPulledAside)
{
    // With deformation on, dragging moves only the grabbed point.
    m.DeformierenSetzen(true);
    // The first and third points share x = 1.
    Setze(2, {{1, 0}, {2, 1}, {1, 2}});
    EXPECT_EQ(m.Statustext(), GleicheX);
    EXPECT_FALSE(m.AktuelleKurve().Definiert);
    EXPECT_FALSE(m.KurveDa());
    // The reason stays while the mouse moves, also over a point ...
    m.Bewegen(3, -1, false);
    EXPECT_EQ(m.Statustext(), GleicheX);
    m.Bewegen(1, 2, false);
    // Hovering over the point at (1, 2) shows the hand.
    EXPECT_EQ(m.Zeigerform(), Zeiger::Hand);
    EXPECT_EQ(m.Statustext(), GleicheX);
    // ... and goes once a point is pulled aside.
    m.Druecken(1, 2);
    // Dragging that point to x = 1.5 separates the two x-values.
    m.Bewegen(1.5, 2, true);
    m.BeendeZiehen();
    EXPECT_TRUE(m.AktuelleKurve().Definiert);
    m.Bewegen(3, -1, false);
    // With a defined curve, the hover hint is shown again.
    EXPECT_EQ(m.Statustext(), NaehePunkt);
}

// A point counts as grabbed within a tenth of a unit in x and in y.
TEST_F(KurvenmodellTest, GrabDistance)
{
    // The normal parabola has its second point at (1, 1). The offset is applied in both x and y,
    // and 0.099 counts as grabbed while 0.1 does not.
    m.Normalparabel();
    const std::pair<double, bool> faelle[] = {{0.0, true}, {0.099, true}, {0.1, false}, {0.15, false}};
    for (auto [abstand, gefasst] : faelle) {
        m.Bewegen(1 + abstand, 1 - abstand, false);
        EXPECT_EQ(m.PunktGefasst(), gefasst) << abstand;
        EXPECT_EQ(m.Statustext() == PunktBewegen, gefasst) << abstand;
        EXPECT_EQ(m.Zeigerform() == Zeiger::Hand, gefasst) << abstand;
    }
}

TEST_F(KurvenmodellTest, ZoomStepsAndLimits)
{
    struct Fall {
        bool groesser;
        int vorher, nachher;
    };
    // The picture is 800 wide: no zoom in beyond a third of it.
    const Fall faelle[] = {{false, 26, 17}, {false, 25, 25}, {true, 50, 75}, {true, 266, 266}, {true, 265, 398}};
    for (const Fall& f : faelle) {
        m.MassstabSetzen(f.vorher);
        const Abbildung& a = m.Bildabbildung();
        // Zooming in multiplies the scale by 1.5 and zooming out by 2/3, rounded as the cases
        // show: 265 → 397.5 → 398 and 26 → 17.3 → 17. From 25 outward and from 266 inward nothing
        // changes, and Zoomen returns false exactly then.
        EXPECT_EQ(m.Zoomen(f.groesser, a.UrsprungX, a.UrsprungY), f.vorher != f.nachher);
        EXPECT_EQ(m.Bildabbildung().MassstabX, f.nachher) << f.vorher;
        EXPECT_EQ(m.Bildabbildung().MassstabY, f.nachher) << f.vorher;
    }
}

TEST_F(KurvenmodellTest, DraggingTheWholeCurveSnapsToIntegers)
{
    m.Normalparabel();
    m.EinrastenSetzen(EinrastenGanz);
    m.Bewegen(1, 1, false);
    m.Druecken(1, 1);
    // The mouse is 1.4 right of and 2.3 above the grabbed point. That offset snaps to (1, 2), so
    // the vertex goes to (1, 2) and the second point to (2, 3).
    m.Bewegen(1.6, 1.9, true);
    m.Bewegen(2.4, 3.3, true);
    EXPECT_TRUE(m.Ziehen());
    // While a drag runs, the picture cannot be moved.
    EXPECT_FALSE(m.DarfBildBewegen());
    Punkt(0, 1, 2);
    Punkt(1, 2, 3);
    // The drag's reading, not a hover hint.
    EXPECT_EQ(m.Statustext(), QStringLiteral("Punkt : (2,00|3,00)"));
    // The starting curve stays as it was, for its dim copy.
    EXPECT_EQ(m.Ausgangskurve().PunktX[1], 1.0);
    m.BeendeZiehen();
    EXPECT_FALSE(m.Ziehen());
}

// The button can go up where the picture never hears of it; the next move
// without it ends the drag where the point is.
TEST_F(KurvenmodellTest, AMoveWithoutTheButtonEndsTheDrag)
{
    m.Normalparabel();
    m.DeformierenSetzen(true);
    m.Bewegen(1, 1, false);
    m.Druecken(1, 1);
    m.Bewegen(1.5, 2, true);
    // The drag ends at (1.5, 2), the last place the point reached, not at the buttonless mouse
    // position.
    m.Bewegen(-2, 3, false);
    EXPECT_FALSE(m.Ziehen());
    Punkt(1, 1.5, 2);
    // Once the drag has ended, the picture may be moved again.
    EXPECT_TRUE(m.DarfBildBewegen());
}

// Switching the snap mode snaps a finished curve at once.
TEST_F(KurvenmodellTest, SnappingTakesEffectAtOnce)
{
    // The dragged point (1.36, 2.12) snaps to (1.4, 2.1) in tenths and to (1, 2) in whole numbers.
    const std::tuple<int, double, double> faelle[] = {{EinrastenZehntel, 1.4, 2.1}, {EinrastenGanz, 1, 2}};
    for (auto [modus, x, y] : faelle) {
        m.Normalparabel();
        m.EinrastenSetzen(KeinEinrasten);
        m.DeformierenSetzen(true);
        Ziehe(1, 1, {{1.36, 2.12}});
        Punkt(1, 1.36, 2.12);
        QSignalSpy bild(&m, &TKurvenmodell::BildGeaendert);
        m.EinrastenSetzen(modus);
        Punkt(1, x, y);
        // Snapping the curve repaints it once.
        EXPECT_EQ(bild.count(), 1);
    }
}

// Playback shows the curves the user made, one per tick: after a drag of
// one point as after moving the whole curve, and in any zoom.
TEST_F(KurvenmodellTest, PlaybackShowsTheRecordedMovesThenStops)
{
    for (bool deformieren : {true, false}) {
        for (bool zoomen : {false, true}) {
            m.Normalparabel();
            m.DeformierenSetzen(deformieren);
            m.AufnahmeStarten();
            // Nothing has been recorded yet, so there is nothing to play.
            EXPECT_FALSE(m.WiedergabeMoeglich());
            const Kurve anfang = m.AktuelleKurve();
            m.Bewegen(1, 1, false);
            m.Druecken(1, 1);
            std::vector<Kurve> gezogen;
            for (int i = 1; i <= 10; ++i) {
                m.Bewegen(1 + 0.1 * i, 1 + 0.2 * i, true);
                gezogen.push_back(m.AktuelleKurve());
            }
            m.BeendeZiehen();
            EXPECT_TRUE(m.WiedergabeMoeglich());
            // Ending the drag also ends the recording.
            EXPECT_FALSE(m.Aufnahme());
            if (zoomen)
                m.Zoomen(true, 400, 300);

            m.WiedergabeStarten();
            EXPECT_TRUE(m.WiedergabeLaeuft());
            // Playback starts at Tempo 200 and shows the curve from before the drag.
            EXPECT_EQ(m.Tempo(), 200);
            EXPECT_EQ(m.AktuelleKurve().PunktX, anfang.PunktX);
            EXPECT_EQ(m.AktuelleKurve().PunktY, anfang.PunktY);
            for (int i = 0; i < 10; ++i) {
                m.WiedergabeSchritt();
                EXPECT_TRUE(m.WiedergabeLaeuft());
                EXPECT_EQ(m.AktuelleKurve().PunktX, gezogen[i].PunktX) << "tick " << i + 1;
                EXPECT_EQ(m.AktuelleKurve().PunktY, gezogen[i].PunktY) << "tick " << i + 1;
            }
            // The tick after the tenth recorded curve stops playback and clears the status.
            m.WiedergabeSchritt();
            EXPECT_FALSE(m.WiedergabeLaeuft());
            EXPECT_EQ(m.Statustext(), QString());
        }
    }
}

TEST_F(KurvenmodellTest, PlaybackSpeedStaysWithinItsLimits)
{
    // Ten steps slower stop at 450; twenty steps faster stop at 50.
    for (int i = 0; i < 10; ++i)
        m.Langsamer();
    EXPECT_EQ(m.Tempo(), 450);
    for (int i = 0; i < 20; ++i)
        m.Schneller();
    EXPECT_EQ(m.Tempo(), 50);
}

TEST_F(KurvenmodellTest, ReadingModesNeedACurveAndTheFunctionGraph)
{
    // Three refusals follow, each with its own message. The first comes with no curve at all. The
    // second comes with the function graph toggled off by SchaubildUmschalten(0). The third comes
    // with a curve whose x-values are equal. The second toggle turns the graph back on for the
    // third case.
    QSignalSpy meldungen(&m, &TKurvenmodell::Fehlermeldung);
    m.LesemodusStarten(Lesemodus::Tangente);
    m.Normalparabel();
    m.SchaubildUmschalten(0);
    m.LesemodusStarten(Lesemodus::Kruemmung);
    m.SchaubildUmschalten(0);
    Setze(2, {{1, 0}, {2, 1}, {1, 2}});
    m.LesemodusStarten(Lesemodus::Ablesen);
    ASSERT_EQ(meldungen.count(), 3);
    EXPECT_EQ(meldungen[0][0].toString(), QStringLiteral("Keine Kurve eingegeben"));
    EXPECT_EQ(meldungen[1][0].toString(), QStringLiteral("Kurve fehlt ! Erst bei Ansicht - Funktion wählen"));
    EXPECT_EQ(meldungen[2][0].toString(), GleicheX);
    EXPECT_EQ(m.Lesen(), Lesemodus::Keiner);
}

// The reading position follows the mouse and steps with the arrow keys: a
// tenth, or one grid line; a click meanwhile changes nothing; Esc ends it.
TEST_F(KurvenmodellTest, ReadingModesFollowTheMouseAndStep)
{
    struct Fall {
        Lesemodus modus;
        int richtung;
        bool gitter;
        int anzahl;
        QString anfang;
    };
    // The mouse at x = 0.5 starts each reading. One tenth right gives (0,60|0,36). Two tenths left
    // give 0,30 with slope 2·0,3 = 0,60. One grid line right gives 1,00, with curvature 2 / 5^1.5
    // ≈ 0,18. One grid line left gives 0,00.
    const Fall faelle[] = {
        {Lesemodus::Ablesen, 1, false, 1, QStringLiteral("Punkt auf der Kurve : (0,60|0,36) ...")},
        {Lesemodus::Tangente, -1, false, 2, QStringLiteral("Punkt auf der Kurve : (0,30|0,09)   Steigung = 0,60")},
        {Lesemodus::Kruemmung, 1, true, 1, QStringLiteral("Punkt auf der Kurve : (1,00|1,00)   Krümmung = 0,18")},
        {Lesemodus::Ablesen, -1, true, 1, QStringLiteral("Punkt auf der Kurve : (0,00|0,00) ...")},
    };
    for (const Fall& f : faelle) {
        m.Normalparabel();
        m.LesemodusStarten(f.modus);
        ASSERT_EQ(m.Lesen(), f.modus);
        EXPECT_FALSE(m.DarfBildBewegen());
        // The y of the mouse is ignored: the reading point lies on the curve at the mouse's x.
        m.Bewegen(0.5, 3, false);
        EXPECT_EQ(m.Zeigerform(), Zeiger::Versteckt);
        // In a reading mode a click over the point at (1, 1) starts no drag.
        m.Druecken(1, 1);
        EXPECT_FALSE(m.Ziehen());
        for (int i = 0; i < f.anzahl; ++i)
            m.LesestelleSchritt(f.richtung, f.gitter);
        EXPECT_TRUE(m.Statustext().startsWith(f.anfang)) << m.Statustext().toStdString();
        EXPECT_TRUE(m.Statustext().endsWith(QStringLiteral(" ... ablesen mit Esc beenden")));
        m.ZeigerZeigen();
        EXPECT_EQ(m.Zeigerform(), Zeiger::Pfeil);
        m.LesemodusBeenden();
        EXPECT_EQ(m.Lesen(), Lesemodus::Keiner);
        EXPECT_EQ(m.Statustext(), QString());
        // After reading, the curve is as it was.
        Punkt(1, 1, 1);
    }
}

TEST_F(KurvenmodellTest, CharacteristicPointsFollowTheDrag)
{
    m.Normalparabel();
    m.EinrastenSetzen(EinrastenGanz);
    // Deformation stays off, so the drag moves the whole curve, with whole-number snapping.
    m.BesonderePunkteSetzen(true);
    // The double zero of x² is its minimum, one point.
    std::vector<BesondererPunkt> p = BesonderePunkte(m.AktuelleKurve());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Art, Punktart::Tiefpunkt);
    EXPECT_TRUE(p[0].AuchNullstelle);
    m.Bewegen(1, 1, false);
    m.Druecken(1, 1);
    // Moving the curve down by one gives x² − 1, with zeros at −1 and 1 and a minimum at (0, −1).
    m.Bewegen(1, 0, true);
    p = BesonderePunkte(m.AktuelleKurve());
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].x, -1.0);
    EXPECT_EQ(p[1].x, 1.0);
    EXPECT_EQ(p[2].Art, Punktart::Tiefpunkt);
    EXPECT_EQ(p[2].y, -1.0);
}

TEST_F(KurvenmodellTest, BackspaceAndEscWhileSettingPoints)
{
    m.Normalparabel();
    m.SchaubildUmschalten(0);  // the function graph goes on for the round and comes back off
    const Kurve vorher = m.AktuelleKurve();
    m.NeueKurvenart(3);
    m.Druecken(-1, 0);
    m.Druecken(0, 1);
    // Backspace takes back only the second click.
    m.PunktZuruecknehmen();
    EXPECT_EQ(m.GesetztePunkte(), 1);
    EXPECT_EQ(m.Statustext(), Weiter);
    m.PunktZuruecknehmen();
    // With no points left, the status shows the start text of the mode-3 round again.
    EXPECT_EQ(m.Statustext(), QStringLiteral("vier Punkte mit der Maus setzen"));
    m.PunktZuruecknehmen();  // nothing left
    EXPECT_EQ(m.GesetztePunkte(), 0);
    m.NeueKurvenart(4);  // a change of type midway keeps where Esc goes back to
    m.Druecken(1, 1);
    // Esc restores the curve, the button and the graph options from before the round, and sets the
    // arrow pointer.
    m.PunkteSetzenAbbrechen();
    EXPECT_FALSE(m.PunkteSetzen());
    EXPECT_EQ(m.AktuelleKurve(), vorher);
    EXPECT_EQ(m.Knopf(), Kurvenart::Normalparabel);
    EXPECT_FALSE(m.Graphen().Funktion);
    EXPECT_EQ(m.Zeigerform(), Zeiger::Pfeil);
}

TEST_F(KurvenmodellTest, ThePointTypedInIsTakenExactly)
{
    m.Normalparabel();
    // A typed point is taken without snapping. With the vertex fixed at (0, 0), the factor becomes
    // y / x² = −3.5 / 2.123456².
    m.PunktSetzen(1, 2.123456, -3.5);
    Punkt(1, 2.123456, -3.5);
    EXPECT_NEAR(m.AktuelleKurve().Koeff[0], -3.5 / (2.123456 * 2.123456), 1e-12);
    // Not while points are being set.
    m.NeueKurvenart(2);
    // While a round of setting points is open, a typed point is ignored.
    m.PunktSetzen(0, 5, 5);
    EXPECT_NE(m.AktuelleKurve().PunktX[0], 5.0);
}

TEST_F(KurvenmodellTest, ThePictureMovesOnlyWithoutAFigure)
{
    // A shift of (10, −20) moves the origin from (400, 300) to (410, 280).
    m.BildVerschieben(10, -20);
    EXPECT_EQ(m.Bildabbildung().UrsprungX, 410);
    EXPECT_EQ(m.Bildabbildung().UrsprungY, 280);
    m.Normalparabel();
    m.LesemodusStarten(Lesemodus::Ablesen);
    // In a reading mode the picture does not move.
    m.BildVerschieben(10, 0);
    EXPECT_EQ(m.Bildabbildung().UrsprungX, 410);
    m.LesemodusBeenden();
    m.BildZentrieren();
    EXPECT_EQ(m.Bildabbildung().UrsprungX, 400);
    EXPECT_EQ(m.Bildabbildung().UrsprungY, 300);
}

TEST_F(KurvenmodellTest, OpeningTakesTheCurveOrLeavesItAsItWas)
{
    QTemporaryDir ordner;
    const QString gut = ordner.filePath(QStringLiteral("gut.kur"));
    const QString schlecht = ordner.filePath(QStringLiteral("schlecht.kur"));
    QFile f(gut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A mode-3 file with coefficients 1, 0, 0, 1, that is 1 + x³, through (−1, 0), (0, 1), (1, 2)
    // and (2, 9).
    f.write("3\r\n1\r\n0\r\n0\r\n1\r\n-1\r\n0\r\n1\r\n2\r\n0\r\n1\r\n1\r\n9\r\n");
    f.close();
    QFile g(schlecht);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // Mode 7 is outside 0 to 4, so this file is rejected.
    g.write("7\r\n");
    g.close();

    // Loading during an open round ends the round.
    m.NeueKurvenart(2);
    m.Druecken(1, 1);
    EXPECT_TRUE(m.Laden(gut).Ok);
    EXPECT_TRUE(m.KurveGueltig());
    EXPECT_FALSE(m.PunkteSetzen());
    EXPECT_EQ(m.AktuelleKurve().Modus, 3);
    EXPECT_EQ(m.Knopf(), Kurvenart::Grad3);
    EXPECT_EQ(m.Titel(), QStringLiteral("gut.kur"));

    const DateiErgebnis e = m.Laden(schlecht);
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Meldung.contains(QStringLiteral("schlecht.kur")));
    EXPECT_EQ(m.AktuelleKurve().Modus, 3);
    // A rejected file keeps both the curve and the title of the last good one.
    EXPECT_EQ(m.Titel(), QStringLiteral("gut.kur"));
}

TEST_F(KurvenmodellTest, TheTitleNamesTheFileAndMarksAChange)
{
    QTemporaryDir ordner;
    EXPECT_EQ(m.Titel(), QStringLiteral("Unbenannt"));
    m.Normalparabel();
    // The asterisk marks an unsaved change.
    EXPECT_EQ(m.Titel(), QStringLiteral("Unbenannt*"));
    ASSERT_TRUE(m.Speichern(ordner.filePath(QStringLiteral("kurve.kur"))).Ok);
    EXPECT_EQ(m.Titel(), QStringLiteral("kurve.kur"));
    m.DeformierenSetzen(true);
    Ziehe(1, 1, {{1, 2}});
    // A drag after saving marks the title again.
    EXPECT_EQ(m.Titel(), QStringLiteral("kurve.kur*"));
    // Options are no change of the curve.
    ASSERT_TRUE(m.Speichern(ordner.filePath(QStringLiteral("kurve.kur"))).Ok);
    m.SchaubildUmschalten(1);
    m.GleichungUmschalten();
    m.EinrastenSetzen(KeinEinrasten);
    // After the second save, toggling a graph, the equation and the snap mode leaves the title
    // unmarked.
    EXPECT_EQ(m.Titel(), QStringLiteral("kurve.kur"));
}

TEST_F(KurvenmodellTest, UndoBackToTheSavedStateLeavesTheCurveUnmodified)
{
    QTemporaryDir ordner;
    m.Normalparabel();
    m.Rueckgaengig();  // back at the empty start
    // Undo back to the untouched start counts as unchanged.
    EXPECT_FALSE(m.Geaendert());
    EXPECT_EQ(m.Titel(), QStringLiteral("Unbenannt"));
    m.Wiederholen();
    EXPECT_TRUE(m.Geaendert());

    ASSERT_TRUE(m.Speichern(ordner.filePath(QStringLiteral("kurve.kur"))).Ok);
    m.PunktSetzen(1, 1, 2);
    EXPECT_TRUE(m.Geaendert());
    m.Rueckgaengig();  // the saved curve again
    // Undo back to the saved curve counts as unchanged, and stepping past it counts as changed
    // again.
    EXPECT_FALSE(m.Geaendert());
    m.Rueckgaengig();  // before the saved curve
    EXPECT_TRUE(m.Geaendert());
    m.Wiederholen();
    // Redo onto the saved curve clears the mark from the title.
    EXPECT_EQ(m.Titel(), QStringLiteral("kurve.kur"));
}

// One operation is told once, however many parts of the state it changes.
TEST_F(KurvenmodellTest, EachOperationIsToldOnce)
{
    QSignalSpy bild(&m, &TKurvenmodell::BildGeaendert);
    QSignalSpy zustand(&m, &TKurvenmodell::ZustandGeaendert);
    QSignalSpy status(&m, &TKurvenmodell::StatusGeaendert);
    m.NeueKurvenart(4);
    EXPECT_EQ(bild.count(), 1);
    EXPECT_EQ(zustand.count(), 1);
    ASSERT_EQ(status.count(), 1);
    // Starting a round sends one status text, the one for five points.
    EXPECT_EQ(status[0][0].toString(), QStringLiteral("fünf Punkte mit der Maus setzen"));
    m.Normalparabel();
    m.Bewegen(1, 1, false);
    m.Druecken(1, 1);
    bild.clear();
    zustand.clear();
    m.Bewegen(1.5, 1, true);
    // Each drag move repaints once.
    EXPECT_EQ(bild.count(), 1);
    m.BeendeZiehen();
    // Ending the drag adds one more repaint.
    EXPECT_EQ(bild.count(), 2);
    // A move that changes nothing tells nothing.
    status.clear();
    bild.clear();
    m.Bewegen(5, 5, false);
    m.Bewegen(5.5, 5, false);
    EXPECT_EQ(bild.count(), 0);
    // Hovering over empty space repaints nothing and sends at most one status.
    EXPECT_LE(status.count(), 1);
}

// ---- Undo and redo --------------------------------------------------------------------

// Every kind of change to the curve is one step: undo brings back the curve
// from before it, redo the curve after it.
struct Aenderungsfall {
    const char* name;
    // Brings the model into the starting state; it may be null.
    std::function<void(TKurvenmodell&)> vorbereiten;
    // The single operation under test.
    std::function<void(TKurvenmodell&)> aendern;
};

class RueckgaengigTabelle : public KurvenmodellTest, public testing::WithParamInterface<Aenderungsfall> {};

TEST_P(RueckgaengigTabelle, UndoBringsBackTheCurveAndRedoTheChange)
{
    const Aenderungsfall& f = GetParam();
    if (f.vorbereiten)
        f.vorbereiten(m);
    const Kurve vorher = m.AktuelleKurve();
    const bool gueltigVorher = m.KurveGueltig();
    const bool setzenVorher = m.PunkteSetzen();
    const int gesetztVorher = m.GesetztePunkte();
    const Kurvenart knopfVorher = m.Knopf();
    f.aendern(m);
    const Kurve nachher = m.AktuelleKurve();
    const bool gueltigNachher = m.KurveGueltig();
    const Kurvenart knopfNachher = m.Knopf();
    ASSERT_TRUE(m.KannRueckgaengig());
    // Guards against a case whose operation changes nothing, which would make the undo check
    // empty.
    ASSERT_FALSE(m.KurveGueltig() == gueltigVorher && nachher == vorher && m.PunkteSetzen() == setzenVorher
                 && m.GesetztePunkte() == gesetztVorher)
        << "the change changed nothing";

    m.Rueckgaengig();
    EXPECT_EQ(m.AktuelleKurve(), vorher);
    EXPECT_EQ(m.KurveGueltig(), gueltigVorher);
    EXPECT_EQ(m.PunkteSetzen(), setzenVorher);
    EXPECT_EQ(m.GesetztePunkte(), gesetztVorher);
    EXPECT_EQ(m.Knopf(), knopfVorher);
    // After an undo, a redo must be available.
    EXPECT_TRUE(m.KannWiederholen());

    m.Wiederholen();
    EXPECT_EQ(m.AktuelleKurve(), nachher);
    EXPECT_EQ(m.KurveGueltig(), gueltigNachher);
    EXPECT_EQ(m.Knopf(), knopfNachher);
    // After redoing the only step, nothing is left to redo.
    EXPECT_FALSE(m.KannWiederholen());
}

const QString& Beispieldatei()
{
    // The folder is static, so the file lasts for the whole run. The file is written once, on the
    // first call, and QFile closes at the end of the lambda.
    static QTemporaryDir ordner;
    static const QString pfad = [] {
        const QString p = ordner.filePath(QStringLiteral("beispiel.kur"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // A mode-2 file: coefficients 0, 0, 1 (x²) through (0, 0), (1, 1) and (−1, 1).
        f.write("2\r\n0\r\n0\r\n1\r\n0\r\n1\r\n-1\r\n0\r\n1\r\n1\r\n");
        return p;
    }();
    return pfad;
}

void Parabel(TKurvenmodell& m)
{
    // Sets the picture size itself, so it works as a preparation step for any model.
    m.BildgroesseSetzen(800, 600);
    m.Normalparabel();
}

void ZiehePunkt(TKurvenmodell& m, bool deformieren)
{
    m.DeformierenSetzen(deformieren);
    m.Bewegen(1, 1, false);
    m.Druecken(1, 1);
    // Five moves carry the point from (1, 1) to (2, 2.5).
    for (int i = 1; i <= 5; ++i)
        m.Bewegen(1 + 0.2 * i, 1 + 0.3 * i, true);
    m.BeendeZiehen();
}

INSTANTIATE_TEST_SUITE_P(
    JedeAenderung, RueckgaengigTabelle,
    testing::Values(
        Aenderungsfall{"normal_parabola", nullptr, [](TKurvenmodell& m) { m.Normalparabel(); }},
        Aenderungsfall{"curve_type", Parabel, [](TKurvenmodell& m) { m.NeueKurvenart(3); }},
        Aenderungsfall{"point_set", [](TKurvenmodell& m) { m.NeueKurvenart(2); },
                       [](TKurvenmodell& m) { m.Druecken(1, 2); }},
        Aenderungsfall{"last_point_completes_the_curve",
                       [](TKurvenmodell& m) {
                           // Two of three points are set, so the next click completes the curve.
                           m.NeueKurvenart(2);
                           m.Druecken(0, 0);
                           m.Druecken(1, 1);
                       },
                       [](TKurvenmodell& m) { m.Druecken(-1, 1); }},
        Aenderungsfall{"point_taken_back",
                       [](TKurvenmodell& m) {
                           m.NeueKurvenart(2);
                           m.Druecken(0, 0);
                       },
                       [](TKurvenmodell& m) { m.PunktZuruecknehmen(); }},
        Aenderungsfall{"setting_cancelled",
                       [](TKurvenmodell& m) {
                           Parabel(m);
                           m.NeueKurvenart(2);
                           m.Druecken(0, 3);
                       },
                       [](TKurvenmodell& m) { m.PunkteSetzenAbbrechen(); }},
        Aenderungsfall{"point_dragged", Parabel, [](TKurvenmodell& m) { ZiehePunkt(m, true); }},
        Aenderungsfall{"curve_moved", Parabel, [](TKurvenmodell& m) { ZiehePunkt(m, false); }},
        Aenderungsfall{"point_typed", Parabel, [](TKurvenmodell& m) { m.PunktSetzen(0, 0.25, -1.5); }},
        Aenderungsfall{"snapping_applied",
                       [](TKurvenmodell& m) {
                           Parabel(m);
                           m.EinrastenSetzen(KeinEinrasten);
                           m.PunktSetzen(1, 1.37, 2.12);
                       },
                       [](TKurvenmodell& m) { m.EinrastenSetzen(EinrastenGanz); }},
        Aenderungsfall{"file_loaded", Parabel, [](TKurvenmodell& m) { ASSERT_TRUE(m.Laden(Beispieldatei()).Ok); }},
        Aenderungsfall{"playback",
                       [](TKurvenmodell& m) {
                           Parabel(m);
                           m.AufnahmeStarten();
                           ZiehePunkt(m, true);
                           m.PunktSetzen(1, -3, 4);
                       },
                       [](TKurvenmodell& m) {
                           // The whole playback, however many ticks, must be one step to undo.
                           m.WiedergabeStarten();
                           while (m.WiedergabeLaeuft())
                               m.WiedergabeSchritt();
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KurvenmodellTest, ADragIsOneStepHoweverManyMovesItHas)
{
    m.Normalparabel();
    m.DeformierenSetzen(true);
    m.Bewegen(1, 1, false);
    m.Druecken(1, 1);
    for (int i = 1; i <= 50; ++i)
        m.Bewegen(1 + 0.01 * i, 1 + 0.03 * i, true);
    // Not during the drag.
    m.Rueckgaengig();
    // Undo during a drag ends it and puts the point back at (1, 1).
    EXPECT_FALSE(m.Ziehen());
    Punkt(1, 1, 1);
    EXPECT_EQ(m.Knopf(), Kurvenart::Normalparabel);
    m.Rueckgaengig();  // the normal parabola itself
    // The next undo goes back to before the parabola, where there is no curve and nothing left to
    // undo.
    EXPECT_FALSE(m.KurveGueltig());
    EXPECT_FALSE(m.KannRueckgaengig());
}

TEST_F(KurvenmodellTest, AtLeastAHundredStepsAndANewChangeEndsRedo)
{
    m.Normalparabel();
    m.DeformierenSetzen(true);
    // 150 typed points, each one step.
    for (int i = 1; i <= 150; ++i)
        m.PunktSetzen(1, 1 + 0.01 * i, 1);
    for (int i = 150; i > 150 - TKurvenmodell::Rueckgaengigtiefe + 1 && i > 0; --i) {
        ASSERT_TRUE(m.KannRueckgaengig()) << i;
        m.Rueckgaengig();
    }
    Punkt(1, 1, 1);
    m.Rueckgaengig();
    EXPECT_FALSE(m.KurveGueltig());
    EXPECT_FALSE(m.KannRueckgaengig());
    // The first redo restores the parabola, the second the first typed point at 1.01.
    m.Wiederholen();
    m.Wiederholen();
    Punkt(1, 1.01, 1);
    m.PunktSetzen(0, -1, 0);
    // A new change after undo ends redo.
    EXPECT_FALSE(m.KannWiederholen());

    // The oldest steps go beyond the limit.
    TKurvenmodell n;
    n.Normalparabel();
    // Twenty more changes than the undo depth, plus the parabola, are made, so the oldest steps
    // drop out.
    for (int i = 1; i <= TKurvenmodell::Rueckgaengigtiefe + 20; ++i)
        n.PunktSetzen(1, 1 + 0.01 * i, 1);
    int schritte = 0;
    while (n.KannRueckgaengig()) {
        n.Rueckgaengig();
        ++schritte;
    }
    // Exactly Rueckgaengigtiefe steps can be undone, and the depth is at least 100.
    EXPECT_EQ(schritte, TKurvenmodell::Rueckgaengigtiefe);
    EXPECT_GE(TKurvenmodell::Rueckgaengigtiefe, 100);
}

TEST_F(KurvenmodellTest, OptionsAndViewAreNoStepsToUndo)
{
    m.SchaubildUmschalten(1);
    m.GleichungUmschalten();
    m.BesonderePunkteSetzen(true);
    m.ProjektorSetzen(true);
    m.EinrastenSetzen(KeinEinrasten);  // no curve to snap
    m.DeformierenSetzen(true);
    m.Zoomen(true, 400, 300);
    m.BildVerschieben(5, 5);
    // None of these options or view changes records a step.
    EXPECT_FALSE(m.KannRueckgaengig());
}

}  // namespace
