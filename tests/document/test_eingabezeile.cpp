/*
 * Tests the one-line input in two stages. EingabezeileLesen turns text into either a TEingabezeile
 * (kind, name, value strings, called form and arguments, each part with its position) or a
 * TEingabefehler that marks a position and length. EingabezeileAusfuehren runs a line against a
 * TDokument and returns a TEingabeergebnis with the indices of new elements, messages and an
 * optional error. The fixture builds ten elements and records the step count. Running tests expect
 * one added step per line and undo it, so each table row starts from the same list. Tests that
 * change the global Zahlenausgabe save it first and restore it at the end.
 */
#include "document/Aufloesung.h"
#include "document/Dokument.h"
#include "document/Eingabezeile.h"
#include "document/Elementeingabe.h"
#include "document/Punkteingabe.h"
#include "document/Rueckfrage.h"
#include "elements/Liste.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/persistence/SkriptRueckfrage.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

// Lets gtest print QString values as quoted UTF-8 text in failure output instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

}  // namespace

// Prints an error as its text followed by start and length, for example "..." @14+0, so a failing
// comparison shows where the error points.
inline void PrintTo(const TEingabefehler& f, std::ostream* os)
{
    *os << '"' << f.Text.toStdString() << "\" @" << f.Anfang << '+' << f.Laenge;
}

namespace {

// The input lines contain non-ASCII characters such as ·, λ and „, so literals are converted from
// UTF-8 explicitly.
QString U(const char* s) { return QString::fromUtf8(s); }

// Chooses the value accessor that fits the element kind. Any kind without a case, such as a
// triangle or pyramid, yields a default TGeometrie, so tables can compare A and u uniformly.
TGeometrie Wert(const TDreiDBasisElement& e)
{
    switch (e.Elementart) {
    case DVektor: return Vektorwert(e).Wert;
    case DGerade: return Geradenwert(e).Wert;
    case DStrecke: return Streckenwert(e).Wert;
    case DfrPunkt: return Punktwert(e).Wert;
    case DPfeil: return Pfeilwert(e).Wert;
    default: return {};
    }
}

// --- reading ---------------------------------------------------------------------

TEST(EingabezeileLesen, GuteZeilen)
{
    // Number strings are kept as text, with spaces removed, so " - 3/4 " becomes "-3/4".
    // Coordinate planes give a, b, c, d with the right side moved over: "x + y + z = 4" gives
    // {1,1,1,-4} and "x = 0" gives "-0". A trailing factor such as -2,5 in a call lands in werte,
    // not in argumente.
    const struct {
        const char* zeile;
        TZeilenart art;
        const char* name;
        std::vector<const char*> werte;
        const char* aufruf;
        std::vector<const char*> argumente;
    } faelle[] = {
        {"A(4|0|0)", TZeilenart::Punkt, "A", {"4", "0", "0"}, "", {}},
        {"Abcdefghijkl(4|0|0)", TZeilenart::Punkt, "Abcdefghijkl", {"4", "0", "0"}, "", {}},
        {" A = ( 4 | - 3/4 |2,5 ) ", TZeilenart::Punkt, "A", {"4", "-3/4", "2,5"}, "", {}},
        {"(1|2|3)", TZeilenart::Punkt, "", {"1", "2", "3"}, "", {}},
        {"v = (1|2|3)", TZeilenart::Vektor, "v", {"1", "2", "3"}, "", {}},
        {"g: X = (0|0|0) + t·(1|2|3)", TZeilenart::GeradeParameter, "g", {"0", "0", "0", "1", "2", "3"}, "", {}},
        {"g:X=(1|0|0)+λ*(0|1|0)", TZeilenart::GeradeParameter, "g", {"1", "0", "0", "0", "1", "0"}, "", {}},
        {"h: X = (1|0|0) + k(0|1|0)", TZeilenart::GeradeParameter, "h", {"1", "0", "0", "0", "1", "0"}, "", {}},
        {"E: X = (4|0|0) + r·(-4|4|0) + s·(-4|0|4)", TZeilenart::EbeneParameter, "E",
         {"4", "0", "0", "-4", "4", "0", "-4", "0", "4"}, "", {}},
        {"E: x + y + z = 4", TZeilenart::EbeneKoordinaten, "E", {"1", "1", "1", "-4"}, "", {}},
        {"F: 2x - 3,5z = 1", TZeilenart::EbeneKoordinaten, "F", {"2", "0", "-3,5", "-1"}, "", {}},
        {"F: x = 0", TZeilenart::EbeneKoordinaten, "F", {"1", "0", "0", "-0"}, "", {}},
        {"F: -x2 + 1/2·x3 = -3", TZeilenart::EbeneKoordinaten, "F", {"0", "-1", "1/2", "3"}, "", {}},
        {"v = Vektor(A, B)", TZeilenart::Aufruf, "v", {}, "Vektor", {"A", "B"}},
        {"Ebene(A,B , C)", TZeilenart::Aufruf, "", {}, "Ebene", {"A", "B", "C"}},
        {"Fläche(D1)", TZeilenart::Aufruf, "", {}, "Fläche", {"D1"}},
        {"Streckung(S, T, Z, -2,5)", TZeilenart::Aufruf, "", {"-2,5"}, "Streckung", {"S", "T", "Z"}},
    };
    // Each row parses on its own; SCOPED_TRACE names the failing line in the output.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const auto gelesen = EingabezeileLesen(U(f.zeile));
        // Stops the row if parsing failed and prints the parser's message, since std::get on the
        // wrong alternative would throw.
        ASSERT_TRUE(std::holds_alternative<TEingabezeile>(gelesen)) << std::get<TEingabefehler>(gelesen).Text.toStdString();
        const TEingabezeile& z = std::get<TEingabezeile>(gelesen);
        EXPECT_EQ(z.Art, f.art);
        EXPECT_EQ(z.Name.Text, U(f.name));
        std::vector<QString> werte;
        for (const char* w : f.werte) werte.push_back(U(w));
        EXPECT_EQ(z.Werte, werte);
        EXPECT_EQ(z.Aufruf.Text, U(f.aufruf));
        std::vector<QString> argumente;
        // Arguments are compared by text only; their positions are checked in the next test.
        for (const TZeilenteil& a : z.Argumente) argumente.push_back(a.Text);
        std::vector<QString> erwartet;
        for (const char* a : f.argumente) erwartet.push_back(U(a));
        EXPECT_EQ(argumente, erwartet);
    }
}

