// The places of a scene's labels: which labels are drawn, their candidate
// places by kind of object, what they keep clear of; the choice itself is
// Beschriftungsplatz's.

#include <algorithm>
#include <cmath>

#include "kernel/Projektion.h"
#include "kernel/Vektor.h"
#include "kernel/Zahlhilfen.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"

namespace {

constexpr int Einheit = 100;  // the unit of point sizes in logical units

// Shares of the way along a piece where its label may sit: a line's near
// its end (where it has always been), a segment's about its middle.
const std::vector<double> AnteileGerade = {0.97, 0.88, 0.75, 0.6, 0.45, 0.3};
const std::vector<double> AnteileStrecke = {0.5, 0.35, 0.65, 0.2, 0.8};

// Radius of a point's mark in logical units, 0 without a mark.
std::int32_t Markenradius(const TSzenenObjekt& o)
{
    if (o.Punktgroesse < 1) return 0;
    return (o.Punktform == 1 ? o.Punktgroesse + 1 : o.Punktgroesse) * Einheit;
}

bool IstEndstueck(const TSzenenStueck& s, const TSzenenObjekt& o) { return std::fabs(o.tmax - s.t2) <= 1e-6L; }

std::int32_t Ganz(double x) { return std::int32_t(std::lround(x)); }

}  // namespace

// The height a label is drawn at: its share of the view, but never below
// the smallest height readable on the device placed for.
int TGSzene::Texthoehe(const TSzenenObjekt& o) const
{
    return std::max(Runde(o.Beschriftungsgroesse * sichtgroesse_), beschriftung_.mindesthoehe);
}

TTextmass TGSzene::Textmass(int slot, const QString& text) const
{
    TBeschriftungsstand& b = beschriftung_;
    if (slot >= int(b.gemessen.size())) {
        b.gemessen.resize(slot + 1);
        b.mass.resize(slot + 1);
    }
    if (b.mass[slot].hoehe == 0 || b.gemessen[slot] != text) {
        b.gemessen[slot] = text;
        b.mass[slot] = TextmassJeHoehe(text);
    }
    return b.mass[slot];
}

// The number at an axis's last tick as the drawing writes it (SzeneZeichnen:
// beyond the tick's outer end, the height of an "X" of 2 % of the view).
bool TGSzene::AchsenzahlKasten(const TSzenenObjekt& o, TKasten& kasten) const
{
    if (o.Art != Objektart::Achse || !o.Skala || !o.SkalaZahlen || o.Markenzahl <= 0 ||
        int(o.MarkenProj.size()) < 2 * o.Markenzahl)
        return false;
    const Real wert = (o.Markenzahl - 1) * o.Markenschritt + o.ErsteMarke;
    if (!(o.tmin < wert && wert < o.tmax)) return false;
    const int h = std::max(Runde(0.02L * sichtgroesse_), beschriftung_.mindesthoehe);
    const int slot = Objektzahl() + int(&o - objekte_.data());
    const TTextmass x = Textmass(2 * Objektzahl() + int(&o - objekte_.data()), QStringLiteral("X"));
    const TTextmass zahl = Textmass(slot, Markenzahl(wert));
    const std::int32_t w = Ganz(x.breite * h), hx = Ganz(x.hoehe * h);
    const TLogPunkt& f = o.MarkenProj[2 * (o.Markenzahl - 1)];
    const TLogPunkt& e = o.MarkenProj[2 * (o.Markenzahl - 1) + 1];
    kasten = Textkasten({2 * e.x - f.x - w / 2, 2 * e.y - f.y + hx / 3}, Ganz(zahl.breite * h), hx);
    return true;
}

