/*
 * Keeps the display cube and the coordinate planes in step with the three axis ranges. Every
 * change of the axes (defaults, zooming or a corrected range) ends in Darstellungsbereichanpassen,
 * which derives R, the cube and the plane ranges. Those derived values must be refreshed after any
 * direct edit of the axes.
 */
#include "document/Koordinatensystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

TAchsenIndex ErsteAchse(TKoordEbenenIndex ebene)
{
    switch (ebene) {
    case EbeneXY: return AchseX;
    case EbeneYZ: return AchseY;
    case EbeneZX: return AchseZ;
    }
    // Reached only for a value outside the three planes.
    return AchseX;
}

TAchsenIndex ZweiteAchse(TKoordEbenenIndex ebene)
{
    switch (ebene) {
    case EbeneXY: return AchseY;
    case EbeneYZ: return AchseZ;
    case EbeneZX: return AchseX;
    }
    return AchseY;
}

void Darstellungsbereichanpassen(CoordinateSystemSettings& ks)
{
    Real r = 0;
    for (const TAchse& achse : ks.Achse)
        r = std::max({r, std::fabs(achse.Unten), std::fabs(achse.Oben)});
    ks.R = r;
    ks.UntereEcke = TKoord3D{-r, -r, -r};
    ks.ObereEcke = TKoord3D{r, r, r};

    // Plane i takes the ranges of its two axes; for the zx-plane the first axis is z and the
    // second is x.
    for (int i = 0; i < 3; ++i) {
        const auto ebene = static_cast<TKoordEbenenIndex>(i);
        const TAchse& erste = ks.Achse[ErsteAchse(ebene)];
        const TAchse& zweite = ks.Achse[ZweiteAchse(ebene)];
        ks.Ebene[i].ErsteUnten = erste.Unten;
        ks.Ebene[i].ErsteOben = erste.Oben;
        ks.Ebene[i].ZweiteUnten = zweite.Unten;
        ks.Ebene[i].ZweiteOben = zweite.Oben;
    }
}

void AchsenAufVorgabe(CoordinateSystemSettings& ks, int achsenLaenge)
{
    const Real l = achsenLaenge;
    for (TAchse& achse : ks.Achse)
        achse = TAchse{-0.2L * l, l, true};
    Darstellungsbereichanpassen(ks);
}

CoordinateSystemSettings NeuesDokumentKoordinatensystem(const TEinstellungen& e)
{
    CoordinateSystemSettings ks;
    // The axes are set first, so the cube and the plane ranges are derived before the plane styles
    // are filled in.
    AchsenAufVorgabe(ks, e.AchsenLaenge);

    ks.AchsenFarbe = FarbeAusRGB(255, 100, 100);
    // Tick steps from the settings that fall outside 0..5 are clamped.
    ks.Skalierung = static_cast<unsigned char>(std::clamp(e.Skalierung, 0, 5));
    ks.Achsenbeschriftung = true;

    const bool zeichnen[3] = {e.ZeichneXYEbene, e.ZeichneYZEbene, e.ZeichneZXEbene};
    const TFarbe farben[3] = {FarbeAusRGB(255, 224, 224), FarbeAusRGB(224, 255, 224),
                              FarbeAusRGB(224, 224, 255)};
    for (int i = 0; i < 3; ++i) {
        ks.Ebene[i].Zeichnen = zeichnen[i];
        ks.Ebene[i].Farbe = farben[i];
        ks.Ebene[i].Transparenz = e.KoordEbenenTransparenz;
    }
    ks.GleicheGrenzen = true;
    return ks;
}

bool CorrectAxisRange(Real& unten, Real& oben)
{
    // Written as negations so that an end that is not a number is corrected too.
    bool korrigiert = false;
    // After these two steps unten ≤ −1 and oben ≥ 1. Example: 3..0.5 becomes −1..1, and the span
    // of 2 is then widened to −1..3.
    if (!(unten <= -1)) {
        unten = -1;
        korrigiert = true;
    }
    if (!(oben >= 1)) {
        oben = 1;
        korrigiert = true;
    }
    if (unten > oben) {
        std::swap(unten, oben);
        korrigiert = true;
    }
    if (oben - unten < 4) {
        oben = unten + 4;
        korrigiert = true;
    }
    // The ±256 limits come last. They cannot undo the span rule, because a widened span always
    // ends with oben at most 3.
    if (oben > 256) {
        oben = 256;
        korrigiert = true;
    }
    if (unten < -256) {
        unten = -256;
        korrigiert = true;
    }
    return korrigiert;
}

bool AchsenSkalieren(CoordinateSystemSettings& ks, Real faktor)
{
    // The limits test R before scaling, so one step can pass them: R = 200 enlarged by 2 gives
    // 400, and after that enlarging is refused.
    if (faktor > 1 && ks.R > 256) return false;
    if (faktor < 1 && ks.R < 5) return false;
    for (TAchse& achse : ks.Achse) {
        achse.Unten *= faktor;
        achse.Oben *= faktor;
    }
    Darstellungsbereichanpassen(ks);
    return true;
}