TEST(EingabezeileLesen, TeileKennenIhrenPlatz)
{
    // Positions are 0-based indices into the whole line, counting spaces. Two leading spaces put
    // "Pf" at 2, "Pfeil" at 7 after " = ", "A" at 14 after "( ", and "v" at 18 after ",  ".
    const auto z = std::get<TEingabezeile>(EingabezeileLesen(U("  Pf = Pfeil( A,  v)")));
    EXPECT_EQ(z.Name, (TZeilenteil{U("Pf"), 2, 2}));
    EXPECT_EQ(z.Aufruf, (TZeilenteil{U("Pfeil"), 7, 5}));
    ASSERT_EQ(z.Argumente.size(), 2u);
    EXPECT_EQ(z.Argumente[0], (TZeilenteil{U("A"), 14, 1}));
    EXPECT_EQ(z.Argumente[1], (TZeilenteil{U("v"), 18, 1}));
}

TEST(EingabezeileLesen, FehlerNennenStelleUndErwartetes)
{
    // Each case gives the exact message with its start and length. Length 0 points just past the
    // text, where something is missing: "E = Ebene(A, B" has 14 characters, so the error is at
    // 14+0. Length 1 marks the offending character, and an over-long name is marked in full.
    const struct {
        const char* zeile;
        const char* text;
        int anfang;
        int laenge;
    } faelle[] = {
        {"E = Ebene(A, B", "Eingabe nicht verstanden: nach „E = Ebene(A, B“ fehlt „)“.", 14, 0},
        {"Ebene(A, B C)", "Eingabe nicht verstanden: nach „Ebene(A, B“ fehlt „,“ oder „)“.", 11, 1},
        {"Ebene(A, )", "Eingabe nicht verstanden: nach „Ebene(A,“ fehlt ein Name.", 9, 1},
        {"A(4|0)", "Eingabe nicht verstanden: nach „A(4|0“ fehlt „|“.", 5, 1},
        {"A(4||0)", "Eingabe nicht verstanden: nach „A(4|“ fehlt eine Zahl.", 4, 1},
        {"A(4|0 0)", "Eingabe nicht verstanden: nach „A(4|0“ fehlt „|“.", 6, 1},
        {"A(4|-|0)", "Eingabe nicht verstanden: nach „A(4|-“ fehlt eine Zahl.", 5, 1},
        {"A(4|0|0", "Eingabe nicht verstanden: nach „A(4|0|0“ fehlt „)“.", 7, 0},
        {"A(4|0|0) x", "Eingabe nicht verstanden: nach „A(4|0|0)“ darf nichts mehr folgen.", 9, 1},
        {"", "Eingabe nicht verstanden: am Anfang fehlt ein Name oder „(“.", 0, 0},
        {"= (1|2|3)", "Eingabe nicht verstanden: am Anfang fehlt ein Name oder „(“.", 0, 1},
        {"A 4", "Eingabe nicht verstanden: nach „A“ fehlt „(“, „=“ oder „:“.", 2, 1},
        {"A = ", "Eingabe nicht verstanden: nach „A =“ fehlt „(“ oder eine Form wie „Gerade(“.", 4, 0},
        {"g = Grade(A, B)", "Eingabe nicht verstanden: „Grade“ ist keine bekannte Form.", 4, 5},
        {"g: X = (0|0|0)", "Eingabe nicht verstanden: nach „g: X = (0|0|0)“ fehlt „+“.", 14, 0},
        {"g: X = (0|0|0) - t·(1|0|0)", "Eingabe nicht verstanden: nach „g: X = (0|0|0)“ fehlt „+“.", 15, 1},
        {"g: X = (0|0|0) + (1|0|0)", "Eingabe nicht verstanden: nach „g: X = (0|0|0) +“ fehlt ein Parameter wie „t“.", 17, 1},
        {"E: 2x + 3w = 1", "Eingabe nicht verstanden: nach „E: 2x + 3“ fehlt „x“, „y“ oder „z“.", 9, 1},
        {"E: x + x = 1", "Eingabe nicht verstanden: „x“ kommt zweimal vor.", 7, 1},
        {"Streckung(S, Z)", "Eingabe nicht verstanden: nach „Streckung(S, Z“ fehlt „,“ und ein Faktor.", 14, 1},
        {"Streckung(S, Z, )", "Eingabe nicht verstanden: nach „Streckung(S, Z,“ fehlt ein Faktor.", 16, 1},
        {"E: x + y", "Eingabe nicht verstanden: nach „E: x + y“ fehlt „=“.", 8, 0},
        {"E: x + y = ", "Eingabe nicht verstanden: nach „E: x + y =“ fehlt eine Zahl.", 11, 0},
        // The dialogs' name edits take 12 characters.
        {" Abcdefghijklm(1|2|3)", "Eingabe nicht verstanden: der Name „Abcdefghijklm“ ist länger als 12 Zeichen.", 1, 13},
        {"geradeDurchAB = Gerade(A, B)",
         "Eingabe nicht verstanden: der Name „geradeDurchAB“ ist länger als 12 Zeichen.", 0, 13},
    };
    // Every row must fail; a row that parsed would end at the ASSERT instead of a bad std::get.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const auto gelesen = EingabezeileLesen(U(f.zeile));
        ASSERT_TRUE(std::holds_alternative<TEingabefehler>(gelesen));
        // Text, start and length are compared together through TEingabefehler's equality.
        EXPECT_EQ(std::get<TEingabefehler>(gelesen), (TEingabefehler{U(f.text), f.anfang, f.laenge}));
    }
}

