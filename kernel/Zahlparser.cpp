/*
 * Reads user-typed numbers by checking their syntax by hand against the display separator,
 * rebuilding the text with "." and converting it under a fixed C locale. LiesReal is the base
 * reader. LiesZahl adds quotients and the ±256 range, and the vector, comparison and difference
 * helpers all read through LiesZahl. Each reader returns a TGelesen whose Wert counts only when
 * Code is LiesOk.
 */
#include "kernel/Zahlparser.h"

#include "kernel/Toleranz.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlenausgabe.h"

#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace {

// The conversion must not follow the process locale (which the application
// object sets from the environment): the syntax is checked here and the text
// handed on with "." as separator.
locale_t CLocale()
{
    // The locale is built on the first call and kept for the whole process. A null base makes
    // newlocale create a fresh C locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

bool IstZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IstVorzeichen(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

}  // namespace

QString OhneLeerzeichen(const QString& s)
{
    QString t = s;
    t.remove(QLatin1Char(' '));
    return t;
}

TGelesen LiesReal(const QString& s)
{
    const QChar trenner = Zahlenausgabe().Dezimaltrenner;
    // Only the character ' ' is trimmed at either end; n shrinks so that trailing blanks never
    // reach the digit loop.
    qsizetype i = 0;
    qsizetype n = s.size();
    while (i < n && s[i] == QLatin1Char(' ')) ++i;
    while (n > i && s[n - 1] == QLatin1Char(' ')) --n;

    std::string text;
    text.reserve(static_cast<std::size_t>(n - i));
    // At most one leading sign is copied unchanged, so "+-1" fails later at the second sign.
    if (i < n && IstVorzeichen(s[i])) text += s[i++].toLatin1();
    // Mantissa digits are counted so that a text holding only a sign or a separator, such as "-"
    // or ",", is unreadable.
    int ziffern = 0;
    bool mitTrenner = false;
    for (; i < n; ++i) {
        if (IstZiffer(s[i])) {
            text += s[i].toLatin1();
            ++ziffern;
        } else if (s[i] == trenner && !mitTrenner) {
            // The separator is always written as "." because the conversion below runs under the C
            // locale.
            text += '.';
            mitTrenner = true;
        } else {
            break;
        }
    }
    if (ziffern == 0) return {};
    // The exponent needs at least one digit: "2E" and "2E+" fail, while "2e-3" gives 0.002.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        text += 'e';
        ++i;
        if (i < n && IstVorzeichen(s[i])) text += s[i++].toLatin1();
        int exponentziffern = 0;
        for (; i < n && IstZiffer(s[i]); ++i, ++exponentziffern) text += s[i].toLatin1();
        if (exponentziffern == 0) return {};
    }
    // Anything left over, such as the "a" in "12a" or the inner blank in "1 2", makes the whole
    // text unreadable.
    if (i != n) return {};

    // The text has already been checked completely, so the end pointer is not needed.
    const Real wert = strtold_l(text.c_str(), nullptr, CLocale());
    // An exponent too large, as in "1e99999", gives infinity and is refused as unreadable.
    if (std::isinf(wert)) return {};
    return {wert, LiesOk};
}

std::optional<Real> TextZuReal(const QString& s)
{
    // Characters after the 80th are dropped before reading, so junk beyond that point does not
    // stop an otherwise valid text.
    const TGelesen g = LiesReal(s.left(80));
    if (g.Code != LiesOk) return std::nullopt;
    return g.Wert;
}

TGelesen LiesZahl(const QString& s)
{
    TGelesen ergebnis;
    // Only the first "/" splits the text; in "1/2/3" the denominator "2/3" does not read and
    // fails.
    const qsizetype strich = s.indexOf(QLatin1Char('/'));
    if (strich >= 0) {
        const TGelesen zaehler = LiesReal(s.left(strich));
        // The code of a failed part is passed on unchanged.
        if (zaehler.Code != LiesOk) return zaehler;
        const TGelesen nenner = LiesReal(s.mid(strich + 1));
        if (nenner.Code != LiesOk) return nenner;
        if (nenner.Wert == 0) return {0, LiesAusserBereich};
        ergebnis = {zaehler.Wert / nenner.Wert, LiesOk};
    } else {
        ergebnis = LiesReal(s);
    }
    // The range applies to the value after division, not to its parts: "1000/10" gives 100 and is
    // accepted, while "513/2" gives 256.5 and is refused.
    if (ergebnis.Code == LiesOk && (ergebnis.Wert > 256 || ergebnis.Wert < -256)) ergebnis.Code = LiesAusserBereich;
    return ergebnis;
}

bool LiesVektorBehalten(const QString& x, const QString& y, const QString& z, TKoord3D& v)
{
    bool fehlerhaft = false;
    // All three components are read even after a failure, so every valid text still reaches v.
    const auto lies = [&fehlerhaft](const QString& s, Real& komponente) {
        const TGelesen g = LiesZahl(s);
        if (g.Code == LiesOk)
            komponente = g.Wert;
        else
            fehlerhaft = true;
    };
    lies(x, v.x);
    lies(y, v.y);
    lies(z, v.z);
    return fehlerhaft;
}

bool LiesVektor(const QString& x, const QString& y, const QString& z, TKoord3D& v)
{
    v = Nullvektor;
    return LiesVektorBehalten(x, y, z, v);
}

TNullvektorPruefung LiesNullvektor(const QString& x, const QString& y, const QString& z)
{
    TKoord3D v;
    // A failed read returns the default, with fehlerhaft true and null false.
    if (LiesVektor(x, y, z, v)) return {};
    return {false, IstExaktNullvektor(v)};
}

bool GleicheEintraege(const QString& x1, const QString& y1, const QString& z1,
                      const QString& x2, const QString& y2, const QString& z2)
{
    const auto gleich = [](const QString& s, const QString& t) {
        const TGelesen a = LiesZahl(s);
        const TGelesen b = LiesZahl(t);
        // A failure on either side counts as unequal, so two empty entries are not equal.
        return a.Code == LiesOk && b.Code == LiesOk && a.Wert == b.Wert;
    };
    return gleich(x1, x2) && gleich(y1, y2) && gleich(z1, z2);
}

QString Differenztext(const QString& s, const QString& t)
{
    const TGelesen a = LiesZahl(s);
    const TGelesen b = LiesZahl(t);
    if (a.Code != LiesOk || b.Code != LiesOk) return QStringLiteral("Mist");
    // The difference is shown with the display precision Stellen.
    return FormatG(Zahlenausgabe().Stellen, a.Wert - b.Wert);
}

QChar ZahlTastenfilter(QChar getippt)
{
    const TZahlenausgabe& ausgabe = Zahlenausgabe();
    // With "," as separator a typed "." becomes ","; with "." as separator a typed ";" becomes
    // ".".
    return getippt == ausgabe.AltDezimaltaste() ? ausgabe.Dezimaltrenner : getippt;
}
