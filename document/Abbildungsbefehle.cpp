// The commands of "Abbilden": defining a reflection or projection by the
// marked elements, and applying a defined mapping to the marked elements.

#include "document/Bildwert.h"
#include "document/BefehleIntern.h"
#include "elements/Liste.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

namespace {

// Moves a role: every element loses it, the given one (if any) receives it.
void RolleVergeben(TDokument& dok, bool TAbbildungsrollen::*rolle, const TDreiDBasisElement* traeger)
{
    // Slots run from 1 to Anzahl. Only an element whose flag differs from the wanted value is
    // passed to ElementAendern. With traeger null, every element loses the role.
    for (int i = 1; i <= dok.Liste().Anzahl; ++i) {
        const TDreiDBasisElement* e = dok.Liste().Element(i);
        const bool soll = e == traeger;
        if (e->Abbildungsrollen.*rolle != soll)
            dok.ElementAendern(i, [&](TDreiDBasisElement& x) { x.Abbildungsrollen.*rolle = soll; });
    }
}

// Clears the role on the one element found by its slot. Unlike RolleVergeben, it does not first
// compare the current value.
void RolleNehmen(TDokument& dok, bool TAbbildungsrollen::*rolle, const TDreiDBasisElement* e)
{
    dok.ElementAendern(dok.Liste().SlotVon(e), [&](TDreiDBasisElement& x) { x.Abbildungsrollen.*rolle = false; });
}

// One row per mapping command: the role that marks its carrier, the origin kind written into each
// image, the undo step's name, and whether planes among the marked elements are skipped.
struct TAnwendung {
    TBefehl Befehl;
    bool TAbbildungsrollen::*Rolle;
    int Art;
    const char* Schritt;   // the step's name in the undo item
    bool OhneEbenen;
};

// Abbilden looks up its command here; a command with no row does nothing. Only the two projections
// skip planes.
constexpr TAnwendung Anwendungen[] = {
    {TBefehl::Pspiegeln, &TAbbildungsrollen::IstSpiegelzentrum, eaPSpiegelung, "Punktspiegelung", false},
    {TBefehl::Gspiegeln, &TAbbildungsrollen::IstSpiegelAchse, eaASpiegelung, "Geradenspiegelung", false},
    {TBefehl::Espiegeln, &TAbbildungsrollen::IstSpiegelEbene, eaESpiegelung, "Ebenenspiegelung", false},
    {TBefehl::Strecken, &TAbbildungsrollen::IstStreckungszentrum, eaStreckung, "Streckung", false},
    {TBefehl::Oprojezieren, &TAbbildungsrollen::IstO_Projektionsebene, eaO_Projektion,
     "Orthogonalprojektion", true},
    {TBefehl::Pprojezieren, &TAbbildungsrollen::IstP_Projektionsebene, eaP_Projektion,
     "Parallelprojektion", true},
};

// How many elements the image of an element needs.
int Bildgroesse(const TDreiDBasisElement& e)
{
    // Counts the element plus every image part it appends. A segment is 1 + 2 points = 3, and a
    // triangle 1 + 3 = 4. A pyramid is 1 + its base triangle + 3 corners + its apex = 6. A
    // two-point arrow is arrow, foot, tip and companion vector = 4; any other arrow is 3.
    switch (e.Elementart) {
    case DStrecke: return 3;
    case DDreieck: return 4;
    case DPyramide3: return 6;
    case DPfeil: return static_cast<const TPfeil&>(e).Festlegung == TPfeil::fPfPP ? 4 : 3;
    default: return 1;
    }
}

// Appends the images of one element under one mapping.
class TAbbilder {
public:
    // traeger is the element holding the mapping's role and art the origin kind. One instance
    // serves every marked element of a command, because angehaengt_ is reset for each one.
    TAbbilder(TBefehlslauf& lauf, TDreiDBasisElement& traeger, int art)
        : lauf_(lauf), traeger_(traeger), art_(art)
    {
    }

