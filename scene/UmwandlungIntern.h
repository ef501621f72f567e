#pragma once

#include "elements/Element.h"

#include <QString>

#include <utility>
#include <vector>

class tGSzene;

// Shared steps of the conversion of single elements (UmwandlungElemente.cpp,
// UmwandlungFlaechen.cpp).
namespace Umwandlung {

// Keeps the first text of an element: one warning per element and rebuild.
inline void Melden(QString& meldung, const QString& text)
{
    if (meldung.isEmpty()) meldung = text;
}

inline QString NameVon(const TDreiDBasisElement* e) { return e ? e->Name : QString(); }

// The element cannot be shown for a reason of its own definition.
inline void Unsichtbar(TDreiDBasisElement& e, QString& meldung, const QString& text)
{
    e.sichtbar = false;
    Melden(meldung, text);
}

// Adds the segments start -> end in order, all or none: when the scene
// refuses one, the element is reported invisible and the segments already
// made for it are hidden. On success they get the element's pen and make up
// its object set.
void KantenHinzufuegen(tGSzene& szene, TDreiDBasisElement& e,
                       const std::vector<std::pair<TKoord3D, TKoord3D>>& kanten, QString& meldung);

void PunktUmwandeln(TfrPunkt& p, tGSzene& szene, QString& meldung, const TEinstellungen& vorgaben);
void PfeilUmwandeln(TPfeil& pf, tGSzene& szene, QString& meldung);
void StreckeUmwandeln(TStrecke& s, tGSzene& szene, QString& meldung);
void GeradeUmwandeln(TGerade& g, tGSzene& szene, QString& meldung);
void DreieckUmwandeln(TDreieck& d, tGSzene& szene, QString& meldung);
void PyramideUmwandeln(TPyramide3& py, tGSzene& szene, QString& meldung);
void EbeneUmwandeln(TEbene& e, tGSzene& szene, QString& meldung);

}  // namespace Umwandlung