// --- running -------------------------------------------------------------------

// A(4|0|0), B(0|4|0), C(0|0|4), S(4|4|4), u(1|0|0), k(0|1|0), the line h through the
// origin along z and its parallel l through (1|0|0), the triangle D and the
// plane F: z = 0.
class Eingabezeile : public ::testing::Test {
protected:
    // Runs without a question object. The test for out-of-range points calls
    // EingabezeileAusfuehren directly with one.
    TEingabeergebnis Ausfuehren(const char* zeile) { return EingabezeileAusfuehren(dok, U(zeile)); }
    // Returns the first element the line created, looked up by index in the list, or nullptr when
    // nothing was created.
    const TDreiDBasisElement* Neues(const TEingabeergebnis& r) const
    {
        return r.Neu.empty() ? nullptr : dok.Liste().Element(r.Neu.front());
    }
    // Builds the one-warning message list that refused lines are expected to return.
    std::vector<TBefehlsmeldung> Warnung(const QString& text) const { return {{TMeldungsart::Warnung, text}}; }

    // Members initialise in declaration order: dok first, then bau on it, then the ten elements.
    // This is the count that ElementeMitWertenNamenUndEinemSchritt expects after each undo.
    TDokument dok;
    TAufbau bau{dok};
    TfrPunkt* A = bau.Punkt(4, 0, 0, "A");
    TfrPunkt* B = bau.Punkt(0, 4, 0, "B");
    TfrPunkt* C = bau.Punkt(0, 0, 4, "C");
    TfrPunkt* S = bau.Punkt(4, 4, 4, "S");
    TVektor* u = bau.Vektor(1, 0, 0, "u");
    TVektor* k = bau.Vektor(0, 1, 0, "k");
    TGerade* h = bau.Gerade({0, 0, 0}, {0, 0, 1}, "h");
    TGerade* l = bau.Gerade({1, 0, 0}, {0, 0, 1}, "l");
    TDreieck* D = bau.Dreieck(A, B, C, "D");
    TEbene* F = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "F");
    // The comma operator calls bau.Fertig() first and then records the step count, so it is the
    // baseline after the setup.
    int schritte = (bau.Fertig(), dok.Schrittzahl());
};

