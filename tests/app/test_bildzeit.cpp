/*
 * Checks TBildzeit's frame-time statistics, which are the median and the 95th percentile of
 * unsorted samples. It also checks the report line built from them and the switch by environment
 * variable.
 */
#include "app/Bildzeit.h"

#include <QtTest>

#include <vector>

class TestBildzeit : public QObject {
    Q_OBJECT
private slots:
    void kennzahlen_data()
    {
        QTest::addColumn<std::vector<double>>("werte");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("p95");
        // An empty sample gives 0 for both figures.
        QTest::newRow("keine") << std::vector<double>{} << 0.0 << 0.0;
        QTest::newRow("eine") << std::vector<double>{3.5} << 3.5 << 3.5;
        // unsorted; an even count takes the mean of the middle two
        QTest::newRow("vier") << std::vector<double>{4, 1, 3, 2} << 2.5 << 4.0;
        std::vector<double> hundert;
        for (int i = 100; i >= 1; --i) hundert.push_back(i);
        // nearest rank: 95 of 100 values lie at or below the 95th
        QTest::newRow("hundert") << hundert << 50.5 << 95.0;
        std::vector<double> zwanzig(19, 1.0);
        zwanzig.push_back(40);  // one slow frame in twenty stays above the 95th percentile
        // Nearest rank for 20 values is the 19th sorted value, 1.0; with 21 values it becomes the
        // 20th, which is one of the two 40s.
        QTest::newRow("ein Ausreisser") << zwanzig << 1.0 << 1.0;
        zwanzig.push_back(40);
        QTest::newRow("zwei Ausreisser") << zwanzig << 1.0 << 40.0;
    }
    void kennzahlen()
    {
        QFETCH(std::vector<double>, werte);
        QFETCH(double, median);
        QFETCH(double, p95);
        QCOMPARE(TBildzeit::Median(werte), median);
        QCOMPARE(TBildzeit::Perzentil95(werte), p95);
    }

    void bericht()
    {
        std::vector<double> arbeit;
        for (int i = 1; i <= 100; ++i) arbeit.push_back(i / 10.0);
        // The values 0.1 to 10.0 give a median of (5.0 + 5.1) / 2 = 5.05 and a 95th value of 9.5;
        // {2, 6, 4} gives a median of 4 and, as the third of three, a 95th percentile of 6.
        QCOMPARE(TBildzeit::Bericht(arbeit, {2.0, 6.0, 4.0}),
                 QStringLiteral("Bildzeit: 100 Bilder, Bildaufbau Median 5.05 ms, 95 % 9.50 ms; "
                                "3 Mausbewegungen bis zum Bild Median 4.00 ms, 95 % 6.00 ms"));
    }

    // Without the variable the window measures nothing.
    void ausOhneVariable()
    {
        qunsetenv("STEREON_BILDZEIT");
        QVERIFY(!TBildzeit().Aktiv());
        // The value "0" counts as off, just like a missing variable.
        qputenv("STEREON_BILDZEIT", "0");
        QVERIFY(!TBildzeit().Aktiv());
        qputenv("STEREON_BILDZEIT", "1");
        QVERIFY(TBildzeit().Aktiv());
        // Unset again so that nothing else run in this process sees it.
        qunsetenv("STEREON_BILDZEIT");
    }
};

QTEST_MAIN(TestBildzeit)
#include "test_bildzeit.moc"
