/*
 * Computes angles, distances, lengths, areas and volumes of marked elements and returns each as a
 * number together with its result text. Messen builds one seven-character signature from how many
 * points, vectors, lines, planes, segments, triangles and pyramids are marked, and the dispatcher
 * for the requested kind compares it with the few combinations it knows; any other selection gives
 * std::nullopt. The values of each element are read from W by index as its geometry lays them out:
 * a point or vector in W[0], a line's direction in W[1], a plane's spanning vectors in W[1] and
 * W[2], corner points in order. Each number is rounded to two decimals by Zahl.
 */
#include "kernel/Messung.h"

#include "kernel/Vektor.h"
#include "kernel/Wurzelform.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlenausgabe.h"

#include <QStringList>
#include <cmath>

namespace {

// Each text opens with a line break and, except the cross-product area, ends with an empty line
// (Absatz).
const QString CRLF = QStringLiteral("\r\n");
const QString Absatz = CRLF + CRLF;

// Radians to degrees, with pi taken as acos(-1).
Real Grad(Real bogenmass) { return bogenmass * 180 / std::acos(Real(-1)); }

// Rounded to two decimals, with the exact form in front on request.
QString Zahl(Real x) { return MitExakterForm(x, ZahlGerundet(2, x)); }

QString Liste(std::initializer_list<QString> namen)
{
    QStringList l(namen);
    // Example: {"g", "h"} gives "g , h".
    return l.join(QStringLiteral(" , "));
}

TMessergebnis Winkeltext(const QString& A, const QString& B, Real w)
{
    // The text reads "Winkel (g , h) = <value>°" between the line breaks, with the value in
    // degrees.
    return {w, CRLF + QStringLiteral("Winkel (") + Liste({A, B}) + QStringLiteral(") = ") + Zahl(w) +
                   QStringLiteral("°") + Absatz};
}

TMessergebnis Abstandtext(const QString& A, const QString& B, Real l)
{
    return {l, CRLF + QStringLiteral("Abstand (") + Liste({A, B}) + QStringLiteral(") = ") + Zahl(l) +
                   QStringLiteral(" LE") + Absatz};
}

// Text of the form "\r\n<Wort> (<names>) = <value><unit>\r\n\r\n".
TMessergebnis Wert(const QString& wort, std::initializer_list<QString> namen, Real x, const char* einheit)
{
    // The unit is appended as given, with its leading space, such as " LE".
    return {x, CRLF + wort + QStringLiteral(" (") + Liste(namen) + QStringLiteral(") = ") + Zahl(x) +
                   QString::fromLatin1(einheit) + Absatz};
}

Real Dreiecksflaeche(const TKoord3D& P, const TKoord3D& Q, const TKoord3D& R)
{
    // Half the parallelogram area; P = (0,0,0), Q = (1,0,0), R = (0,1,0) gives 0.5.
    return Betrag(Vektorprodukt(Q - P, R - P)) / 2;
}

// Foot of the perpendicular from P on the line (X, u).
TKoord3D Lotfuss(const TKoord3D& P, const TKoord3D& X, const TKoord3D& u)
{
    // The parameter is t = u.(P - X) / u.u; P = (0,1,0), X = origin, u = (2,0,0) gives t = 0, so
    // the foot is the origin and the distance is 1.
    return X + ((Skalarprodukt(u, P) - Skalarprodukt(u, X)) / Skalarprodukt(u, u)) * u;
}

}  // namespace

TMessergebnis WinkelVektoren(const QString& A, const TKoord3D& a, const QString& B, const TKoord3D& b)
{
    TMessergebnis e = Winkeltext(A, B, Grad(Zwischenwinkel(a, b)));
    // Behind the angle text comes the dot product of the two vectors, printed by FormatG with
    // Zahlenausgabe().Stellen digits.
    e.Text += A + QStringLiteral(" ° ") + B + QStringLiteral(" = ") +
              FormatG(Zahlenausgabe().Stellen, Skalarprodukt(a, b));
    return e;
}