// Unnamed lines get generated names such as P1, V1, g1 and Pf1. An empty schritt skips the
// undo-title check for that row.
TEST_F(Eingabezeile, ElementeMitWertenNamenUndEinemSchritt)
{
    // Expected values follow from the fixture. Vektor(A, B) is B − A = (−4|4|0), Gerade(B, A)
    // starts at B with direction A − B, Punkt(A, k) is A + k = (4|1|0), and Lot(S, F) runs from S
    // along F's normal (0|0|1).
    const struct {
        const char* zeile;
        int art;
        const char* name;
        TGeometrie wert;
        const char* schritt;
    } faelle[] = {
        {"P(1|-3/4|2,5)", DfrPunkt, "P", Punktgeometrie({1, -0.75L, 2.5L}), "Punkt"},
        {"P = (1|2|3)", DfrPunkt, "P", Punktgeometrie({1, 2, 3}), "Punkt"},
        {"(1|2|3)", DfrPunkt, "P1", Punktgeometrie({1, 2, 3}), "Punkt"},
        {"w = (1|2|3)", DVektor, "w", Vektorgeometrie({1, 2, 3}), "Vektor"},
        {"w = Vektor(A, B)", DVektor, "w", Vektorgeometrie({-4, 4, 0}), "Vektor"},
        {"w = Vektor(B, A)", DVektor, "w", Vektorgeometrie({4, -4, 0}), "Vektor"},
        {"g: X = (0|0|0) + t·(1|2|3)", DGerade, "g", Geradengeometrie({0, 0, 0}, {1, 2, 3}), "Gerade"},
        {"g = Gerade(B, A)", DGerade, "g", Geradengeometrie({0, 4, 0}, {4, -4, 0}), "Gerade"},
        {"g = Gerade(A, u)", DGerade, "g", Geradengeometrie({4, 0, 0}, {1, 0, 0}), "Gerade"},
        {"S1 = Strecke(A, B)", DStrecke, "S1", Streckengeometrie({4, 0, 0}, {-4, 4, 0}), "Strecke"},
        {"Schnitt(h, F)", DfrPunkt, "P1", Punktgeometrie({0, 0, 0}), "Schnittpunkt bilden"},
        {"M = Mitte(A, B)", DfrPunkt, "M", Punktgeometrie({2, 2, 0}), "Mittelpunkt bilden"},
        {"Kreuzprodukt(u, k)", DVektor, "V1", Vektorgeometrie({0, 0, 1}), ""},
        {"Kreuzprodukt(k, u)", DVektor, "V1", Vektorgeometrie({0, 0, -1}), ""},
        {"Gegenvektor(u)", DVektor, "V1", Vektorgeometrie({-1, 0, 0}), ""},
        {"Summe(k, u)", DVektor, "V1", Vektorgeometrie({1, 1, 0}), ""},
        {"Pfeil(B, A)", DPfeil, "Pf1", Geradengeometrie({0, 4, 0}, {4, -4, 0}), "Pfeil"},
        {"Q = Punkt(A, k)", DfrPunkt, "Q", Punktgeometrie({4, 1, 0}), "Punkt"},
        {"Pf = Pfeil(A, u)", DPfeil, "Pf", Geradengeometrie({4, 0, 0}, {1, 0, 0}), "Pfeil"},
        {"Lot(S, F)", DGerade, "g1", Geradengeometrie({4, 4, 4}, {0, 0, 1}), ""},
        {"Dr = Dreieck(C, B, S)", DDreieck, "Dr", Punktgeometrie({}), "Dreieck"},
        {"Py = Pyramide(D, S)", DPyramide3, "Py", Punktgeometrie({}), "Pyramide"},
        {"Schwerpunkt(A, B, C)", DfrPunkt, "P1", Punktgeometrie({4.0L / 3, 4.0L / 3, 4.0L / 3}), ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Each row runs on the fixture's unchanged list, because the previous row was undone.
        const TEingabeergebnis r = Ausfuehren(f.zeile);
        EXPECT_FALSE(r.Fehler);
        EXPECT_TRUE(r.Meldungen.empty());
        const TDreiDBasisElement* e = Neues(r);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Elementart, f.art);
        EXPECT_EQ(e->Name, U(f.name));
        const TGeometrie g = Wert(*e);
        EXPECT_EQ(g.A, f.wert.A);
        EXPECT_EQ(g.u, f.wert.u);
        // A line that creates an element must add exactly one undo step.
        EXPECT_EQ(dok.Schrittzahl(), schritte + 1);
        if (*f.schritt) {
            EXPECT_EQ(dok.RueckgaengigTitel(), QStringLiteral("Rückgängig: ") + U(f.schritt));
        }
        // Undo must succeed and bring the list back to the fixture's ten elements before the next
        // row.
        ASSERT_TRUE(dok.Rueckgaengig());
        EXPECT_EQ(dok.Liste().Anzahl, 10);
    }
}

