/*
 * Checks the window placement functions against exact expected values. Each _data slot builds rows
 * of screen and title heights, window numbers and frame sizes, and its partner slot fetches the
 * columns by name and makes one QCOMPARE per row. The functions covered are Arbeitshoehe,
 * Fensterplatz, Ueberlappendplatz, InClientbereichHalten and Kachel. The slots share no state.
 */
#include "app/Fensterplatz.h"

#include <QtTest>

class TestFensterplatz : public QObject {
    Q_OBJECT
private slots:
    void arbeitshoeheRundetHalbeZurGeradenZahl_data()
    {
        QTest::addColumn<int>("schirm");
        QTest::addColumn<int>("titel");
        QTest::addColumn<int>("hoehe");
        // Each row expects the screen height minus one and a half title heights, with halves
        // rounded to even: 1.5 × 19 = 28.5 gives 28, so 768 − 28 = 740, while 1.5 × 21 = 31.5
        // gives 32 and 736.
        QTest::newRow("19 -> 28,5 -> 28") << 768 << 19 << 740;
        QTest::newRow("21 -> 31,5 -> 32") << 768 << 21 << 736;
        QTest::newRow("20 -> 30") << 1024 << 20 << 994;
    }
    void arbeitshoeheRundetHalbeZurGeradenZahl()
    {
        QFETCH(int, schirm);
        QFETCH(int, titel);
        QFETCH(int, hoehe);
        QCOMPARE(Arbeitshoehe(schirm, titel), hoehe);
    }

    void fensterplatzNachNummer_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<QRect>("platz");
        // c = 20: h = H - 60, w = 12 h / 10
        QTest::newRow("erstes") << 1 << 1000 << 600 << QRect(0, 0, 648, 540);
        // Window k is shifted by k − 1 steps of 1.5 c across and c down, so the third gets (2 ×
        // 30, 2 × 20) = (60, 40) and keeps its 648 × 540.
        QTest::newRow("drittes") << 3 << 1000 << 600 << QRect(60, 40, 648, 540);
        // H < h + top: the height shrinks to what is left below the top.
        QTest::newRow("viertes zu hoch") << 4 << 1000 << 600 << QRect(90, 60, 648, 540);
        // In a 500-wide frame the width is cut to what lies right of the left edge: 500 − 60 =
        // 440.
        QTest::newRow("zu schmal") << 3 << 500 << 600 << QRect(60, 40, 440, 540);
        // The sixth window goes to left 150 and top 100; its height becomes 600 − 100 = 500, while
        // 150 + 648 still fits in 2000.
        QTest::newRow("tief unten") << 6 << 2000 << 600 << QRect(150, 100, 648, 500);
    }
    void fensterplatzNachNummer()
    {
        QFETCH(int, k);
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(QRect, platz);
        QCOMPARE(Fensterplatz(k, 20, W, H), platz);
    }

    void ueberlappendBehaeltDieGroesseNeuerFenster_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<QRect>("platz");
        // c = 20, h0 = 540, w0 = 648. In a wide frame the height decides: a
        // window may start down to top 320 (height 280 >= 270), 17 steps.
        QTest::newRow("erstes") << 0 << 20 << 1000 << 600 << QRect(0, 0, 648, 540);
        // Here the index starts at 0, so window 1 is already one step of (30, 20) away from the
        // corner.
        QTest::newRow("zweites") << 1 << 20 << 1000 << 600 << QRect(30, 20, 648, 540);
        // 16 × 30 = 480 and 16 × 20 = 320; only the height is cut at this step, because 480 + 648
        // fits in 2000.
        QTest::newRow("letzte Stufe") << 16 << 20 << 2000 << 600 << QRect(480, 320, 648, 280);
        QTest::newRow("wieder oben") << 17 << 20 << 2000 << 600 << QRect(0, 0, 648, 540);
        // In a narrow frame the width decides: left 360 leaves 340 >= 324, 13 steps.
        QTest::newRow("schmal, letzte Stufe") << 12 << 20 << 700 << 600 << QRect(360, 240, 340, 360);
        QTest::newRow("schmal, wieder oben") << 13 << 20 << 700 << 600 << QRect(0, 0, 648, 540);
        // With c = 0 there is no step and no title strip: h = H = 600, w = 12 × 600 / 10 = 720,
        // and index 5 still lands at the corner.
        QTest::newRow("ohne Titelhoehe") << 5 << 0 << 1000 << 600 << QRect(0, 0, 720, 600);
    }
    void ueberlappendBehaeltDieGroesseNeuerFenster()
    {
        QFETCH(int, i);
        QFETCH(int, c);
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(QRect, platz);
        QCOMPARE(Ueberlappendplatz(i, c, W, H), platz);
    }

    void imClientbereichHalten_data()
    {
        QTest::addColumn<QRect>("vorher");
        QTest::addColumn<QRect>("nachher");
        const QSize client(400, 300);
        // The client area is 400 × 300. A rectangle that reaches past the right edge by 150 keeps
        // left 350 and is cut to width 50, and negative corners move to 0 while the size stays.
        QTest::newRow("passt") << QRect(10, 10, 100, 100) << QRect(10, 10, 100, 100);
        QTest::newRow("negativ") << QRect(-5, -7, 100, 100) << QRect(0, 0, 100, 100);
        QTest::newRow("rechts hinaus") << QRect(350, 10, 200, 100) << QRect(350, 10, 50, 100);
        // Only 20 pixels would remain inside, and the expected rectangle moves left to 350 but
        // keeps width 20. The next row likewise moves up from 250 to 225 with height 50.
        QTest::newRow("rechts fast draußen") << QRect(380, 10, 200, 100) << QRect(350, 10, 20, 100);
        QTest::newRow("unten fast draußen") << QRect(10, 250, 100, 200) << QRect(10, 225, 100, 50);
    }
    void imClientbereichHalten()
    {
        QFETCH(QRect, vorher);
        QFETCH(QRect, nachher);
        QCOMPARE(InClientbereichHalten(vorher, QSize(400, 300)), nachher);
    }

    void kachelnTeilenOhneLuecke()
    {
        // 1001 does not split evenly into three, so each tile must start where the previous one
        // ended and the last must end at exactly 1001.
        const QSize client(1001, 600);
        int rechts = 0;
        for (int i = 0; i < 3; ++i) {
            const QRect k = Kachel(i, 3, client, true);
            QCOMPARE(k.left(), rechts);
            QCOMPARE(k.height(), 600);
            rechts = k.left() + k.width();
        }
        QCOMPARE(rechts, 1001);
        // With the flag false the tiles are stacked, so the second of two takes the lower half,
        // 300 of the 600 rows, at full width.
        QCOMPARE(Kachel(1, 2, client, false), QRect(0, 300, 1001, 300));
    }
};

QTEST_MAIN(TestFensterplatz)
#include "test_fensterplatz.moc"
