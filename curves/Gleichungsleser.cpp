/*
 * Parses a typed polynomial into its coefficients by recursive descent, after skipping a leading
 * "f(x) =" or "y =". Leser walks the text with a single cursor: Summe handles signed terms,
 * Produkt handles written and implied products and division, Potenz handles signs and exponents,
 * and Grund handles x, brackets and numbers. Every level returns a coefficient vector whose index
 * is the power of x, and products are multiplied out at once, so the result is already expanded. A
 * refusal is thrown as Abbruch with its reason and position and is caught in LiesGleichung, and
 * Lesemeldung turns the outcome into a German message.
 */
#include "curves/Gleichungsleser.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace bogenzeit {

namespace {

// Intermediate products may go above degree 4 as long as they cancel
// again ("(x³)² − x⁶ + x"); this bound only keeps the arrays small.
constexpr int Hoechstgrad = 64;

using Poly = std::vector<double>;  // Poly[k]: coefficient of x^k

// Scans down from the top for the highest nonzero coefficient. Index 0 is never tested, so an
// empty or all-zero vector has degree 0.
int GradVon(const Poly& p)
{
    for (int k = int(p.size()) - 1; k > 0; --k)
        if (p[k] != 0)
            return k;
    return 0;
}

// Thrown to stop reading anywhere in the descent. It carries the reason, the 0-based position in
// the whole text (including any skipped "f(x) =") and, for GradZuHoch, the degree found.
struct Abbruch {
    Lesefehler fehler;
    int stelle;
    int grad = 0;
};

bool IstMinus(QChar c)
{
    // The hyphen, the true minus sign and the en dash all count as minus.
    return c == QLatin1Char('-') || c == QChar(0x2212) || c == QChar(0x2013);
}

bool IstMal(QChar c)
{
    // The asterisk, the middle dot and the dot operator all count as times.
    return c == QLatin1Char('*') || c == QChar(0x00B7) || c == QChar(0x22C5);
}

bool IstGeteilt(QChar c)
{
    // A colon is read as division, like the slash.
    return c == QLatin1Char('/') || c == QLatin1Char(':');
}

// ⁰ ¹ ² ³ ⁴ … ⁹ as 0 … 9, else −1.
int Hochziffer(QChar c)
{
    switch (c.unicode()) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default:
        // The superscripts ⁴ to ⁹ are contiguous code points, so the offset from superscript zero
        // is the digit. ¹, ² and ³ lie elsewhere and are handled by the cases above.
        if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079)
            return c.unicode() - 0x2070;
        return -1;
    }
}

class Leser {
public:
    Leser(const QString& text, int anfang) : t_(text), i_(anfang) {}

    // Reads the whole rest as one sum, then refuses anything left over. A stray ")" is an
    // unmatched bracket, a foreign character gets its own reason from PruefeZeichen, and anything
    // else means two terms stand without an operator: "x 2" stops at the "2".
    Poly Ganz()
    {
        Poly p = Summe();
        Leer();
        if (i_ < t_.size()) {
            if (t_[i_] == QLatin1Char(')'))
                throw Abbruch{Lesefehler::KlammerZuViel, i_};
            PruefeZeichen();
            throw Abbruch{Lesefehler::ZeichenFehlt, i_};
        }
        return p;
    }

private:
    void Leer()
    {
        while (i_ < t_.size() && t_[i_].isSpace())
            ++i_;
    }

    // Returns a null QChar at the end, so every character test made by a caller fails there
    // instead of indexing past the text.
    QChar Jetzt()
    {
        Leer();
        return i_ < t_.size() ? t_[i_] : QChar();
    }

    // Refuses what no equation holds, before any other complaint about it.
    void PruefeZeichen()
    {
        // Only called while i_ is inside the text. Letters are tested first, so "y" is reported as
        // a wrong letter and not as a foreign character.
        const QChar c = t_[i_];
        if (c.isLetter() && c != QLatin1Char('x') && c != QLatin1Char('X'))
            throw Abbruch{Lesefehler::FremderBuchstabe, i_};
        if (c.isDigit() || c == QLatin1Char('x') || c == QLatin1Char('X') || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c == QLatin1Char('+') || IstMinus(c) || IstMal(c) || IstGeteilt(c) || c == QLatin1Char('^') || Hochziffer(c) >= 0
            || c == QLatin1Char(',') || c == QLatin1Char('.'))
            return;
        throw Abbruch{Lesefehler::FremdesZeichen, i_};
    }

