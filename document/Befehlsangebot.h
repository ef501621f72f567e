#pragma once

#include "document/Dokument.h"

#include <QString>

#include <array>
#include <optional>

class TListe;

// The commands whose offer follows the marked elements, in the order of the
// main menu: "durch markierte Objekte", "Konstruieren" (with the three items
// of "Verknüpfen"), "Abbilden" and "Messen".
enum class TBefehl : int {
    ErzPunkt, ErzGerade, ErzEbene, ErzStrecke, ErzPfeil, ErzVektor, ErzDreieck, ErzPyramide,
    Schneiden, Loteerzeugen, Mittebilden, Verknuepfen, VSumme, VGegen, MVProdukt,
    Spiegelung, MStreckung, Projektion,
    Pspiegeln, Gspiegeln, Espiegeln, Strecken, Oprojezieren, Pprojezieren,
    MessWinkel, MessLaenge, MessFlaeche, MessVolumen,
};
inline constexpr int AnzahlBefehle = static_cast<int>(TBefehl::MessVolumen) + 1;

// The main menu item's name ("ErzPunkt", "Schneiden", ...), and back.
QString Befehlsname(TBefehl befehl);
std::optional<TBefehl> BefehlNamens(const QString& name);

// The vector an arrow stands for: its companion vector (form PfPP) or its
// defining vector (form PfPV); nullptr for other elements or when it has none.
TDreiDBasisElement* VektorDesPfeils(const TDreiDBasisElement& e);

// Marked elements per kind as the command offer counts them: a marked arrow
// counts as one vector (the vector it uses), unless that vector is marked
// itself or the arrow has none.
TMarkiertzahl MarkiertzahlFuerBefehle(const TListe& liste);

// The selection signatures: one position per kind, the count as one digit
// (above 9 shown as 9), "-" for none. Signatur6: point, vector, line, plane,
// segment, triangle; Signatur4 the first four; Signatur7 adds the pyramid.
QString Signatur6(const TMarkiertzahl& zahl);
QString Signatur4(const TMarkiertzahl& zahl);
QString Signatur7(const TMarkiertzahl& zahl);

// One command on the three surfaces: the main menu item is enabled and the
// popup items of the document window and the list window are shown exactly
// when An is set; each surface has its own caption (the popup captions are
// empty for commands without popup items).
struct TAngebot {
    bool An = false;
    QString Titel;
    QString PopupTitel;
    QString ListenTitel;
};

// What the marks offer, kept between evaluations: like menu items, the
// "Vektor" captions and the caption of "Vektorsumme" change only when a
// matching table row offers something.
class TBefehlsangebot {
public:
    TBefehlsangebot();

    const TAngebot& operator[](TBefehl befehl) const { return angebote_[static_cast<int>(befehl)]; }
    TAngebot& operator[](TBefehl befehl) { return angebote_[static_cast<int>(befehl)]; }

    TMarkiertzahl Markiertzahl{};
    QString Signatur6, Signatur4, Signatur7;
    // Separators: document popup above the defining items' end and above the
    // constructions, list popup likewise, and above the mapping application items.
    bool PUStrich1 = false, PUStrich2 = false, LiPUStrich1 = false, LiPUStrich2 = false, N12 = false;

private:
    std::array<TAngebot, AnzahlBefehle> angebote_;
};

// The user can choose the command: its item is enabled (or shown), and for
// the items of "Verknüpfen" that menu is enabled too.
bool Waehlbar(const TBefehlsangebot& angebot, TBefehl befehl);

// Counts the marks of the list, builds the signatures and sets the offer of
// every command from the tables, then the mapping application items from the
// mapping roles the elements carry.
void MarkierungAuswerten(const TListe& liste, TBefehlsangebot& angebot);