// Only the plane's position matters, not its particular support point or spanning vectors.
TEST_F(Eingabezeile, EbenenInAllenFormen)
{
    // Each plane is checked by points that must lie on it.
    const struct {
        const char* zeile;
        std::vector<TKoord3D> punkte;
    } faelle[] = {
        {"E: X = (4|0|0) + r·(-4|4|0) + s·(-4|0|4)", {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}},
        {"E: x + y + z = 4", {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}},
        {"E: 2x1 - 3,5x3 = 1", {{0.5L, 0, 0}, {0.5L, 7, 0}, {-1.25L, 0, -1}}},
        {"E: x = 0", {{0, 0, 0}, {0, 5, 0}, {0, 0, -2}}},
        {"E = Ebene(A, B, C)", {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}},
        {"E = Ebene(h, A)", {{0, 0, 0}, {4, 0, 7}}},
        {"E = Ebene(A, u, k)", {{4, 0, 0}, {0, 0, 0}, {1, 7, 0}}},
        {"E = Ebene(h, u)", {{0, 0, 0}, {5, 0, 3}}},
        {"E = Ebene(h, l)", {{0, 0, 0}, {5, 0, 3}}},
        {"E = Normalenebene(S, u)", {{4, 0, 0}, {4, 9, -3}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TEingabeergebnis r = Ausfuehren(f.zeile);
        EXPECT_TRUE(r.Meldungen.empty());
        const TDreiDBasisElement* e = Neues(r);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Elementart, DEbene);
        EXPECT_EQ(e->Name, QStringLiteral("E"));
        const TGeometrie g = Ebenenwert(*e).Wert;
        // The normal is n = d1 × d2, and every listed point p must satisfy n·(p − A) ≈ 0. For "2x1
        // − 3,5x3 = 1", the point (−1,25|0|−1) gives −2,5 + 3,5 = 1.
        const TKoord3D n = Vektorprodukt(g.d1, g.d2);
        for (const TKoord3D& p : f.punkte) EXPECT_NEAR(static_cast<double>(Skalarprodukt(n, p - g.A)), 0.0, 1e-9);
        EXPECT_EQ(dok.Schrittzahl(), schritte + 1);
        ASSERT_TRUE(dok.Rueckgaengig());
    }
}

// Decimal comma and point both read, whatever the system's separator is.
TEST_F(Eingabezeile, DezimalkommaUndPunktBeiJedemTrenner)
{
    // The number settings are global, so a copy is kept and put back at the end for later tests.
    const TZahlenausgabe gemerkt = Zahlenausgabe();
    // The same rows run once with ',' and once with '.' as the system separator. Both spellings
    // must be read either way.
    for (const char trenner : {',', '.'}) {
        SCOPED_TRACE(trenner);
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(trenner);
        const struct {
            const char* zeile;
            // For "Streckung(S, A, 0.5)" the second argument is the centre: A + 0,5·(S − A) =
            // (4|0|0) + (0|2|2) = (4|2|2).
            TKoord3D punkt;   // of the new point, line or plane
        } faelle[] = {
            {"P(2,5|0.5|-3/4)", {2.5L, 0.5L, -0.75L}},
            {"v = (0,25|1.5|0)", {0.25L, 1.5L, 0}},
            {"g: X = (1,5|0|0) + t·(0|0.5|0)", {1.5L, 0, 0}},
            {"E: 2x - 3,5z = 1", {0.5L, 0, 0}},
            {"E: x + 0.5y = 2,5", {2.5L, 0, 0}},
            {"Streckung(S, A, 0.5)", {4, 2, 2}},
            {"Streckung(S, A, 0,5)", {4, 2, 2}},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.zeile);
            const TEingabeergebnis r = Ausfuehren(f.zeile);
            EXPECT_TRUE(r.Meldungen.empty()) << (r.Meldungen.empty() ? "" : r.Meldungen[0].Text.toStdString());
            const TDreiDBasisElement* e = Neues(r);
            ASSERT_NE(e, nullptr);
            // A plane's position is read through Ebenenwert; the other kinds go through Wert.
            const TKoord3D p = e->Elementart == DEbene ? Ebenenwert(*e).Wert.A : Wert(*e).A;
            EXPECT_EQ(p, f.punkt);
            ASSERT_TRUE(dok.Rueckgaengig());
        }
    }
    Zahlenausgabe() = gemerkt;
}

