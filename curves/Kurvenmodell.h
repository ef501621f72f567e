#pragma once

#include "curves/Abbildung.h"
#include "curves/Bedingungen.h"
#include "curves/Gleichungstext.h"
#include "curves/Kurve.h"
#include "curves/KurvenDatei.h"
#include "curves/Schaubilder.h"

#include <QObject>
#include <QString>
#include <array>
#include <deque>
#include <optional>

class QTimer;

namespace bogenzeit {

enum class Lesemodus { Keiner, Ablesen, Tangente, Kruemmung };

// The pointer the picture asks for.
enum class Zeiger { Pfeil, Kreuz, Hand, Versteckt };

// The curve buttons; Keiner while none is down.
enum class Kurvenart { Keine = -1, Normalparabel = 0, Scheitel = 1, DreiPunkte = 2, Grad3 = 3, Grad4 = 4 };

// Everything bogenzeit's window shows besides its widgets: the curve and its
// points, the round of setting points, the grabbed point and the drag, the
// snapping, the reading mode, recording and playback, the view (scale and
// move of the picture) and the options. It changes only through its
// operations and tells about each change with its signals; a batch
// (Sammeln) holds the signals until it ends, so one operation is told once.
// Positions are world coordinates; the picture's size is told by the window
// (BildgroesseSetzen), since zooming and centring depend on it.
class TKurvenmodell : public QObject {
    Q_OBJECT
public:
    explicit TKurvenmodell(QObject* eltern = nullptr);

    // ---- State ----------------------------------------------------------------
    const Kurve& AktuelleKurve() const { return kurve_; }
    // The curve where the running drag began (its dim copy stays behind).
    const Kurve& Ausgangskurve() const { return ausgang_; }
    bool KurveGueltig() const { return gueltig_; }
    // A complete curve whose points admit a polynomial.
    bool KurveDa() const { return gueltig_ && kurve_.Modus > 0 && kurve_.Definiert; }
    bool PunkteSetzen() const { return punkteSetzen_; }
    int GesetztePunkte() const { return gesetzte_; }
    Kurvenart Knopf() const { return knopf_; }
    bool PunktGefasst() const { return gefasst_; }
    int GefassterPunkt() const { return gefassterPunkt_; }
    bool Ziehen() const { return ziehen_; }
    bool Deformieren() const { return deformieren_; }
    int Einrasten() const { return einrasten_; }
    const Schaubilder& Graphen() const { return schaubilder_; }
    bool GleichungZeigen() const { return gleichungZeigen_; }
    bool BesonderePunkteZeigen() const { return besonderePunkte_; }
    bool Projektor() const { return projektor_; }
    Lesemodus Lesen() const { return lesen_; }
    double Lesestelle() const { return lesex_; }
    // A tangent fixed with a click in the tangent mode: it stays at its x
    // (following the curve through a drag) when the mouse moves on.
    bool TangenteFest() const { return tangenteFest_; }
    double FesteTangentenstelle() const { return festeTangente_; }
    bool NormaleZeigen() const { return normale_; }
    // The area the area window shows, shaded between a and b.
    bool FlaecheZeigen() const { return flaecheZeigen_; }
    double FlaecheVon() const { return flaecheVon_; }
    double FlaecheBis() const { return flaecheBis_; }
    // The conditions the curve was made from (empty for other curves).
    const Steckbrief& Bedingungen() const { return steckbrief_; }
    const Schreibweise& Gleichungsform() const { return schreibweise_; }
    // The equation as the label shows it, in the chosen style.
    QString Gleichung() const;
    bool Aufnahme() const { return aufnahme_; }
    bool WiedergabeMoeglich() const { return wiedergabeMoeglich_; }
    bool WiedergabeLaeuft() const;
    int Bildnummer() const { return bildnummer_; }
    int Tempo() const;  // milliseconds per picture of the playback
    const Abbildung& Bildabbildung() const { return abb_; }
    int Bildbreite() const { return breite_; }
    int Bildhoehe() const { return hoehe_; }
    QString Statustext() const { return status_; }
    Zeiger Zeigerform() const { return zeiger_; }
    QString Dateiname() const { return dateiname_; }
    bool Geaendert() const { return geaendert_; }
    // "kurve.kur" or "Unbenannt", with a "*" while changed since the last save.
    QString Titel() const;
    bool KannRueckgaengig() const;
    bool KannWiederholen() const;
    // The figures of a drag, a reading mode or a playback hold on to the
    // picture; the view stays put while one runs.
    bool DarfBildBewegen() const { return !ziehen_ && lesen_ == Lesemodus::Keiner; }
    // The text with which numbers are written ("," or ".").
    QChar Dezimal() const { return dezimal_; }
    void DezimalSetzen(QChar dezimal) { dezimal_ = dezimal; }

