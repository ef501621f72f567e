/*
 * Evaluates a document's list after a change: ListeAuswerten records each element's visible flag
 * and origin kind, recomputes all dependent elements, and then walks the list in slot order with
 * one TPruefung. That checker starts its object count from the axes and coordinate planes and,
 * element by element, resolves each visible element's value, hides the degenerate ones with a
 * text, and asks the display range and the object limit whether the scene would take the rest.
 * Each element yields at most one message, and the recomputation's own text takes precedence over
 * the checker's. The free helpers (display range, coordinate system count, auxiliary segment,
 * corners, refusal text) serve both this checker and the drawing.
 */
#include "document/Auswertung.h"

#include "document/Aufloesung.h"
#include "document/Koordinatensystem.h"
#include "document/Neuberechnung.h"
#include "elements/Liste.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

#include <array>
#include <vector>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString nichtDarstellbar = QStringLiteral(" kann nicht dargestellt werden!");

// A missing reference gives an empty name, so the texts below can still be built when a definition
// is damaged.
QString NameVon(const TDreiDBasisElement* e) { return e ? e->Name : QString(); }

// The mappings whose auxiliary segment joins the image to the pre-image (or,
// for a dilation, to the centre). A line reflection has none.
bool HatHilfsstrecke(int entstehungsart)
{
    return entstehungsart == eaPSpiegelung || entstehungsart == eaESpiegelung || entstehungsart == eaStreckung ||
           entstehungsart == eaO_Projektion || entstehungsart == eaP_Projektion;
}

// Counts the objects a scene would take, with its rules, and hides and
// reports what it would refuse. One instance per evaluation.
class TPruefung {
public:
    // The counter starts with the coordinate system's objects, so elements are counted after the
    // axes and planes, as the scene adds them.
    TPruefung(TListe& liste, const CoordinateSystemSettings& ks)
        : liste_(liste), bereich_(Darstellungsbereich(ks)), objekte_(KoordinatensystemObjekte(ks))
    {
    }

    int Objektzahl() const { return objekte_; }

    // Hides the element in slot i when it cannot be shown; its text, or empty.
    QString Pruefen(TDreiDBasisElement& e)
    {
        // Cleared for each element so that a text from an earlier element never carries over;
        // Melden then keeps only the first text for this one.
        meldung_.clear();
        if (e.Elementart == DVektor) {
            // Never drawn; the recomputation keeps its components current.
            e.sichtbar = false;
        } else if (e.sichtbar) {
            // Only elements that are visible are checked and counted; a hidden element takes no
            // scene object, and kinds not listed here take none either.
            switch (e.Elementart) {
            case DfrPunkt: Punkt(static_cast<TfrPunkt&>(e)); break;
            case DPfeil: Pfeil(static_cast<TPfeil&>(e)); break;
            case DStrecke: Strecke(static_cast<TStrecke&>(e)); break;
            case DGerade: Gerade(static_cast<TGerade&>(e)); break;
            case DDreieck: Dreieck(static_cast<TDreieck&>(e)); break;
            case DPyramide3: Pyramide(static_cast<TPyramide3&>(e)); break;
            case DEbene: Ebene(static_cast<TEbene&>(e)); break;
            default: break;
            }
        }
        return meldung_;
    }

private:
    // Keeps the first text of an element: one warning per element.
    void Melden(const QString& text)
    {
        if (meldung_.isEmpty()) meldung_ = text;
    }
    void Unsichtbar(TDreiDBasisElement& e, const QString& text)
    {
        e.sichtbar = false;
        Melden(text);
    }
    // The scene refused the element with the code (-1 full, 0 outside).
    void Verweigert(TDreiDBasisElement& e, int code)
    {
        e.sichtbar = false;
        // Codes other than -1 and 0 (the -2 of a degenerate plane) give an empty text, so the
        // element is hidden silently.
        const QString text = Unsichtbarkeitstext(code, e.Name);
        if (!text.isEmpty()) Melden(text);
    }

