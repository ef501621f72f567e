/*
 * Turns a list of curve conditions into exact coefficients, and into text and file lines and back.
 * LoeseSteckbrief converts each condition, in list order, into linear equations in c0 … cn through
 * Zeile and feeds them to a Stufenform. The order matters because a contradiction or a redundancy
 * is reported against the conditions before it. Erfuellt checks an already computed Kurve
 * numerically, and Steckbriefmeldung turns a Steckbriefloesung into a German message.
 * SteckbriefZeilen and LiesSteckbrief write and read the file section, both indexing Schluessel by
 * the integer value of Bedingungsart.
 */
#include "curves/Bedingungen.h"

#include "curves/Stufenform.h"

#include <cmath>

namespace bogenzeit {

namespace {

// Indexed by int(Bedingungsart) when writing and by position k when reading, so the order and the
// count of seven must match the enum; LiesSteckbrief loops over exactly seven entries.
const char* const Schluessel[] = {"Wert", "Steigung", "Kruemmung", "Extremum", "Wendepunkt", "SymmetrischY",
                                  "SymmetrischUrsprung"};

// The row of the equation "f^(ableitung)(a) = b" in the coefficients c0 … cn.
std::vector<Bruch> Zeile(int grad, int ableitung, Bruch a)
{
    // Powers below the derivative's order vanish, so their entries stay 0. Each higher c_k gets
    // k·(k−1)·…·(k−ableitung+1)·a^(k−ableitung): grad 3, ableitung 1, a = 2 gives the row 0, 1, 4,
    // 12, that is f′(2) = c1 + 4c2 + 12c3.
    std::vector<Bruch> z(size_t(grad + 1), Bruch(0));
    for (int k = ableitung; k <= grad; ++k) {
        Bruch faktor(1);
        for (int j = 0; j < ableitung; ++j)
            faktor *= Bruch(k - j);
        for (int j = 0; j < k - ableitung; ++j)
            faktor *= a;
        z[size_t(k)] = faktor;
    }
    return z;
}

QString Ordnungswort(int grad)
{
    switch (grad) {
    case 2: return QStringLiteral("zweiten");
    case 3: return QStringLiteral("dritten");
    // Any degree other than 2 or 3 reads as the fourth; the callers reach this only after the
    // degree has been checked to lie in 2 … 4.
    default: return QStringLiteral("vierten");
    }
}

}  // namespace

bool HatStelle(Bedingungsart art)
{
    return art != Bedingungsart::SymmetrischY && art != Bedingungsart::SymmetrischUrsprung;
}

bool HatWert(Bedingungsart art)
{
    return art == Bedingungsart::Wert || art == Bedingungsart::Steigung || art == Bedingungsart::Kruemmung;
}

QString Bedingungstext(const Bedingung& b)
{
    const QString a = BruchText(b.a);
    const QString w = BruchText(b.b);
    switch (b.Art) {
    case Bedingungsart::Wert: return QStringLiteral("f(%1) = %2").arg(a, w);
    case Bedingungsart::Steigung: return QStringLiteral("f′(%1) = %2").arg(a, w);
    case Bedingungsart::Kruemmung: return QStringLiteral("f″(%1) = %2").arg(a, w);
    case Bedingungsart::Extremum: return QStringLiteral("Extremum bei x = %1").arg(a);
    case Bedingungsart::Wendepunkt: return QStringLiteral("Wendepunkt bei x = %1").arg(a);
    case Bedingungsart::SymmetrischY: return QStringLiteral("symmetrisch zur y-Achse");
    case Bedingungsart::SymmetrischUrsprung: return QStringLiteral("symmetrisch zum Ursprung");
    }
    // Reached only for a value outside the enum's seven kinds.
    return QString();
}

bool Erfuellt(const Bedingung& b, const Kurve& kurve)
{
    // With no curve to test against (undefined, or a mode of 0 or below), every condition counts
    // as not met.
    if (!kurve.Definiert || kurve.Modus <= 0)
        return false;
    const double a = b.a.Wert();
    // Relative tolerance with a floor of 1: near zero it is an absolute 1e-9, so f′(a) = 3e-10
    // still counts as 0 for an extremum.
    auto gleich = [](double ist, double soll) {
        return std::fabs(ist - soll) <= 1e-9 * std::max({1.0, std::fabs(ist), std::fabs(soll)});
    };
    switch (b.Art) {
    case Bedingungsart::Wert: return gleich(kurve.Wert(a), b.b.Wert());
    case Bedingungsart::Steigung: return gleich(kurve.ErsteAbleitung(a), b.b.Wert());
    case Bedingungsart::Kruemmung: return gleich(kurve.ZweiteAbleitung(a), b.b.Wert());
    case Bedingungsart::Extremum: return gleich(kurve.ErsteAbleitung(a), 0);
    case Bedingungsart::Wendepunkt: return gleich(kurve.ZweiteAbleitung(a), 0);
    case Bedingungsart::SymmetrischY:
    case Bedingungsart::SymmetrischUrsprung: {
        // f(−x) = f(x), or f(−x) = −f(x), at a few places.
        const double vorzeichen = b.Art == Bedingungsart::SymmetrischY ? 1 : -1;
        // Only these five sample places are tested: for x² each pair agrees, e.g. f(−1) = f(1) =
        // 1, while x³ already fails SymmetrischY at 0.5.
        for (double x : {0.5, 1.0, 1.5, 2.0, 3.0})
            if (!gleich(kurve.Wert(-x), vorzeichen * kurve.Wert(x)))
                return false;
        return true;
    }
    }
    return false;
}

Steckbriefloesung LoeseSteckbrief(const Steckbrief& s)
{
    Steckbriefloesung l;
    l.Koeff.fill(Bruch(0));
    // Koeff was zeroed just above, so even a refused result carries five valid zero fractions.
    if (s.Grad < 2 || s.Grad > 4) {
        l.Fehler = Steckbrieffehler::GradUngueltig;
        return l;
    }
    const int n = s.Grad;
    // One unknown per coefficient c0 … cn. Conditions go in one by one in list order, so Stelle
    // and Ueberfluessig name the first condition that contradicts or adds nothing.
    Stufenform system(n + 1);
    for (int i = 0; i < int(s.Liste.size()); ++i) {
        const Bedingung& b = s.Liste[size_t(i)];
        std::vector<std::pair<std::vector<Bruch>, Bruch>> gleichungen;
        switch (b.Art) {
        case Bedingungsart::Wert: gleichungen.push_back({Zeile(n, 0, b.a), b.b}); break;
        case Bedingungsart::Steigung: gleichungen.push_back({Zeile(n, 1, b.a), b.b}); break;
        case Bedingungsart::Kruemmung: gleichungen.push_back({Zeile(n, 2, b.a), b.b}); break;
        case Bedingungsart::Extremum: gleichungen.push_back({Zeile(n, 1, b.a), Bruch(0)}); break;
        case Bedingungsart::Wendepunkt: gleichungen.push_back({Zeile(n, 2, b.a), Bruch(0)}); break;
        case Bedingungsart::SymmetrischY:
        case Bedingungsart::SymmetrischUrsprung: {
            // SymmetrischY zeroes the odd powers (starting at 1), SymmetrischUrsprung the even
            // ones (starting at 0). When the degree has that same parity the top power itself
            // would be forced to 0, so the condition is refused, e.g. degree 3 with SymmetrischY.
            const int ungerade = b.Art == Bedingungsart::SymmetrischY ? 1 : 0;
            if (n % 2 == ungerade) {
                l.Fehler = Steckbrieffehler::Symmetrie;
                l.Stelle = i;
                return l;
            }
            // One equation c_k = 0 per dropped power: degree 4 with SymmetrischY adds c1 = 0 and
            // c3 = 0.
            for (int k = ungerade; k <= n; k += 2) {
                std::vector<Bruch> z(size_t(n + 1), Bruch(0));
                z[size_t(k)] = Bruch(1);
                gleichungen.push_back({z, Bruch(0)});
            }
            break;
        }
        }
        // A condition is listed as superfluous only when none of its equations was new; a symmetry
        // with one new equation out of two counts as new.
        bool neu = false;
        for (const auto& [zeile, rechts] : gleichungen) {
            switch (system.Hinzufuegen(zeile, rechts)) {
            case Stufenform::Ergebnis::Neu: neu = true; break;
            case Stufenform::Ergebnis::Ueberfluessig: break;
            case Stufenform::Ergebnis::Widerspruch:
                l.Fehler = Steckbrieffehler::Widerspruch;
                l.Stelle = i;
                return l;
            case Stufenform::Ergebnis::Ueberlauf:
                l.Fehler = Steckbrieffehler::Ueberlauf;
                l.Stelle = i;
                return l;
            }
        }
        if (!neu)
            l.Ueberfluessig.push_back(i);
    }
    // The unknowns left once the symmetries have dropped their powers.
    int fest = 0;
    // Only one symmetry kind can pass the parity check for a given degree, so the maximum merely
    // absorbs repeats. Degree 4 with SymmetrischY drops 4/2 = 2 powers, leaving 3 unknowns; degree
    // 3 with SymmetrischUrsprung drops (3+1)/2 = 2, leaving 2.
    for (const Bedingung& b : s.Liste)
        if (!HatStelle(b.Art))
            fest = std::max(fest, b.Art == Bedingungsart::SymmetrischY ? n / 2 : (n + 1) / 2);
    l.Unbekannte = n + 1 - fest;
    // Fewer independent equations than coefficients: the difference is how many more conditions
    // are needed, e.g. degree 3 with three independent conditions lacks 1.
    if (system.Rang() < n + 1) {
        l.Fehler = Steckbrieffehler::ZuWenige;
        l.Fehlend = n + 1 - system.Rang();
        return l;
    }
    // Reached only once the rank equals the number of coefficients and no condition contradicted
    // the others.
    const std::vector<Bruch> u = system.Loesung();
    for (int k = 0; k <= n; ++k)
        l.Koeff[size_t(k)] = u[size_t(k)];
    // The coefficients are kept even so; the error only says the top power came out 0, as when a
    // parabola is asked through three points on one line.
    if (l.Koeff[size_t(n)].IstNull())
        l.Fehler = Steckbrieffehler::GradKleiner;
    return l;
}

QString Steckbriefmeldung(const Steckbriefloesung& l, const Steckbrief& s)
{
    // Stelle is 0-based while messages count from 1; errors without a condition never use this
    // text.
    const QString nummer = QString::number(l.Stelle + 1);
    switch (l.Fehler) {
    case Steckbrieffehler::Keiner: return QString();
    case Steckbrieffehler::GradUngueltig: return QStringLiteral("Der Grad muss 2, 3 oder 4 sein.");
    case Steckbrieffehler::Symmetrie:
        return QStringLiteral("Bedingung %1: Eine Kurve %2 Grades ist nicht %3.")
            .arg(nummer, Ordnungswort(s.Grad),
                 s.Liste[size_t(l.Stelle)].Art == Bedingungsart::SymmetrischY ? QStringLiteral("symmetrisch zur y-Achse")
                                                                               : QStringLiteral("symmetrisch zum Ursprung"));
    case Steckbrieffehler::Widerspruch:
        return QStringLiteral("Bedingung %1 (%2) widerspricht den Bedingungen davor: keine Kurve erfüllt alle.")
            .arg(nummer, Bedingungstext(s.Liste[size_t(l.Stelle)]));
    case Steckbrieffehler::ZuWenige: {
        QString text = l.Fehlend == 1 ? QStringLiteral("Die Bedingungen legen die Kurve noch nicht fest: es fehlt eine Bedingung.")
                                      : QStringLiteral("Die Bedingungen legen die Kurve noch nicht fest: es fehlen %1 Bedingungen.")
                                            .arg(l.Fehlend);
        // The superfluous conditions explain the shortfall, so they are appended only in this
        // case, one line each, numbered from 1.
        for (int i : l.Ueberfluessig)
            text += QStringLiteral("\nBedingung %1 (%2) folgt aus den Bedingungen davor und legt nichts Neues fest.")
                        .arg(i + 1)
                        .arg(Bedingungstext(s.Liste[size_t(i)]));
        return text;
    }
    case Steckbrieffehler::GradKleiner:
        return QStringLiteral("Die Bedingungen ergeben keine Kurve %1 Grades: der Koeffizient von x%2 wäre 0.")
            .arg(Ordnungswort(s.Grad), s.Grad == 2 ? QStringLiteral("²") : s.Grad == 3 ? QStringLiteral("³") : QStringLiteral("⁴"));
    case Steckbrieffehler::Ueberlauf:
        return QStringLiteral("Bedingung %1: Die Zahlen werden zu groß für eine genaue Rechnung.").arg(nummer);
    }
    return QString();
}

namespace {

// Fractions in the file with an ASCII minus, so any reader takes them.
QString Dateizahl(Bruch b)
{
    // QString::number writes a negative numerator with an ASCII hyphen-minus, unlike BruchText:
    // −3/2 becomes "-3/2" and 4/1 just "4", forms that LiesBruch reads back.
    QString text = QString::number(b.Zaehler());
    if (b.Nenner() != 1)
        text += QLatin1Char('/') + QString::number(b.Nenner());
    return text;
}

}  // namespace

QStringList SteckbriefZeilen(const Steckbrief& s)
{
    QStringList zeilen;
    // A curve not built from conditions writes no section at all, not even the header.
    if (s.Leer())
        return zeilen;
    zeilen << SteckbriefKopf << QStringLiteral("Grad %1").arg(s.Grad);
    for (const Bedingung& b : s.Liste) {
        QString zeile = QLatin1String(Schluessel[int(b.Art)]);
        if (HatStelle(b.Art))
            zeile += QLatin1Char(' ') + Dateizahl(b.a);
        if (HatWert(b.Art))
            zeile += QLatin1Char(' ') + Dateizahl(b.b);
        zeilen << zeile;
    }
    return zeilen;
}

bool LiesSteckbrief(const QStringList& zeilen, Steckbrief& steckbrief, int& fehlerzeile)
{
    Steckbrief s;
    for (int i = 0; i < zeilen.size(); ++i) {
        // Set before any check, so that every early false names the line being read.
        fehlerzeile = i;
        const QStringList teile = zeilen[i].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (teile.isEmpty())
            continue;
        // Blank lines before it are skipped; the first non-blank line must be "Grad n" with n from
        // 2 to 4. A later Grad line is no known key and fails below.
        if (i == 0 || s.Grad == 0) {
            bool ok = false;
            if (teile.size() != 2 || teile[0] != QLatin1String("Grad"))
                return false;
            s.Grad = teile[1].toInt(&ok);
            if (!ok || s.Grad < 2 || s.Grad > 4)
                return false;
            continue;
        }
        int art = -1;
        for (int k = 0; k < 7; ++k)
            if (teile[0] == QLatin1String(Schluessel[k]))
                art = k;
        // Unknown keys fail, and so does a 21st condition.
        if (art < 0 || s.Liste.size() >= 20)
            return false;
        Bedingung b;
        b.Art = Bedingungsart(art);
        // Exactly the key and its numbers: "Wert 1 2" needs three parts, "Extremum 1" two,
        // "SymmetrischY" one. HatWert implies HatStelle, so teile[2] exists whenever it is read.
        const int zahlen = int(HatStelle(b.Art)) + int(HatWert(b.Art));
        if (teile.size() != 1 + zahlen)
            return false;
        if (HatStelle(b.Art) && !LiesBruch(teile[1], b.a))
            return false;
        if (HatWert(b.Art) && !LiesBruch(teile[2], b.b))
            return false;
        s.Liste.push_back(b);
    }
    // No Grad line at all, as in an empty or all-blank section: the error points one past the last
    // line.
    if (s.Grad == 0) {
        fehlerzeile = int(zeilen.size());
        return false;
    }
    // The output is written only on success; on any failure the caller's Steckbrief keeps its old
    // value.
    steckbrief = s;
    return true;
}

}  // namespace bogenzeit
