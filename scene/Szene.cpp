/*
 * Holds a scene of points, lines, segments, axes, planes and planes' edge lines as 1-based
 * objects, each with drawable pieces in stuecke_. Each Add method checks room and range, makes the
 * object with NeuesObjekt, and makes pieces with NeuesStueck that are then cut by the planes. A
 * plane is followed by its four Rand edges, and SetPen, SetLabel, ShowLabel and SetMarked find
 * them by that position. Rotate turns all world coordinates in place and accumulates drehung_;
 * Project then maps them to logical points. Changes that move or hide labels call
 * BeschriftungVeraltet.
 */
#include "scene/Szene.h"

#include <algorithm>
#include <cmath>

#include "kernel/Matrix.h"
#include "kernel/Projektion.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "kernel/Farben.h"
#include "scene/GraphBox.h"

namespace {

constexpr Real Wurzel2 = 1.4142135623730950488L;
constexpr Real EinsDurchWurzel2 = 0.7071067811865475244L;

// Plane colours, taken in turn by the planes of a scene.
constexpr TFarbe EbenenFarben[10] = {
    FarbeAusRGB(253, 173, 159), FarbeAusRGB(253, 225, 159), FarbeAusRGB(248, 252, 160), FarbeAusRGB(200, 251, 162),
    FarbeAusRGB(162, 251, 210), FarbeAusRGB(163, 253, 250), FarbeAusRGB(163, 173, 250), FarbeAusRGB(210, 164, 249),
    FarbeAusRGB(248, 165, 210), FarbeAusRGB(247, 166, 168)};

// Any other letter gives the null vector, which AddAxis rejects with −1.
TKoord3D Achsrichtung(char buchstabe)
{
    switch (buchstabe) {
    case 'X': return E1;
    case 'Y': return E2;
    case 'Z': return E3;
    default: return Nullvektor;
    }
}

// Half widths of the arrowheads of axes and arrows, in world units.
constexpr Real AchsspitzeHalbbreite = 0.1L;
constexpr Real PfeilspitzeHalbbreite = 0.15L;

// The barbs of a head lie beside the shaft in a fixed world direction, so in
// some turns of the scene the picture sees them edge on and the head shrinks
// to a line. In the picture a head keeps at least half its width: the part
// of the barbs across the shaft is widened, and the part along it, which
// would skew the head, shrinks in step, so the head changes smoothly while
// the scene turns and is symmetric where the barbs are seen edge on.
void SpitzeImBildBreitHalten(TKoord2D bild[3], Real halbbreite)
{
    // bild[0] is the tip and bild[1], bild[2] the barbs. The foot is the barbs' midpoint, t is the
    // unit direction along the shaft and n the direction across it.
    const TKoord2D fuss{(bild[1].x + bild[2].x) / 2, (bild[1].y + bild[2].y) / 2};
    const Real tx = bild[0].x - fuss.x, ty = bild[0].y - fuss.y;
    const Real laenge = std::hypot(tx, ty);
    if (laenge < Eps) return;  // the arrow points at the viewer: no shaft to stand beside
    const TKoord2D t{tx / laenge, ty / laenge}, n{-t.y, t.x};
    const Real dx = bild[1].x - fuss.x, dy = bild[1].y - fuss.y;
    const Real laengs = dx * t.x + dy * t.y;
    const Real quer = dx * n.x + dy * n.y;
    const Real mindestens = halbbreite / 2;
    // A head already at least half as wide as built stays as it is.
    if (std::fabs(quer) >= mindestens) return;
    const Real breiter = quer < 0 ? -mindestens : mindestens;
    // Example: half width 0.1, quer 0.02, laengs 0.01. Then mindestens is 0.05, the barb goes 0.05
    // across and 0.01·0.02/0.05 = 0.004 along. At |quer| = mindestens the result equals the old
    // barb, so the head changes without a jump.
    const Real kuerzer = laengs * std::fabs(quer) / mindestens;
    const TKoord2D d{kuerzer * t.x + breiter * n.x, kuerzer * t.y + breiter * n.y};
    // The barbs are set mirrored about the foot, so the head is symmetric about its shaft.
    bild[1] = {fuss.x + d.x, fuss.y + d.y};
    bild[2] = {fuss.x - d.x, fuss.y - d.y};
}

bool IstLinienart(char art)
{
    using namespace Objektart;
    return art == Gerade || art == Rand || art == Strecke || art == Achse;
}
bool IstEbenenart(char art) { return art == Objektart::Ebene || art == Objektart::Koordinatenebene; }

}  // namespace

