#pragma once

#include "document/Ansichtslage.h"
#include "document/Koordinatensystem.h"
#include "elements/Liste.h"
#include "kernel/Einstellungen.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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

// A state of a document that an undo step brings back.
struct TDokumentstand;

// One document without any window: its elements, the history of its
// changes, the coordinate system, the file name, the read-only and modified
// flags.
//
// Every change a user makes goes through this class, which tells about it
// with its signals; the windows listen and never change a document behind
// its back. At the end of every change (the outermost Sammeln batch, or a
// single operation outside one) the document evaluates itself
// (document/Auswertung.h): dependent elements are recomputed and elements
// the drawing cannot show are hidden, and the texts for the user wait in
// MeldungenAbholen. Each change is then one step of the history, which
// Rueckgaengig and Wiederholen walk.
class TDokument : public QObject {
    Q_OBJECT
public:
    // At least this many steps are kept; the oldest goes first.
    static constexpr int MaxSchritte = 100;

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
    // Redefines or restyles the element in the slot through the function,
    // which may also follow references into the rest of the list.
    void ElementAendern(int slot, const std::function<void(TDreiDBasisElement&)>& aenderung);
    void ElementAendern(int slot, const std::function<void(TDreiDBasisElement&, TListe&)>& aenderung);
    // The writable element in the slot (nullptr outside the list), only
    // inside a change (a Sammeln batch), so that the evaluation at its end
    // sees what was written: elements refer to each other by writable
    // pointers, so a command links what it appends to existing elements
    // through this, and the file reader fills in what it appended.
    TDreiDBasisElement* Bearbeitbar(int slot);
    // The rows of the list window follow the list order again.
    void ReihenfolgeZuruecksetzen();

    // --- marks (no step of the history)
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
    // A change of the document: the derived display range follows the axes.
    void KoordinatensystemSetzen(const CoordinateSystemSettings& ks);
    // The display cube and the coordinate planes follow the axis ranges
    // (derived values only: no change to tell).
    void DarstellungsbereichAnpassen() { Darstellungsbereichanpassen(koordinatensystem_); }
    // Every axis bound times the factor; false when the display range is at
    // its limit. Zooming is a view of the document, not a step of its
    // history; the evaluation follows the new range. The point of the
    // picture plane in the window's centre stays there.
    bool Zoomen(Real faktor);
    // The same about a point of the picture plane (world units), which keeps
    // its place in the window: the mouse wheel zooms towards the mouse.
    bool ZoomenUm(Real faktor, const TKoord2D& fest);
    // The factors of one step of "Darstellungsbereich vergrößern" and
    // "verkleinern" (also one step of the mouse wheel).
    static constexpr Real Vergroesserung = 1.189L;
    static constexpr Real Verkleinerung = 0.84L;
    bool BereichVergroessern() { return Zoomen(Vergroesserung); }
    bool BereichVerkleinern() { return Zoomen(Verkleinerung); }
    // "Strg+0": the axes as they were before the first zoom since the
    // coordinate system was last set (opened, new, the dialog, undo), and the
    // picture's centre back in the middle. False when neither was changed.
    bool DarstellungsbereichZuruecksetzen();

    // --- view (no step of the history, the modified flag stays)
    // Rotation and shift of the drawing as the window shows them; the file
    // keeps them. The window sets them whenever it turns or moves the view;
    // nothing is told, since only the window shows them.
    const TAnsichtslage& Ansichtslage() const { return ansichtslage_; }
    void AnsichtslageSetzen(const TAnsichtslage& lage) { ansichtslage_ = lage; }
    void DrehungSetzen(const TMatrix4& drehung) { ansichtslage_.Drehung = drehung; }

    // --- evaluation
    // Evaluates again without a change: for values written behind the
    // document's back (tests that set up elements by hand).
    void Neuauswerten();
    // The texts of the evaluations since the last call, in order; each text
    // is handed out once.
    QStringList MeldungenAbholen();
    bool MeldungenOffen() const { return !meldungen_.isEmpty(); }

    // --- modified flag
    // Follows the history: back at the state last saved (or opened) the
    // document is unmodified again. Setting it false marks the present
    // state as the saved one.
    bool Geaendert() const { return geaendert_; }
    void GeaendertSetzen(bool geaendert);
    // Opening an element in its dialog counts as a change of the document
    // (it asks before closing), though nothing changes yet.
    void ZumBearbeitenGeoeffnet() { GeaendertSetzen(true); }