TEST_F(Eingabezeile, DieMeldungenDerDialogeUndBefehle)
{
    // Produces the point dialog's own message for an unreadable coordinate. The row "Q(x|0|0)"
    // must match it, not a fixed text.
    TPunkteingabe dialog;
    dialog.Name = QStringLiteral("Q");
    dialog.X = QStringLiteral("x");
    dialog.Y = dialog.Z = QStringLiteral("0");
    const QString koordinatenmeldung = PunktPruefen(dok.Liste(), dialog).Meldung;
    ASSERT_FALSE(koordinatenmeldung.isEmpty());

    // The line must give the same warning as the corresponding dialog or command. "F: x = 1/0"
    // shows that the taken name is reported even though the constant is bad too.
    const struct {
        const char* zeile;
        QString meldung;
    } faelle[] = {
        {"A(1|2|3)", QStringLiteral("Name bereits vergeben!")},
        {"u = (1|2|3)", QStringLiteral("Name bereits vergeben!")},
        {"Q(x|0|0)", koordinatenmeldung},
        {"h: X = (0|0|0) + t·(1|0|0)", QStringLiteral("Name der Geraden bereits vergeben!")},
        {"g = Gerade(A, B)", {}},
        {"A = Mitte(B, C)", QStringLiteral("Name bereits vergeben!")},
        {"Schnitt(A, B)", QStringLiteral("Schnitt ist für diese Objekte nicht möglich.")},
        {"Ebene(S, u)", QStringLiteral("Ebene ist für diese Objekte nicht möglich.")},
        {"Normalenebene(A, B, C)", QStringLiteral("Normalenebene ist für diese Objekte nicht möglich.")},
        {"Schwerpunkt(A, B)", QStringLiteral("Schwerpunkt ist für diese Objekte nicht möglich.")},
        {"Strecke(A, A)", QStringLiteral("Strecke ist für diese Objekte nicht möglich.")},
        // The plane dialog would store a constant that does not read as 0.
        {"E: x = 1/0", QStringLiteral("Komponenten nicht richtig festgelegt!")},
        {"E: x + y = 2//3", QStringLiteral("Komponenten nicht richtig festgelegt!")},
        {"F: x = 1/0", QStringLiteral("Name der Ebenen bereits vergeben!")},
    };
    // No row may give a parse error; the rows fail later, with a warning.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const int vorher = dok.Liste().Anzahl;
        const int schritteVorher = dok.Schrittzahl();
        const TEingabeergebnis r = Ausfuehren(f.zeile);
        EXPECT_FALSE(r.Fehler);
        // A row with no message only checks that no error arises. Its element is not undone, so "g
        // = Gerade(A, B)" stays in the list for the rows after it.
        if (f.meldung.isEmpty()) continue;
        // A refused line must leave both the element count and the step count unchanged.
        EXPECT_EQ(r.Meldungen, Warnung(f.meldung));
        EXPECT_EQ(dok.Liste().Anzahl, vorher);
        EXPECT_EQ(dok.Schrittzahl(), schritteVorher);
    }
}

TEST_F(Eingabezeile, AbbildungenAnDemGenanntenTraeger)
{
    // Expected images follow from the fixture. Spiegle(S, A) is 2A − S = (4|−4|−4). Projiziere(S,
    // F, w) moves S along w = (1|0|2) to z = 0, that is S − 2w = (2|4|0). Streckung(S, A, 2) is A
    // + 2(S − A) = (4|8|8).
    const struct {
        const char* zeile;
        TKoord3D bild;
    } faelle[] = {
        {"Spiegle(S, A)", {4, -4, -4}},
        {"Spiegle(S, h)", {-4, -4, 4}},
        {"Spiegle(S, F)", {4, 4, -4}},
        {"Projiziere(S, F)", {4, 4, 0}},
        {"Projiziere(S, F, w)", {2, 4, 0}},
        {"Streckung(S, A, 2)", {4, 8, 8}},
        {"Streckung(S, A, 1/2)", {4, 2, 2}},
        {"Streckung(S, A, -0,5)", {4, -2, -2}},
    };
    // w is created before the baseline is taken, so Projiziere(S, F, w) can name it and each row
    // still counts one step.
    Ausfuehren("w = (1|0|2)");
    const int schritteVorher = dok.Schrittzahl();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TEingabeergebnis r = Ausfuehren(f.zeile);
        EXPECT_TRUE(r.Meldungen.empty());
        const TDreiDBasisElement* e = Neues(r);
        ASSERT_NE(e, nullptr);
        const TKoord3D p = Punktwert(*e).Wert.A;
        // Mappings compute with floating point, so coordinates are compared within a tolerance,
        // not exactly.
        EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(f.bild.x), 1e-12);
        EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(f.bild.y), 1e-12);
        EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(f.bild.z), 1e-12);
        EXPECT_EQ(dok.Schrittzahl(), schritteVorher + 1);
        ASSERT_TRUE(dok.Rueckgaengig());
        // Undo brings back copies: the element is found again by its name.
        EXPECT_FALSE(dok.Liste().Element(dok.Liste().IndexVon(QStringLiteral("S")))->markiert);
    }

    const struct {
        const char* zeile;
        QString meldung;
    } abgelehnt[] = {
        {"Spiegle(S, D)", QStringLiteral("Spiegle ist für diese Objekte nicht möglich.")},
        {"Spiegle(F)", QStringLiteral("Spiegle ist für diese Objekte nicht möglich.")},
        {"Streckung(S, A, 0)", QStringLiteral("Streckungsfaktor ist 0!")},
        {"Streckung(S, h, 2)", QStringLiteral("Streckung ist für diese Objekte nicht möglich.")},
        {"Projiziere(S, F, u)",
         QStringLiteral("Der Vektor u ist parallel zur Ebene, die\r\nAbbildung kann nicht festgelegt werden!")},
    };
    // Each refused mapping must return exactly its warning and leave the element count unchanged.
    for (const auto& f : abgelehnt) {
        SCOPED_TRACE(f.zeile);
        const int vorher = dok.Liste().Anzahl;
        EXPECT_EQ(Ausfuehren(f.zeile).Meldungen, Warnung(f.meldung));
        EXPECT_EQ(dok.Liste().Anzahl, vorher);
    }
}