    Poly Summe()
    {
        // Starts at {0} so that adding works on a vector of size 1. Only the first term may come
        // without a sign; after it, anything other than + or minus ends the sum and is left to
        // Ganz or to the bracket in Grund. Example "x − 2x": {0,1}, then minus and {0,2}, giving
        // {0,−1}.
        Poly p{0};
        bool erster = true;
        for (;;) {
            const QChar c = Jetzt();
            int vorzeichen = 1;
            if (c == QLatin1Char('+') || IstMinus(c)) {
                vorzeichen = IstMinus(c) ? -1 : 1;
                ++i_;
            } else if (!erster) {
                return p;
            }
            erster = false;
            const Poly q = Produkt();
            // The vectors can differ in length, so p grows to the longer one before adding.
            p.resize(std::max(p.size(), q.size()), 0.0);
            for (size_t k = 0; k < q.size(); ++k)
                p[k] += vorzeichen * q[k];
        }
    }

    // Factors are applied strictly left to right. In "1/3x^3", Potenz reads 1, "/" divides by 3,
    // and the implied factor x³ then multiplies, giving (1/3)·x³ and not 1/(3x³).
    Poly Produkt()
    {
        Poly p = Potenz();
        for (;;) {
            const QChar c = Jetzt();
            if (IstMal(c)) {
                ++i_;
                p = Mal(p, Potenz());
            } else if (IstGeteilt(c)) {
                ++i_;
                Leer();
                // The position is taken after the blanks, so an error points at the divisor
                // itself.
                const int stelle = i_;
                const Poly q = Potenz();
                // Only a divisor whose expanded degree is 0 is allowed. Dividing by an expression
                // in x would not give a polynomial.
                if (GradVon(q) > 0)
                    throw Abbruch{Lesefehler::DurchX, stelle};
                if (q[0] == 0)
                    throw Abbruch{Lesefehler::DurchNull, stelle};
                for (double& a : p)
                    a /= q[0];
            } else if (c == QLatin1Char('x') || c == QLatin1Char('X') || c == QLatin1Char('(')) {
                // "2x", "3(x − 1)", "(x − 1)(x + 2)", "x(x − 1)"
                p = Mal(p, Potenz());
            } else {
                // Any other character ends the product. A digit directly after a factor is not an
                // implied product: "x2" ends here, and Ganz reports ZeichenFehlt.
                return p;
            }
        }
    }

    // A sign here belongs to the factor: "2·−x²" is −2x².
    Poly Potenz()
    {
        const QChar c = Jetzt();
        if (c == QLatin1Char('+') || IstMinus(c)) {
            ++i_;
            // The recursion reads the base and its exponent before the sign is applied. So "−x²"
            // is −(x²), and "2·−x²" is 2·(−x²).
            Poly p = Potenz();
            if (IstMinus(c))
                for (double& a : p)
                    a = -a;
            return p;
        }
        const Poly grund = Grund();
        // A value of −1 means that no exponent was written. That is different from x⁰, which
        // yields 1.
        int hoch = -1;
        if (Jetzt() == QLatin1Char('^')) {
            ++i_;
            hoch = Exponent();
        } else if (i_ < t_.size() && Hochziffer(t_[i_]) >= 0) {
            hoch = 0;
            // Consecutive superscripts form one number, so "x²³" is x²³. The cap at 1000 keeps
            // hoch*10 from overflowing int.
            while (i_ < t_.size() && Hochziffer(t_[i_]) >= 0)
                hoch = std::min(hoch * 10 + Hochziffer(t_[i_++]), 1000);
        }
        if (hoch < 0)
            return grund;
        // The degree is checked before any multiplication, and long avoids overflow. For example,
        // (x²)^40 has degree 80, which is above 64 and gives GradZuHoch with 80. A constant base
        // has degree 0 and always passes.
        const long grad = long(GradVon(grund)) * hoch;
        if (grad > Hoechstgrad)
            throw Abbruch{Lesefehler::GradZuHoch, i_, int(std::min(grad, 1000L))};
        // Starting from 1 makes both x^0 and (…)⁰ equal 1.
        Poly p{1};
        for (int k = 0; k < hoch; ++k)
            p = Mal(p, grund);
        return p;
    }

