/*
 * Checks what the command offer derives from the current marks. The fixture builds one document
 * with every kind of element. Each case clears the marks, marks its own elements, runs
 * MarkierungAuswerten and compares the results. It checks three signatures, which commands can be
 * chosen, the captions and the separators. Some tests reuse one TBefehlsangebot across several
 * evaluations to show which captions are reset each time and which stay until a matching row sets
 * them again.
 */
#include "document/Befehlsangebot.h"
#include "tests/testbau/Aufbau.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// gtest looks for an overload of this form when it prints values in failure messages. The string
// is shown in double quotes, so an empty or blank caption can be seen.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using B = TBefehl;

// A document with a few elements of every kind; each case marks some.
class Angebot : public ::testing::Test {
public:
    TDokument dok;
    TAufbau bau{dok};
    // The middle point is named B_ because B already stands for TBefehl in this scope.
    TfrPunkt *A = bau.Punkt(1, 0, 0, "A"), *B_ = bau.Punkt(0, 1, 0, "B"), *C = bau.Punkt(0, 0, 1, "C");
    TVektor *v = bau.Vektor(1, 0, 0, "v"), *w = bau.Vektor(0, 1, 0, "w");
    TPfeil* pf = bau.PfeilPP(A, B_, "Pf");
    TVektor* pv = bau.VektorAus(pf, "V3");   // the arrow's companion vector
    TGerade* g = bau.GeradePP(A, B_, "g");
    TGerade* h = bau.Gerade({0, 0, 1}, {0, 1, 0}, "h");
    TEbene* E = bau.Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "E");
    TStrecke* s = bau.Strecke(A, C, "s");
    TDreieck* D = bau.Dreieck(A, B_, C, "D");
    // The apex S is created inline and no case marks it, so only the pyramid itself can appear in
    // the marks.
    TPyramide3* Py = bau.Pyramide(D, bau.Punkt(1, 1, 1, "S"), "Py");

    // SetUp runs after all the members above are built. Linking the arrow to pv here is what makes
    // the case "Pfeil mit seinem Vektor zählt einmal" count the pair as one vector.
    void SetUp() override { pf->Pfeilvektor = pv; }

    // Clears every mark before it sets the given ones, so marks from an earlier case never leak
    // into the next.
    void Markieren(std::initializer_list<TDreiDBasisElement*> elemente)
    {
        dok.AlleDemarkieren();
        for (auto* e : elemente) dok.Markieren(dok.Liste().SlotVon(e), true);
    }
    // Asks Waehlbar for every command index from 0 to AnzahlBefehle-1. The result therefore also
    // covers sub-items whose own flag is on but whose menu is disabled.
    std::set<B> Waehlbare(const TBefehlsangebot& a) const
    {
        std::set<B> w;
        for (int i = 0; i < AnzahlBefehle; ++i)
            if (Waehlbar(a, static_cast<B>(i))) w.insert(static_cast<B>(i));
        return w;
    }
};

// One row of the table: a label for SCOPED_TRACE, a function that picks elements from the fixture,
// the three expected signatures, the exact set of choosable commands, and only those captions the
// case checks.
struct TFall {
    const char* name;
    std::function<std::vector<TDreiDBasisElement*>(Angebot&)> marken;
    const char *sig6, *sig4, *sig7;
    std::set<B> waehlbar;
    std::map<B, QString> titel;   // main menu captions that matter in the case
};

