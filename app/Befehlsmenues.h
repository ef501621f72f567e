#pragma once

#include "document/Befehlsangebot.h"

class QAction;
struct THauptmenue;
struct TGrafchildPopup;

// The main menu item of a command (for "Verknüpfen" its menu's action).
QAction* Hauptmenueeintrag(const THauptmenue& menue, TBefehl befehl);
// The document popup's item of a command, nullptr for commands without one.
QAction* Popupeintrag(const TGrafchildPopup& popup, TBefehl befehl);

// Shows the offer of the marks: main menu items enabled or disabled, popup
// items and the mapping application items shown or hidden, each with its
// caption, and the separators that go with them.
void AngebotZeigen(const TBefehlsangebot& angebot, const THauptmenue& menue, const TGrafchildPopup& popup);
