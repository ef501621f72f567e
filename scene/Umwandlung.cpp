/*
 * Keeps, for each list slot, the indices of the scene objects that draw that element, and rebuilds
 * a scene from an evaluated list. SzeneAufbauen resets the table to the list's size, then fills
 * the scene in a fixed order: the coordinate system first, then each element by slot. Only after
 * that are rotation, projection and ordering applied.
 */
#include "scene/Umwandlung.h"

#include "elements/Liste.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"

void TSzenenzuordnung::Zuruecksetzen(int anzahl)
{
    // One entry more than the count, so slots are 1-based and index 0 stays empty.
    objekte_.assign(static_cast<std::size_t>(anzahl) + 1, {});
}

void TSzenenzuordnung::Setzen(int slot, std::vector<int> objekte)
{
    if (slot < 1) return;
    // Slots below 1 are ignored; a slot past the end grows the table instead of failing.
    if (static_cast<std::size_t>(slot) >= objekte_.size()) objekte_.resize(static_cast<std::size_t>(slot) + 1);
    objekte_[static_cast<std::size_t>(slot)] = std::move(objekte);
}

const std::vector<int>& TSzenenzuordnung::Objekte(int slot) const
{
    // A static empty list, so the reference returned for an unknown slot stays valid after the
    // call.
    static const std::vector<int> keine;
    if (slot < 1 || static_cast<std::size_t>(slot) >= objekte_.size()) return keine;
    return objekte_[static_cast<std::size_t>(slot)];
}

int TSzenenzuordnung::ErstesObjekt(int slot) const
{
    const std::vector<int>& o = Objekte(slot);
    return o.empty() ? 0 : o.front();
}

int TSzenenzuordnung::ElementVon(int objekt) const
{
    // Linear search from slot 1: the first slot listing the object wins. Coordinate system objects
    // are in no slot and give 0.
    for (std::size_t slot = 1; slot < objekte_.size(); ++slot)
        for (int o : objekte_[slot])
            if (o == objekt) return static_cast<int>(slot);
    return 0;
}

TSzenenzuordnung SzeneAufbauen(const TListe& liste, const CoordinateSystemSettings& ks,
                               const TEinstellungen& vorgaben, TGSzene& szene, const TGraphBoxAbbildung& box,
                               const TMatrix4& drehung)
{
    // A copy: the rotation handed in may be the scene's own, which Clear resets.
    const TMatrix4 ziel = drehung;
    TSzenenzuordnung zuordnung;
    zuordnung.Zuruecksetzen(liste.Anzahl);
    szene.Clear();
    KoordinatensystemHinzufuegen(szene, ks);
    for (int i = 1; i <= liste.Anzahl; ++i) zuordnung.Setzen(i, ElementUmwandeln(*liste.Element(i), szene, vorgaben));
    // The rotation is reset before ziel is applied, so ziel does not stack on a rotation the scene
    // held before.
    szene.ResetRotation();
    szene.Rotate(ziel);
    szene.Project(box, 0);
    szene.Order();
    return zuordnung;
}