TEST_F(Angebot, SignaturenUndTabellen)
{
    // Each signature position holds the count of one kind, with '-' for zero. The positions are
    // point, vector or arrow, line, plane, segment and triangle; Signatur7 adds a pyramid in the
    // seventh place and Signatur4 keeps the first four. For example, marking A and s gives
    // "1---1-".
    const TFall faelle[] = {
        {"nichts markiert", [](Angebot&) { return std::vector<TDreiDBasisElement*>{}; }, "------", "----", "-------",
         {}, {}},
        {"Punkt und Pfeil", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.A, t.pf}; }, "11----", "11--",
         "11-----", {B::ErzPunkt, B::ErzGerade, B::ErzEbene, B::ErzPfeil}, {{B::ErzVektor, "&Vektor"}}},
        {"Pfeil mit seinem Vektor zählt einmal", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.pf, t.pv}; },
         "-1----", "-1--", "-1-----", {B::Verknuepfen, B::VGegen, B::MessLaenge}, {{B::MessLaenge, "&Betrag"}}},
        {"zwei Punkte", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.A, t.B_}; }, "2-----", "2---",
         "2------",
         {B::ErzGerade, B::ErzStrecke, B::ErzPfeil, B::ErzVektor, B::Mittebilden, B::MessLaenge},
         {{B::Mittebilden, "&Mittelpunkt bilden"}, {B::MessLaenge, "&Abstand"}, {B::ErzVektor, "&Vektor"}}},
        {"Punkt und Strecke", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.A, t.s}; }, "1---1-", "1---",
         "1---1--", {B::Schneiden, B::Spiegelung, B::MStreckung},
         {{B::Schneiden, "Auf &Inzidenz untersuchen"}, {B::Spiegelung, "Punktspiegelung festlegen"},
          {B::MStreckung, "Streckung festlegen"}}},
        {"Pyramide", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.Py}; }, "------", "----", "------1",
         {B::MessVolumen}, {{B::MessVolumen, "&Volumen"}}},
        {"zwei Vektoren", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.v, t.w}; }, "-2----", "-2--",
         "-2-----", {B::Verknuepfen, B::VSumme, B::MVProdukt, B::MessWinkel, B::MessFlaeche},
         {{B::VSumme, "&Vektorsumme"}, {B::MessWinkel, "&Winkel/Skalarprodukt"},
          {B::MessFlaeche, "&Betrag des Vektorprodukts"}}},
        {"Punkt und zwei Vektoren", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.A, t.v, t.w}; },
         "12----", "12--", "12-----", {B::ErzEbene, B::Verknuepfen, B::VSumme},
         {{B::VSumme, "&Vektorsumme (Pfeil)"}}},
        {"Gerade", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.g}; }, "--1---", "--1-", "--1----",
         {B::ErzVektor, B::Spiegelung}, {{B::ErzVektor, "&Richtungsvektor"}, {B::Spiegelung, "Geradenspiegelung festlegen"}}},
        {"Ebene", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.E}; }, "---1--", "---1", "---1---",
         {B::ErzVektor, B::Spiegelung, B::Projektion},
         {{B::ErzVektor, "&Normalvektor"}, {B::Spiegelung, "Ebenenspiegelung festlegen"},
          {B::Projektion, "Orthogonalprojektion festlegen"}}},
        {"zwei Geraden", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.g, t.h}; }, "--2---", "--2-",
         "--2----", {B::ErzEbene, B::Schneiden, B::Loteerzeugen, B::Mittebilden, B::MessWinkel, B::MessLaenge},
         {{B::Schneiden, "&Schnittpunkt bilden"}, {B::Loteerzeugen, "&Lotgerade bilden"},
          {B::Mittebilden, "&Mittelgerade bilden"}, {B::MessLaenge, "&Abstand"}}},
        {"Punkt und Dreieck", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.A, t.D}; }, "1----1", "1---",
         "1----1-", {B::ErzPyramide, B::Spiegelung, B::MStreckung, B::MessVolumen}, {}},
        {"Gerade und Ebene", [](Angebot& t) { return std::vector<TDreiDBasisElement*>{t.g, t.E}; }, "--11--", "--11",
         "--11---", {B::Schneiden, B::MessWinkel}, {{B::Schneiden, "&Schnittpunkt bilden"}}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The elements are picked through the fixture, so each lambda sees the members already
        // built and linked by SetUp.
        auto marken = f.marken(*this);
        Markieren({});
        for (auto* e : marken) dok.Markieren(dok.Liste().SlotVon(e), true);
        // A fresh offer for each row, so captions that persist between evaluations cannot affect
        // the table.
        TBefehlsangebot a;
        MarkierungAuswerten(dok.Liste(), a);
        EXPECT_EQ(a.Signatur6, QLatin1String(f.sig6));
        EXPECT_EQ(a.Signatur4, QLatin1String(f.sig4));
        EXPECT_EQ(a.Signatur7, QLatin1String(f.sig7));
        EXPECT_EQ(Waehlbare(a), f.waehlbar);
        // Only the captions listed in the row are compared. Befehlsname is streamed so a failure
        // names the command.
        for (const auto& [befehl, titel] : f.titel) EXPECT_EQ(a[befehl].Titel, titel) << Befehlsname(befehl).toStdString();
        // The separators follow the popup items.
        const bool erzeugen = a[B::ErzPunkt].An || a[B::ErzGerade].An || a[B::ErzEbene].An || a[B::ErzStrecke].An ||
                              a[B::ErzPfeil].An || a[B::ErzVektor].An || a[B::ErzDreieck].An || a[B::ErzPyramide].An;
        // The first popup separator is expected exactly when some creation command is on, and the
        // second when some of cutting, perpendiculars or midpoints is on.
        EXPECT_EQ(a.PUStrich1, erzeugen);
        EXPECT_EQ(a.PUStrich2, a[B::Schneiden].An || a[B::Loteerzeugen].An || a[B::Mittebilden].An);
        // No element in the fixture has a mapping role, so N12 stays false in every row.
        EXPECT_FALSE(a.N12);
    }
}

// The fixture's own elements stay unmarked here. Only the ten new unnamed points are marked.
TEST_F(Angebot, ZehnPunkteZeigenNeunUndTreffenKeineZeile)
{
    TBefehlsangebot a;
    for (int i = 0; i < 10; ++i) dok.Markieren(dok.Liste().SlotVon(bau.Punkt(i, 0, 0)), true);
    MarkierungAuswerten(dok.Liste(), a);
    // The point count shows as a single digit and stops at 9. No table row matches "9-----", so
    // nothing can be chosen.
    EXPECT_EQ(a.Signatur6, QStringLiteral("9-----"));
    EXPECT_EQ(Waehlbare(a), std::set<B>{});
}