    // The images of x, in the order of its parts; false (and nothing left
    // behind) when a part has no image.
    bool Abbilden(TDreiDBasisElement& x)
    {
        // angehaengt_ holds only the images of the current x, so a failure withdraws nothing made
        // for earlier elements.
        angehaengt_.clear();
        if (Bild(x)) return true;
        // A composite whose part has no image goes again with every image
        // already made for it, so that nothing refers to a missing element.
        for (auto it = angehaengt_.rbegin(); it != angehaengt_.rend(); ++it) lauf_.Zuruecknehmen(*it);
        // Bild appends a composite before its parts, so withdrawing newest first removes the parts
        // before the element that refers to them.
        return false;
    }

private:
    // Name, style and origin of the image n of x (Bildbenennen).
    TDreiDBasisElement* Anhaengen(int art, TDreiDBasisElement& x, const std::function<void(TDreiDBasisElement&)>& werte)
    {
        // The name is x's name plus a prime, cut to 12 characters: "P" gives "P'", and if "P'" is
        // taken the list's next free name for the kind is used. A 12-character name stays
        // unchanged by the cut, and x already holds it, so it always falls to NeuerName.
        const TListe& liste = lauf_.Dokument.Liste();
        QString name = (x.Name + QLatin1Char('\'')).left(12);
        if (liste.NameVorhanden(name)) name = liste.NeuerName(art);
        // werte runs first, so the name, style and origin set after it win over anything it sets.
        // The origin points to the carrier and to x.
        TDreiDBasisElement* n = lauf_.Anhaengen(art, [&](TDreiDBasisElement& e) {
            if (werte) werte(e);
            e.Name = name;
            e.Farbe = x.Farbe;
            e.Transparenz = x.Transparenz;
            e.Dicke = x.Dicke;
            e.Entstehung.Entstehungsart = static_cast<std::uint8_t>(art_);
            e.Entstehung.Entstehungselemente = {&traeger_, nullptr, nullptr};
            e.Entstehung.Originalelement = &x;
            // A dilation stores the carrier's current factor, and a parallel projection its
            // direction vector, in the image's origin.
            if (art_ == eaStreckung) e.Entstehung.Entstehungswert = traeger_.Abbildungsrollen.Streckungsfaktor;
            if (art_ == eaP_Projektion) e.Entstehung.Entstehungselemente[1] = traeger_.Abbildungsrollen.Projektionsvektor;
        });
        // A failed append leaves nothing to record. A made one is remembered for withdrawal and
        // marked, so the images become the new selection.
        if (!n) return nullptr;
        angehaengt_.push_back(n);
        lauf_.Dokument.Markieren(liste.SlotVon(n), true);
        return n;
    }

    // The image of a point, vector, line or plane, from its value.
    TDreiDBasisElement* Einzelbild(TDreiDBasisElement* x)
    {
        if (!x) return nullptr;
        // A null part (a missing reference) gives no image. A warning from Bildwert is passed on
        // even when the image is still made; only Fehler stops it.
        const TBildwert w = Bildwert(traeger_, art_, *x);
        if (!w.Warnung.isEmpty()) lauf_.Warnung(w.Warnung);
        if (w.Fehler) return nullptr;
        const TGeometrie& b = w.Bild;
        return Anhaengen(x->Elementart, *x, [&](TDreiDBasisElement& e) {
            // e has x's kind, because Anhaengen is given x->Elementart, so the casts of x in each
            // branch match e.
            if (auto* p = Als<TfrPunkt>(&e)) {
                p->Koord = b.A;
                p->Punktform = static_cast<TfrPunkt*>(x)->Punktform;
            } else if (auto* v = Als<TVektor>(&e)) {
                v->Komponenten = b.A;
            } else if (auto* g = Als<TGerade>(&e)) {
                g->Aufpunkt = b.A;
                // A line projected to a point keeps a null direction.
                g->Richtung = b.Art == GArt::Gerade ? b.u : Nullvektor;
                g->mitRand = static_cast<TGerade*>(x)->mitRand;
            } else if (auto* eb = Als<TEbene>(&e)) {
                eb->Aufpunkt = b.A;
                eb->Richtung1 = b.d1;
                eb->Richtung2 = b.d2;
            }
        });
    }

