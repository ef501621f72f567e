#pragma once

#include "document/Koordinatensystem.h"
#include "elements/Liste.h"
#include "kernel/Einstellungen.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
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

enum class TSortierung;

// Marked elements per kind code.
using TMarkiertzahl = std::array<std::int32_t, AnzahlElementarten>;

// One document without any window: its elements, the undo snapshot, the
// coordinate system, the file name, the read-only and modified flags.
//
// Every change a user makes goes through this class, which tells about it
// with its signals; the windows listen and never change a document behind
// its back. Whole-list work that reports by itself (reading a file, the scene
// rebuild writing recomputed values and visible flags) uses ListeBearbeiten.
class TDokument : public QObject {
    Q_OBJECT
public:
    // A new, unmodified document "neu<n>.orx"; new elements and the
    // coordinate system take their defaults from the given settings.
    explicit TDokument(const TEinstellungen& vorgaben = TEinstellungen{}, int fensternummer = 1);
    ~TDokument() override;
    TDokument(const TDokument&) = delete;
    TDokument& operator=(const TDokument&) = delete;

    // --- defaults of new elements
    const TEinstellungen& Vorgaben() const { return vorgaben_; }
    void VorgabenSetzen(const TEinstellungen& vorgaben) { vorgaben_ = vorgaben; }

    // --- elements
    const TListe& Liste() const { return liste_; }
    TListe& ListeBearbeiten() { return liste_; }
    // Appends a new element of the kind with the defaults, set up by the
    // function before anyone is told; nullptr (and no change) when the list
    // is full or the kind has no class. A command that changes more than one
    // element, or an element after appending it, holds the signals with a
    // Sammeln batch, so that the windows see only the finished change.
    TDreiDBasisElement* Anhaengen(int art, const std::function<void(TDreiDBasisElement&)>& einrichten = {});
    // Removes the element in the slot (references to it become null).
    void Entfernen(int slot);
    // Every element goes; the creation counter starts again.
    void Leeren();
    // Redefines or restyles the element in the slot through the function.
    void ElementAendern(int slot, const std::function<void(TDreiDBasisElement&)>& aenderung);

    // --- marks
    void Markieren(int slot, bool markiert);
    // A click on the element in the slot, in the drawing or in the list.
    void Anklicken(int slot, bool mehrfachwahl);
    void AlleDemarkieren();
    // Marked elements per kind as the commands count them (an arrow counts
    // as the vector it uses).
    TMarkiertzahl Markiertzahl() const;
    // Some element is marked: "Löschen (markierte Objekte)" is offered.
    bool EtwasMarkiert() const;

    // --- display order of the list window
    // Sorts the rows of the list window; the elements themselves and the
    // modified flag stay.
    void ReihenfolgeSortieren(TSortierung sortierung);

    // --- coordinate system
    const CoordinateSystemSettings& Koordinatensystem() const { return koordinatensystem_; }
    void KoordinatensystemSetzen(const CoordinateSystemSettings& ks);
    // The display cube and the coordinate planes follow the axis ranges
    // (derived values only: no change to tell).
    void DarstellungsbereichAnpassen() { Darstellungsbereichanpassen(koordinatensystem_); }
    // Every axis bound times the factor; false when the display range is at
    // its limit. Zooming is a view of the document, not a change of it.
    bool Zoomen(Real faktor);

    // --- modified flag
    bool Geaendert() const { return geaendert_; }
    void GeaendertSetzen(bool geaendert);

    // --- one-level undo
    // Takes the snapshot that Rueckgaengig brings back; the undo item then
    // reads titel ("Rückgängig: Punktspiegelung").
    void VorAenderung(const QString& titel);
    // The list, its display order and its marks as they were at the last
    // snapshot; false when there is none. The modified flag stays.
    bool Rueckgaengig();
    bool RueckgaengigMoeglich() const { return undo_ != nullptr; }
    // The caption of the undo item for this document: "&Rückgängig" before
    // the first snapshot, the snapshot's title, "Rückgängig" after an undo.
    const QString& RueckgaengigTitel() const { return rueckgaengigTitel_; }

    // --- file
    const QString& Dateiname() const { return dateiname_; }
    void DateinameSetzen(const QString& dateiname);
    // The file may not be written over: it was opened read-only.
    bool Schreibgeschuetzt() const { return schreibgeschuetzt_; }
    void SchreibschutzSetzen(bool schreibgeschuetzt);
    // The window caption: the file name without folder, with
    // " (schreibgeschützt)" for a read-only document.
    QString Titel() const;

    TGeladeneRollen GeladeneRollen;
    std::uint16_t AktuellesElement = 0;   // slot the list window's edit action opens next

    // Holds every signal until the outermost batch ends; each kind of change
    // is then told once. Reading a whole file is one change, not one per element.
    class Sammeln {
    public:
        explicit Sammeln(TDokument& dokument);
        ~Sammeln();
        Sammeln(const Sammeln&) = delete;
        Sammeln& operator=(const Sammeln&) = delete;

    private:
        TDokument& dokument_;
    };

signals:
    // Elements appended, removed, redefined, restyled or brought back.
    void ElementeGeaendert();
    void MarkierungGeaendert();
    // The coordinate system changed: the view is set up anew.
    void AnsichtGeaendert();
    void GeaendertGewechselt(bool geaendert);
    void RueckgaengigGewechselt(bool moeglich);
    // File name or read-only flag changed.
    void TitelGeaendert();
    // The list window's display order changed, nothing else.
    void ReihenfolgeGeaendert();

private:
    enum Meldung : unsigned {
        mElemente = 1, mMarkierung = 2, mAnsicht = 4, mGeaendert = 8, mRueckgaengig = 16, mTitel = 32,
        mReihenfolge = 64,
    };
    void Melden(unsigned meldung);
    void Aussenden(unsigned meldungen);

    TEinstellungen vorgaben_;
    TListe liste_;
    std::unique_ptr<TListe> undo_;
    QString rueckgaengigTitel_ = QStringLiteral("&Rückgängig");
    CoordinateSystemSettings koordinatensystem_;
    QString dateiname_;
    bool geaendert_ = false;
    bool schreibgeschuetzt_ = false;
    int sammeltiefe_ = 0;
    unsigned gesammelt_ = 0;
};