// The point dialog's question for a point outside the display range.
TEST_F(Eingabezeile, PunktAusserhalbFragtWieDerDialog)
{
    // Runs once with a scripted "yes" and once with no scripted answer.
    for (const bool ja : {true, false}) {
        SCOPED_TRACE(ja);
        // Records every question asked, so the test can check that the point dialog's question
        // comes exactly once.
        TSkriptRueckfrageAuf<TRueckfrage> rueckfrage;
        if (ja) rueckfrage.antworten = {TRueckfrage::Antwort::Ja};
        const TEingabeergebnis r = EingabezeileAusfuehren(dok, QStringLiteral("Fern(200|0|0)"), &rueckfrage);
        ASSERT_EQ(rueckfrage.gefragt.size(), 1);
        EXPECT_EQ(rueckfrage.gefragt[0].text, DarstellungsbereichFrage());
        // The question is also returned as a message of kind Frage, besides being asked.
        EXPECT_EQ(r.Meldungen, (std::vector<TBefehlsmeldung>{{TMeldungsart::Frage, DarstellungsbereichFrage()}}));
        const TDreiDBasisElement* e = Neues(r);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->sichtbar, ja);
        // With "yes" the display range grows to include (200|0|0) and the point is visible.
        // Without it, the range stays and the point is created hidden.
        EXPECT_EQ(AusserhalbDarstellungsbereich(dok.Koordinatensystem(), {200, 0, 0}), !ja);
        EXPECT_EQ(dok.Schrittzahl(), schritte + 1);
        ASSERT_TRUE(dok.Rueckgaengig());
        // Undo also restores the earlier display range, not just the element list.
        EXPECT_TRUE(AusserhalbDarstellungsbereich(dok.Koordinatensystem(), {200, 0, 0}));
    }
}

TEST_F(Eingabezeile, UnbekannterNameWirdMarkiert)
{
    // The line parses, but resolving names fails. "Strecke(" takes indices 0–7, A is at 8 and ", "
    // at 9–10, so Xy is marked at 11 with length 2.
    const TEingabeergebnis r = Ausfuehren("Strecke(A, Xy)");
    ASSERT_TRUE(r.Fehler);
    EXPECT_EQ(*r.Fehler, (TEingabefehler{QStringLiteral("Kein Objekt heißt „Xy“."), 11, 2}));
    // A name error must not add a step.
    EXPECT_EQ(dok.Schrittzahl(), schritte);
}

TEST_F(Eingabezeile, MessungenGebenIhreMeldungOhneSchritt)
{
    // A measurement returns an Information message and adds no step. The distance of S(4|4|4) from
    // the plane z = 0 is 4.
    const TEingabeergebnis abstand = Ausfuehren("Abstand(S, F)");
    ASSERT_EQ(abstand.Meldungen.size(), 1u);
    EXPECT_EQ(abstand.Meldungen[0].Art, TMeldungsart::Information);
    EXPECT_TRUE(abstand.Meldungen[0].Text.contains(QStringLiteral("4 LE"))) << abstand.Meldungen[0].Text.toStdString();
    EXPECT_EQ(dok.Schrittzahl(), schritte);

    // Only digit endings are matched, such as "66 LE" from √32 ≈ 5,66, so the check holds for
    // either decimal separator.
    const struct {
        const char* zeile;
        const char* enthalten;
    } faelle[] = {
        {"Länge(A, B)", "66 LE"},
        {"Winkel(h, F)", "90"},
        {"Fläche(D)", "86 FE"},
        {"Volumen(Py)", "33 VE"},
    };
    // Creating the pyramid adds a step, so the count after it is the baseline for the
    // measurements.
    Ausfuehren("Py = Pyramide(D, S)");
    const int nachPyramide = dok.Schrittzahl();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TEingabeergebnis r = Ausfuehren(f.zeile);
        ASSERT_EQ(r.Meldungen.size(), 1u);
        EXPECT_EQ(r.Meldungen[0].Art, TMeldungsart::Information);
        EXPECT_TRUE(r.Meldungen[0].Text.contains(U(f.enthalten))) << r.Meldungen[0].Text.toStdString();
        EXPECT_EQ(dok.Schrittzahl(), nachPyramide);
    }

    // A measurement cannot be given a name; the error marks the name "d" at 0 with length 1.
    const TEingabeergebnis benannt = Ausfuehren("d = Abstand(S, F)");
    ASSERT_TRUE(benannt.Fehler);
    EXPECT_EQ(benannt.Fehler->Anfang, 0);
    EXPECT_EQ(benannt.Fehler->Laenge, 1);
}

