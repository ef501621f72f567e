#include "scene/Umwandlung.h"
#include "scene/UmwandlungIntern.h"

#include "document/Aufloesung.h"
#include "elements/Liste.h"
#include "kernel/Einstellungen.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "scene/Szene.h"

namespace Umwandlung {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The mappings whose auxiliary segment joins the image to the pre-image (or,
// for a dilation, to the centre). A line reflection has none.
bool HatHilfsstrecke(int entstehungsart)
{
    return entstehungsart == eaPSpiegelung || entstehungsart == eaESpiegelung || entstehungsart == eaStreckung ||
           entstehungsart == eaO_Projektion || entstehungsart == eaP_Projektion;
}

// The dashed segment between the two outermost points of a mapped point.
void HilfsstreckeHinzufuegen(const TfrPunkt& p, const TKoord3D& bild, tGSzene& szene,
                             const TEinstellungen& vorgaben)
{
    const int art = p.Entstehung.Entstehungsart;
    if (!p.Hilfslinien || !HatHilfsstrecke(art)) return;
    TAufloeser aufl;
    const TAufgeloest urbild = aufl.Punkt(p.Entstehung.Originalelement);
    if (urbild.Code) return;
    TKoord3D A = bild, B = urbild.Wert.A;
    if (art == eaStreckung) {
        const TDreiDBasisElement* zentrum = p.Entstehung.Entstehungselemente[0];
        const TAufgeloest Z = aufl.Punkt(zentrum);
        if (Z.Code) return;
        // The factor the image was computed with: the centre's own.
        const Real k = zentrum->Abbildungsrollen.Streckungsfaktor;
        if (k > 1) {
            B = Z.Wert.A;
        } else if (k >= 0) {
            A = urbild.Wert.A;
            B = Z.Wert.A;
        }
    }
    const TKoord3D v = B - A;
    if (IstExaktNullvektor(v)) return;
    const int i = szene.AddSegment(A, v, 1, 0);
    szene.SetPen(i, vorgaben.HilfslinienFarbe, 1, vorgaben.HilfslinienStrichart);
}

// A segment or arrow from A along v with the element's pen.
void StreckeHinzufuegen(TDreiDBasisElement& e, const TKoord3D& A, const TKoord3D& v, bool pfeilspitze,
                        tGSzene& szene, QString& meldung)
{
    const int i = szene.AddSegment(A, v, 1, 0);
    if (i < 1) return Melden(meldung, ReportInvisible(i, e));
    szene.SetPen(i, e.Farbe, e.Dicke, Stiftstil::Voll);
    if (pfeilspitze) szene.ShowArrowhead(i, true);
    e.Szenenobjekte.set(i);
}

}  // namespace

void PunktUmwandeln(TfrPunkt& p, tGSzene& szene, QString& meldung, const TEinstellungen& vorgaben)
{
    const TAufgeloest w = Punktwert(p);
    if (w.Code) {   // only a damaged definition gets here
        p.sichtbar = false;
        return;
    }
    if (p.Entstehung.Entstehungsart != eaKeine) HilfsstreckeHinzufuegen(p, w.Wert.A, szene, vorgaben);
    const int i = szene.AddPoint(w.Wert.A);
    if (i < 1) return Melden(meldung, ReportInvisible(i, p));
    szene.SetPointForm(i, p.Punktform, p.Dicke);
    szene.SetPen(i, p.Farbe, p.Dicke, Stiftstil::Voll);
    p.Szenenobjekte.set(i);
}

void PfeilUmwandeln(TPfeil& pf, tGSzene& szene, QString& meldung)
{
    const TAufgeloest w = Pfeilwert(pf);
    if (w.Code == rcUnaufloesbar) {
        pf.sichtbar = false;
        return;
    }
    // A code of the arrow's vector passes through with a null direction; it
    // is the same case for the user.
    const bool leer = w.Code != rcWertVorhanden && IstExaktNullvektor(w.Wert.u);
    if (pf.Festlegung == TPfeil::fPfPP && (w.Code == rcPfeilPunkteGleich || leer))
        return Unsichtbar(pf, meldung,
                          "Die Punkte " + NameVon(pf.Anfangspunkt) + " und " + NameVon(pf.Endpunkt) +
                              " sind identisch, der" + crlf + " Pfeil " + pf.Name + " kann nicht dargestellt werden!");
    if (pf.Festlegung == TPfeil::fPfPV && (w.Code == rcPfeilVektorNull || leer))
        return Unsichtbar(pf, meldung,
                          "Der Vektor " + NameVon(pf.Vektor) + " ist der Nullvektor, der" + crlf + "Pfeil " + pf.Name +
                              " kann nicht dargestellt werden!");
    StreckeHinzufuegen(pf, w.Wert.A, w.Wert.u, true, szene, meldung);
}

void StreckeUmwandeln(TStrecke& s, tGSzene& szene, QString& meldung)
{
    const TAufgeloest w = Streckenwert(s);
    if (w.Code == rcUnaufloesbar) {
        s.sichtbar = false;
        return;
    }
    if (w.Code == rcStreckePunkteGleich)
        return Unsichtbar(s, meldung,
                          "Die Punkte " + NameVon(s.Anfang) + " und " + NameVon(s.Ende) + " sind identisch, die" +
                              crlf + " Strecke " + s.Name + " kann nicht dargestellt werden!");
    StreckeHinzufuegen(s, w.Wert.A, w.Wert.u, false, szene, meldung);
}

void GeradeUmwandeln(TGerade& g, tGSzene& szene, QString& meldung)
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
            return Unsichtbar(g, meldung,
                              "Die Punkte " + NameVon(g.Punkt1) + " und " + NameVon(g.Punkt2) + " sind identisch, die" +
                                  crlf + " Gerade " + g.Name + " kann nicht dargestellt werden!");
        case TGerade::fGPV:
            return Unsichtbar(g, meldung,
                              "Der Richtungsvektor " + NameVon(g.Vektor) + " ist der Nullvektor, die" + crlf +
                                  "Gerade " + g.Name + " kann nicht dargestellt werden!");
        default:
            return Unsichtbar(g, meldung,
                              "Der Richtungsvektor ist der Nullvektor, die" + crlf + "Gerade " + g.Name +
                                  " kann nicht dargestellt werden!");
        }
    }
    const int i = szene.AddLine(w.Wert.A, w.Wert.u);
    if (i < 1) return Melden(meldung, ReportInvisible(i, g));
    szene.SetPen(i, g.Farbe, g.Dicke, Stiftstil::Voll);
    szene.SetWhiteBorder(i, g.mitRand);
    g.Szenenobjekte.set(i);
}

