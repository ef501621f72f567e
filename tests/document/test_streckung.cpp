/*
 * Tests the scaling dialog logic. Verhaeltnisberechnen turns a numerator and denominator entry,
 * each a number or the name of a segment or vector, into a factor and its label. Laengenrahmen
 * decides whether an entry names an element. StreckungsfaktorPruefen chooses the factor for OK
 * from the number box or from the ratio. StreckungVorbereiten fills the dialog from the list, and
 * StreckungFestlegen stores the chosen centre and factor. SetUp adds a segment, a vector and two
 * broken elements after the points P and Q.
 */
#include "document/Streckung.h"
#include "tests/kernel/ZahlenausgabeWahl.h"
#include "tests/testbau/Aufbau.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// P(0,0,0) and Q(0,0,4) with the segment s of length 4, the vector v of
// length 5, a vector "kaputt" whose line has no direction and a segment
// "halb" without its second point.
class Streckung : public ::testing::Test {
protected:
    ZahlenausgabeWahl wahl;
    TDokument dok;
    TAufbau bau{dok};
    // Member initializers run before SetUp, so P and Q take slots 1 and 2 and the elements from
    // SetUp follow them.
    TfrPunkt* P = bau.Punkt(0, 0, 0, "P");
    TfrPunkt* Q = bau.Punkt(0, 0, 4, "Q");

    void SetUp() override
    {
        bau.Strecke(P, Q, "s");
        bau.Vektor(3, 4, 0, "v");
        // A line through P and P has no direction, so the vector taken from it has no value. It
        // feeds the "vector without a value" row.
        bau.VektorAus(bau.GeradePP(P, P, "g"), "kaputt");
        // A segment with a null end point feeds the "segment without its points" row.
        bau.Strecke(P, nullptr, "halb");
        Zahlenausgabe().Dezimaltrenner = QLatin1Char('.');
    }
    int Slot(const TDreiDBasisElement* e) const { return dok.Liste().SlotVon(e); }
};

