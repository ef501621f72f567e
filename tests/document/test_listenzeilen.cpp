/*
 * Tests how list rows are built from a TListe: the display name with role markers, the tooltip
 * text, the row data for each order position, and sorting of the order. A TAufbau fixture appends
 * elements to the list. The fixture pins the decimal separator to '.' so that number texts are
 * fixed, and restores the saved number format afterwards. The last test goes through TDokument to
 * check that sorting emits ReihenfolgeGeaendert only when the order really changes, and that it
 * leaves the document unmodified.
 */
#include "document/Listenzeilen.h"

#include "document/Dokument.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/testbau/Aufbau.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Lets gtest print QString values in failure messages as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class Listenzeilen : public ::testing::Test {
protected:
    TZahlenausgabe gesichert = Zahlenausgabe();
    TListe liste;
    TAufbau a{liste};

    void SetUp() override { Zahlenausgabe().Dezimaltrenner = QLatin1Char('.'); }
    void TearDown() override { Zahlenausgabe() = gesichert; }

    // The names of the rows in display order.
    QStringList Zeilennamen() const
    {
        QStringList namen;
        // The leading :: is needed because the fixture class named Listenzeilen hides the free
        // function of the same name.
        for (const TListenzeile& z : ::Listenzeilen(liste)) namen.append(z.Name);
        return namen;
    }
};

TEST_F(Listenzeilen, AnzeigenameMitRollenUndPfeilvektor)
{
    auto* A = a.Punkt(0, 0, 0, "A");
    auto* B = a.Punkt(1, 0, 0, "B");
    auto* v = a.Vektor(1, 1, 1, "v");
    auto* pfpp = a.PfeilPP(A, B, "Pf1");
    // Gives the point-to-point arrow its own vector V1, whose name then appears in parentheses
    // after the arrow's name.
    Als<TPfeil>(pfpp)->Pfeilvektor = a.VektorAus(pfpp, "V1");
    auto* pfpv = a.PfeilPV(A, v, "Pf2");
    auto* ohneVektor = a.PfeilPP(A, B, "Pf3");

    struct Fall {
        TDreiDBasisElement* e;
        TAbbildungsrollen rollen;
        const char* erwartet;
    };
    TAbbildungsrollen zentrumUndStreckung;
    zentrumUndStreckung.IstSpiegelzentrum = zentrumUndStreckung.IstStreckungszentrum = true;
    TAbbildungsrollen alleRollen{true, true, true, true, true, true, true};
    TAbbildungsrollen projektion;
    projektion.IstO_Projektionsebene = projektion.IstP_Projektionsebene = true;
    // Role markers follow the name in a fixed order, and an arrow's vector name comes after them,
    // as in "Pf2(S)(Z)(v)". An arrow without a vector still gets "()".
    const Fall faelle[] = {
        {A, {}, "A"},
        {A, zentrumUndStreckung, "A(S)(Z)"},
        // 22 characters: cut after 20.
        {A, alleRollen, "A(S)(S)(S)(Z)(O)(P)("},
        {B, projektion, "B(O)(P)"},
        {pfpp, {}, "Pf1(V1)"},
        {pfpv, {}, "Pf2(v)"},
        {ohneVektor, {}, "Pf3()"},
        {pfpv, zentrumUndStreckung, "Pf2(S)(Z)(v)"},
    };
    for (const Fall& f : faelle) {
        f.e->Abbildungsrollen = f.rollen;
        EXPECT_EQ(Anzeigename(*f.e).toStdString(), f.erwartet);
    }
}