void KantenHinzufuegen(tGSzene& szene, TDreiDBasisElement& e,
                       const std::vector<std::pair<TKoord3D, TKoord3D>>& kanten, QString& meldung)
{
    std::vector<int> gemacht;
    for (const auto& [anfang, ende] : kanten) {
        const int i = szene.AddSegment(anfang, ende - anfang, 1, 0);
        if (i < 1) {
            Melden(meldung, ReportInvisible(i, e));
            for (int k : gemacht) szene.HideObject(k);
            return;
        }
        gemacht.push_back(i);
    }
    for (int k : gemacht) {
        szene.SetPen(k, e.Farbe, e.Dicke, Stiftstil::Voll);
        e.Szenenobjekte.set(k);
    }
}

}  // namespace Umwandlung

QString ReportInvisible(int code, TDreiDBasisElement& element)
{
    using Umwandlung::crlf;
    element.sichtbar = false;
    const QString anfang = "Das Objekt " + element.Name + " kann nicht sichtbar gemacht werden, da" + crlf;
    if (code == -1) return anfang + "die Maximalzahl der Elemente überschritten ist!";
    if (code == 0)
        return anfang + "es außerhalb des Darstellungsbereichs liegt!" + crlf + crlf +
               "Vergrößern Sie den Darstellungsbereich (Menü Ansicht)" + crlf +
               "und markieren Sie die Spalte s beim Objekt " + element.Name + ".";
    return {};
}

void ConvertElement(TListe& liste, tGSzene& szene, int index, QStringList& meldungen, const TEinstellungen& vorgaben)
{
    using namespace Umwandlung;
    TDreiDBasisElement* e = liste.Element(index);
    if (!e) return;
    // The old scene's indices mean nothing now; a hidden element must not
    // keep pointing at objects that another element draws.
    e->Szenenobjekte.reset();
    QString meldung;
    if (e->Elementart == DVektor) {
        // Never drawn; the recomputation keeps its components current.
        e->sichtbar = false;
    } else if (e->sichtbar) {
        switch (e->Elementart) {
        case DfrPunkt: PunktUmwandeln(static_cast<TfrPunkt&>(*e), szene, meldung, vorgaben); break;
        case DPfeil: PfeilUmwandeln(static_cast<TPfeil&>(*e), szene, meldung); break;
        case DStrecke: StreckeUmwandeln(static_cast<TStrecke&>(*e), szene, meldung); break;
        case DGerade: GeradeUmwandeln(static_cast<TGerade&>(*e), szene, meldung); break;
        case DDreieck: DreieckUmwandeln(static_cast<TDreieck&>(*e), szene, meldung); break;
        case DPyramide3: PyramideUmwandeln(static_cast<TPyramide3&>(*e), szene, meldung); break;
        case DEbene: EbeneUmwandeln(static_cast<TEbene&>(*e), szene, meldung); break;
        default: break;
        }
    }
    if (!meldung.isEmpty()) meldungen.append(meldung);
}