    bool Bild(TDreiDBasisElement& x)
    {
        switch (x.Elementart) {
        case DfrPunkt:
        case DVektor:
        case DGerade:
        case DEbene: return Einzelbild(&x) != nullptr;
        case DStrecke: {
            auto& s = static_cast<TStrecke&>(x);
            // The segment is appended before its end points and filled afterwards. On a failed end
            // point, the segment already sits in angehaengt_ and is withdrawn with it.
            auto* bild = static_cast<TStrecke*>(Anhaengen(DStrecke, x, {}));
            if (!bild) return false;
            bild->Anfang = Einzelbild(s.Anfang);
            if (!bild->Anfang) return false;
            bild->Ende = Einzelbild(s.Ende);
            return bild->Ende != nullptr;
        }
        case DDreieck: return Dreiecksbild(static_cast<TDreieck&>(x)) != nullptr;
        case DPyramide3: {
            auto& py = static_cast<TPyramide3&>(x);
            auto* bild = static_cast<TPyramide3*>(Anhaengen(DPyramide3, x, {}));
            // The pyramid is appended before its base is checked, so a base that is no triangle
            // still leaves the pyramid for Abbilden to withdraw.
            auto* basis = Als<TDreieck>(py.Grundflaeche);
            if (!bild || !basis) return false;
            bild->Grundflaeche = Dreiecksbild(*basis);
            if (!bild->Grundflaeche) return false;
            bild->Spitze = Einzelbild(py.Spitze);
            return bild->Spitze != nullptr;
        }
        case DPfeil: {
            auto& pf = static_cast<TPfeil&>(x);
            auto* bild = static_cast<TPfeil*>(Anhaengen(DPfeil, x, [&](TDreiDBasisElement& e) {
                static_cast<TPfeil&>(e).Festlegung = pf.Festlegung;
            }));
            if (!bild) return false;
            bild->Anfangspunkt = Einzelbild(pf.Anfangspunkt);
            if (!bild->Anfangspunkt) return false;
            // A point-and-vector arrow maps its vector. A two-point arrow maps its tip and then,
            // if it has one, its companion vector.
            if (pf.Festlegung == TPfeil::fPfPV) {
                bild->Vektor = Einzelbild(pf.Vektor);
                return bild->Vektor != nullptr;
            }
            bild->Endpunkt = Einzelbild(pf.Endpunkt);
            // Without a companion, the result is whether the tip was mapped.
            if (!bild->Endpunkt || !pf.Pfeilvektor) return bild->Endpunkt != nullptr;
            // The companion follows its new arrow.
            bild->Pfeilvektor = Anhaengen(DVektor, *pf.Pfeilvektor, [&](TDreiDBasisElement& e) {
                auto& v = static_cast<TVektor&>(e);
                v.Festlegung = TVektor::fVPf;
                v.Pfeil = bild;
            });
            return bild->Pfeilvektor != nullptr;
        }
        default: return false;
        }
    }

    TDreiDBasisElement* Dreiecksbild(TDreieck& d)
    {
        auto* bild = static_cast<TDreieck*>(Anhaengen(DDreieck, d, {}));
        if (!bild) return nullptr;
        // Each corner's image goes straight into the new triangle. The first failing corner ends
        // the loop, and the images made before it stay in angehaengt_ for withdrawal.
        for (auto [von, nach] : {std::pair{d.Punkt1, &bild->Punkt1}, std::pair{d.Punkt2, &bild->Punkt2},
                                 std::pair{d.Punkt3, &bild->Punkt3}}) {
            *nach = Einzelbild(von);
            if (!*nach) return nullptr;
        }
        return bild;
    }

    TBefehlslauf& lauf_;
    TDreiDBasisElement& traeger_;
    int art_;
    std::vector<TDreiDBasisElement*> angehaengt_;
};

}  // namespace