    // The scene's answer to a segment from B along v, t in [0, 1]: its
    // object index (> 0), -1 when full, 0 outside the range.
    int Strecke(const TKoord3D& B, const TKoord3D& v)
    {
        // The test is strict: at exactly MaxObjekteVorLinie objects one more is still taken. The
        // pre-increment returns the new object's index, which is at least 1 because the counter
        // never goes below zero; with 3 axis objects the first segment gets 4.
        if (objekte_ > MaxObjekteVorLinie) return -1;
        Real a, b;
        // The clip bounds a and b are not used; only whether any part of t in [0, 1] lies in the
        // range matters.
        if (!bereich_.StreckeKappen(B, v, 0, 1, a, b)) return 0;
        return ++objekte_;
    }
    int Linie(const TKoord3D& B, const TKoord3D& v)
    {
        if (objekte_ > MaxObjekteVorLinie) return -1;
        Real t1, t2;
        // The line is unbounded, so it is tested over its whole parameter range with
        // AufKugelKappen; no intersection means 0, and t1, t2 are not used.
        if (!bereich_.AufKugelKappen(B, v, t1, t2)) return 0;
        return ++objekte_;
    }

    // The segments in order, all or none; the ones made before a refusal
    // stay in the scene, hidden, and keep their places.
    void Kanten(TDreiDBasisElement& e, const std::vector<std::pair<TKoord3D, TKoord3D>>& kanten)
    {
        // Each edge is passed as its start and the vector end − start; the first refusal hides the
        // whole element, but the edges already counted stay in objekte_.
        for (const auto& [anfang, ende] : kanten) {
            const int i = Strecke(anfang, ende - anfang);
            if (i < 1) return Verweigert(e, i);
        }
    }

    void Punkt(TfrPunkt& p)
    {
        const TAufgeloest w = Punktwert(p);
        // A point is hidden without a text only when its value cannot be resolved.
        if (w.Code) {   // only a damaged definition gets here
            p.sichtbar = false;
            return;
        }
        // Only a mapped point can have an auxiliary segment. It is counted before the point, and a
        // refusal of that segment is ignored, so the point is still tried and the segment stays
        // counted even if the point is refused.
        if (p.Entstehung.Entstehungsart != eaKeine)
            if (const auto hilfe = Hilfsstrecke(p, w.Wert.A)) Strecke(hilfe->first, hilfe->second - hilfe->first);
        // The limit is checked before the range, so a full scene reports -1 even for a point
        // outside the range.
        if (objekte_ > MaxObjekteVorLinie) return Verweigert(p, -1);
        if (!bereich_.PunktInnen(w.Wert.A)) return Verweigert(p, 0);
        ++objekte_;
    }

    void Pfeil(TPfeil& pf)
    {
        const TAufgeloest w = Pfeilwert(pf);
        // An unresolvable definition hides the arrow without a text; the other codes are judged by
        // the arrow's form below.
        if (w.Code == rcUnaufloesbar) {
            pf.sichtbar = false;
            return;
        }
        // A code of the arrow's vector passes through with a null direction;
        // it is the same case for the user.
        const bool leer = w.Code != rcWertVorhanden && IstExaktNullvektor(w.Wert.u);
        // A failure code that matches neither form's text falls through, and the arrow is tried as
        // a segment from its foot A along u.
        if (pf.Festlegung == TPfeil::fPfPP && (w.Code == rcPfeilPunkteGleich || leer))
            return Unsichtbar(pf, "Die Punkte " + NameVon(pf.Anfangspunkt) + " und " + NameVon(pf.Endpunkt) +
                                      " sind identisch, der" + crlf + " Pfeil " + pf.Name + nichtDarstellbar);
        if (pf.Festlegung == TPfeil::fPfPV && (w.Code == rcPfeilVektorNull || leer))
            return Unsichtbar(pf, "Der Vektor " + NameVon(pf.Vektor) + " ist der Nullvektor, der" + crlf + "Pfeil " +
                                      pf.Name + nichtDarstellbar);
        if (const int i = Strecke(w.Wert.A, w.Wert.u); i < 1) Verweigert(pf, i);
    }

    void Strecke(TStrecke& s)
    {
        const TAufgeloest w = Streckenwert(s);
        if (w.Code == rcUnaufloesbar) {
            s.sichtbar = false;
            return;
        }
        // The segment's value is its first point A and the vector u to the second, so it is passed
        // on as a segment from A along u.
        if (w.Code == rcStreckePunkteGleich)
            return Unsichtbar(s, "Die Punkte " + NameVon(s.Anfang) + " und " + NameVon(s.Ende) +
                                     " sind identisch, die" + crlf + " Strecke " + s.Name + nichtDarstellbar);
        if (const int i = Strecke(w.Wert.A, w.Wert.u); i < 1) Verweigert(s, i);
    }