void TGSzene::BeschriftungenPlatzieren() const
{
    TBeschriftungsstand& b = beschriftung_;
    const int n = Objektzahl();
    b.gueltig = true;
    b.ort.resize(n);
    for (int i = 0; i < n; ++i) b.ort[i] = objekte_[i].Beschriftungspunkt;
    b.objekt.clear();
    b.umfeld.hart.clear();
    b.umfeld.weich.clear();
    b.umfeld.seite = {};
    if (!projiziert_ || !besitzer_) {
        b.wahl.clear();
        return;
    }
    const TLogRechteck& seite = besitzer_->Seitenrechteck();
    b.umfeld.seite = {std::min(seite.links, seite.rechts), std::min(seite.oben, seite.unten),
                      std::max(seite.links, seite.rechts), std::max(seite.oben, seite.unten)};

    // Which objects draw a label and a mark: those with a piece the drawing
    // puts them on.
    std::vector<char> beschriftet(n, 0);
    std::vector<int> marke(n, -1);
    for (const TSzenenStueck& s : stuecke_) {
        const TSzenenObjekt& o = Objekt(s.Objekt);
        if (!ObjektSichtbar(s.Objekt)) continue;
        if (s.Art == TStueckart::Punkt) {
            if (const std::int32_t r = Markenradius(o)) {
                marke[s.Objekt - 1] = int(b.umfeld.weich.size());
                const TLogPunkt& p = s.Proj[0];
                b.umfeld.weich.push_back({p.x - r, p.y - r, p.x + r, p.y + r});
            }
        }
        const bool traeger = s.Art == TStueckart::Punkt || (s.Art == TStueckart::Linie && IstEndstueck(s, o));
        if (traeger && o.BeschriftungSichtbar && !o.Beschriftung.isEmpty()) beschriftet[s.Objekt - 1] = 1;
    }
    for (int i = 1; i <= n; ++i) {
        TKasten kasten;
        if (ObjektSichtbar(i) && AchsenzahlKasten(Objekt(i), kasten)) b.umfeld.hart.push_back(kasten);
    }

    auto abbild = [this](const TKoord3D& p) { return besitzer_->WorldToLogical(Schraegbild(p)); };
    int zahl = 0;
    for (int i = 1; i <= n; ++i) {
        if (!beschriftet[i - 1]) continue;
        const TSzenenObjekt& o = Objekt(i);
        const int h = Texthoehe(o);
        if (h <= 0) continue;
        if (zahl >= int(b.wuensche.size())) b.wuensche.emplace_back();
        TBeschriftungswunsch& w = b.wuensche[zahl++];
        b.objekt.push_back(i);
        const TTextmass m = Textmass(i - 1, o.Beschriftung);
        w.breite = Ganz(m.breite * h);
        w.hoehe = Ganz(m.hoehe * h);
        w.zuerst = o.Art == Objektart::Achse;
        w.eigeneMarke = marke[i - 1];
        w.orte.clear();
        const TLogPunkt& alt = o.Beschriftungspunkt;
        switch (o.Art) {
        case Objektart::Punkt: OrteUmPunkt(alt, Markenradius(o), w.breite, w.hoehe, w.orte); break;
        case Objektart::Achse: OrteUmPunkt(alt, 0, w.breite, w.hoehe, w.orte); break;
        case Objektart::Gerade:
        case Objektart::Strecke:
            OrteLaengs(alt, abbild(o.B + o.tmin * o.v), abbild(o.B + o.tmax * o.v),
                       o.Art == Objektart::Gerade ? AnteileGerade : AnteileStrecke, w.breite, w.hoehe, w.orte);
            break;
        case Objektart::Rand: {
            // A plane's first edge; the edges' anchors are their end corners.
            auto kante = [&](int k) -> const TSzenenObjekt* {
                const int j = i + k;
                return j <= n && Objekt(j).Art == Objektart::Rand && Objekt(j).Besitzer == o.Besitzer ? &Objekt(j)
                                                                                                     : nullptr;
            };
            if (i + 2 > n) {
                w.orte.push_back(alt);
                break;
            }
            // The place of old keeps the share of the view it was made with.
            w.orte.push_back(EbenenortAnEcke(alt, Objekt(i + 2).Beschriftungspunkt, Runde(o.Beschriftungsgroesse * sichtgroesse_)));
            if (!kante(1) || !kante(2) || !kante(3)) break;
            const TLogPunkt ecken[4] = {kante(3)->Beschriftungspunkt, alt, kante(1)->Beschriftungspunkt,
                                        kante(2)->Beschriftungspunkt};
            for (const Real tiefe : {1.5L, 4.0L})
                for (const int k : {1, 3, 2, 0})
                    if (tiefe != 1.5L || k != 1) w.orte.push_back(EbenenortAnEcke(ecken[k], ecken[(k + 2) % 4], h, tiefe));
            break;
        }
        default: w.orte.push_back(alt); break;
        }
    }
    b.wuensche.resize(zahl);
    b.wahl = ::BeschriftungenPlatzieren(b.wuensche, b.umfeld);
    for (int k = 0; k < zahl; ++k)
        if (b.wahl[k] >= 0) b.ort[b.objekt[k] - 1] = b.wuensche[k].orte[b.wahl[k]];
}

TLogPunkt TGSzene::Beschriftungsort(int index) const
{
    if (index < 1 || index > Objektzahl()) return {};
    if (!beschriftung_.gueltig) BeschriftungenPlatzieren();
    return index <= int(beschriftung_.ort.size()) ? beschriftung_.ort[index - 1] : Objekt(index).Beschriftungspunkt;
}

std::vector<TKasten> TGSzene::Beschriftungskaesten(bool platziert) const
{
    if (!beschriftung_.gueltig) BeschriftungenPlatzieren();
    const TBeschriftungsstand& b = beschriftung_;
    std::vector<TKasten> kaesten;
    for (std::size_t k = 0; k < b.wuensche.size(); ++k) {
        const TBeschriftungswunsch& w = b.wuensche[k];
        if (w.orte.empty()) continue;
        kaesten.push_back(Textkasten(w.orte[platziert ? b.wahl[k] : 0], w.breite, w.hoehe));
    }
    return kaesten;
}

std::vector<TKasten> TGSzene::Achsenzahlkaesten() const
{
    if (!beschriftung_.gueltig) BeschriftungenPlatzieren();
    return beschriftung_.umfeld.hart;
}