TGSzene::TGSzene(const TGraphBoxAbbildung* besitzer) : besitzer_(besitzer)
{
    objekte_.reserve(MaxObjekte);
    stuecke_.reserve(MaxStuecke);
    for (int k = 0; k < MaxStuecke; ++k) folge_[k] = k + 1;
}

void TGSzene::Clear()
{
    objekte_.clear();
    stuecke_.clear();
    // Rotation, centre and radius stay as they were.
    sichtbar_.fill(false);
    geordnet_ = 0;
    projiziert_ = false;
    BeschriftungVeraltet();
}

void TGSzene::SetRange(const TKoord3D& C, Real R)
{
    // Setting a range removes every object and piece.
    Clear();
    C_ = C;
    R_ = R;
}

// --- building blocks ---------------------------------------------------------

int TGSzene::NeuesObjekt(char art)
{
    objekte_.emplace_back();
    objekte_.back().Art = art;
    BeschriftungVeraltet();
    // The new object's index is the count after the push, 1-based, and it starts visible.
    const int index = Objektzahl();
    sichtbar_[index - 1] = true;
    return index;
}

void TGSzene::LetztesObjektVerwerfen()
{
    const int index = Objektzahl();
    // Removes every piece of the last object, including any made from it by cutting.
    std::erase_if(stuecke_, [index](const TSzenenStueck& s) { return s.Objekt == index; });
    sichtbar_[index - 1] = false;
    objekte_.pop_back();
    BeschriftungVeraltet();
}

int TGSzene::NeuesStueck(int objekt, TStueckart art)
{
    // Returns 0 when the pieces are full. Callers test for 0 and then leave the object without
    // that piece.
    if (Stueckzahl() >= MaxStuecke) return 0;
    stuecke_.emplace_back();
    TSzenenStueck& s = stuecke_.back();
    s.Objekt = objekt;
    s.Art = art;
    switch (art) {
    case TStueckart::Punkt: s.Kapazitaet = 1; break;
    case TStueckart::Linie: s.Kapazitaet = 2; break;
    case TStueckart::Flaeche: s.Kapazitaet = MaxEcken; break;
    }
    return Stueckzahl();
}

void TGSzene::LinienstueckSetzen(TSzenenStueck& s, Real t1, Real t2) const
{
    const TSzenenObjekt& o = objekte_[s.Objekt - 1];
    s.t1 = t1;
    s.t2 = t2;
    // The corners are the object's points at parameters t1 and t2 along B + t·v.
    s.Ecken[0] = o.B + t1 * o.v;
    s.Ecken[1] = o.B + t2 * o.v;
    s.Eckenzahl = 2;
    BezugSetzen(s);
}

void TGSzene::BezugSetzen(TSzenenStueck& s)
{
    switch (s.Art) {
    case TStueckart::Flaeche:
        // always the first three vertices, also for longer polygons
        s.Bezug = (1.0L / 3) * (s.Ecken[0] + s.Ecken[1] + s.Ecken[2]);
        break;
    case TStueckart::Linie: s.Bezug = Mitte(s.Ecken[0], s.Ecken[1]); break;
    case TStueckart::Punkt: s.Bezug = s.Ecken[0]; break;
    }
}

bool TGSzene::AufKugelKappen(const TKoord3D& B, const TKoord3D& v, Real& t1, Real& t2) const
{
    return Bereich().AufKugelKappen(B, v, t1, t2);
}

void TGSzene::BeschriftungsankerSetzen(int index)
{
    TSzenenObjekt& o = Obj(index);
    switch (o.Art) {
    case Objektart::Punkt: o.Beschriftungsanker = o.B; break;
    case Objektart::Gerade:
    // Lines and edges carry their label at the far end tmax.
    case Objektart::Rand: o.Beschriftungsanker = o.B + o.tmax * o.v; break;
    case Objektart::Strecke: o.Beschriftungsanker = o.B + ((o.tmin + o.tmax) / 2) * o.v; break;
    case Objektart::Achse: {
        // B is omitted because an axis is built through the origin.
        TKoord3D a = o.tmax * o.v;
        if (o.v.y != 0) a.x += 0.3L;  // y-axis: label moved in +x
        else a.y += 0.3L;             // x- and z-axis: in +y
        o.Beschriftungsanker = a;
        break;
    }
    default: break;
    }
}