    // ---- Operations ---------------------------------------------------------------
    void BildgroesseSetzen(int breite, int hoehe);

    void Normalparabel();
    // Starts a round of setting points for mode 1 … 4.
    void NeueKurvenart(int modus);
    void PunktZuruecknehmen();    // Backspace while setting points
    void PunkteSetzenAbbrechen(); // Esc while setting points
    // Esc: ends the round of setting points, else the reading mode (a fixed
    // tangent stays), else takes the fixed tangent and the shaded area away.
    void Abbrechen();
    // Sets point i exactly (the dialog's values), unsnapped.
    void PunktSetzen(int i, double x, double y);
    // The curve y = Σ koeff[k]·xᵏ of degree ≤ 4 (a typed equation): three
    // points up to degree 2, else as many as the degree needs, at whole or
    // half units inside the picture, spread as far as their y-values stay
    // in it. One step to undo; false (and nothing changed) when the
    // coefficients admit no curve.
    bool GleichungSetzen(const std::array<double, 5>& koeff);
    // The curve from conditions: solved exactly, it becomes the curve like a
    // typed equation, and the conditions stay with it (in the file too).
    // False, with the reason through Fehlermeldung, when they admit no curve.
    bool BedingungenSetzen(const Steckbrief& steckbrief);
    // The point within the grab distance of (x, y), the last one winning; −1 when none.
    int PunktBei(double x, double y) const;

    // The left button went down, the mouse moved (with the left button held
    // or not), the button went up or the picture lost the mouse.
    void Druecken(double x, double y);
    void Bewegen(double x, double y, bool linksGedrueckt);
    void BeendeZiehen();

    void DeformierenSetzen(bool deformieren);
    void EinrastenSetzen(int modus);

    void SchaubildUmschalten(int welche);  // 0 f, 1 f′, 2 f″
    void GleichungUmschalten();
    void BesonderePunkteSetzen(bool an);
    void ProjektorSetzen(bool an);
    void SchreibweiseSetzen(const Schreibweise& schreibweise);
    void NormaleSetzen(bool an);
    // In the tangent mode: the tangent at the reading position stays.
    void TangenteFestlegen();
    void FesteTangenteEntfernen();
    void FlaecheSetzen(double von, double bis);
    void FlaecheEntfernen();

    // Zooms one step of the menu's limits, keeping the world point under the
    // picture position (festX, festY); false when at a limit or held.
    bool Zoomen(bool groesser, int festX, int festY);
    // Both scales := massstab (pixels per unit), the origin where it is.
    void MassstabSetzen(int massstab);
    void BildVerschieben(int dx, int dy);
    void BildZentrieren();
    // One grid line in each direction (the arrow keys).
    int Gitterschritt(bool waagrecht) const;

    // The reading modes tell why they cannot start through Fehlermeldung.
    void LesemodusStarten(Lesemodus modus);
    void LesestelleSetzen(double x);
    void LesestelleSchritt(int richtung, bool gitterschritt);
    void LesemodusBeenden();
    // Any key brings back the pointer a reading mode hid.
    void ZeigerZeigen();

    void AufnahmeStarten();
    void WiedergabeStarten();
    void WiedergabeSchritt();  // one picture; the model's timer calls it
    void WiedergabeBeenden();
    void Langsamer();
    void Schneller();

    DateiErgebnis Laden(const QString& datei);
    DateiErgebnis Speichern(const QString& datei);

    void Rueckgaengig();
    void Wiederholen();

    // Holds every signal until the outermost batch ends.
    class Sammeln {
    public:
        explicit Sammeln(TKurvenmodell& modell);
        ~Sammeln();
        Sammeln(const Sammeln&) = delete;
        Sammeln& operator=(const Sammeln&) = delete;

    private:
        TKurvenmodell& modell_;
    };

    // At most this many steps are kept to undo.
    static constexpr int Rueckgaengigtiefe = 200;

signals:
    // What the picture shows changed: curve, points, view, options, the
    // reading figure.
    void BildGeaendert();
    // Check marks, enabled commands, pointer, title.
    void ZustandGeaendert();
    void StatusGeaendert(const QString& text);
    // Something the user must be told in a box.
    void Fehlermeldung(const QString& text);

private:
    enum Meldung : unsigned { mBild = 1, mZustand = 2, mStatus = 4 };
    void Melden(unsigned meldung);
    void Aussenden(unsigned meldungen);