    void Gerade(TGerade& g)
    {
        const TAufgeloest w = Geradenwert(g);
        if (w.Code == rcUnaufloesbar) {
            g.sichtbar = false;
            return;
        }
        // A null direction is the form's own failure or one passed on by a
        // referenced vector; the user gets the form's text in both cases.
        if (IstExaktNullvektor(w.Wert.u)) {
            switch (g.Festlegung) {
            case TGerade::fGPP:
                return Unsichtbar(g, "Die Punkte " + NameVon(g.Punkt1) + " und " + NameVon(g.Punkt2) +
                                         " sind identisch, die" + crlf + " Gerade " + g.Name + nichtDarstellbar);
            case TGerade::fGPV:
                return Unsichtbar(g, "Der Richtungsvektor " + NameVon(g.Vektor) + " ist der Nullvektor, die" + crlf +
                                         "Gerade " + g.Name + nichtDarstellbar);
            default:
                return Unsichtbar(g, "Der Richtungsvektor ist der Nullvektor, die" + crlf + "Gerade " + g.Name +
                                         nichtDarstellbar);
            }
        }
        // A line takes one unbounded object, tested against the range's sphere clip rather than as
        // a segment.
        if (const int i = Linie(w.Wert.A, w.Wert.u); i < 1) Verweigert(g, i);
    }

    void Dreieck(TDreieck& d)
    {
        std::array<TKoord3D, 3> p;
        // This fails only when a corner reference cannot be resolved; the triangle is then hidden
        // without a text.
        if (!EckenAufloesen({d.Punkt1, d.Punkt2, d.Punkt3}, p)) {
            d.sichtbar = false;
            return;
        }
        const auto& [A, B, C] = p;
        // The test is exact, without a tolerance: for A=(0,0,0), B=(1,0,0), C=(2,0,0) the product
        // (1,0,0)×(2,0,0) is the null vector, so the triangle is refused.
        if (IstExaktNullvektor(Vektorprodukt(B - A, C - A)))
            return Unsichtbar(d, "Die Punkte " + NameVon(d.Punkt1) + ", " + NameVon(d.Punkt2) + " und " +
                                     NameVon(d.Punkt3) + " liegen auf einer" + crlf + " Geraden, das Dreieck " +
                                     d.Name + nichtDarstellbar);
        // Only the three edges are counted as scene objects; the face adds none.
        Kanten(d, {{A, B}, {A, C}, {B, C}});
    }

    void Pyramide(TPyramide3& py)
    {
        // A base that Als does not give as a triangle, an apex without a value or a base corner
        // without one hides the pyramid silently.
        const auto* grund = Als<TDreieck>(py.Grundflaeche);
        std::array<TKoord3D, 3> p;
        const TAufgeloest spitze = TAufloeser().Punkt(py.Spitze);
        if (!grund || spitze.Code || !EckenAufloesen({grund->Punkt1, grund->Punkt2, grund->Punkt3}, p)) {
            py.sichtbar = false;
            return;
        }
        const auto& [A, B, C] = p;
        const TKoord3D S = spitze.Wert.A;
        // A triple product of exactly zero means that S lies in the plane of A, B and C; no
        // tolerance applies.
        if (Spatprodukt(B - A, C - A, S - A) == 0)
            return Unsichtbar(py, "Die Spitze " + NameVon(py.Spitze) + " liegt in der Grundflächenebene," + crlf +
                                      "die Pyramide " + py.Name + nichtDarstellbar);
        // The base edges come first, then the three lateral edges, all checked in this order, with
        // the refusal rules of Kanten.
        Kanten(py, {{A, B}, {A, C}, {B, C}, {A, S}, {B, S}, {C, S}});
    }