void TGSzene::PfeilspitzeSetzen(int index)
{
    TSzenenObjekt& o = Obj(index);
    if (o.Art == Objektart::Achse) {
        const TKoord3D basis = (o.tmax - 0.3L) * o.v;
        // The head is 0.3 long. For an axis the barbs' across coordinate is set outright to ±0.1,
        // which works because the axis lies on a coordinate axis. A segment's barbs are offset
        // from its basis instead, since it can lie anywhere.
        o.Pfeil[0] = o.tmax * o.v;
        o.Pfeil[1] = basis;
        o.Pfeil[2] = basis;
        if (o.v.y != 0) {
            o.Pfeil[1].x = -AchsspitzeHalbbreite;
            o.Pfeil[2].x = AchsspitzeHalbbreite;
        } else {
            o.Pfeil[1].y = -AchsspitzeHalbbreite;
            o.Pfeil[2].y = AchsspitzeHalbbreite;
        }
    } else if (o.Art == Objektart::Strecke) {
        const TKoord3D basis = o.B + (o.tmax - 0.3L) * o.v;
        o.Pfeil[0] = o.B + o.tmax * o.v;
        o.Pfeil[1] = basis;
        o.Pfeil[2] = basis;
        // Barbs sit beside the shaft in y; an arrow that runs along y would get
        // a head of zero width there, so it takes them in x like the y axis.
        if (o.v.x == 0 && o.v.z == 0) {
            o.Pfeil[1].x -= PfeilspitzeHalbbreite;
            o.Pfeil[2].x += PfeilspitzeHalbbreite;
        } else {
            o.Pfeil[1].y -= PfeilspitzeHalbbreite;
            o.Pfeil[2].y += PfeilspitzeHalbbreite;
        }
    }
}

int TGSzene::EbenenFarbe() const
{
    // Counts both plane kinds before the new plane is added. The first plane gets colour 0, and
    // the eleventh gets colour 0 again through % 10.
    int zahl = 0;
    for (const TSzenenObjekt& o : objekte_)
        if (IstEbenenart(o.Art)) ++zahl;
    return zahl;
}

// --- adding objects --------------------------------------------------------------

int TGSzene::AddPoint(const TKoord3D& P)
{
    if (Objektzahl() > MaxObjekteVorLinie) return -1;
    // −1 means too many objects, 0 means outside the range.
    if (!Bereich().PunktInnen(P)) return 0;
    const int index = NeuesObjekt(Objektart::Punkt);
    Obj(index).B = P;
    Obj(index).Beschriftungsanker = P;
    if (const int s = NeuesStueck(index, TStueckart::Punkt)) {
        Stk(s).Ecken[0] = P;
        Stk(s).Eckenzahl = 1;
        BezugSetzen(Stk(s));
    }
    return index;
}

int TGSzene::Linienobjekt(char art, const TKoord3D& B, const TKoord3D& v, Real tmin, Real tmax)
{
    const int index = NeuesObjekt(art);
    TSzenenObjekt& o = Obj(index);
    o.B = B;
    o.v = v;
    o.tmin = tmin;
    o.tmax = tmax;
    if (const int s = NeuesStueck(index, TStueckart::Linie)) {
        LinienstueckSetzen(Stk(s), tmin, tmax);
        LinieAnAllenEbenenTeilen(index, s);
    }
    return index;
}

int TGSzene::AddLine(const TKoord3D& P, const TKoord3D& v)
{
    if (Objektzahl() > MaxObjekteVorLinie) return -1;
    Real t1, t2;
    // t1 and t2 are the line's cut with the range sphere; a miss gives 0.
    if (!AufKugelKappen(P, v, t1, t2)) return 0;
    const int index = Linienobjekt(Objektart::Gerade, P, v, t1, t2);
    BeschriftungsankerSetzen(index);
    return index;
}

int TGSzene::AddSegment(const TKoord3D& P, const TKoord3D& v, Real tmax, Real tmin)
{
    if (Objektzahl() > MaxObjekteVorLinie) return -1;
    Real a, b;
    // The signature takes tmax before tmin.
    if (!Bereich().StreckeKappen(P, v, tmin, tmax, a, b)) return 0;
    const int index = Linienobjekt(Objektart::Strecke, P, v, a, b);
    PfeilspitzeSetzen(index);
    BeschriftungsankerSetzen(index);
    return index;
}

int TGSzene::AddBoundedLine(const TKoord3D& P, const TKoord3D& Q, char art)
{
    // Returns 0 for a full scene or another kind. The line runs from P (t = 0) to Q (t = 1) and
    // cannot be picked.
    if (Objektzahl() >= MaxObjekte || (art != Objektart::Gerade && art != Objektart::Rand)) return 0;
    const int index = Linienobjekt(art, P, Q - P, 0, 1);
    Obj(index).Pickbar = false;
    return index;
}

