/*
 * Maps each command to its entry in the main menu and in the document popup, and shows a command
 * offer through both. AngebotZeigen treats every integer below AnzahlBefehle as a command. It
 * finds each command's entries through the two lookup functions and sets the entry's state and
 * caption. It then switches the separators that belong to the offer. Any entry the lookups cannot
 * find is skipped.
 */
#include "app/Befehlsmenues.h"

#include "app/GrafchildPopup.h"
#include "app/Hauptmenue.h"

#include <QAction>
#include <QMenu>

// Commands are looked up by an exhaustive switch with no default. A value outside the listed ones
// falls through to the nullptr after the switch.
QAction* Hauptmenueeintrag(const THauptmenue& m, TBefehl befehl)
{
    switch (befehl) {
    case TBefehl::ErzPunkt: return m.ErzPunkt;
    case TBefehl::ErzGerade: return m.ErzGerade;
    case TBefehl::ErzEbene: return m.ErzEbene;
    case TBefehl::ErzStrecke: return m.ErzStrecke;
    case TBefehl::ErzPfeil: return m.ErzPfeil;
    case TBefehl::ErzVektor: return m.ErzVektor;
    case TBefehl::ErzDreieck: return m.ErzDreieck;
    case TBefehl::ErzPyramide: return m.ErzPyramide;
    case TBefehl::Schneiden: return m.Schneiden;
    case TBefehl::Loteerzeugen: return m.Loteerzeugen;
    case TBefehl::Mittebilden: return m.Mittebilden;
    // Verknuepfen is a submenu, so its menuAction stands for it. While that menu is not made, the
    // result is nullptr.
    case TBefehl::Verknuepfen: return m.Verknuepfen ? m.Verknuepfen->menuAction() : nullptr;
    case TBefehl::VSumme: return m.VSumme;
    case TBefehl::VGegen: return m.VGegen;
    case TBefehl::MVProdukt: return m.MVProdukt;
    case TBefehl::Spiegelung: return m.Spiegelung;
    case TBefehl::MStreckung: return m.MStreckung;
    case TBefehl::Projektion: return m.Projektion;
    case TBefehl::Pspiegeln: return m.Pspiegeln;
    case TBefehl::Gspiegeln: return m.Gspiegeln;
    case TBefehl::Espiegeln: return m.Espiegeln;
    case TBefehl::Strecken: return m.Strecken;
    case TBefehl::Oprojezieren: return m.Oprojezieren;
    case TBefehl::Pprojezieren: return m.Pprojezieren;
    case TBefehl::MessWinkel: return m.MessWinkel;
    case TBefehl::MessLaenge: return m.MessLaenge;
    case TBefehl::MessFlaeche: return m.MessFlaeche;
    case TBefehl::MessVolumen: return m.MessVolumen;
    }
    return nullptr;
}

// Only the construction commands, from ErzPunkt to Mittebilden, have popup items. The default
// gives nullptr for every other command, so AngebotZeigen leaves the popup alone for them.
QAction* Popupeintrag(const TGrafchildPopup& p, TBefehl befehl)
{
    switch (befehl) {
    case TBefehl::ErzPunkt: return p.PUPunkterzeugen;
    case TBefehl::ErzGerade: return p.PUGeradeerzeugen;
    case TBefehl::ErzEbene: return p.PUEbeneerzeugen;
    case TBefehl::ErzStrecke: return p.PUStreckeerzeugen;
    case TBefehl::ErzPfeil: return p.PUPfeilerzeugen;
    case TBefehl::ErzVektor: return p.PUVektorerzeugen;
    case TBefehl::ErzDreieck: return p.PUDreieckerzeugen;
    case TBefehl::ErzPyramide: return p.PUPyramideerzeugen;
    case TBefehl::Schneiden: return p.PUSchneiden;
    case TBefehl::Loteerzeugen: return p.PULoterzeugen;
    case TBefehl::Mittebilden: return p.PUMittebilden;
    default: return nullptr;
    }
}

void AngebotZeigen(const TBefehlsangebot& a, const THauptmenue& m, const TGrafchildPopup& p)
{
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto befehl = static_cast<TBefehl>(i);
        const TAngebot& angebot = a[befehl];
        // This depends on the enum's order: every command whose value lies from Pspiegeln to
        // Pprojezieren counts as a mapping application.
        const bool anwenden = befehl >= TBefehl::Pspiegeln && befehl <= TBefehl::Pprojezieren;
        if (QAction* eintrag = Hauptmenueeintrag(m, befehl)) {
            // The mapping application items are shown or hidden; the rest are
            // enabled or disabled.
            if (anwenden) eintrag->setVisible(angebot.An);
            else eintrag->setEnabled(angebot.An);
            eintrag->setText(angebot.Titel);
        }
        // Popup items are never disabled. They are only shown or hidden, and they take the popup's
        // own caption rather than the menu's.
        if (QAction* eintrag = Popupeintrag(p, befehl)) {
            eintrag->setVisible(angebot.An);
            eintrag->setText(angebot.PopupTitel);
        }
    }
    // Each separator pointer is checked first, so a menu built without it still works.
    if (m.N12) m.N12->setVisible(a.N12);
    if (p.PUStrich1) p.PUStrich1->setVisible(a.PUStrich1);
    if (p.PUStrich2) p.PUStrich2->setVisible(a.PUStrich2);
}