    // The text for a plane whose definition has no value; empty when the
    // code is none of its form's own (the plane is then tried with what was
    // obtained).
    static QString Ebenentext(const TEbene& e, TAuflCode code, bool& geradeVerbergen)
    {
        const QString P = NameVon(e.Punkt1), g = NameVon(e.Gerade1), h = NameVon(e.Gerade2);
        const QString E = e.Name;
        // Reset on every call, so a false value is left whenever the form's code is not matched.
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
            // Set before the checks so that each of the three texts below also hides the defining
            // line; it is reset at 351 when none of them applies.
            geradeVerbergen = true;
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
            // The code decides which line name is used: the first line's for 25, the second's for
            // 26.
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
        return {};
    }

    void Ebene(TEbene& e)
    {
        const TAufgeloest w = Ebenenwert(e);
        bool geradeVerbergen = false;
        // When the text is empty, the plane is tried with whatever value was obtained, even if its
        // code is not rcWertVorhanden.
        const QString text = Ebenentext(e, w.Code, geradeVerbergen);
        if (!text.isEmpty()) {
            // The line that defines the plane goes with it; what the scene
            // made for it keeps its places.
            if (geradeVerbergen && e.Gerade1) e.Gerade1->sichtbar = false;
            return Unsichtbar(e, text);
        }
        // A plane uses its own limit MaxObjekteVorEbene, not that of lines and segments.
        if (objekte_ > MaxObjekteVorEbene) return Verweigert(e, -1);
        TKoord3D n = Vektorprodukt(w.Wert.d1, w.Wert.d2);
        if (IstExaktNullvektor(n)) return Verweigert(e, -2);   // degenerate: hidden without a word
        // The plane is n·x = n·A; taking the absolute value makes d the same whichever way n
        // points.
        Real d = Skalarprodukt(n, w.Wert.A);
        if (d < 0) d = -d;
        // Inside the range, the plane takes its rectangle plus up to four edges, capped at
        // MaxSzenenobjekte: with objekte_ at MaxSzenenobjekte − 3 it adds 1 + min(4, 2) = 3.
        if (!bereich_.EbeneInnen(n, d)) return Verweigert(e, 0);
        // The rectangle and its four edges.
        objekte_ += 1 + std::min(4, MaxSzenenobjekte - (objekte_ + 1));
    }

    TListe& liste_;
    TDarstellungsbereich bereich_;
    int objekte_;
    QString meldung_;
};

}  // namespace

TDarstellungsbereich Darstellungsbereich(const CoordinateSystemSettings& koordinatensystem)
{
    // The settings are copied so that filling in an unset range never changes the caller's
    // coordinate system.
    CoordinateSystemSettings ks = koordinatensystem;
    // R of 0 marks a range not yet set; the copy is derived from the axes before it is used.
    if (ks.R == 0) Darstellungsbereichanpassen(ks);
    const TKoord3D mitte{(ks.UntereEcke.x + ks.ObereEcke.x) / 2, (ks.UntereEcke.y + ks.ObereEcke.y) / 2,
                         (ks.UntereEcke.z + ks.ObereEcke.z) / 2};
    // The half-width is taken from the x extent only, so the range is a cube: corners at x = −5
    // and x = 5 give a half-width of 5 about the centre.
    return {mitte, (ks.ObereEcke.x - ks.UntereEcke.x) / 2};
}

int KoordinatensystemObjekte(const CoordinateSystemSettings& ks)
{
    int objekte = 0;
    for (const TAchse& achse : ks.Achse)
        if (achse.Zeichnen && objekte < MaxSzenenobjekte && achse.Oben > achse.Unten) ++objekte;
    for (const TKoordEbene& ebene : ks.Ebene)
        if (ebene.Zeichnen && objekte < MaxSzenenobjekte - 4 && ebene.ErsteOben > ebene.ErsteUnten &&
            ebene.ZweiteOben > ebene.ZweiteUnten)
            objekte += 1 + std::min(4, MaxSzenenobjekte - (objekte + 1));
    return objekte;
}