    // Accepts "^3", "^ 3" and "^(3)". A sign, a letter or nothing after "^" has no digit and is
    // refused at the exponent's position. The value is capped at 1000 like superscripts.
    int Exponent()
    {
        Leer();
        const int stelle = i_;
        bool klammer = false;
        if (i_ < t_.size() && t_[i_] == QLatin1Char('(')) {
            klammer = true;
            ++i_;
            Leer();
        }
        int n = 0;
        int ziffern = 0;
        while (i_ < t_.size() && t_[i_].isDigit()) {
            n = std::min(n * 10 + t_[i_].digitValue(), 1000);
            ++i_;
            ++ziffern;
        }
        if (ziffern == 0)
            throw Abbruch{Lesefehler::ExponentUngueltig, stelle};
        // "^2,5" is refused as a whole. Otherwise 2 would be taken and ",5" would be read as a
        // separate number.
        if (i_ + 1 < t_.size() && (t_[i_] == QLatin1Char(',') || t_[i_] == QLatin1Char('.')) && t_[i_ + 1].isDigit())
            throw Abbruch{Lesefehler::ExponentUngueltig, stelle};
        if (klammer) {
            if (Jetzt() != QLatin1Char(')'))
                throw Abbruch{Lesefehler::ExponentUngueltig, stelle};
            ++i_;
        }
        return n;
    }

    // The end of the text and foreign characters are checked first, so the most specific reason is
    // the one reported.
    Poly Grund()
    {
        const QChar c = Jetzt();
        if (i_ >= t_.size())
            throw Abbruch{Lesefehler::ZahlFehlt, i_};
        PruefeZeichen();
        if (c == QLatin1Char('x') || c == QLatin1Char('X')) {
            ++i_;
            return Poly{0, 1};
        }
        if (c == QLatin1Char('(')) {
            // Keeps the position of the "(" so that an unclosed bracket is reported where it
            // opens, not at the end of the text.
            const int auf = i_;
            ++i_;
            Poly p = Summe();
            if (Jetzt() != QLatin1Char(')')) {
                if (i_ >= t_.size())
                    throw Abbruch{Lesefehler::KlammerOffen, auf};
                PruefeZeichen();
                throw Abbruch{Lesefehler::ZeichenFehlt, i_};
            }
            ++i_;
            return p;
        }
        // A number may begin with its separator (",5" is 0.5), but only when a digit follows.
        if (c.isDigit() || ((c == QLatin1Char(',') || c == QLatin1Char('.')) && i_ + 1 < t_.size() && t_[i_ + 1].isDigit()))
            return Poly{Zahl()};
        if (c == QLatin1Char(')'))
            throw Abbruch{Lesefehler::ZahlFehlt, i_};
        throw Abbruch{Lesefehler::ZahlFehlt, i_};
    }

    // Reads digits with at most one comma or point, and only if a digit follows it. "1,5,3" stops
    // before the second comma, and Ganz then reports the missing operator there.
    double Zahl()
    {
        const int anfang = i_;
        bool trenner = false;
        while (i_ < t_.size()) {
            const QChar c = t_[i_];
            if (c.isDigit()) {
                ++i_;
            } else if (!trenner && (c == QLatin1Char(',') || c == QLatin1Char('.')) && i_ + 1 < t_.size() && t_[i_ + 1].isDigit()) {
                trenner = true;
                ++i_;
            } else {
                break;
            }
        }
        QString ziffern = t_.mid(anfang, i_ - anfang);
        // Using a point and the C locale makes the result independent of the system locale.
        ziffern.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = QLocale::c().toDouble(ziffern, &ok);
        // A run of digits too long to be finite is refused at the start of the number.
        if (!ok || !std::isfinite(v))
            throw Abbruch{Lesefehler::ZuGross, anfang};
        return v;
    }

    // Multiplies by convolution up to the true degrees, so zero coefficients at the top do not
    // grow the vectors. Example: (x − 1)(x + 2) is {−1,1}·{2,1} = {−2,1,1}. Being static, it has
    // no position to give, so it reports 0.
    static Poly Mal(const Poly& a, const Poly& b)
    {
        const int ga = GradVon(a);
        const int gb = GradVon(b);
        if (ga + gb > Hoechstgrad)
            throw Abbruch{Lesefehler::GradZuHoch, 0, ga + gb};
        Poly p(size_t(ga + gb + 1), 0.0);
        for (int i = 0; i <= ga; ++i)
            for (int j = 0; j <= gb; ++j)
                p[i + j] += a[i] * b[j];
        return p;
    }

    // Refers to the caller's text, so a Leser must not outlive that string.
    const QString& t_;
    int i_;
};

// "f(x) =", "g(x)=", "y =" before the right-hand side.
int Anfang(const QString& text)
{
    // Accepts one letter with "(x)", or "y", then an optional ":" before "=", with leading blanks
    // allowed. The end of the match is the start of reading, so positions stay those of the full
    // text. Example: "f(x) = x²" starts at 6.
    static const QRegularExpression links(QStringLiteral(R"(^\s*(?:[a-zA-Z]\s*\(\s*x\s*\)|y)\s*:?=)"));
    const QRegularExpressionMatch m = links.match(text);
    return m.hasMatch() ? int(m.capturedEnd()) : 0;
}

}  // namespace

