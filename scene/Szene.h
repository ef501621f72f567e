#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "kernel/Typen.h"
#include "scene/Beschriftungsplatz.h"
#include "scene/Bildtests.h"
#include "kernel/Darstellungsbereich.h"
#include "scene/SzenenTypen.h"

class QPainter;
class TGraphBoxAbbildung;

// The scene of a document window: what is drawn, cut to the display range and
// split into pieces that can be put into a back-to-front order.
//
// Objects and pieces are addressed by 1-based index. Adding methods return the
// new object's index (>= 1), 0 when the object lies outside the display range,
// -1 when there is no room (AddPlane also -2 for a degenerate plane). Callers
// keep indices, never pointers: Clear invalidates every index.
//
// Use: Clear (or SetRange) -> add objects and set their appearance ->
// ResetRotation -> Rotate(saved) -> Project -> Order -> Draw. After a drag
// step: Rotate(step) -> Project -> Order -> Draw. Objects are always added in
// unrotated world coordinates; Rotate changes the stored geometry.
class TGSzene {
public:
    explicit TGSzene(const TGraphBoxAbbildung* besitzer = nullptr);

    // --- creation and range
    void Clear();  // keeps rotation, centre, range and draw order
    void SetRange(const TKoord3D& C, Real R);
    const TKoord3D& Zentrum() const { return C_; }
    Real Halbbereich() const { return R_; }
    TDarstellungsbereich Bereich() const { return {C_, R_}; }

    // --- adding objects
    int AddPoint(const TKoord3D& P);
    int AddLine(const TKoord3D& P, const TKoord3D& v);
    int AddSegment(const TKoord3D& P, const TKoord3D& v, Real tmax, Real tmin);
    // Coordinate lines of points ('G') and plane edges ('R'): not clipped, not
    // pickable. Returns the new index, 0 when nothing was made.
    int AddBoundedLine(const TKoord3D& P, const TKoord3D& Q, char art);
    int AddPlane(const TKoord3D& P, const TKoord3D& u, const TKoord3D& w);
    int AddAxis(char buchstabe, Real max, Real min);
    int AddCoordinatePlane(char buchstabe, Real a, Real b, Real d, Real e);

    // --- appearance (indices beyond the object count and other kinds are ignored)
    void SetPen(int index, TFarbe farbe, int breite, int stil);
    void SetFill(int index, TFarbe farbe, int schraffur);
    void SetTransparency(int index, int grad);
    void SetLabel(int index, const QString& text, int groessenCode, TFarbe farbe);
    void ShowLabel(int index, bool sichtbar);
    TLogPunkt GetLabelPoint(int index) const;
    void ShowArrowhead(int index, bool an);
    // Ticks every step of the code (0 none … 5); at most MaxAchsenmarken.
    void SetAxisScale(int index, int code);
    static constexpr int MaxAchsenmarken = 4096;
    void ShowAxisNumbers(int index, bool an);
    void SetWhiteBorder(int index, bool an);
    void SetPointForm(int index, int form, int groesse);
    void HideObject(int index);
    void ShowObject(int index);
    // A marked object stands out when drawn with a marking colour; a plane
    // passes its mark on to its edges.
    void SetMarked(int index, bool an);

    // --- view
    void Rotate(const TMatrix4& M);
    void ResetRotation();
    const TMatrix4& GetRotation() const { return drehung_; }
    void Project(const TGraphBoxAbbildung& box, int code = 0);
    bool Projiziert() const { return projiziert_; }

    // --- order, drawing, picking
    void Order();
    // Relation of two pieces: +1 piece a is drawn after piece b, -1 the
    // reverse, 0 no constraint. Needs the edge-on flags of Order.
    int Compare(int a, int b) const;
    // Draws into a painter whose transform maps logical units to the device.
    // With a marking colour (the screen's) marked objects stand out: thicker,
    // on a halo of that colour, points larger. The labels are placed for a
    // smallest text height in logical units (the screen's floor of readable
    // texts, MindestTexthoehe) when one is given and differs from the last;
    // without one the drawing keeps the placement it has (files and paper
    // drawn from a window show the window's placement).
    void Draw(QPainter& painter, std::optional<QColor> markierfarbe = std::nullopt,
              std::optional<std::int32_t> mindestTexthoehe = std::nullopt) const;
    int HitTest(const TLogPunkt& punkt, int kapazitaet, int* liste) const;

    // --- read access
    int Objektzahl() const { return static_cast<int>(objekte_.size()); }
    int Stueckzahl() const { return static_cast<int>(stuecke_.size()); }
    const TSzenenObjekt& Objekt(int index) const { return objekte_[index - 1]; }
    const TSzenenStueck& Stueck(int index) const { return stuecke_[index - 1]; }
    bool ObjektSichtbar(int index) const { return sichtbar_[index - 1]; }
    // Draw order: piece indices, first drawn first. Entries beyond those placed
    // by the rounds of Order are the pieces of a cycle in index order.
    int Zeichenfolge(int k) const { return folge_[k - 1]; }
    int Geordnet() const { return geordnet_; }
    bool Relation(int i, int j) const { return relation_[i - 1][j - 1]; }

