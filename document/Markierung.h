#pragma once

class TListe;

// A click on the element in the given slot, in the drawing or in the list:
// without Mehrfachwahl (Ctrl) every other mark goes; the element's own mark
// toggles, so a click on a marked element with Ctrl removes it.
void Anklicken(TListe& liste, int slot, bool mehrfachwahl);
