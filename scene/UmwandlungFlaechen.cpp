/*
 * Turns triangles, three-sided pyramids and planes into scene objects. Each converter first
 * resolves the defining points or the plane value. When a reference cannot be followed, the
 * element is only hidden. A degenerate shape (collinear corners, an apex in the base plane, or a
 * plane code that Ebenentext knows) hides the element and leaves one warning in meldung through
 * Unsichtbar. Otherwise triangles and pyramids become segments through KantenHinzufuegen, and a
 * plane becomes one scene plane whose index joins the element's Szenenobjekte.
 */
#include "scene/Umwandlung.h"
#include "scene/UmwandlungIntern.h"

#include "document/Aufloesung.h"
#include "kernel/Farben.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "scene/Szene.h"

#include <array>

namespace Umwandlung {

namespace {

const QString crlf = QStringLiteral("\r\n");
// Common ending of every warning text in this file.
const QString nichtDarstellbar = QStringLiteral(" kann nicht dargestellt werden!");

// Values of three point references; false when one cannot be followed
// (only a damaged definition).
bool Ecken(const std::array<const TDreiDBasisElement*, 3>& punkte, std::array<TKoord3D, 3>& werte)
{
    // One resolver serves all three points.
    TAufloeser aufl;
    for (int k = 0; k < 3; ++k) {
        const TAufgeloest w = aufl.Punkt(punkte[k]);
        // Stops at the first failing point, so werte may be partly filled; the callers read it
        // only when true is returned.
        if (w.Code) return false;
        werte[k] = w.Wert.A;
    }
    return true;
}

// The line that defines a plane is hidden together with it, scene objects
// included, so that the drawing agrees with the list at once.
void GeradeVerbergen(TDreiDBasisElement* g, tGSzene& szene)
{
    // A plane without a line (null Gerade1) has nothing to hide.
    if (!g) return;
    g->sichtbar = false;
    // Indices are tested from 1 up to MaxObjekte, and every object of the line found in its set is
    // hidden in the scene.
    for (int k = 1; k <= MaxObjekte; ++k)
        if (g->Szenenobjekte.test(k)) szene.HideObject(k);
    // Cleared afterwards, so the line keeps no indices of the objects just hidden.
    g->Szenenobjekte.reset();
}

// The text for a plane whose definition has no value; empty when the code is
// none of its form's own (AddPlane then runs with what was obtained).
QString Ebenentext(const TEbene& e, TAuflCode code, bool& geradeVerbergen)
{
    // A null reference gives an empty name, so a missing part never stops the text from being
    // built.
    const QString P = NameVon(e.Punkt1), g = NameVon(e.Gerade1), h = NameVon(e.Gerade2);
    const QString E = e.Name;
    // Only the fEPG branch sets the flag, and it stays set only when that branch returns a text.
    geradeVerbergen = false;
    switch (e.Festlegung) {
    case TEbene::fEPPP:
        if (code == rcEbenePunkteKollinear)
            return "Die drei Punkte " + P + ", " + NameVon(e.Punkt2) + " und " + NameVon(e.Punkt3) + " liegen auf" +
                   crlf + " einer Geraden, die Ebene " + E + nichtDarstellbar;
        break;
    case TEbene::fEPVV:
        if (code == rcEbeneVektorenAbhaengig)
            return "Die Vektoren " + NameVon(e.Vektor1) + " und " + NameVon(e.Vektor2) + " sind linear" + crlf +
                   "abhängig, die Ebene " + E + nichtDarstellbar;
        break;
    case TEbene::fEPG: {
        geradeVerbergen = true;
        // Null when Gerade1 is not a TGerade; its point names are then empty.
        const auto* gerade = Als<TGerade>(e.Gerade1);
        if (code == rcEbenePunktAufGerade)
            return "Der Punkt " + P + " liegt auf der Geraden " + g + "." + crlf + "Die Ebene " + E +
                   nichtDarstellbar;
        if (code == rcEbenePunktUndGeradenpunkteKollinear)
            return "Die drei Punkte " + NameVon(gerade ? gerade->Punkt1 : nullptr) + ", " +
                   NameVon(gerade ? gerade->Punkt2 : nullptr) + " und " + P + " liegen auf einer Geraden," + crlf +
                   "die Ebene " + E + nichtDarstellbar;
        if (code == rcEbeneGeradenrichtungNull)
            return "Der Richtungsvektor der Geraden " + g + " ist der Nullvektor." + crlf + "Die Ebene " + E +
                   nichtDarstellbar;
        // No code of this form matched, so the plane is added and its line stays visible.
        geradeVerbergen = false;
        break;
    }
    case TEbene::fEGG:
        if (code == rcEbeneGeradenWindschief)
            return "Die Geraden " + g + " und " + h + " sind windschief." + crlf + "Die Ebene " + E +
                   nichtDarstellbar;
        if (code == rcEbeneGeradenIdentisch)
            return "Die Geraden " + g + " und " + h + " sind identisch." + crlf + "Die Ebene " + E +
                   nichtDarstellbar;
        // One text serves both cases and the code picks the name: rcEbeneZweiteGeradeOhneWert
        // names h.
        if (code == rcEbeneErsteGeradeOhneWert || code == rcEbeneZweiteGeradeOhneWert)
            return "Die Gerade " + (code == rcEbeneErsteGeradeOhneWert ? g : h) + " existiert nicht, die" + crlf +
                   " Ebene " + E + nichtDarstellbar;
        break;
    case TEbene::fEPV:
        if (code == rcEbeneNormaleNull)
            return "Normalvektor ist der Nullvektor," + crlf + "die Ebene " + E + nichtDarstellbar;
        break;
    case TEbene::fEGV:
        if (code == rcEbeneGeradeVektorAbhaengig)
            return "Der Richtungsvektor der Geraden " + g + " und der Vektor " + NameVon(e.Vektor1) +
                   " sind linear abhängig." + crlf + "Die Ebene " + E + nichtDarstellbar;
        break;
    default: break;
    }
    // Any other code, including one belonging to another form, gives no text.
    return {};
}

}  // namespace

void DreieckUmwandeln(TDreieck& d, tGSzene& szene, QString& meldung)
{
    std::array<TKoord3D, 3> p;
    // A corner that cannot be resolved hides the triangle without a message.
    if (!Ecken({d.Punkt1, d.Punkt2, d.Punkt3}, p)) {
        d.sichtbar = false;
        return;
    }
    const auto& [A, B, C] = p;
    // An exactly zero cross product means collinear corners: A=(0,0,0), B=(1,1,1) and C=(2,2,2)
    // give B-A=(1,1,1) and C-A=(2,2,2), whose cross product is (0,0,0). No tolerance is applied,
    // so nearly collinear corners are still drawn.
    if (IstExaktNullvektor(Vektorprodukt(B - A, C - A)))
        return Unsichtbar(d, meldung,
                          "Die Punkte " + NameVon(d.Punkt1) + ", " + NameVon(d.Punkt2) + " und " + NameVon(d.Punkt3) +
                              " liegen auf einer" + crlf + " Geraden, das Dreieck " + d.Name + nichtDarstellbar);
    // The three sides as segments, added all or none.
    KantenHinzufuegen(szene, d, {{A, B}, {A, C}, {B, C}}, meldung);
}

void PyramideUmwandeln(TPyramide3& py, tGSzene& szene, QString& meldung)
{
    // Null when the base is not a triangle; then, like an unresolved apex or corner, the pyramid
    // is hidden without a message.
    const auto* grund = Als<TDreieck>(py.Grundflaeche);
    std::array<TKoord3D, 3> p;
    const TAufgeloest spitze = TAufloeser().Punkt(py.Spitze);
    if (!grund || spitze.Code || !Ecken({grund->Punkt1, grund->Punkt2, grund->Punkt3}, p)) {
        py.sichtbar = false;
        return;
    }
    const auto& [A, B, C] = p;
    const TKoord3D S = spitze.Wert.A;
    // A zero triple product puts S in the plane of A, B and C: with A=(0,0,0), B=(1,0,0),
    // C=(0,1,0) and S=(1,1,0), every z part is zero and the product is 0.
    if (Spatprodukt(B - A, C - A, S - A) == 0)
        return Unsichtbar(py, meldung,
                          "Die Spitze " + NameVon(py.Spitze) + " liegt in der Grundflächenebene," + crlf +
                              "die Pyramide " + py.Name + nichtDarstellbar);
    // The three base edges first, then the three edges to the apex.
    KantenHinzufuegen(szene, py, {{A, B}, {A, C}, {B, C}, {A, S}, {B, S}, {C, S}}, meldung);
}

void EbeneUmwandeln(TEbene& e, tGSzene& szene, QString& meldung)
{
    // Holds the plane's point and two direction vectors, or a code telling why there are none.
    const TAufgeloest w = Ebenenwert(e);
    bool geradeVerbergen = false;
    const QString text = Ebenentext(e, w.Code, geradeVerbergen);
    if (!text.isEmpty()) {
        // When a point-and-line plane fails, its line is hidden as well.
        if (geradeVerbergen) GeradeVerbergen(e.Gerade1, szene);
        return Unsichtbar(e, meldung, text);
    }
    // The scene plane is given by the point A and the directions d1 and d2.
    const int i = szene.AddPlane(w.Wert.A, w.Wert.d1, w.Wert.d2);
    if (i < 1) return Melden(meldung, ReportInvisible(i, e));   // -2, degenerate: hidden without a word
    // The outline uses the plane colour darkened by 0.3, and the surface is filled with the plain
    // colour.
    szene.SetPen(i, Abdunkeln(e.Farbe, 0.3L), e.Dicke, Stiftstil::Voll);
    szene.SetFill(i, e.Farbe, KeineSchraffur);
    szene.SetTransparency(i, e.Transparenz);
    // Records the scene index in the element's object set.
    e.Szenenobjekte.set(i);
}

}  // namespace Umwandlung
