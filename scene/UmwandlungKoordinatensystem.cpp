/*
 * Adds the coordinate axes and coordinate planes chosen in the settings to the scene, with index
 * 0, 1 and 2 standing for X, Y and Z. The labels flag switches the axis labels and, together with
 * the settings, the axis numbers.
 */
#include "scene/Umwandlung.h"

#include "document/Koordinatensystem.h"
#include "kernel/Farben.h"
#include "scene/Szene.h"

void KoordinatensystemHinzufuegen(TGSzene& szene, const CoordinateSystemSettings& ks, bool beschriftet)
{
    // The letter passed to the scene for axis or plane number 0, 1 or 2.
    static constexpr char buchstabe[3] = {'X', 'Y', 'Z'};
    for (int a = 0; a < 3; ++a) {
        const TAchse& achse = ks.Achse[a];
        if (!achse.Zeichnen) continue;
        const int i = szene.AddAxis(buchstabe[a], achse.Oben, achse.Unten);
        if (i < 1) continue;   // a refused axis is left out without a word
        szene.ShowLabel(i, beschriftet);
        szene.SetPen(i, ks.AchsenFarbe, 1, Stiftstil::Voll);
        szene.SetAxisScale(i, ks.Skalierung);
        szene.ShowAxisNumbers(i, beschriftet && ks.Achsenbeschriftung);
    }
    for (int e = 0; e < 3; ++e) {
        const TKoordEbene& ebene = ks.Ebene[e];
        if (!ebene.Zeichnen) continue;
        // Each plane's second range is passed before its first.
        const int i = szene.AddCoordinatePlane(buchstabe[e], ebene.ZweiteOben, ebene.ZweiteUnten, ebene.ErsteOben,
                                               ebene.ErsteUnten);
        if (i < 1) continue;
        // The edge is slightly darker than the fill (factor 0.1).
        szene.SetPen(i, Abdunkeln(ebene.Farbe, 0.1L), 1, Stiftstil::Voll);
        szene.SetFill(i, ebene.Farbe, KeineSchraffur);
        szene.SetTransparency(i, ebene.Transparenz);
    }
}