void TGSzene::RechteckHinzufuegen(int index, const std::array<TKoord3D, 4>& ecken)
{
    const int erstes = NeuesStueck(index, TStueckart::Flaeche);
    if (erstes) {
        TSzenenStueck& s = Stk(erstes);
        for (int k = 0; k < 4; ++k) s.Ecken[k] = ecken[k];
        s.Eckenzahl = 4;
        BezugSetzen(s);
        // the new rectangle, and what has been cut from it so far, by every earlier plane
        for (int e = 1; e < index; ++e) {
            if (!IstEbenenart(Obj(e).Art)) continue;
            // The bound is read on every turn, so pieces of this plane that are appended during
            // the loop are visited as well.
            for (int k = erstes; k <= Stueckzahl(); ++k)
                if (Stk(k).Objekt == index) PolygonTeilen(k, e);
        }
        FruehereStueckeTeilen(index, erstes);
    }
    // The four edges; the first carries the plane's label, which has always
    // been placed toward the third's end, the opposite corner.
    for (int k = 0; k < 4; ++k) {
        // Edges join corners 0–1, 1–2, 2–3 and 3–0. SetLabel and ShowLabel expect the first of
        // them right after the plane.
        const int kante = AddBoundedLine(ecken[k], ecken[(k + 1) % 4], Objektart::Rand);
        if (kante == 0) continue;
        // The owner links each edge to its plane for SetPen and SetMarked.
        Obj(kante).Besitzer = index;
        // Each edge's anchor is its end corner: the label's places lie at the corners.
        Obj(kante).Beschriftungsanker = ecken[(k + 1) % 4];
    }
}

int TGSzene::AddPlane(const TKoord3D& P, const TKoord3D& u, const TKoord3D& w)
{
    if (Objektzahl() > MaxObjekteVorEbene) return -1;
    TKoord3D n = Vektorprodukt(u, w);
    // Parallel spanning vectors give −2.
    if (IstExaktNullvektor(n)) return -2;
    Real d = Skalarprodukt(n, P);
    // The normal is oriented so that n·x = d holds with d ≥ 0.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (!Bereich().EbeneInnen(n, d)) return 0;
    const Real L = 1.3L * R_;
    const Real betrag = Betrag(n);
    const Real abstand = d / betrag;

    // s is a horizontal direction across n, or E1 when n points along z. s2 = n × s lies in the
    // plane across s.
    TKoord3D s = (n.x != 0 || n.y != 0) ? TKoord3D{n.y, -n.x, 0} : E1;
    TKoord3D s2 = Vektorprodukt(n, s);
    Normiere(s);
    Normiere(s2);
    // c ≥ 1/√2 means the normal is within 45° of z. Then s gets the half side h1 = L·√2/3 and s2
    // gets h2 = 2L/3. Example: R = 3 gives L = 3.9, h1 ≈ 1.84 and h2 = 2.6.
    const Real c = std::fabs(n.z / betrag);
    const Real h1 = L * Wurzel2 / 3;
    const Real h2 = L * 2 / 3;
    if (c >= EinsDurchWurzel2) {
        s = h1 * s;
        s2 = h2 * s2;
    } else {
        s = h2 * s;
        s2 = h1 * s2;
    }
    // F = d·n/|n|² is the plane's point nearest the origin, and the rectangle is centred there
    // rather than at P.
    const TKoord3D F = (abstand / betrag) * n;

    const int farbe = EbenenFarbe() % 10;
    const int index = NeuesObjekt(Objektart::Ebene);
    TSzenenObjekt& o = Obj(index);
    o.B = P;
    o.u = u;
    o.w = w;
    o.n = n;
    o.d = d;
    o.Fuellfarbe = EbenenFarben[farbe];
    RechteckHinzufuegen(index, {F + s + s2, F + s - s2, F - s - s2, F - s + s2});
    return index;
}