TMessergebnis WinkelGeraden(const QString& A, const TKoord3D& u, const QString& B, const TKoord3D& v)
{
    return Winkeltext(A, B, Grad(Zwischenwinkel(u, v)));
}

TMessergebnis WinkelGeradeEbene(const QString& A, const TKoord3D& u, const QString& B, const TKoord3D& d1,
                                const TKoord3D& d2)
{
    // The angle to a plane is 90° minus the angle to its normal d1 x d2; a u along the normal
    // gives 90 - 0 = 90.
    return Winkeltext(A, B, 90 - Grad(Zwischenwinkel(u, Vektorprodukt(d1, d2))));
}

TMessergebnis WinkelEbenen(const QString& A, const TKoord3D& d1, const TKoord3D& d2, const QString& B,
                           const TKoord3D& e1, const TKoord3D& e2)
{
    // The angle of two planes is taken between their normals.
    return Winkeltext(A, B, Grad(Zwischenwinkel(Vektorprodukt(d1, d2), Vektorprodukt(e1, e2))));
}

TMessergebnis AbstandPunkte(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q)
{
    return Abstandtext(A, B, Betrag(Q - P));
}

TMessergebnis AbstandPunktGerade(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& X,
                                 const TKoord3D& u)
{
    return Abstandtext(A, B, Betrag(P - Lotfuss(P, X, u)));
}

TMessergebnis AbstandPunktEbene(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& X,
                                const TKoord3D& d1, const TKoord3D& d2)
{
    TKoord3D e = Vektorprodukt(d1, d2);
    Normiere(e);
    // The unit normal is turned so that e.X >= 0, and the difference below keeps its sign. For the
    // plane z = 2, P = (0,0,5) gives 3 and the origin gives -2.
    if (Skalarprodukt(e, X) < 0) VNegiere(e);
    return Abstandtext(A, B, Skalarprodukt(e, P) - Skalarprodukt(e, X));
}

TMessergebnis AbstandGeraden(const QString& A, const TKoord3D& X1, const TKoord3D& u1, const QString& B,
                             const TKoord3D& X2, const TKoord3D& u2)
{
    const TKoord3D e = Vektorprodukt(u1, u2);
    // Parallel directions, with a cross product of exactly zero, reduce to the distance of X1 from
    // the second line.
    if (e == Nullvektor) return Abstandtext(A, B, Betrag(X1 - Lotfuss(X1, X2, u2)));
    // For other lines, k*e is the part of X1 - X2 along the common normal e. Example: X1 =
    // (0,0,1), u1 = E1, X2 = origin, u2 = E2 gives e = (0,0,1), k = 1 and the distance 1.
    const Real k = (Skalarprodukt(e, X1) - Skalarprodukt(e, X2)) / Skalarprodukt(e, e);
    return Abstandtext(A, B, Betrag(k * e));
}

TMessergebnis BetragVektor(const QString& A, const TKoord3D& a)
{
    return Wert(QStringLiteral("Betrag"), {A}, Betrag(a), " LE");
}

TMessergebnis LaengeStrecke(const QString& A, const TKoord3D& P, const TKoord3D& Q)
{
    return Wert(QStringLiteral("Länge"), {A}, Betrag(Q - P), " LE");
}

TMessergebnis FlaechePunkte(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q,
                            const QString& C, const TKoord3D& R)
{
    return Wert(QStringLiteral("Fläche"), {A, B, C}, Dreiecksflaeche(P, Q, R), " FE");
}

TMessergebnis FlaecheDreieck(const QString& A, const TKoord3D& P, const TKoord3D& Q, const TKoord3D& R)
{
    return Wert(QStringLiteral("Fläche"), {A}, Dreiecksflaeche(P, Q, R), " FE");
}

TMessergebnis FlaecheVektoren(const QString& A, const TKoord3D& a, const QString& B, const TKoord3D& b)
{
    // The parallelogram area |a x b|, not halved as for a triangle; its text ends without an empty
    // line.
    const Real f = Betrag(Vektorprodukt(a, b));
    return {f, CRLF + QStringLiteral("| ") + A + QStringLiteral(" x ") + B + QStringLiteral(" | = ") + Zahl(f)};
}