TEST_F(Angebot, PopupTitelFolgenDenBuchstaben)
{
    TBefehlsangebot a;
    Markieren({g, E});
    MarkierungAuswerten(dok.Liste(), a);
    // With a line and a plane marked, the popup and list captions both read "Schnittpunkt bilden".
    EXPECT_EQ(a[B::Schneiden].PopupTitel, QStringLiteral("Schnittpunkt bilden"));
    EXPECT_EQ(a[B::Schneiden].ListenTitel, QStringLiteral("Schnittpunkt bilden"));
    Markieren({E});
    MarkierungAuswerten(dok.Liste(), a);
    // With a plane alone, the popup caption is the long form and the list caption the short one,
    // both chosen by the same signature.
    EXPECT_EQ(a[B::ErzVektor].PopupTitel, QStringLiteral("Normalvektor durch markierte Objekte festlegen"));
    EXPECT_EQ(a[B::ErzVektor].ListenTitel, QStringLiteral("Normalvektor festlegen"));
    EXPECT_EQ(a[B::Schneiden].Titel, QStringLiteral("&Schneiden"));   // reset by every evaluation
}

// Like menu items, the vector captions and the caption of "Vektorsumme"
// change only when a row offers something; the other captions are reset.
TEST_F(Angebot, MancheTitelBleibenBisZurNaechstenPassendenZeile)
{
    // One offer is reused across all the evaluations below, so captions that are not reset carry
    // over from earlier rows.
    TBefehlsangebot a;
    Markieren({g});
    MarkierungAuswerten(dok.Liste(), a);
    Markieren({A, v, w});
    MarkierungAuswerten(dok.Liste(), a);
    // With nothing marked, no row matches, and the vector caption keeps what the "12----"
    // evaluation wrote.
    Markieren({});
    MarkierungAuswerten(dok.Liste(), a);
    EXPECT_FALSE(a[B::ErzVektor].An);
    EXPECT_EQ(a[B::ErzVektor].Titel, QStringLiteral("&Vektor"));   // the "12----" row set the plain caption
    EXPECT_EQ(a[B::VSumme].Titel, QStringLiteral("&Vektorsumme (Pfeil)"));
    Markieren({v});
    MarkierungAuswerten(dok.Liste(), a);   // "#" leaves the sum's caption alone
    EXPECT_EQ(a[B::VSumme].Titel, QStringLiteral("&Vektorsumme (Pfeil)"));
    EXPECT_FALSE(Waehlbar(a, B::VSumme));
    // Marking the line alone sets "&Richtungsvektor". The empty evaluation that follows leaves
    // that caption in place.
    Markieren({g});
    MarkierungAuswerten(dok.Liste(), a);
    Markieren({});
    MarkierungAuswerten(dok.Liste(), a);
    EXPECT_EQ(a[B::ErzVektor].Titel, QStringLiteral("&Richtungsvektor"));
    // The sub-items of "Verknüpfen" keep their state, but cannot be chosen
    // while the menu is disabled.
    EXPECT_TRUE(a[B::VGegen].An);
    EXPECT_FALSE(Waehlbar(a, B::VGegen));
}

// A mapping role is set directly on the elements, with nothing marked. The evaluation reads the
// roles from the list without any marks.
TEST_F(Angebot, AbbildungenNennenDenLetztenTraeger)
{
    A->Abbildungsrollen.IstSpiegelzentrum = true;
    C->Abbildungsrollen.IstSpiegelzentrum = true;
    E->Abbildungsrollen.IstP_Projektionsebene = true;
    TBefehlsangebot a;
    MarkierungAuswerten(dok.Liste(), a);
    EXPECT_TRUE(a.N12);
    EXPECT_TRUE(a[B::Pspiegeln].An);
    // A and C are both centres. The caption names C, which comes later in the list.
    EXPECT_EQ(a[B::Pspiegeln].Titel, QStringLiteral("Punktspiegelung an C"));
    EXPECT_EQ(a[B::Pprojezieren].Titel, QStringLiteral("Parallelprojektion auf E"));
    EXPECT_FALSE(a[B::Gspiegeln].An);
    // After the roles are cleared, a new evaluation turns the mapping entries off again.
    A->Abbildungsrollen.IstSpiegelzentrum = C->Abbildungsrollen.IstSpiegelzentrum = false;
    E->Abbildungsrollen.IstP_Projektionsebene = false;
    MarkierungAuswerten(dok.Liste(), a);
    EXPECT_FALSE(a.N12);
    EXPECT_FALSE(a[B::Pspiegeln].An);
}

// Every command must survive the round trip from name to enum. An unknown name must give an empty
// optional, not some default command.
TEST(Befehlsnamen, HinUndZurueck)
{
    for (int i = 0; i < AnzahlBefehle; ++i) EXPECT_EQ(BefehlNamens(Befehlsname(static_cast<TBefehl>(i))), static_cast<TBefehl>(i));
    EXPECT_FALSE(BefehlNamens(QStringLiteral("Unbekannt")).has_value());
}

}  // namespace