int TGSzene::AddAxis(char buchstabe, Real max, Real min)
{
    const TKoord3D v = Achsrichtung(buchstabe);
    // −1 also when max ≤ min.
    if (Objektzahl() >= MaxObjekte || max <= min || IstExaktNullvektor(v)) return -1;
    const int index = Linienobjekt(Objektart::Achse, Nullvektor, v, min, max);
    TSzenenObjekt& o = Obj(index);
    o.Stiftfarbe = FarbeAusRGB(255, 0, 0);
    o.Beschriftungsfarbe = FarbeAusRGB(255, 0, 0);
    o.Beschriftung = QString(QChar(buchstabe).toLower());
    o.Beschriftungsgroesse = 0.025L;
    o.Pfeilspitze = true;
    PfeilspitzeSetzen(index);
    BeschriftungsankerSetzen(index);
    return index;
}

int TGSzene::AddCoordinatePlane(char buchstabe, Real a, Real b, Real d, Real e)
{
    // −1 when the count is 96 or more, or when d ≤ e or a ≤ b.
    if (Objektzahl() >= 96 || d <= e || a <= b) return -1;
    TKoord3D u, w;
    TFarbe farbe;
    std::array<TKoord3D, 4> ecken;
    switch (buchstabe) {
    case 'X':
        u = E1, w = E2, farbe = FarbeAusRGB(210, 200, 200);
        // 'X' builds the plane z = 0, 'Y' x = 0 and 'Z' y = 0. The first bounds run from e to d
        // and the second from b to a.
        ecken = {TKoord3D{d, b, 0}, {d, a, 0}, {e, a, 0}, {e, b, 0}};
        break;
    case 'Y':
        u = E2, w = E3, farbe = FarbeAusRGB(200, 210, 200);
        ecken = {TKoord3D{0, d, b}, {0, d, a}, {0, e, a}, {0, e, b}};
        break;
    case 'Z':
        u = E3, w = E1, farbe = FarbeAusRGB(200, 200, 210);
        ecken = {TKoord3D{b, 0, d}, {a, 0, d}, {a, 0, e}, {b, 0, e}};
        break;
    default: return -1;
    }
    const int index = NeuesObjekt(Objektart::Koordinatenebene);
    TSzenenObjekt& o = Obj(index);
    o.B = Nullvektor;
    // A coordinate plane has no pen, so it has no outline.
    o.Stiftstil = Stiftstil::Keiner;
    o.Stiftbreite = 0;
    o.Fuellfarbe = farbe;
    o.u = u;
    o.w = w;
    o.n = Vektorprodukt(u, w);
    // B is the origin, so d is 0 and the sign flip below does not apply.
    o.d = Skalarprodukt(o.n, o.B);
    if (o.d < 0) {
        o.n = -o.n;
        o.d = -o.d;
    }
    RechteckHinzufuegen(index, ecken);
    return index;
}

// --- appearance ----------------------------------------------------------------------

void TGSzene::SetPen(int index, TFarbe farbe, int breite, int stil)
{
    if (index < 1 || index > Objektzahl()) return;
    TSzenenObjekt& o = Obj(index);
    o.Stiftfarbe = farbe;
    o.Stiftbreite = breite;
    o.Stiftstil = stil;
    if (o.Art == Objektart::Punkt) {
        KoordinatenlinienFaerben(index);
    } else if (IstEbenenart(o.Art)) {
        // Only the four objects after the plane are searched for its edges. They take colour and
        // width but not the style.
        for (int k = index + 1; k <= std::min(index + 4, Objektzahl()); ++k) {
            if (Obj(k).Art != Objektart::Rand || Obj(k).Besitzer != index) continue;
            Obj(k).Stiftfarbe = farbe;
            Obj(k).Stiftbreite = breite;
        }
    }
}

void TGSzene::SetFill(int index, TFarbe farbe, int schraffur)
{
    if (index < 1 || index > Objektzahl() || !IstEbenenart(Obj(index).Art)) return;
    Obj(index).Fuellfarbe = farbe;
    Obj(index).Schraffur = schraffur;
}

void TGSzene::SetTransparency(int index, int grad)
{
    if (index < 1 || index > Objektzahl() || !IstEbenenart(Obj(index).Art)) return;
    Obj(index).Transparenz = std::clamp(grad, 0, 5);
}

void TGSzene::SetLabel(int index, const QString& text, int groessenCode, TFarbe farbe)
{
    if (index < 1 || index > Objektzahl()) return;
    static constexpr Real Groessen[4] = {0.02L, 0.025L, 0.03L, 0.035L};
    const Real groesse = Groessen[std::clamp(groessenCode, 0, 3)];
    const char art = Obj(index).Art;
    int ziel = index;
    if (IstEbenenart(art)) {
        // A plane's label lives on its first edge, right after it. An edge on its own takes no
        // label.
        ziel = index + 1;
        if (ziel > Objektzahl() || Obj(ziel).Art != Objektart::Rand) return;
    } else if (art == Objektart::Rand) {
        return;
    }
    BeschriftungVeraltet();
    TSzenenObjekt& o = Obj(ziel);
    // The whole name: element names have up to 12 characters, and a shorter
    // cut could show the name of another element.
    if (art != Objektart::Achse) o.Beschriftung = text.left(12);
    o.Beschriftungsfarbe = farbe;
    o.Beschriftungsgroesse = groesse;
}