Real Tetraedervolumen(const TKoord3D& P, const TKoord3D& Q, const TKoord3D& R, const TKoord3D& S)
{
    // A sixth of the absolute triple product; the unit vectors from the origin give 1/6.
    return std::fabs(Skalarprodukt(Q - P, Vektorprodukt(R - P, S - P))) / 6;
}

TMessergebnis VolumenPunkte(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q,
                            const QString& C, const TKoord3D& R, const QString& D, const TKoord3D& S)
{
    return Wert(QStringLiteral("Volumen"), {A, B, C, D}, Tetraedervolumen(P, Q, R, S), " VE");
}

TMessergebnis VolumenPunktDreieck(const QString& A, const TKoord3D& P, const QString& B, const TKoord3D& Q,
                                  const TKoord3D& R, const TKoord3D& S)
{
    return Wert(QStringLiteral("Volumen"), {A, B}, Tetraedervolumen(P, Q, R, S), " VE");
}

TMessergebnis VolumenPyramide(const QString& A, const TKoord3D& spitze, const TKoord3D& Q, const TKoord3D& R,
                              const TKoord3D& S)
{
    return Wert(QStringLiteral("Volumen"), {A}, Tetraedervolumen(spitze, Q, R, S), " VE");
}

TMessergebnis VolumenVektoren(const QString& A, const TKoord3D& a, const QString& B, const TKoord3D& b,
                              const QString& C, const TKoord3D& c)
{
    // With the origin as the fourth corner the value is |det(a, b, c)| / 6, the tetrahedron
    // spanned by the three vectors.
    const Real v = Tetraedervolumen(a, b, c, Nullvektor);
    const QString namen = Liste({A, B, C});
    // Six times that volume is shown on both the Spatvolumen and the Determinante lines.
    const QString t = Zahl(6 * v);
    return {v, CRLF + QStringLiteral("Pyramidenvolumen (") + namen + QStringLiteral(") = ") + Zahl(v) +
                   QStringLiteral(" VE   ") + Absatz + QStringLiteral("        Spatvolumen (") + namen +
                   QStringLiteral(") = ") + t + QStringLiteral(" VE") + Absatz +
                   QStringLiteral("       Determinante (") + namen + QStringLiteral(") = ") + t + Absatz};
}