    // What one step of undo brings back.
    struct Stand {
        Kurve kurve;
        bool gueltig = false;
        bool punkteSetzen = false;
        int gesetzte = 0;
        Kurvenart knopf = Kurvenart::Keine;
        Steckbrief steckbrief;
        bool operator==(const Stand&) const = default;
    };
    // A new curve (type, equation, conditions, file) drops what belonged to the old one.
    void NeueKurveBegonnen();
    bool KurveAusKoeffizienten(const std::array<double, 5>& koeff, const Steckbrief& steckbrief);
    // A whole curve at once (the normal parabola, a typed equation,
    // conditions): its graph shown, no round of setting points, ready to drag.
    void GanzeKurveSetzen(const Kurve& kurve, Kurvenart knopf);
    Stand JetzigerStand() const;
    void StandSetzen(const Stand& stand);
    // Undo and redo: the present state goes onto one stack, the top of the
    // other comes back.
    void Umschalten(std::deque<Stand>& von, std::deque<Stand>& nach);
    // Keeps `vorher` as a step to undo if the curve has changed since.
    void Merken(const Stand& vorher);
    // Captures the state at its start and keeps it as one step at its end.
    class Aenderung {
    public:
        explicit Aenderung(TKurvenmodell& modell) : modell_(modell), vorher_(modell.JetzigerStand()) {}
        ~Aenderung() { modell_.Merken(vorher_); }
    private:
        TKurvenmodell& modell_;
        Stand vorher_;
    };

    void Status(const QString& text);
    void ZeigerSetzen(Zeiger zeiger);
    void Berechne();
    QString Fehlergrund() const;
    void Mausstatus();
    void Fassen(double x, double y);
    void Aufzeichnen(int bild);
    void Abspielen(int bild);
    void AllesBeenden();  // reading mode, playback, drag

    Kurve kurve_;
    Kurve ausgang_;
    Berechnung berechnung_ = Berechnung::Ok;
    bool gueltig_ = false;
    bool punkteSetzen_ = false;
    int gesetzte_ = 0;
    Kurvenart knopf_ = Kurvenart::Keine;
    // How things stood before the current round of setting points began:
    // Esc goes back to it.
    struct VorDemSetzen {
        Kurve kurve;
        bool gueltig = false;
        bool funktion = true;
        bool wiedergabe = false;
        Kurvenart knopf = Kurvenart::Keine;
        Steckbrief steckbrief;
    };
    VorDemSetzen vorDemSetzen_;
    bool gefasst_ = false;
    int gefassterPunkt_ = 0;
    bool ziehen_ = false;
    Stand vorDemZiehen_;
    bool deformieren_ = false;
    int einrasten_ = 1;
    Schaubilder schaubilder_;
    bool gleichungZeigen_ = false;
    bool besonderePunkte_ = false;
    bool projektor_ = false;
    Lesemodus lesen_ = Lesemodus::Keiner;
    double lesex_ = 0;
    bool tangenteFest_ = false;
    double festeTangente_ = 0;
    bool normale_ = false;
    bool flaecheZeigen_ = false;
    double flaecheVon_ = 0;
    double flaecheBis_ = 0;
    Steckbrief steckbrief_;
    Schreibweise schreibweise_;
    bool aufnahme_ = false;
    // One picture of a recorded drag: where all the points stood, in world
    // coordinates, so playback shows exactly the curves the user made.
    struct Punktlage {
        std::array<double, 6> X{};
        std::array<double, 6> Y{};
    };
    std::array<Punktlage, 1001> aufzeichnung_{};
    int bildnummer_ = 0;
    int bildanzahl_ = 0;
    bool wiedergabeMoeglich_ = false;
    QTimer* timer_ = nullptr;
    Abbildung abb_;
    int breite_ = 0;
    int hoehe_ = 0;
    QString status_;
    Zeiger zeiger_ = Zeiger::Pfeil;
    QString dateiname_;
    bool geaendert_ = false;
    QChar dezimal_ = QLatin1Char(',');
    // The state last saved or read, else the one before the first change:
    // undo and redo back to it leave the curve unmodified.
    std::optional<Stand> gespeichert_;
    std::deque<Stand> zurueck_;
    std::deque<Stand> vor_;
    int sammeltiefe_ = 0;
    unsigned gesammelt_ = 0;
};

}  // namespace bogenzeit