void TGSzene::ShowLabel(int index, bool sichtbar)
{
    if (index < 1 || index > Objektzahl()) return;
    BeschriftungVeraltet();
    const char art = Obj(index).Art;
    if (IstEbenenart(art)) {
        if (index + 1 <= Objektzahl() && Obj(index + 1).Art == Objektart::Rand) Obj(index + 1).BeschriftungSichtbar = sichtbar;
    } else if (art != Objektart::Rand) {
        Obj(index).BeschriftungSichtbar = sichtbar;
    }
}

TLogPunkt TGSzene::GetLabelPoint(int index) const
{
    if (index < 1 || index > Objektzahl()) return {};
    const char art = Objekt(index).Art;
    if (IstEbenenart(art)) {
        if (index + 1 <= Objektzahl() && Objekt(index + 1).Art == Objektart::Rand) return Objekt(index + 1).Beschriftungspunkt;
        return {};
    }
    return art == Objektart::Rand ? TLogPunkt{} : Objekt(index).Beschriftungspunkt;
}

void TGSzene::ShowArrowhead(int index, bool an)
{
    if (index < 1 || index > Objektzahl()) return;
    if (Obj(index).Art == Objektart::Achse || Obj(index).Art == Objektart::Strecke) Obj(index).Pfeilspitze = an;
}

void TGSzene::SetAxisScale(int index, int code)
{
    if (index < 1 || index > Objektzahl() || Obj(index).Art != Objektart::Achse || code < 0 || code > 5) return;
    BeschriftungVeraltet();
    TSzenenObjekt& o = Obj(index);
    o.Marken.clear();
    o.MarkenProj.clear();
    o.Markenzahl = 0;
    o.Skala = code != 0;
    if (code == 0) return;
    // Codes 2 to 5 give steps 0.5, 1, 2 and 5. Code 1 gives a single mark at t = 1.
    static constexpr Real Schritte[6] = {0, 0, 0.5L, 1, 2, 5};
    const Real schritt = Schritte[code];
    if (code == 1) {
        o.ErsteMarke = 1;
        o.Markenzahl = 1;
    } else {
        // Example: tmin −5, tmax 5, step 1. letzte = 4, ErsteMarke = −5, anzahl = 10, so the marks
        // run −5 … 4. trunc moves the first mark toward zero, so it never lies before tmin.
        const Real letzte = std::trunc(o.tmax * 0.95L / schritt) * schritt;
        const Real vz = o.tmin > 0 ? 1 : o.tmin < 0 ? -1 : 0;
        o.ErsteMarke = std::trunc(std::fabs(o.tmin) / schritt) * vz * schritt;
        // Axes of the coordinate system stay within ±256, some 1000 ticks; an
        // axis from elsewhere must not turn its length into millions of them
        // (or a count beyond an int).
        const Real anzahl = std::trunc((letzte - o.ErsteMarke) / schritt) + 1;
        // The count is capped at MaxAchsenmarken, and a non-positive count gives no marks.
        o.Markenzahl = anzahl >= 1 ? static_cast<int>(std::min<Real>(anzahl, MaxAchsenmarken)) : 0;
    }
    o.Markenschritt = schritt;
    o.Marken.reserve(2 * o.Markenzahl);
    for (int k = 0; k < o.Markenzahl; ++k) {
        const Real t = o.ErsteMarke + k * schritt;
        const TKoord3D fuss = t * o.v;
        TKoord3D ende = fuss;
        // At t = 0 both ends are equal, so no tick is drawn at the origin. The outer end's
        // coordinate is set outright to 0.1, as with the head's barbs.
        if (t != 0) {
            if (o.v.y != 0) ende.x = 0.1L;  // y-axis: outer end in x
            else ende.y = 0.1L;             // x- and z-axis: in y
        }
        o.Marken.push_back(fuss);
        o.Marken.push_back(ende);
    }
    // Project fills these. The size must match Marken.
    o.MarkenProj.assign(o.Marken.size(), TLogPunkt{});
}