    // Order with every pair compared: the reference that the pruned Order
    // must reproduce exactly.
    void OrderVollstaendig();

    // --- labels (SzeneBeschriften.cpp): placed among their candidate places
    // once per projection (Beschriftungsplatz.h), the same for every device.
    // The top-left corner of the label the object draws.
    TLogPunkt Beschriftungsort(int index) const;
    // The boxes of the labels drawn, at their chosen places or at the places
    // of old; and the boxes of the axes' numbers.
    std::vector<TKasten> Beschriftungskaesten(bool platziert = true) const;
    std::vector<TKasten> Achsenzahlkaesten() const;

private:
    TSzenenObjekt& Obj(int index) { return objekte_[index - 1]; }
    TSzenenStueck& Stk(int index) { return stuecke_[index - 1]; }
    int NeuesObjekt(char art);
    // A new line-like object B + t*v, tmin <= t <= tmax, with its one line
    // piece already split at every plane of the scene.
    int Linienobjekt(char art, const TKoord3D& B, const TKoord3D& v, Real tmin, Real tmax);
    void LetztesObjektVerwerfen();
    int NeuesStueck(int objekt, TStueckart art);
    void LinienstueckSetzen(TSzenenStueck& s, Real t1, Real t2) const;
    static void BezugSetzen(TSzenenStueck& s);
    bool AufKugelKappen(const TKoord3D& B, const TKoord3D& v, Real& t1, Real& t2) const;
    void BeschriftungsankerSetzen(int index);
    void PfeilspitzeSetzen(int index);
    int EbenenFarbe() const;
    void RechteckHinzufuegen(int index, const std::array<TKoord3D, 4>& ecken);
    void KoordinatenlinienFaerben(int index);
    void KoordinatenlinienZeigen(int erste, int anzahl, bool sichtbar);

    // splitting (SzeneTeilen.cpp)
    bool LinienstueckTeilen(int stueck, int ebenenObjekt);
    void LinieTeilen(int linienObjekt, int ebenenObjekt, int abStueck);
    void LinieAnAllenEbenenTeilen(int linienObjekt, int abStueck);
    void PolygonTeilen(int stueck, int ebenenObjekt);
    void FruehereStueckeTeilen(int ebenenObjekt, int ersteNeues);

    // labels (SzeneBeschriften.cpp)
    void BeschriftungVeraltet() { beschriftung_.gueltig = false; }
    void BeschriftungenPlatzieren() const;
    TTextmass Textmass(int objekt, const QString& text) const;
    int Texthoehe(const TSzenenObjekt& o) const;
    bool AchsenzahlKasten(const TSzenenObjekt& o, TKasten& kasten) const;

    // ordering (SzeneOrdnen.cpp)
    void KantenansichtBestimmen();
    int Vergleich(int a, int b, bool abkuerzen) const;
    const TPolygonKanten& Kanten(const TSzenenStueck* s) const { return kanten_[s - stuecke_.data()]; }
    void Runden();
    void Schachteln(bool vollstaendig);

    const TGraphBoxAbbildung* besitzer_ = nullptr;
    std::vector<TSzenenObjekt> objekte_;
    std::array<bool, MaxObjekte> sichtbar_{};
    std::vector<TSzenenStueck> stuecke_;
    std::array<int, MaxStuecke> folge_{};
    int geordnet_ = 0;
    std::array<std::bitset<MaxStuecke>, MaxStuecke> relation_{};
    std::array<int, MaxStuecke> wartezahl_{};
    std::array<bool, MaxStuecke> verbleibend_{};
    // per polygon piece, set by Order: its projected edges (Bildtests.h);
    // sized once so that Order allocates nothing
    std::vector<TPolygonKanten> kanten_ = std::vector<TPolygonKanten>(MaxStuecke);
    bool projiziert_ = false;
    int projektionscode_ = 0;
    TKoord3D C_{};
    Real R_ = 4.0L;
    TMatrix4 drehung_ = Einheitsmatrix;
    std::int32_t sichtgroesse_ = 30000;
    // Made by the first drawing after a change (Draw is const).
    mutable TBeschriftungsstand beschriftung_;
};

// The height in logical units below which the painter's device never draws
// a text (9 pixels of a 96-dpi screen, in the device's own units).
std::int32_t MindestTexthoehe(const QPainter& painter);

// The number written at an axis's last tick: the value rounded to one
// significant digit, in plain notation with the program's decimal separator
// ("10", "0,5", "300"), never in the scientific form pupils take for an error.
QString Markenzahl(Real wert);