TEST_F(Streckung, VerhaeltnisAusStreckenVektorenUndZahlen)
{
    // bisher is the factor before the call. Only rows with an empty box expect it back, while the
    // other invalid rows fall back to 1.
    const Real bisher = 7;
    const struct {
        const char* zaehler;
        const char* nenner;
        Real faktor;
        const char* text;
    } faelle[] = {
        {"3/2", "1", 1.5L, "= 1.5"},
        {"2", "3", 2.0L / 3, "= 0.67"},
        {"-1", "2", -0.5L, "= -0.5"},
        {"0", "s", 0, "= 0"},
        {"s", "v", 0.8L, "= 0.8"},
        {"v", "s", 1.25L, "= 1.25"},
        {"v", "3/2", 10.0L / 3, "= 3.33"},
        // A denominator of exactly 0 counts as 1, a zero denominator inside
        // an entry makes the entry invalid.
        {"s", "0", 1, "= 1"},
        {"1", "3/0", 1, "nicht festgelegt!"},
        // Invalid entries: not a number, out of range, the name of a point,
        // a vector without a value, a segment without its points.
        {"abc", "1", 1, "nicht festgelegt!"},
        {"1", "300", 1, "nicht festgelegt!"},
        {"P", "1", 1, "nicht festgelegt!"},
        {"kaputt", "1", 1, "nicht festgelegt!"},
        {"1", "halb", 1, "nicht festgelegt!"},
        {"S", "1", 1, "nicht festgelegt!"},
        // An empty box leaves the factor as it was.
        {"", "1", bisher, "nicht festgelegt!"},
        {"s", "", bisher, "nicht festgelegt!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.zaehler) + " / " + f.nenner);
        const TVerhaeltnis r = Verhaeltnisberechnen(dok.Liste(), f.zaehler, f.nenner, bisher);
        EXPECT_NEAR(static_cast<double>(r.Faktor), static_cast<double>(f.faktor), 1e-15);
        EXPECT_EQ(r.Text, QString::fromUtf8(f.text));
    }

    // Entries and the label follow the system's decimal separator.
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    // With ',' as separator, "0,6"/s = 0.6/4 = 0.15, while "0.5" no longer parses.
    EXPECT_EQ(Verhaeltnisberechnen(dok.Liste(), "3/2", "1", bisher).Text, "= 1,5");
    EXPECT_EQ(Verhaeltnisberechnen(dok.Liste(), "0,6", "s", bisher).Text, "= 0,15");
    EXPECT_EQ(Verhaeltnisberechnen(dok.Liste(), "0.5", "s", bisher).Text, "nicht festgelegt!");
}

TEST_F(Streckung, EintraegeMitElementnamenWerdenGerahmt)
{
    // An entry is framed when it exactly matches the name of an element of any kind, even a broken
    // one such as halb. Case ("S") and a trailing space ("s ") break the match.
    for (const char* name : {"s", "v", "P", "g", "halb"}) EXPECT_TRUE(Laengenrahmen(dok.Liste(), name)) << name;
    for (const char* text : {"", "3/2", "S", "s "}) EXPECT_FALSE(Laengenrahmen(dok.Liste(), text)) << text;
}

TEST_F(Streckung, OkNimmtDenFaktorOderWarnt)
{
    using M = TStreckungsmodus;
    const QString falsch = QStringLiteral("Falsche Eingabe des Streckungsfaktors!");
    const QString null = QStringLiteral("Streckungsfaktor ist 0!");
    const struct {
        M modus;
        const char* eingabe;
        Real verhaeltnis;
        Real faktor;   // when taken
        QString warnung;
    } faelle[] = {
        {M::Zahl, "2", 5, 2, {}},
        {M::Zahl, "-1/2", 5, -0.5L, {}},
        {M::Zahl, "1.5", 5, 1.5L, {}},
        {M::Zahl, "0", 5, 0, null},
        {M::Zahl, "0/5", 5, 0, null},
        {M::Zahl, "abc", 5, 0, falsch},
        {M::Zahl, "", 5, 0, falsch},
        {M::Zahl, "3/0", 5, 0, falsch},
        {M::Zahl, "257", 5, 0, falsch},
        // The ratio's factor counts, whatever the number edit holds.
        {M::Verhaeltnis, "abc", 0.8L, 0.8L, {}},
        {M::Verhaeltnis, "2", 0, 0, null},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const TStreckungsfaktor r = StreckungsfaktorPruefen(f.modus, f.eingabe, f.verhaeltnis);
        EXPECT_EQ(r.Warnung, f.warnung);
        // A warning means no factor is taken, so Wert is checked only for accepted rows.
        if (f.warnung.isEmpty()) {
            EXPECT_EQ(r.Wert, f.faktor);
        }
    }
}

TEST_F(Streckung, VorgabeNimmtLetztesZentrumUndLetztenMarkiertenPunkt)
{
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* B = bau.Punkt(2, 0, 0, "B");
    auto* C = bau.Punkt(3, 0, 0, "C");
    bau.Vektor(1, 1, 1, "a");
    bau.Strecke(A, B, "S1");
    bau.PfeilPP(A, B, "Pf1");
    auto* h = bau.GeradePP(A, B, "h");
    P->Abbildungsrollen.IstStreckungszentrum = true;
    A->Abbildungsrollen.IstStreckungszentrum = true;
    A->Abbildungsrollen.Streckungsfaktor = 3;
    B->markiert = true;
    C->markiert = true;
    C->Abbildungsrollen.Streckungsfaktor = 1.23456L;
    h->markiert = true;
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    Zahlenausgabe().Stellen = 4;

    // Of the two centres, A (the later slot) is chosen over P. Of the marked points, C is chosen
    // over B, and the marked line h is passed over. The factor comes from C, not from centre A,
    // and 1.23456 with Stellen = 4 shows as "1,235". The name list holds vectors and segments
    // only, ordered ignoring case.
    TStreckungsvorgabe v = StreckungVorbereiten(dok.Liste());
    EXPECT_EQ(v.Zentrum, Slot(A));
    EXPECT_EQ(v.Punkt, Slot(C));
    EXPECT_EQ(v.Punktname, "C");
    EXPECT_EQ(v.Faktor, 1.23456L);
    EXPECT_EQ(v.Faktortext, "1,235");
    // Vectors and segments only, sorted without regard to case.
    EXPECT_EQ(v.Streckennamen, (QStringList{"a", "halb", "kaputt", "s", "S1", "v"}));

    Zahlenausgabe().Stellen = 2;
    C->markiert = false;
    A->Abbildungsrollen.IstStreckungszentrum = false;
    P->Abbildungsrollen.IstStreckungszentrum = false;
    // Without a centre Zentrum is 0. B is now the last marked point, and its new-element factor 1
    // shows as "1". With C marked again and Stellen = 2, the label is "1,2".
    v = StreckungVorbereiten(dok.Liste());
    EXPECT_EQ(v.Zentrum, 0);
    EXPECT_EQ(v.Punkt, Slot(B));
    EXPECT_EQ(v.Faktor, 1);
    EXPECT_EQ(v.Faktortext, "1");
    C->markiert = true;
    EXPECT_EQ(StreckungVorbereiten(dok.Liste()).Faktortext, "1,2");
}

TEST_F(Streckung, OkVerschiebtDieRolleInEinerAenderung)
{
    auto* A = bau.Punkt(1, 0, 0, "A");
    auto* B = bau.Punkt(2, 0, 0, "B");
    bau.Fertig();
    const struct {
        const char* name;
        TfrPunkt* zentrum;   // before, or none
        TfrPunkt* punkt;
        Real faktor;
    } faelle[] = {
        {"neues Zentrum", nullptr, B, 2},
        {"Zentrum wechselt", B, A, -0.5L},
        {"gleiches Zentrum, neuer Faktor", A, A, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both points' roles are reset for each case, so no row depends on the one before.
        for (auto* p : {A, B}) p->Abbildungsrollen = TAbbildungsrollen{};
        if (f.zentrum) {
            f.zentrum->Abbildungsrollen.IstStreckungszentrum = true;
            f.zentrum->Abbildungsrollen.Streckungsfaktor = 3;
        }
        // Clearing the flag first means the one expected GeaendertGewechselt comes from this call.
        dok.GeaendertSetzen(false);
        QSignalSpy elemente(&dok, &TDokument::ElementeGeaendert);
        QSignalSpy geaendert(&dok, &TDokument::GeaendertGewechselt);

        // Slot 0 is passed when there is no previous centre. Exactly one ElementeGeaendert is
        // expected, so clearing the old centre (factor back to 1) and setting the new one form a
        // single change.
        StreckungFestlegen(dok, f.zentrum ? Slot(f.zentrum) : 0, Slot(f.punkt), f.faktor);

        EXPECT_TRUE(dok.Geaendert());
        EXPECT_EQ(elemente.count(), 1);
        EXPECT_EQ(geaendert.count(), 1);
        EXPECT_TRUE(f.punkt->Abbildungsrollen.IstStreckungszentrum);
        EXPECT_EQ(f.punkt->Abbildungsrollen.Streckungsfaktor, f.faktor);
        for (auto* p : {A, B}) {
            if (p == f.punkt) continue;
            EXPECT_FALSE(p->Abbildungsrollen.IstStreckungszentrum) << p->Name.toStdString();
            EXPECT_EQ(p->Abbildungsrollen.Streckungsfaktor, 1) << p->Name.toStdString();
        }
        EXPECT_EQ(StreckungVorbereiten(dok.Liste()).Zentrum, Slot(f.punkt));
    }
}

}  // namespace