void TGSzene::ShowAxisNumbers(int index, bool an)
{
    if (index < 1 || index > Objektzahl() || Obj(index).Art != Objektart::Achse) return;
    Obj(index).SkalaZahlen = an;
    BeschriftungVeraltet();
}

void TGSzene::SetWhiteBorder(int index, bool an)
{
    if (index < 1 || index > Objektzahl() || Obj(index).Art != Objektart::Gerade) return;
    Obj(index).WeisserRand = an;
}

void TGSzene::KoordinatenlinienFaerben(int index)
{
    const TSzenenObjekt& p = Obj(index);
    // Most points have no coordinate lines; the lighter shades cost more than
    // the rest of setting a pen.
    if (p.ErsteBoxLinie <= 0 && p.ErsteWegLinie <= 0) return;
    // The first three box lines and the three path lines get the half-lightened pen, the other six
    // box lines the 3/4-lightened one. The lines must be consecutive objects from their first
    // index.
    const TFarbe hell = Aufhellen(p.Stiftfarbe, 0.5L);
    const TFarbe heller = Aufhellen(p.Stiftfarbe, 0.75L);
    if (p.ErsteBoxLinie > 0)
        for (int k = 0; k < 9; ++k) Obj(p.ErsteBoxLinie + k).Stiftfarbe = k < 3 ? hell : heller;
    if (p.ErsteWegLinie > 0)
        for (int k = 0; k < 3; ++k) Obj(p.ErsteWegLinie + k).Stiftfarbe = hell;
}

void TGSzene::KoordinatenlinienZeigen(int erste, int anzahl, bool sichtbar)
{
    // A first index of 0 means the lines do not exist.
    if (erste <= 0) return;
    for (int k = erste; k < erste + anzahl; ++k) sichtbar_[k - 1] = sichtbar;
    BeschriftungVeraltet();
}

void TGSzene::SetPointForm(int index, int form, int groesse)
{
    if (index < 1 || index > Objektzahl() || Obj(index).Art != Objektart::Punkt || groesse <= 0 || form < 0 || form > 4) return;
    Obj(index).Punktform = form;
    Obj(index).Punktgroesse = groesse;
    BeschriftungVeraltet();
    const TKoord3D P = Obj(index).B;
    const Real x = P.x, y = P.y, z = P.z;

    if ((form == 2 || form == 3) && Obj(index).ErsteBoxLinie == 0 && Objektzahl() <= 90) {
        // The first three lines run from the point to the three coordinate planes, and the other
        // six complete the box to the axes. They are built once, hidden, and their indices are
        // taken as consecutive from erste.
        const TKoord3D linien[9][2] = {{{x, y, z}, {0, y, z}}, {{x, y, z}, {x, 0, z}}, {{x, y, z}, {x, y, 0}},
                                       {{0, y, z}, {0, 0, z}}, {{0, y, z}, {0, y, 0}}, {{x, 0, z}, {x, 0, 0}},
                                       {{x, 0, z}, {0, 0, z}}, {{x, y, 0}, {0, y, 0}}, {{x, y, 0}, {x, 0, 0}}};
        const int erste = Objektzahl() + 1;
        for (const auto& l : linien) AddBoundedLine(l[0], l[1], Objektart::Gerade);
        Obj(index).ErsteBoxLinie = erste;
        KoordinatenlinienZeigen(erste, 9, false);
    }
    if (form == 4 && Obj(index).ErsteWegLinie == 0 && Objektzahl() <= 96) {
        // The path runs from the point down to z = 0, then to the x axis, then to the origin.
        const TKoord3D linien[3][2] = {{{x, y, z}, {x, y, 0}}, {{x, y, 0}, {x, 0, 0}}, {{x, 0, 0}, {0, 0, 0}}};
        const int erste = Objektzahl() + 1;
        for (const auto& l : linien) AddBoundedLine(l[0], l[1], Objektart::Gerade);
        Obj(index).ErsteWegLinie = erste;
        KoordinatenlinienZeigen(erste, 3, false);
    }
    KoordinatenlinienFaerben(index);

    const int box = Obj(index).ErsteBoxLinie;
    const int weg = Obj(index).ErsteWegLinie;
    // All lines are hidden first. Form 2 then shows the three lines to the planes, form 3 all nine
    // and form 4 the path.
    KoordinatenlinienZeigen(box, 9, false);
    KoordinatenlinienZeigen(weg, 3, false);
    if (form == 2) KoordinatenlinienZeigen(box, 3, true);
    if (form == 3) KoordinatenlinienZeigen(box, 9, true);
    if (form == 4) KoordinatenlinienZeigen(weg, 3, true);
}