TEST_F(Listenzeilen, AnzeigenameHoechstensZwanzigZeichen)
{
    struct Fall {
        const char* name;
        bool pfeil;
        const char* erwartet;
    };
    // 12 characters and three markers make 21: the last ")" goes.
    const Fall faelle[] = {
        {"ABCDEFGHIJKL", false, "ABCDEFGHIJKL(S)(Z)(O"},
        {"ABCDEFGHIJ", false, "ABCDEFGHIJ(S)(Z)(O)"},
        {"Pfeilname123", true, "Pfeilname123(S)(Vekt"},
    };
    auto* A = a.Punkt(0, 0, 0, "A");
    auto* v = a.Vektor(1, 1, 1, "Vektorname12");
    for (const Fall& f : faelle) {
        // Arrows get the vector named Vektorname12, whose suffix pushes the name past the limit;
        // points get three role markers instead.
        TDreiDBasisElement* e = f.pfeil ? static_cast<TDreiDBasisElement*>(a.PfeilPV(A, v)) : a.Punkt(0, 0, 1);
        e->Name = QString::fromUtf8(f.name);
        e->Abbildungsrollen.IstSpiegelzentrum = true;
        e->Abbildungsrollen.IstStreckungszentrum = !f.pfeil;
        e->Abbildungsrollen.IstO_Projektionsebene = !f.pfeil;
        const QString name = Anzeigename(*e);
        EXPECT_EQ(name, QString::fromUtf8(f.erwartet));
        // Whatever is cut, no display name may be longer than AnzeigenameLaenge.
        EXPECT_LE(name.size(), AnzeigenameLaenge);
    }
}