Gleichungslesung LiesGleichung(const QString& text)
{
    Gleichungslesung ergebnis;
    const int anfang = Anfang(text);
    // Text that is blank after the left-hand side counts as empty, not as a missing number.
    if (text.mid(anfang).trimmed().isEmpty()) {
        ergebnis.Fehler = Lesefehler::Leer;
        return ergebnis;
    }
    try {
        Poly p = Leser(text, anfang).Ganz();
        // Each number read is finite, but products, powers and divisions can still overflow.
        for (double a : p)
            if (!std::isfinite(a))
                throw Abbruch{Lesefehler::ZuGross, 0};
        ergebnis.Grad = GradVon(p);
        // The degree is judged only after cancelling, so "x⁵ − x⁵ + x" is accepted with degree 1.
        if (ergebnis.Grad > 4)
            throw Abbruch{Lesefehler::GradZuHoch, 0, ergebnis.Grad};
        for (int k = 0; k <= ergebnis.Grad; ++k)
            ergebnis.Koeff[k] = p[k] == 0 ? 0.0 : p[k];  // no −0
    } catch (const Abbruch& a) {
        // Clears any degree or coefficients set before the throw, so a refusal carries only its
        // error fields.
        ergebnis = Gleichungslesung{};
        ergebnis.Fehler = a.fehler;
        ergebnis.Stelle = a.stelle;
        ergebnis.Grad = a.grad;
        // At the end of the text Zeichen stays empty, and Lesemeldung uses that to word ZahlFehlt
        // as a cut-off equation.
        if (a.stelle < text.size())
            ergebnis.Zeichen = text.mid(a.stelle, 1);
    }
    return ergebnis;
}

QString Lesemeldung(const Gleichungslesung& l)
{
    // Positions are shown counting from 1.
    const QString stelle = QString::number(l.Stelle + 1);
    switch (l.Fehler) {
    case Lesefehler::Keiner: break;
    case Lesefehler::Leer:
        return QStringLiteral("Bitte eine Gleichung eingeben, zum Beispiel x³ − 3x.");
    case Lesefehler::FremdesZeichen:
        return QStringLiteral("Das Zeichen „%1“ an Stelle %2 gehört nicht in die Gleichung.").arg(l.Zeichen, stelle);
    case Lesefehler::FremderBuchstabe:
        return QStringLiteral("„%1“ an Stelle %2: Die Variable heißt x, andere Buchstaben werden nicht gelesen.").arg(l.Zeichen, stelle);
    case Lesefehler::ZahlFehlt:
        if (l.Zeichen.isEmpty())
            return QStringLiteral("Die Gleichung bricht ab: Am Ende fehlt eine Zahl, ein x oder eine Klammer.");
        return QStringLiteral("An Stelle %1 fehlt eine Zahl, ein x oder eine Klammer.").arg(stelle);
    case Lesefehler::ZeichenFehlt:
        return QStringLiteral("An Stelle %1 fehlt ein Rechenzeichen (+, −, ·, /).").arg(stelle);
    case Lesefehler::KlammerOffen:
        return QStringLiteral("Die Klammer „(“ an Stelle %1 wird nicht geschlossen.").arg(stelle);
    case Lesefehler::KlammerZuViel:
        return QStringLiteral("Zur Klammer „)“ an Stelle %1 fehlt die öffnende Klammer.").arg(stelle);
    case Lesefehler::ExponentUngueltig:
        return QStringLiteral("Der Exponent an Stelle %1 muss eine natürliche Zahl sein (x², x^3); "
                              "sonst ist es keine ganzrationale Funktion.").arg(stelle);
    case Lesefehler::DurchX:
        return QStringLiteral("An Stelle %1 wird durch einen Term mit x geteilt: "
                              "Das ist keine ganzrationale Funktion.").arg(stelle);
    case Lesefehler::DurchNull:
        return QStringLiteral("An Stelle %1 wird durch 0 geteilt.").arg(stelle);
    case Lesefehler::GradZuHoch:
        return QStringLiteral("Die Funktion hat den Grad %1; gezeichnet werden ganzrationale Funktionen "
                              "bis zum Grad 4.").arg(l.Grad);
    case Lesefehler::ZuGross:
        return QStringLiteral("Die Zahlen der Gleichung sind zu groß.");
    }
    return QString();
}

}  // namespace bogenzeit