// A full list refuses every form as its dialog or command does.
TEST(EingabezeileVolleListe, JedeFormWirdAbgelehnt)
{
    // Fills the list to 100 elements. The builder's scope closes before any line runs.
    TDokument dok;
    {
        TAufbau bau{dok};
        bau.Punkt(4, 0, 0, "A");
        bau.Punkt(0, 4, 0, "B");
        bau.Vektor(1, 0, 0, "u");
        while (dok.Liste().Anzahl < 100) bau.Punkt(1, 1, 1);
    }
    const struct {
        const char* zeile;
        bool rolle;   // the carrier keeps the role it got, as after the menu item: one step
    } faelle[] = {
        {"Q(1|1|1)", false},
        {"v = (1|2|3)", false},
        {"g: X = (0|0|0) + t·(1|2|3)", false},
        {"E: x = 1", false},
        {"E: X = (0|0|0) + r·(1|0|0) + s·(0|1|0)", false},
        {"Mitte(A, B)", false},
        {"Gerade(A, u)", false},
        {"Spiegle(A, B)", true},
        {"Streckung(A, B, 2)", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const int schritte = dok.Schrittzahl();
        // Every form must be refused with the full-list warning and must create nothing.
        const TEingabeergebnis r = EingabezeileAusfuehren(dok, U(f.zeile));
        EXPECT_FALSE(r.Fehler);
        EXPECT_EQ(r.Meldungen, (std::vector<TBefehlsmeldung>{{TMeldungsart::Warnung, VolleListeMeldung()}}));
        EXPECT_TRUE(r.Neu.empty());
        EXPECT_EQ(dok.Liste().Anzahl, 100);
        // Mapping lines still add one step even when refused; the creating forms add none.
        EXPECT_EQ(dok.Schrittzahl(), schritte + (f.rolle ? 1 : 0));
    }
}

// The worksheet's measurements with "Wurzeln exakt ausgeben": the messages
// of the measurement commands, exact and then rounded.
TEST(EingabezeileExakt, MessungenDesArbeitsblatts)
{
    // Comma separator and a largest denominator of 100 are set so the expected texts are fixed.
    // The old settings are restored at the end.
    const TZahlenausgabe gemerkt = Zahlenausgabe();
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    Zahlenausgabe().MaxNenner = 100;
    TDokument dok;
    // The worksheet is built through input lines, which give the generated names D1 and DP1 used
    // below.
    for (const char* zeile : {"A(4|0|0)", "B(0|4|0)", "C(0|0|4)", "S(4|4|4)", "E: x + y + z = 4", "Dreieck(A, B, C)",
                              "Pyramide(D1, S)"})
        ASSERT_FALSE(EingabezeileAusfuehren(dok, U(zeile)).Fehler) << zeile;
    const struct {
        const char* zeile;
        const char* aus;
        const char* an;
    } faelle[] = {
        {"Abstand(S, E)", "\r\nAbstand (S , E) = 4,62 LE\r\n\r\n", "\r\nAbstand (S , E) = 8/3·√3 ≈ 4,62 LE\r\n\r\n"},
        {"Fläche(D1)", "\r\nFläche (D1) = 13,86 FE\r\n\r\n", "\r\nFläche (D1) = 8·√3 ≈ 13,86 FE\r\n\r\n"},
        {"Volumen(DP1)", "\r\nVolumen (DP1) = 21,33 VE\r\n\r\n", "\r\nVolumen (DP1) = 64/3 ≈ 21,33 VE\r\n\r\n"},
        {"Abstand(A, B)", "\r\nAbstand (A , B) = 5,66 LE\r\n\r\n", "\r\nAbstand (A , B) = 4·√2 ≈ 5,66 LE\r\n\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Each measurement runs with rounded and then exact roots. The full message text is
        // compared, including its line breaks.
        for (const bool exakt : {false, true}) {
            Zahlenausgabe().WurzelnExakt = exakt;
            const TEingabeergebnis r = EingabezeileAusfuehren(dok, U(f.zeile));
            EXPECT_EQ(r.Meldungen, (std::vector<TBefehlsmeldung>{{TMeldungsart::Information, U(exakt ? f.an : f.aus)}}));
        }
    }
    Zahlenausgabe() = gemerkt;
}

TEST_F(Eingabezeile, MarkierungenBleiben)
{
    // C is marked before the line runs. Running it must keep C marked and mark neither the
    // arguments A and B nor the new point M.
    dok.Markieren(dok.Liste().SlotVon(C), true);
    Ausfuehren("M = Mitte(A, B)");
    EXPECT_TRUE(C->markiert);
    EXPECT_FALSE(A->markiert);
    EXPECT_FALSE(B->markiert);
    EXPECT_FALSE(dok.Liste().Element(dok.Liste().IndexVon(QStringLiteral("M")))->markiert);
}

}  // namespace
