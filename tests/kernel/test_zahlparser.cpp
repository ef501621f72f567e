/*
 * Checks the number readers against tables of texts with their expected result code and value,
 * once for each decimal separator given by GetParam(), which the tests compare with ',' and '.'.
 * LiesReal reads a plain real, while LiesZahl also takes one fraction and refuses large results.
 * The vector, zero-vector, comparison and difference helpers, TextZuReal, OhneLeerzeichen and
 * ZahlTastenfilter are checked with the same kinds of input. Literals go through Mit, except where
 * a test wants the other separator or a text exactly as written.
 */
#include "kernel/Zahlparser.h"

#include "ZahlenausgabeWahl.h"

#include <QString>

namespace {

// Every TEST_P below runs with GetParam() as the decimal separator.
class Zahlparser : public MitTrenner {};
MIT_BEIDEN_TRENNERN(Zahlparser);

TEST_P(Zahlparser, LiesReal)
{
    // wert is compared only for rows that expect code 0.
    struct Fall { const char* text; int code; Real wert; };
    // The code-0 rows show what LiesReal accepts: an optional sign, no digits on one side of the
    // separator, surrounding spaces, and exponents with or without a sign. Fractions, inner
    // spaces, hex, inf, nan, a doubled sign and an overflowing exponent are rejected.
    const Fall faelle[] = {
        {"1.5", 0, 1.5L},     {"-2", 0, -2},        {"+3", 0, 3},        {".5", 0, 0.5L},
        {"5.", 0, 5},         {"  7.25  ", 0, 7.25L}, {"1e3", 0, 1000},   {"2.5E-2", 0, 0.025L},
        {"-1e+2", 0, -100},   {"0.1", 0, 0.1L},     {"1e-99999", 0, 0},  // too small: reads as 0
        {"", 1, 0},           {"   ", 1, 0},        {"abc", 1, 0},       {"-", 1, 0},
        {".", 1, 0},          {"1.2.3", 1, 0},      {"1e", 1, 0},        {"e5", 1, 0},
        {"1 000", 1, 0},      {"3/4", 1, 0},        {"inf", 1, 0},       {"nan", 1, 0},
        {"0x10", 1, 0},       {"1e99999", 1, 0},    {"--1", 1, 0},       {"12a", 1, 0},
    };
    for (const auto& f : faelle) {
        const TGelesen g = LiesReal(Mit(f.text));
        EXPECT_EQ(g.Code, f.code) << f.text;
        if (f.code == 0) {
            // The comparison is exact, so "0.1" must give the same Real as the literal 0.1L and
            // not just a near value.
            EXPECT_EQ(g.Wert, f.wert) << f.text;
        }
    }
}

TEST_P(Zahlparser, AndererTrennerIstKeineZahl)
{
    // fremd uses the separator that is not the parameter, so both readers must refuse a text that
    // would be a number under the other setting.
    const QString fremd = GetParam() == ',' ? QStringLiteral("1.5") : QStringLiteral("1,5");
    EXPECT_EQ(LiesReal(fremd).Code, LiesUnlesbar);
    EXPECT_EQ(LiesZahl(fremd).Code, LiesUnlesbar);
}

TEST_P(Zahlparser, LiesZahl)
{
    struct Fall { const char* text; int code; Real wert; };
    // The rows expecting 3 read as numbers but are refused. They are a zero divisor or a result
    // beyond ±256, such as 513/2 = 256.5 or 1/1e-4000, while 256 itself passes. Only one '/' with
    // numbers on both sides is allowed, and spaces around it are ignored.
    const Fall faelle[] = {
        {"3/4", 0, 0.75L},   {"-1/2", 0, -0.5L},   {"1/-4", 0, -0.25L},  {"1.5/0.5", 0, 3},
        {"256", 0, 256},     {"-256", 0, -256},    {"2.5", 0, 2.5L},     {" 3 / 4 ", 0, 0.75L},
        {"3/0", 3, 0},       {"0/0", 3, 0},        {"256.5", 3, 0},      {"-256.5", 3, 0},
        {"513/2", 3, 0},     {"1/1e-4000", 3, 0},  {"", 1, 0},           {"abc", 1, 0},
        {"1/2/3", 1, 0},     {"/2", 1, 0},         {"2/", 1, 0},         {"x/0", 1, 0},
        {"1e99999", 1, 0},
    };
    for (const auto& f : faelle) {
        const TGelesen g = LiesZahl(Mit(f.text));
        EXPECT_EQ(g.Code, f.code) << f.text;
        if (f.code == 0) {
            EXPECT_EQ(g.Wert, f.wert) << f.text;
        }
    }
}

TEST_P(Zahlparser, UnsinnUndRiesigeTexte)
{
    // Long runs of digits, exponent digits, slashes or spaces, non-ASCII look-alike characters and
    // a leading NUL must all end without a successful read.
    const QString texte[] = {
        QString(100000, QLatin1Char('9')),
        QLatin1String("1e") + QString(100000, QLatin1Char('9')),
        QString(100000, QLatin1Char('/')),
        QString(100000, QLatin1Char(' ')),
        QString::fromUtf8("\xc2\xbd\xe2\x88\x92" "1\xef\xbc\x91"),  // non-ASCII look-alikes
        QString(QChar(0)) + QLatin1Char('1'),
    };
    for (const QString& t : texte) {
        const TGelesen g = LiesZahl(t);
        EXPECT_NE(g.Code, LiesOk) << t.left(20).toStdString();
    }
    // A hundred thousand zeros after "0." before the final 1 still parse. The value underflows to
    // 0 and counts as read.
    const TGelesen klein = LiesZahl(Mit("0.") + QString(100000, QLatin1Char('0')) + QLatin1Char('1'));
    EXPECT_EQ(klein.Code, LiesOk);
    EXPECT_EQ(klein.Wert, 0);
}

TEST_P(Zahlparser, TextZuRealLiestDieErsten80Zeichen)
{
    // TextZuReal returns an optional that is empty for unreadable or empty text. Eighty zeros
    // followed by "xyz" give 0, so characters past the 80th are not looked at.
    EXPECT_EQ(TextZuReal(Mit("12.5")), 12.5L);
    EXPECT_EQ(TextZuReal(Mit("1000")), 1000);  // no range limit here
    EXPECT_FALSE(TextZuReal(QStringLiteral("zwölf")).has_value());
    EXPECT_FALSE(TextZuReal(QString()).has_value());
    EXPECT_EQ(TextZuReal(QString(80, QLatin1Char('0')) + QStringLiteral("xyz")), 0);
}

TEST(OhneLeerzeichen, EntferntJedesLeerzeichen)
{
    // Only the space character is removed. A tab stays, and a null string stays null.
    EXPECT_EQ(OhneLeerzeichen(QStringLiteral(" P 1 ")), QStringLiteral("P1"));
    EXPECT_EQ(OhneLeerzeichen(QStringLiteral("a\tb")), QStringLiteral("a\tb"));
    EXPECT_EQ(OhneLeerzeichen(QString()), QString());
}

TEST_P(Zahlparser, LiesVektorSetztFehlgeschlageneAufNull)
{
    TKoord3D v{7, 8, 9};
    // LiesVektor returns true when some component failed, so three readable parts give false.
    EXPECT_FALSE(LiesVektor(Mit("1/2"), Mit("-3"), Mit("0.25"), v));
    EXPECT_EQ(v, (TKoord3D{0.5L, -3, 0.25L}));

    v = {7, 8, 9};
    // "x" is unreadable and 300 is beyond ±256, so both become 0 although v held 8 and 9.
    EXPECT_TRUE(LiesVektor(Mit("1"), QStringLiteral("x"), Mit("300"), v));
    EXPECT_EQ(v, (TKoord3D{1, 0, 0}));
}

TEST_P(Zahlparser, LiesVektorBehaltenLaesstFehlgeschlageneStehen)
{
    TKoord3D v{7, 8, 9};
    // The failed y ("x") and z (a zero divisor) keep 8 and 9, and only x takes the new value 1.
    EXPECT_TRUE(LiesVektorBehalten(Mit("1"), QStringLiteral("x"), Mit("3/0"), v));
    EXPECT_EQ(v, (TKoord3D{1, 8, 9}));
    // With every part readable the result is false and all three parts are overwritten.
    EXPECT_FALSE(LiesVektorBehalten(Mit("2"), Mit("3"), Mit("4"), v));
    EXPECT_EQ(v, (TKoord3D{2, 3, 4}));
}

TEST_P(Zahlparser, LiesNullvektor)
{
    struct Fall { const char* x; const char* y; const char* z; bool fehlerhaft; bool null; };
    // A vector is null only when each part is exactly zero, so 0.000001 is not. An empty or
    // zero-divisor part makes it fehlerhaft, and null is then not checked.
    const Fall faelle[] = {
        {"0", "0.0", "0/5", false, true},
        {"-0", "0e7", "0", false, true},
        {"0", "0.000001", "0", false, false},
        {"0", "", "0", true, false},
        {"0", "0", "1/0", true, false},
    };
    for (const auto& f : faelle) {
        const TNullvektorPruefung p = LiesNullvektor(Mit(f.x), Mit(f.y), Mit(f.z));
        EXPECT_EQ(p.fehlerhaft, f.fehlerhaft) << f.x << ' ' << f.y << ' ' << f.z;
        if (!f.fehlerhaft) {
            EXPECT_EQ(p.null, f.null) << f.x << ' ' << f.y << ' ' << f.z;
        }
    }
}

TEST_P(Zahlparser, GleicheEintraege)
{
    // Entries are compared by value, so 1 matches 1.0, 3/4 matches 0.75 and -2 matches -4/2.
    EXPECT_TRUE(GleicheEintraege(Mit("1"), Mit("3/4"), Mit("-2"), Mit("1.0"), Mit("0.75"), Mit("-4/2")));
    // There is no tolerance: 3 and 3.000001 differ.
    EXPECT_FALSE(GleicheEintraege(Mit("1"), Mit("2"), Mit("3"), Mit("1"), Mit("2"), Mit("3.000001")));
    // Order counts, so swapped y and z are not equal.
    EXPECT_FALSE(GleicheEintraege(Mit("1"), Mit("2"), Mit("3"), Mit("1"), Mit("3"), Mit("2")));
    // Identical texts that do not read as numbers still compare unequal.
    EXPECT_FALSE(GleicheEintraege(Mit("x"), Mit("2"), Mit("3"), Mit("x"), Mit("2"), Mit("3")));
}

TEST_P(Zahlparser, Differenztext)
{
    // With four digits the first entry minus the second, 1 - 1/3, is written as 0.6667.
    Zahlenausgabe().Stellen = 4;
    EXPECT_EQ(Differenztext(Mit("3/4"), Mit("1/4")), Mit("0.5"));
    EXPECT_EQ(Differenztext(Mit("1"), Mit("3")), Mit("-2"));
    EXPECT_EQ(Differenztext(Mit("1"), Mit("1/3")), Mit("0.6667"));
    // An unreadable entry, or 300 beyond the ±256 range, gives the text "Mist" instead of a
    // number.
    EXPECT_EQ(Differenztext(Mit("1"), QStringLiteral("abc")), QStringLiteral("Mist"));
    EXPECT_EQ(Differenztext(Mit("300"), Mit("1")), QStringLiteral("Mist"));
}

TEST_P(Zahlparser, Tastenfilter)
{
    const QChar trenner = Zahlenausgabe().Dezimaltrenner;
    // The other key is '.' when the separator is ',' and ';' when it is '.'. It is turned into the
    // current separator, and the separator itself passes unchanged.
    const QChar alternativ = GetParam() == ',' ? QLatin1Char('.') : QLatin1Char(';');
    EXPECT_EQ(ZahlTastenfilter(alternativ), trenner);
    EXPECT_EQ(ZahlTastenfilter(trenner), trenner);
    for (const char c : {'0', '7', '-', '/', 'e', 'a'}) EXPECT_EQ(ZahlTastenfilter(QLatin1Char(c)), QLatin1Char(c));
    // With '.' as separator a typed comma stays a comma.
    if (GetParam() == '.') {
        EXPECT_EQ(ZahlTastenfilter(QLatin1Char(',')), QLatin1Char(','));
    }
}

}  // namespace
