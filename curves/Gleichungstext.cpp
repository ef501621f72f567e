/*
 * Writes a curve's equation as text in two styles. The first part builds the label form with two
 * fixed decimals: vertex form for mode 1 and a plain polynomial for modes 2 to 4. The second part
 * writes school notation. It takes the curve's power coefficients and, if fractions are wanted and
 * available, their exact values; for parabolas it can add vertex form and linear-factor form,
 * joined by " = ". Numbers are written through Schulzahl, or as a short fraction where an exact
 * value gives one.
 */
#include "curves/Gleichungstext.h"

#include "curves/ExakteWerte.h"
#include "curves/Flaeche.h"
#include "curves/Zahltext.h"

#include <QStringList>

#include <cmath>

namespace bogenzeit {

namespace {

// A number that shows as 0,00 stands for no term at all: the label never
// writes "0,00 x²" or "+ 0,00".
bool ZeigtNull(double v, QChar dezimal)
{
    // Compares the two-decimal text with that of 0, so any value that formats the same, such as
    // 0.004, is dropped.
    return ZahlFest2(v, dezimal) == ZahlFest2(0, dezimal);
}

// Appends a term to what is written so far. Only the first term written
// carries its sign in the number ("-2,00 x"); later ones are joined with
// "+ " or "- " (`zwischen` is what goes before that sign in this form).
void Term(QString& text, double c, const QString& potenz, const QString& zwischen, QChar dezimal)
{
    // Example: after "1,00 x² ", a coefficient of −2 appends "- 2,00 x ". Polynomform passes an
    // empty `zwischen` because each power already ends in a blank; ScheitelForm passes a blank
    // because its text can end in "²".
    if (text.isEmpty())
        text = ZahlFest2(c, dezimal) + potenz;
    else
        text += zwischen + (c > 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) + ZahlFest2(std::fabs(c), dezimal) + potenz;
}

// Mode 1 keeps a in Koeff[0] and the vertex in point 0, so the curve is a(x − x0)² + y0. Example:
// a = 1, vertex (2, −1) gives " ( x - 2,00 ) ² - 1,00".
QString ScheitelForm(const Kurve& k, QChar dezimal)
{
    QString text;
    const double a = k.Koeff[0];
    const double x0 = k.PunktX[0];
    const double y0 = k.PunktY[0];
    if (!ZeigtNull(a, dezimal)) {
        if (a != 1)
            text += ZahlFest2(a, dezimal);
        if (ZeigtNull(x0, dezimal))
            text += QStringLiteral(" x² ");
        else if (x0 > 0)
            text += QStringLiteral(" ( x - ") + ZahlFest2(x0, dezimal) + QStringLiteral(" ) ²");
        else
            text += QStringLiteral(" ( x + ") + ZahlFest2(std::fabs(x0), dezimal) + QStringLiteral(" ) ²");
    }
    if (!ZeigtNull(y0, dezimal))
        Term(text, y0, QString(), QStringLiteral(" "), dezimal);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The blanks around each power keep neighbouring terms apart in the label.
QString Potenz(int k)
{
    switch (k) {
    case 4: return QStringLiteral(" x⁴ ");
    case 3: return QStringLiteral(" x³ ");
    case 2: return QStringLiteral(" x² ");
    case 1: return QStringLiteral(" x ");
    default: return QString();
    }
}

QString Polynomform(const Kurve& k, QChar dezimal)
{
    QString text;
    // Goes from the highest power Modus down to the constant; Koeff[i] belongs to x^i.
    for (int i = k.Modus; i >= 0; --i)
        if (!ZeigtNull(k.Koeff[i], dezimal))
            Term(text, k.Koeff[i], Potenz(i), QString(), dezimal);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

}  // namespace

QString Gleichungstext(const Kurve& kurve, QChar dezimal)
{
    // Only modes 1 to 4 give text. Any other mode yields an empty string, and Funktionsgleichung
    // then returns empty too.
    if (kurve.Modus == 1)
        return ScheitelForm(kurve, dezimal);
    if (kurve.Modus >= 2 && kurve.Modus <= 4)
        return Polynomform(kurve, dezimal);
    return QString();
}

QString Funktionsgleichung(const Kurve& kurve, QChar dezimal)
{
    const QString rechts = Gleichungstext(kurve, dezimal).trimmed();
    return rechts.isEmpty() ? QString() : QStringLiteral("f(x) = ") + rechts;
}

}  // namespace bogenzeit

// ---- School notation ----------------------------------------------------------------

namespace bogenzeit {

namespace {

const QChar Minus(0x2212);

// |v| as a fraction where it is short, else as a decimal.
QString Betrag(double v, const Bruch* exakt, QChar dezimal)
{
    if (exakt) {
        // The short text is taken from the magnitude, because the sign is written separately. An
        // empty result means no short fraction, and the decimal is used instead.
        const QString text = KurzerBruchtext(exakt->Vorzeichen() < 0 ? -*exakt : *exakt);
        if (!text.isEmpty())
            return text;
    }
    return Schulzahl(std::fabs(v), dezimal);
}

bool IstNull(double v, const Bruch* exakt, QChar dezimal)
{
    // Without an exact value, "zero" means the school text is "0", so terms that round away at two
    // decimals disappear.
    if (exakt)
        return exakt->IstNull();
    return Schulzahl(v, dezimal) == QLatin1String("0");
}

// Appends "± |c|·potenz": the first term carries its sign in front.
void SchulTerm(QString& text, double c, const Bruch* exakt, const QString& potenz, QChar dezimal)
{
    // Example: c = −1 before "x²" as the first term gives "−x²". A later c = 4 before "x" appends
    // " + 4x". The factor 1 is dropped only before a power, so a constant 1 stays.
    const bool negativ = exakt ? exakt->Vorzeichen() < 0 : c < 0;
    QString betrag = Betrag(c, exakt, dezimal);
    if (!potenz.isEmpty() && betrag == QLatin1String("1"))
        betrag.clear();
    else if (!potenz.isEmpty() && betrag.contains(QLatin1Char('/')))
        betrag += QLatin1Char(' ');  // "1/3 x³", not "1/3x³"
    if (text.isEmpty())
        text = (negativ ? QString(Minus) : QString()) + betrag + potenz;
    else
        text += (negativ ? QStringLiteral(" ") + Minus + QLatin1Char(' ') : QStringLiteral(" + ")) + betrag + potenz;
}

QString SchulPotenz(int k)
{
    switch (k) {
    case 4: return QStringLiteral("x⁴");
    case 3: return QStringLiteral("x³");
    case 2: return QStringLiteral("x²");
    case 1: return QStringLiteral("x");
    default: return QString();
    }
}

// "a" before a bracket: nothing for 1, "−" for −1.
QString Vorfaktor(double a, const Bruch* exakt, QChar dezimal)
{
    const bool negativ = exakt ? exakt->Vorzeichen() < 0 : a < 0;
    QString betrag = Betrag(a, exakt, dezimal);
    if (betrag == QLatin1String("1"))
        betrag.clear();
    else if (betrag.contains(QLatin1Char('/')))
        betrag += QLatin1Char(' ');
    return (negativ ? QString(Minus) : QString()) + betrag;
}

// "(x − 2)", "(x + 1,5)", "(x − 0)", "(x − (2 + √3))".
QString Linearfaktor(double x, const Wurzelzahl* exakt, QChar dezimal)
{
    // An exact zero with a root part is written from ExakterText. If there is no rational part and
    // the root part is negative, the text's first character (its sign) is dropped and the factor
    // uses "+". Otherwise the whole value is put in brackets.
    if (exakt && !exakt->b.IstNull()) {
        const QString text = ExakterText(*exakt);
        if (!text.isEmpty()) {
            if (exakt->a.IstNull())
                return exakt->b.Vorzeichen() < 0 ? QStringLiteral("(x + ") + text.mid(1) + QLatin1Char(')')
                                                 : QStringLiteral("(x ") + Minus + QLatin1Char(' ') + text + QLatin1Char(')');
            return QStringLiteral("(x ") + Minus + QStringLiteral(" (") + text + QStringLiteral("))");
        }
    }
    const Bruch* bruch = exakt && exakt->b.IstNull() ? &exakt->a : nullptr;
    // A decimal zero that shows as "0" is treated as positive, so a slightly negative zero gives
    // "(x − 0)" and not "(x + 0)".
    const bool negativ = bruch ? bruch->Vorzeichen() < 0 : x < 0 && Schulzahl(x, dezimal) != QLatin1String("0");
    return QStringLiteral("(x ") + (negativ ? QStringLiteral("+") : QString(Minus)) + QLatin1Char(' ')
         + Betrag(x, bruch, dezimal) + QLatin1Char(')');
}

QString Scheitelformtext(const std::array<double, 5>& c, const ExaktePolynom* e, QChar dezimal)
{
    const double a = c[2];
    // Completes the square: d = −c1/(2a) and h = c0 − c1²/(4a). Example: −x² + 4x has a = −1, d =
    // 2 and h = 4, giving "−(x − 2)² + 4". The caller ensures a ≠ 0.
    const double d = -c[1] / (2 * a);
    const double h = c[0] - c[1] * c[1] / (4 * a);
    Bruch ea, ed, eh;
    if (e) {
        ea = (*e)[2];
        ed = -(*e)[1] / (Bruch(2) * ea);
        eh = (*e)[0] - (*e)[1] * (*e)[1] / (Bruch(4) * ea);
    }
    // Exact forms are used only when both derived fractions are valid; otherwise every part of
    // this form is decimal.
    const bool genau = e && ed.Gueltig() && eh.Gueltig();
    QString text = Vorfaktor(a, genau ? &ea : nullptr, dezimal);
    if (IstNull(d, genau ? &ed : nullptr, dezimal)) {
        text += QStringLiteral("x²");
    } else {
        const bool negativ = genau ? ed.Vorzeichen() < 0 : d < 0;
        text += QStringLiteral("(x ") + (negativ ? QStringLiteral("+") : QString(Minus)) + QLatin1Char(' ')
              + Betrag(d, genau ? &ed : nullptr, dezimal) + QStringLiteral(")²");
    }
    if (!IstNull(h, genau ? &eh : nullptr, dezimal))
        SchulTerm(text, h, genau ? &eh : nullptr, QString(), dezimal);
    return text;
}

// Empty where the parabola has no real zero.
QString Faktortext(const std::array<double, 5>& c, const ExaktePolynom* e, QChar dezimal)
{
    // Looks for the zeros of the quadratic part only. A single zero is a double root and is
    // written as one factor squared. Example: −x² + 4x has zeros 0 and 4, giving "−(x − 0)(x −
    // 4)".
    const std::vector<double> z = ReelleNullstellen(c.data(), 2);
    if (z.empty())
        return QString();
    const Bruch* ea = e ? &(*e)[2] : nullptr;
    QString text = Vorfaktor(c[2], ea, dezimal);
    std::vector<QString> faktoren;
    for (double x : z) {
        Wurzelzahl w;
        const bool genau = e && ExakteNullstelle(*e, x, w);
        faktoren.push_back(Linearfaktor(x, genau ? &w : nullptr, dezimal));
    }
    if (faktoren.size() == 1)
        return text + faktoren[0] + QStringLiteral("²");
    return text + faktoren[0] + faktoren[1];
}

}  // namespace

QString Schulzahl(double v, QChar dezimal)
{
    QString text = ZahlFest2(v, dezimal);
    // Exponent notation is kept as it is, apart from the minus sign, so that its digits are not
    // chopped.
    if (text.contains(QLatin1Char('E')))
        return text.replace(QLatin1Char('-'), Minus);
    // Chopping needs the separator, so "100" stays whole, while "1,50" becomes "1,5" and "4,00"
    // becomes "4".
    while (text.endsWith(QLatin1Char('0')) && text.contains(dezimal))
        text.chop(1);
    if (text.endsWith(dezimal))
        text.chop(1);
    // A small negative value ends as "-0" after chopping, so it is written as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('-'), Minus);
}

QString Polynomtext(const std::array<double, 5>& c, QChar dezimal, const std::array<Bruch, 5>* exakt)
{
    QString text;
    // Goes from x⁴ down to the constant and skips coefficients that are zero, so "0" stands only
    // when nothing is left.
    for (int k = 4; k >= 0; --k) {
        const Bruch* e = exakt ? &(*exakt)[size_t(k)] : nullptr;
        if (!IstNull(c[size_t(k)], e, dezimal))
            SchulTerm(text, c[size_t(k)], e, SchulPotenz(k), dezimal);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString Funktionsgleichung(const Kurve& kurve, QChar dezimal, const Schreibweise& s)
{
    // With no style chosen, the equation is exactly the label form.
    if (!s.Anders())
        return Funktionsgleichung(kurve, dezimal);
    if (kurve.Modus < 1 || kurve.Modus > 4)
        return QString();
    const std::array<double, 5> c = Potenzkoeffizienten(kurve);
    ExaktePolynom exakt;
    // Exact values are used only if fractions were chosen and the curve can give its exact
    // coefficients.
    const ExaktePolynom* e = s.Brueche && ExakteKoeffizienten(kurve, exakt) ? &exakt : nullptr;
    // Without exact values, only modes 1 and 2 with an x² term count as parabolas.
    bool parabel = kurve.Modus <= 2 && c[2] != 0;
    if (e)  // a cubic or quartic through points of a parabola is one
        parabel = exakt[4].IstNull() && exakt[3].IstNull() && !exakt[2].IstNull();
    QStringList formen;
    if (parabel) {
        // Mode 1 shows vertex form unless only linear factors were asked for.
        if (s.Scheitelform || (kurve.Modus == 1 && !s.Linearfaktoren))
            formen << Scheitelformtext(c, e, dezimal);
        if (s.Linearfaktoren) {
            const QString faktoren = Faktortext(c, e, dezimal);
            if (!faktoren.isEmpty())
                formen << faktoren;
            else if (!s.Scheitelform)
                formen << (kurve.Modus == 1 ? Scheitelformtext(c, e, dezimal) : Polynomtext(c, dezimal, e));
        }
    }
    if (formen.isEmpty())
        formen << Polynomtext(c, dezimal, e);
    // Several forms are joined as one chain of equalities, e.g. "f(x) = −(x − 2)² + 4 = −(x − 0)(x
    // − 4)".
    return QStringLiteral("f(x) = ") + formen.join(QStringLiteral(" = "));
}

}  // namespace bogenzeit
