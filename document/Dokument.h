#pragma once

#include "document/Koordinatensystem.h"
#include "elements/Liste.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// Mapping roles that a document file declared when it was opened; the reader
// sets them on opening and consults them when it inserts another file.
struct TGeladeneRollen {
    bool Spiegelzentrum = false;
    bool SpiegelAchse = false;
    bool SpiegelEbene = false;
    bool Streckungszentrum = false;
    bool O_Projektionsebene = false;
    bool P_Projektionsebene = false;
    bool P_ProjektionsVektor = false;
};

// One document without any window: its elements, the undo snapshot, the
// mark counts, the coordinate system, the file name and the modified flag.
// The window that shows it owns it; commands work on it directly.
class TDokument {
public:
    // A new, unmodified document "neu<n>.orx" with the coordinate system of
    // the program settings.
    explicit TDokument(int fensternummer = 1);
    TDokument(const TDokument&) = delete;
    TDokument& operator=(const TDokument&) = delete;

    // Every element appended to Liste marks the document as modified.
    TListe Liste;
    std::unique_ptr<TListe> UndoListe;   // one-level undo, or none
    std::array<std::int32_t, AnzahlElementarten> Markiertzahl = {};   // marked elements per kind
    CoordinateSystemSettings Koordinatensystem;
    QString Dateiname;
    bool Geaendert = false;
    TGeladeneRollen GeladeneRollen;
    std::uint16_t AktuellesElement = 0;   // slot the list window's edit action opens next
};