void TGSzene::HideObject(int index)
{
    // Hiding accepts any index up to MaxObjekte, while showing accepts only existing objects.
    if (index >= 1 && index <= MaxObjekte) sichtbar_[index - 1] = false;
    BeschriftungVeraltet();
}

void TGSzene::ShowObject(int index)
{
    if (index >= 1 && index <= Objektzahl()) sichtbar_[index - 1] = true;
    BeschriftungVeraltet();
}

void TGSzene::SetMarked(int index, bool an)
{
    if (index < 1 || index > Objektzahl()) return;
    Obj(index).Markiert = an;
    if (!IstEbenenart(Obj(index).Art)) return;
    // The loop stops at the first object that is not an edge of this plane.
    for (int k = index + 1; k <= Objektzahl() && Obj(k).Art == Objektart::Rand && Obj(k).Besitzer == index; ++k)
        Obj(k).Markiert = an;
}

// --- view ------------------------------------------------------------------------------------

void TGSzene::Rotate(const TMatrix4& M)
{
    // The new turn is applied after the earlier ones.
    drehung_ = MatMult(M, drehung_);
    BeschriftungVeraltet();
    for (TSzenenStueck& s : stuecke_) {
        // Only world coordinates change, so projected points stay old until Project runs again.
        for (int k = 0; k < s.Eckenzahl; ++k) s.Ecken[k] = MatPunkt(M, s.Ecken[k]);
        s.Bezug = MatPunkt(M, s.Bezug);
    }
    for (TSzenenObjekt& o : objekte_) {
        o.B = MatPunkt(M, o.B);
        o.Beschriftungsanker = MatPunkt(M, o.Beschriftungsanker);
        if (IstLinienart(o.Art)) o.v = BildVektor(M, o.v);
        if (o.Art == Objektart::Achse || o.Art == Objektart::Strecke)
            for (TKoord3D& p : o.Pfeil) p = MatPunkt(M, p);
        if (o.Art == Objektart::Achse)
            for (TKoord3D& p : o.Marken) p = MatPunkt(M, p);
        if (IstEbenenart(o.Art)) {
            o.u = BildVektor(M, o.u);
            o.w = BildVektor(M, o.w);
            // The normal and distance are rebuilt from the turned vectors and oriented to d ≥ 0,
            // as in AddPlane.
            o.n = Vektorprodukt(o.u, o.w);
            o.d = Skalarprodukt(o.n, o.B);
            if (o.d < 0) {
                o.n = -o.n;
                o.d = -o.d;
            }
        }
    }
}

// Only the accumulated matrix resets; the coordinates stay turned.
void TGSzene::ResetRotation() { drehung_ = Einheitsmatrix; }

void TGSzene::Project(const TGraphBoxAbbildung& box, int code)
{
    projektionscode_ = code;
    besitzer_ = &box;
    BeschriftungVeraltet();
    sichtgroesse_ = box.Sichtgroesse();
    // Each world point goes through the oblique picture, then the box's world-to-logical map.
    auto abbild = [&box](const TKoord3D& p) { return box.WorldToLogical(Schraegbild(p)); };
    for (TSzenenStueck& s : stuecke_) {
        for (int k = 0; k < s.Eckenzahl; ++k) s.Proj[k] = abbild(s.Ecken[k]);
        s.BezugProj = abbild(s.Bezug);
    }
    for (TSzenenObjekt& o : objekte_) {
        o.Beschriftungspunkt = abbild(o.Beschriftungsanker);
        if (o.Art == Objektart::Achse || o.Art == Objektart::Strecke) {
            TKoord2D spitze[3];
            for (int k = 0; k < 3; ++k) spitze[k] = Schraegbild(o.Pfeil[k]);
            // The head is widened in picture coordinates, before the logical map, so the
            // world-unit half widths still apply.
            SpitzeImBildBreitHalten(spitze, o.Art == Objektart::Achse ? AchsspitzeHalbbreite : PfeilspitzeHalbbreite);
            for (int k = 0; k < 3; ++k) o.PfeilProj[k] = box.WorldToLogical(spitze[k]);
        }
        if (o.Art == Objektart::Achse) {
            o.MarkenProj.resize(o.Marken.size());
            for (std::size_t k = 0; k < o.Marken.size(); ++k) o.MarkenProj[k] = abbild(o.Marken[k]);
        }
    }
    projiziert_ = true;
}
