/*
 * Turns a click into mark changes on the list's elements; a slot that holds no element leaves
 * every mark unchanged.
 */
#include "document/Markierung.h"

#include "elements/Element.h"
#include "elements/Liste.h"

void Anklicken(TListe& liste, int slot, bool mehrfachwahl)
{
    TDreiDBasisElement* e = liste.Element(slot);
    if (!e) return;
    if (!mehrfachwahl) {
        for (int i = 1; i <= liste.Anzahl; ++i)
            if (i != slot) liste.Element(i)->markiert = false;
    }
    e->markiert = !e->markiert;
}