namespace {

// The seven mark counts in the order point, vector, line, plane, segment,
// triangle, pyramid; "-" for none. Counts beyond 9 match no measurement.
QString Signatur7(const TMessauswahl& s)
{
    // Example: two points and one line give "2-1----".
    QString sig;
    for (std::size_t n : {s.Punkte.size(), s.Vektoren.size(), s.Geraden.size(), s.Ebenen.size(), s.Strecken.size(),
                          s.Dreiecke.size(), s.Pyramiden.size()})
        sig += n == 0 ? QChar('-') : (n <= 9 ? QChar('0' + int(n)) : QChar('*'));
    return sig;
}

std::optional<TMessergebnis> MessWinkel(const QString& sig, const TMessauswahl& s)
{
    // Exactly two vectors and nothing else marked.
    if (sig == u"-2-----") {
        const auto &a = s.Vektoren[0], &b = s.Vektoren[1];
        return WinkelVektoren(a.Name, a.W[0], b.Name, b.W[0]);
    }
    if (sig == u"--2----") {
        const auto &g = s.Geraden[0], &h = s.Geraden[1];
        return WinkelGeraden(g.Name, g.W[1], h.Name, h.W[1]);
    }
    if (sig == u"--11---") {
        const auto &g = s.Geraden[0], &e = s.Ebenen[0];
        return WinkelGeradeEbene(g.Name, g.W[1], e.Name, e.W[1], e.W[2]);
    }
    if (sig == u"---2---") {
        const auto &e = s.Ebenen[0], &f = s.Ebenen[1];
        return WinkelEbenen(e.Name, e.W[1], e.W[2], f.Name, f.W[1], f.W[2]);
    }
    return std::nullopt;
}

std::optional<TMessergebnis> MessLaenge(const QString& sig, const TMessauswahl& s)
{
    if (sig == u"2------") {
        const auto &p = s.Punkte[0], &q = s.Punkte[1];
        return AbstandPunkte(p.Name, p.W[0], q.Name, q.W[0]);
    }
    if (sig == u"1-1----") {
        const auto &p = s.Punkte[0], &g = s.Geraden[0];
        return AbstandPunktGerade(p.Name, p.W[0], g.Name, g.W[0], g.W[1]);
    }
    if (sig == u"1--1---") {
        const auto &p = s.Punkte[0], &e = s.Ebenen[0];
        return AbstandPunktEbene(p.Name, p.W[0], e.Name, e.W[0], e.W[1], e.W[2]);
    }
    // The same signature as the angle of two lines; the requested kind decides which measurement
    // is made.
    if (sig == u"--2----") {
        const auto &g = s.Geraden[0], &h = s.Geraden[1];
        return AbstandGeraden(g.Name, g.W[0], g.W[1], h.Name, h.W[0], h.W[1]);
    }
    if (sig == u"-1-----") return BetragVektor(s.Vektoren[0].Name, s.Vektoren[0].W[0]);
    if (sig == u"----1--") {
        const auto& st = s.Strecken[0];
        return LaengeStrecke(st.Name, st.W[0], st.W[1]);
    }
    return std::nullopt;
}

std::optional<TMessergebnis> MessFlaeche(const QString& sig, const TMessauswahl& s)
{
    if (sig == u"3------") {
        const auto &p = s.Punkte[0], &q = s.Punkte[1], &r = s.Punkte[2];
        return FlaechePunkte(p.Name, p.W[0], q.Name, q.W[0], r.Name, r.W[0]);
    }
    if (sig == u"-----1-") {
        const auto& d = s.Dreiecke[0];
        return FlaecheDreieck(d.Name, d.W[0], d.W[1], d.W[2]);
    }
    // Two vectors are also an angle signature; here they give the area of the parallelogram they
    // span.
    if (sig == u"-2-----") {
        const auto &a = s.Vektoren[0], &b = s.Vektoren[1];
        return FlaecheVektoren(a.Name, a.W[0], b.Name, b.W[0]);
    }
    return std::nullopt;
}

std::optional<TMessergebnis> MessVolumen(const QString& sig, const TMessauswahl& s)
{
    if (sig == u"4------") {
        const auto& p = s.Punkte;
        return VolumenPunkte(p[0].Name, p[0].W[0], p[1].Name, p[1].W[0], p[2].Name, p[2].W[0], p[3].Name, p[3].W[0]);
    }
    // A point with a triangle gives the tetrahedron over the triangle's corners with the point as
    // apex.
    if (sig == u"1----1-") {
        const auto &p = s.Punkte[0], &d = s.Dreiecke[0];
        return VolumenPunktDreieck(p.Name, p.W[0], d.Name, d.W[0], d.W[1], d.W[2]);
    }
    if (sig == u"------1") {
        const auto& py = s.Pyramiden[0];
        // W[0] is passed as the apex and W[1] to W[3] as the base corners.
        return VolumenPyramide(py.Name, py.W[0], py.W[1], py.W[2], py.W[3]);
    }
    if (sig == u"-3-----") {
        const auto& v = s.Vektoren;
        return VolumenVektoren(v[0].Name, v[0].W[0], v[1].Name, v[1].W[0], v[2].Name, v[2].W[0]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TMessergebnis> Messen(TMessart art, const TMessauswahl& auswahl)
{
    // The signature is built once, before the kind is chosen.
    const QString sig = Signatur7(auswahl);
    switch (art) {
    case TMessart::Winkel:
        return MessWinkel(sig, auswahl);
    case TMessart::Laenge:
        return MessLaenge(sig, auswahl);
    case TMessart::Flaeche:
        return MessFlaeche(sig, auswahl);
    case TMessart::Volumen:
        return MessVolumen(sig, auswahl);
    }
    // Reached only for a TMessart value outside the four handled cases.
    return std::nullopt;
}