// Only the signatures compared here define a mapping; each takes the first element of the marked
// list it names, and any other signature does nothing.
void AbbildungFestlegen(TBefehlslauf& lauf, TBefehl befehl, const QString& sig, const TMarkierte& m)
{
    TDokument& dok = lauf.Dokument;
    if (befehl == TBefehl::Spiegelung) {
        if (sig == QLatin1String("1---")) RolleVergeben(dok, &TAbbildungsrollen::IstSpiegelzentrum, m.Punkte.at(0));
        else if (sig == QLatin1String("--1-")) RolleVergeben(dok, &TAbbildungsrollen::IstSpiegelAchse, m.Geraden.at(0));
        else if (sig == QLatin1String("---1")) RolleVergeben(dok, &TAbbildungsrollen::IstSpiegelEbene, m.Ebenen.at(0));
        return;
    }
    if (befehl != TBefehl::Projektion) return;
    if (sig == QLatin1String("---1")) {
        RolleVergeben(dok, &TAbbildungsrollen::IstO_Projektionsebene, m.Ebenen.at(0));
        return;
    }
    if (sig != QLatin1String("-1-1")) return;
    TDreiDBasisElement* ebene = m.Ebenen.at(0);
    TDreiDBasisElement* richtung = m.Vektoren.at(0);
    // The plane takes the role first. The checks below can take it back, but they leave the
    // vector's role and the stored direction in place.
    RolleVergeben(dok, &TAbbildungsrollen::IstP_Projektionsebene, ebene);
    // A marked arrow lends its vector as direction but does not carry the flag.
    RolleVergeben(dok, &TAbbildungsrollen::IstP_ProjektionsVektor, richtung->markiert ? richtung : nullptr);
    // The plane keeps a pointer to its direction, which Anhaengen later copies into each image's
    // origin.
    dok.ElementAendern(dok.Liste().SlotVon(ebene),
                       [&](TDreiDBasisElement& e) { e.Abbildungsrollen.Projektionsvektor = richtung; });

    const QString nicht = QStringLiteral(", die\r\nAbbildung kann nicht festgelegt werden!");
    const TAufgeloest d = Vektorwert(*richtung);
    // The checks do not stop one another. A null vector always draws a second warning as well:
    // either the missing plane, or "parallel", since its scalar product with any normal is 0.
    if (IstExaktNullvektor(d.Wert.A)) {
        lauf.Warnung("Der Vektor " + richtung->Name + " ist der Nullvektor" + nicht);
        RolleNehmen(dok, &TAbbildungsrollen::IstP_Projektionsebene, ebene);
    }
    const TAufgeloest e = Ebenenwert(*ebene);
    if (e.Code) {
        lauf.Warnung("Die Ebene " + ebene->Name + " existiert nicht" + nicht);
        RolleNehmen(dok, &TAbbildungsrollen::IstP_Projektionsebene, ebene);
    } else if (Skalarprodukt(Vektorprodukt(e.Wert.d1, e.Wert.d2), d.Wert.A) == 0) {
        lauf.Warnung("Der Vektor " + richtung->Name + " ist parallel zur Ebene" + nicht);
        RolleNehmen(dok, &TAbbildungsrollen::IstP_Projektionsebene, ebene);
    }
}

void Abbilden(TBefehlslauf& lauf, TBefehl befehl)
{
    // If several rows matched, the last would win.
    const TAnwendung* a = nullptr;
    for (const TAnwendung& x : Anwendungen)
        if (x.Befehl == befehl) a = &x;
    if (!a) return;
    TDokument& dok = lauf.Dokument;
    // A step even when nothing is mapped, as the undo item has always shown.
    dok.SchrittBenennen(QString::fromUtf8(a->Schritt), true);
    // If several elements hold the role, the last one in the list becomes the carrier. Bearbeitbar
    // gives it as a writable element.
    TDreiDBasisElement* traeger = nullptr;
    for (int i = 1; i <= dok.Liste().Anzahl; ++i)
        if (dok.Liste().Element(i)->Abbildungsrollen.*(a->Rolle)) traeger = dok.Bearbeitbar(i);
    if (!traeger) return;

    TAbbilder abbilder(lauf, *traeger, a->Art);
    // n is read before any image is appended, so images made during the loop are not visited.
    const int n = dok.Liste().Anzahl;
    for (int i = 1; i <= n; ++i) {
        TDreiDBasisElement* x = dok.Bearbeitbar(i);
        if (!x->markiert || (a->OhneEbenen && x->Elementart == DEbene)) continue;
        // Elements are mapped whole or not at all; what does not fit stays marked.
        if (!lauf.Platz(Bildgroesse(*x))) break;
        // Unmarked before mapping, while Anhaengen marks the images. Afterwards the selection is
        // the images plus whatever did not fit.
        dok.Markieren(i, false);
        abbilder.Abbilden(*x);
    }
}