    // --- history
    // Names the step of the change in progress: the undo item then reads
    // "Rückgängig: " + name. A later name of the same change wins. With
    // auchOhneAenderung the change is a step even when nothing changes (a
    // mapping applied to nothing, a deletion that finds nothing to delete).
    void SchrittBenennen(const QString& name, bool auchOhneAenderung = false);
    // The change in progress made nothing that lasts (a command that
    // refused): it leaves no step.
    void KeinSchritt() { keinSchritt_ = true; }
    // Takes back the last step; the marks are those from before it. False
    // when there is none.
    bool Rueckgaengig();
    // Applies the step taken back last; false when there is none. A new
    // change forgets every step that could be re-applied.
    bool Wiederholen();
    bool RueckgaengigMoeglich() const { return !rueckgaengig_.empty(); }
    bool WiederholenMoeglich() const { return !wiederholen_.empty(); }
    // The captions of the two items for this document: "&Rückgängig" before
    // the first step, "Rückgängig: " + the step's name while there is one,
    // "Rückgängig" when every step has been taken back; "&Wiederholen" and
    // "Wiederholen: " + name likewise.
    QString RueckgaengigTitel() const;
    QString WiederholenTitel() const;
    // Forgets every step (a document just read from its file).
    void VerlaufLeeren();
    int Schrittzahl() const { return static_cast<int>(rueckgaengig_.size()); }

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

    // Holds every signal until the outermost batch ends; the document then
    // evaluates itself, records the step and tells each kind of change once.
    // Reading a whole file is one change, not one per element.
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
    // The history changed: the captions and states of undo and redo.
    void RueckgaengigGewechselt(bool moeglich);
    // File name or read-only flag changed.
    void TitelGeaendert();
    // The list window's display order changed, nothing else.
    void ReihenfolgeGeaendert();
    // An evaluation left texts for the user (MeldungenAbholen).
    void MeldungenBereit();

private:
    enum Meldung : unsigned {
        mElemente = 1, mMarkierung = 2, mAnsicht = 4, mGeaendert = 8, mRueckgaengig = 16, mTitel = 32,
        mReihenfolge = 64, mMeldungen = 128,
    };
    void Melden(unsigned meldung);
    void Aussenden(unsigned meldungen);
    // Every operation that changes the document calls this first: the first
    // one of a change keeps the state from before it for the history.
    void VorAenderung(bool koordinatensystem = false);
    // The end of the outermost batch: evaluation, then the step.
    void AenderungAbschliessen();
    void Auswerten();
    std::unique_ptr<TDokumentstand> Stand(bool mitKoordinatensystem) const;
    void StandHerstellen(const TDokumentstand& stand);
    void GeaendertNachVerlauf();
    // Moves one step from one stack to the other, keeping the present state
    // in its place.
    bool Umschalten(std::deque<std::unique_ptr<TDokumentstand>>& von,
                    std::deque<std::unique_ptr<TDokumentstand>>& nach);

    TEinstellungen vorgaben_;
    TListe liste_;
    CoordinateSystemSettings koordinatensystem_;
    TAnsichtslage ansichtslage_;
    QString dateiname_;
    bool geaendert_ = false;
    bool schreibgeschuetzt_ = false;
    int sammeltiefe_ = 0;
    unsigned gesammelt_ = 0;
    QStringList meldungen_;

    // History: the states before the steps that can be taken back (the
    // last step at the back), and the states after the steps taken back.
    std::deque<std::unique_ptr<TDokumentstand>> rueckgaengig_;
    std::deque<std::unique_ptr<TDokumentstand>> wiederholen_;
    bool jeSchritt_ = false;          // a step was ever taken
    std::unique_ptr<TDokumentstand> vorher_;   // the change in progress
    // The marks from before the change in progress, when they changed
    // before anything else did (a mapping unmarks first).
    std::optional<std::array<bool, TListe::MaxElemente + 1>> markenVorher_;
    void MarkenMerken();
    QString schrittname_;
    bool schrittErzwungen_ = false;
    bool keinSchritt_ = false;
    bool geaendertVorher_ = false;
    bool gespeichertAmEnde_ = false;
    bool koordinatenGeaendert_ = false;
    bool geaendertGemeldet_ = false;  // the change in progress changed something
    // Numbers of states: the present one and the one last saved.
    std::uint64_t stand_ = 0;
    std::uint64_t naechsterStand_ = 0;
    std::uint64_t gespeichert_ = 0;
};