TEST_F(Listenzeilen, Hinweistexte)
{
    auto* A = a.Punkt(0, 0, 0, "A");
    auto* B = a.Punkt(2, 0, 0, "B");
    auto* P1 = a.Punkt(0.5L, 2, -1, "P1");
    P1->Abbildungsrollen.IstSpiegelzentrum = true;
    P1->Abbildungsrollen.IstStreckungszentrum = true;
    P1->Abbildungsrollen.Streckungsfaktor = 2;
    auto* M = a.Punkt(1, 0, 0, "M");
    // Records M as the midpoint of A and B, so its tooltip states that origin instead of its
    // coordinates.
    Entstanden(M, eaMittelpunkt, {A, B});
    auto* g = a.GeradePP(A, B, "g");
    g->Abbildungsrollen.IstSpiegelAchse = true;
    auto* E = a.Ebene({}, {1, 0, 0}, {0, 1, 0}, "E");
    E->Abbildungsrollen.IstSpiegelEbene = E->Abbildungsrollen.IstO_Projektionsebene =
        E->Abbildungsrollen.IstP_Projektionsebene = true;
    auto* v = a.Vektor(0, 0, 1, "v");
    v->Abbildungsrollen.IstP_ProjektionsVektor = true;
    auto* Z = a.Punkt(3, 0, 0, "Z");
    Z->Abbildungsrollen.IstStreckungszentrum = true;
    Z->Abbildungsrollen.Streckungsfaktor = -1.456L;

    struct Fall {
        TDreiDBasisElement* e;
        const char* erwartet;
    };
    // Each text starts with CR LF, two spaces and the definition, and the definition ends in two
    // spaces; each role then adds a line. Coordinates are separated by "  ;  ", and with the
    // format as SetUp leaves it, 0.5 shows as 1/2.
    const Fall faelle[] = {
        {A, "\r\n  A = (0  ;  0  ;  0)  \r\n"},
        // A point with two roles: the mirror centre's line starts with a lone CR.
        {P1, "\r\n  P1 = (1/2  ;  2  ;  -1)  \r Spiegelzentrum\r\n Streckungszentrum (m = 2)\r\n"},
        // With an origin the origin is told, not the definition.
        {M, "\r\n  M ist der Mittelpunkt von A und B  \r\n"},
        {g, "\r\n  g = Gerade( A , B )  \r\n SpiegelAchse\r\n"},
        {E, "\r\n  E = Ebene  \r\n Spiegelebene\r\n Projektionsebene\r\n Projektionsebene\r\n"},
        {v, "\r\n  v = Vektor  \r\n Projektionsvektor\r\n"},
        {Z, "\r\n  Z = (3  ;  0  ;  0)  \r\n Streckungszentrum (m = -1.46)\r\n"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Hinweistext(*f.e).toStdString(), f.erwartet);

    // A text that holds "#13" gets no closing line break.
    auto* seltsam = a.Punkt(0, 0, 0, "X#13");
    // Compared as a QString because the expected text ends after the definition, without the CR LF
    // the other cases have.
    EXPECT_EQ(Hinweistext(*seltsam), QString::fromUtf8("\r\n  X#13 = (0  ;  0  ;  0)  "));
}

// "Wurzeln exakt ausgeben": coordinates and the dilation factor with their
// exact form in front; values the display already says exactly, and values
// with no such form, stay as they are.
TEST_F(Listenzeilen, HinweiseMitExaktenWerten)
{
    // Four digits and denominators up to 100 make 2√2 display as 99/35 and π as 22/7 when
    // fractions are on.
    Zahlenausgabe().Stellen = 4;
    Zahlenausgabe().MaxNenner = 100;
    auto* Q = a.Punkt(2 * std::sqrt(2.0L), 0.5L, 3.14159265358979L, "Q");
    auto* Z = a.Punkt(1, 0, 0, "Z");
    Z->Abbildungsrollen.IstStreckungszentrum = true;
    Z->Abbildungsrollen.Streckungsfaktor = 1.0L / 3;
    const struct {
        TDreiDBasisElement* e;
        bool brueche;
        const char* aus;
        const char* an;
    } faelle[] = {
        // The display's fractions are near values (99/35, 22/7): a root gets its decimal.
        {Q, true, "\r\n  Q = (99/35  ;  1/2  ;  22/7)  \r\n", "\r\n  Q = (2·√2 ≈ 2.828  ;  1/2  ;  22/7)  \r\n"},
        {Q, false, "\r\n  Q = (2.828  ;  0.5  ;  3.142)  \r\n", "\r\n  Q = (2·√2 ≈ 2.828  ;  0.5  ;  3.142)  \r\n"},
        {Z, true, "\r\n  Z = (1  ;  0  ;  0)  \r\n Streckungszentrum (m = 0.33)\r\n",
         "\r\n  Z = (1  ;  0  ;  0)  \r\n Streckungszentrum (m = 1/3 ≈ 0.33)\r\n"},
    };
    for (const auto& f : faelle) {
        Zahlenausgabe().AlsBrueche = f.brueche;
        // Each element is checked with exact roots off and then on, so the two texts differ only
        // in the exact prefix.
        Zahlenausgabe().WurzelnExakt = false;
        EXPECT_EQ(Hinweistext(*f.e).toStdString(), f.aus);
        Zahlenausgabe().WurzelnExakt = true;
        EXPECT_EQ(Hinweistext(*f.e).toStdString(), f.an);
    }
}

TEST_F(Listenzeilen, ZeilenFolgenDerReihenfolge)
{
    auto* P = a.Punkt(0, 0, 0, "P");
    auto* v = a.Vektor(1, 0, 0, "v");
    auto* g = a.GeradePV(P, v, "g");
    P->markiert = true;
    P->NameSichtbar = false;
    g->sichtbar = false;
    g->NameSichtbar = true;
    g->Farbe = FarbeAusRGB(255, 0, 0);
    v->Farbe = 0;
    // Reihenfolge is indexed from 1 and starts as slots 1, 2, 3 (P, v, g). Swapping entries 1 and
    // 3 shows g first and P last.
    std::swap(liste.Reihenfolge[1], liste.Reihenfolge[3]);

    using Z = TPruefzelle;
    // Each row holds the slot, the kind, the colour, the mark, the name, and the two check cells
    // for visibility and name visibility. The vector's two cells show Raster instead of on or off.
    const std::vector<TListenzeile> erwartet = {
        {3, DGerade, FarbeAusRGB(255, 0, 0), false, "g", Z::Aus, Z::An},
        {2, DVektor, 0, false, "v", Z::Raster, Z::Raster},
        {1, DfrPunkt, P->Farbe, true, "P", Z::An, Z::Aus},
    };
    EXPECT_EQ(::Listenzeilen(liste), erwartet);
    // Rows count from 1, so row 1 is slot 3. Row 0, and row 4 beyond the three elements, give slot
    // 0 and an empty row.
    EXPECT_EQ(SlotDerZeile(liste, 0), 0);
    EXPECT_EQ(SlotDerZeile(liste, 1), 3);
    EXPECT_EQ(SlotDerZeile(liste, 4), 0);
    EXPECT_EQ(Listenzeile(liste, 4), TListenzeile{});
}

TEST_F(Listenzeilen, SortierenIstStabil)
{
    // Created in this order: P1, g1, V1, P2, E1, S1, V2, P3.
    auto* P1 = a.Punkt(0, 0, 0, "P1");
    auto* g1 = a.Gerade({}, {1, 0, 0}, "g1");
    a.Vektor(1, 0, 0, "V1");
    auto* P2 = a.Punkt(1, 0, 0, "P2");
    a.Ebene({}, {1, 0, 0}, {0, 1, 0}, "E1");
    a.Strecke(P1, P2, "S1");
    auto* V2 = a.Vektor(0, 1, 0, "V2");
    a.Punkt(0, 1, 0, "P3");
    for (auto* e : {static_cast<TDreiDBasisElement*>(g1), static_cast<TDreiDBasisElement*>(P2),
                    static_cast<TDreiDBasisElement*>(V2)})
        e->markiert = true;

    const QStringList nachEntstehung = {"P1", "g1", "V1", "P2", "E1", "S1", "V2", "P3"};
    // Sorting by kind puts points first, then vectors, segments, lines and planes, and each group
    // keeps its creation order.
    const QStringList nachArt = {"P1", "P2", "P3", "V1", "V2", "S1", "g1", "E1"};
    // "Markierung" after "Objektart": the marked first, each group by kind.
    const QStringList nachArtDannMarke = {"P2", "V2", "g1", "P1", "P3", "V1", "S1", "E1"};
    // The sorts run one after another on the same order. The mark sort works on the kind order and
    // must keep it inside each group, and the creation sort then restores the order of the stamps.
    Sortieren(liste, TSortierung::Objektart);
    EXPECT_EQ(Zeilennamen(), nachArt);
    Sortieren(liste, TSortierung::Markierung);
    EXPECT_EQ(Zeilennamen(), nachArtDannMarke);
    Sortieren(liste, TSortierung::Entstehung);
    EXPECT_EQ(Zeilennamen(), nachEntstehung);

    // An edited element carries the newest stamp and goes to the end.
    P1->Nummer = liste.Zaehler;
    Sortieren(liste, TSortierung::Entstehung);
    // P3 has the same stamp and was there first.
    EXPECT_EQ(Zeilennamen(), (QStringList{"g1", "V1", "P2", "E1", "S1", "V2", "P1", "P3"}));
}

TEST_F(Listenzeilen, SortierenKleinerListenAendertNichts)
{
    for (TSortierung s : {TSortierung::Entstehung, TSortierung::Objektart, TSortierung::Markierung}) {
        // On an empty list every sort must leave the order unchanged, so entry 1 stays 0.
        Sortieren(liste, s);
        EXPECT_EQ(liste.Reihenfolge[1], 0);
    }
    a.Punkt(0, 0, 0, "P");
    // With one element, a stamp of 7 has nothing to be compared with, so slot 1 stays in row 1.
    liste.Element(1)->Nummer = 7;
    Sortieren(liste, TSortierung::Entstehung);
    EXPECT_EQ(liste.Reihenfolge[1], 1);
}

TEST(Listenreihenfolge, DokumentSagtNurEchteAenderung)
{
    TDokument dok;
    TAufbau bau{dok};
    bau.Vektor(1, 0, 0, "v");
    bau.Punkt(0, 0, 0, "P");
    bau.Fertig();
    // Clears the modified flag so the test can check that sorting does not set it.
    dok.GeaendertSetzen(false);
    QSignalSpy reihenfolge(&dok, &TDokument::ReihenfolgeGeaendert);
    QSignalSpy elemente(&dok, &TDokument::ElementeGeaendert);
    dok.ReihenfolgeSortieren(TSortierung::Objektart);
    EXPECT_EQ(reihenfolge.count(), 1);
    // Sorting by kind moves the point P in slot 2 ahead of the vector in slot 1.
    EXPECT_EQ(dok.Liste().Reihenfolge[1], 2);
    dok.ReihenfolgeSortieren(TSortierung::Objektart);
    // The second sort finds the order already sorted: no further signal, no element change, and
    // the document stays unmodified.
    EXPECT_EQ(reihenfolge.count(), 1);
    EXPECT_EQ(elemente.count(), 0);
    EXPECT_FALSE(dok.Geaendert());
}

}  // namespace