std::optional<std::pair<TKoord3D, TKoord3D>> Hilfsstrecke(const TfrPunkt& p, const TKoord3D& bild)
{
    const int art = p.Entstehung.Entstehungsart;
    if (!p.Hilfslinien || !HatHilfsstrecke(art)) return std::nullopt;
    TAufloeser aufl;
    // One resolver serves the pre-image and the centre, so a point they share is resolved once.
    const TAufgeloest urbild = aufl.Punkt(p.Entstehung.Originalelement);
    if (urbild.Code) return std::nullopt;
    TKoord3D A = bild, B = urbild.Wert.A;
    // For a dilation the ends depend on the factor. With k = 2 the image lies beyond the
    // pre-image, and the segment runs from the image to the centre. With k = 0.5 it runs from the
    // pre-image to the centre. With k < 0 the centre lies between, and the segment stays image to
    // pre-image.
    if (art == eaStreckung) {
        const TDreiDBasisElement* zentrum = p.Entstehung.Entstehungselemente[0];
        const TAufgeloest Z = aufl.Punkt(zentrum);
        if (Z.Code) return std::nullopt;
        // The factor the image was computed with: the centre's own.
        const Real k = zentrum->Abbildungsrollen.Streckungsfaktor;
        if (k > 1) {
            B = Z.Wert.A;
        } else if (k >= 0) {
            A = urbild.Wert.A;
            B = Z.Wert.A;
        }
    }
    // Equal ends, such as a point that is its own image, give no segment, so the checker counts
    // none.
    if (IstExaktNullvektor(B - A)) return std::nullopt;
    return std::make_pair(A, B);
}

bool EckenAufloesen(const std::array<const TDreiDBasisElement*, 3>& punkte, std::array<TKoord3D, 3>& werte)
{
    // One resolver for all three corners, so a point referenced twice is resolved only once.
    TAufloeser aufl;
    for (int k = 0; k < 3; ++k) {
        const TAufgeloest w = aufl.Punkt(punkte[k]);
        // This stops at the first corner without a value; the entries already written to werte are
        // then not meaningful.
        if (w.Code) return false;
        werte[k] = w.Wert.A;
    }
    return true;
}

QString Unsichtbarkeitstext(int code, const QString& name)
{
    const QString anfang = "Das Objekt " + name + " kann nicht sichtbar gemacht werden, da" + crlf;
    if (code == -1) return anfang + "die Maximalzahl der Elemente überschritten ist!";
    if (code == 0)
        return anfang + "es außerhalb des Darstellungsbereichs liegt!" + crlf + crlf +
               "Vergrößern Sie den Darstellungsbereich (Menü Ansicht)" + crlf +
               "und markieren Sie die Spalte s beim Objekt " + name + ".";
    // Every other code, the -2 of a degenerate plane included, gives no text.
    return {};
}

TAuswertung ListeAuswerten(TListe& liste, const CoordinateSystemSettings& ks)
{
    struct TVorher {
        bool sichtbar;
        std::uint8_t entstehung;
    };
    // Indexed by slot from 1 to Anzahl; entry 0 is unused.
    std::array<TVorher, TListe::MaxElemente + 1> vorher{};
    // The flags are saved before the recomputation, because it may drop origins and change
    // visibility.
    for (int i = 1; i <= liste.Anzahl; ++i)
        vorher[i] = {liste.Element(i)->sichtbar, liste.Element(i)->Entstehung.Entstehungsart};

    TAuswertung ergebnis;
    // Recomputation comes first, so the checks see current values; its messages are matched to
    // elements through a single cursor that advances whenever its message's slot is reached.
    const std::vector<TNeuberechnungsmeldung> neu = AlleNeuberechnen(liste);
    TPruefung pruefung(liste, ks);
    auto naechste = neu.begin();
    for (int i = 1; i <= liste.Anzahl; ++i) {
        // The check runs for every element even when the recomputation's text wins, so that hiding
        // and counting still happen.
        const QString eigene = pruefung.Pruefen(*liste.Element(i));
        if (naechste != neu.end() && naechste->Slot == i)
            ergebnis.Meldungen.append((naechste++)->Text);
        else if (!eigene.isEmpty())
            ergebnis.Meldungen.append(eigene);
    }
    ergebnis.Objektzahl = pruefung.Objektzahl();
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement& e = *liste.Element(i);
        // Any difference in the visible flag or the origin kind, including one the check itself
        // caused, sets the flag.
        if (e.sichtbar != vorher[i].sichtbar || e.Entstehung.Entstehungsart != vorher[i].entstehung)
            ergebnis.SichtbarkeitGeaendert = true;
    }
    return ergebnis;
}
