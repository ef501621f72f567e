/*
 * Holds the curve, its defining points and the picture's view, and turns mouse, menu and file
 * actions into changes of them, with undo, reading modes and playback of a recorded drag. Each
 * change calls Melden, which emits the picture, state and status signals at once, or collects them
 * while a Sammeln guard lives so that a compound action emits each signal only once, when the
 * outermost guard ends. Undo keeps whole Stand snapshots: Merken pushes the state from before a
 * change, and Umschalten moves snapshots between the undo and redo stacks. A drag runs from
 * Druecken through Bewegen to BeendeZiehen and is recorded as a single undo step; a playback
 * replays the drag's frames on the timer.
 */
#include "curves/Kurvenmodell.h"

#include "curves/Lesetexte.h"
#include "curves/Rasten.h"
#include "curves/Zahltext.h"
#include "curves/Ziehen.h"

#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace bogenzeit {

namespace {

// Berechne compares the status with GleicheX and ZuWeit, so these two texts must stay the ones
// Fehlergrund returns.
const QString NaehePunkt = QStringLiteral("Maus in die Nähe eines Punktes bringen ... auch mal die rechte Maustaste bedienen");
const QString PunktBewegen = QStringLiteral("Punkt mit der Maus bewegen");
const QString WeitererPunkt = QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen");
const QString GleicheX = QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate.");
const QString ZuWeit = QStringLiteral("Die Punkte liegen zu weit außen; die Kurve lässt sich nicht berechnen.");
const QString Animation = QStringLiteral("Animation an den Pfeilknöpfen schneller / langsamer einstellen");

// A point counts as grabbed within this distance in x and in y.
constexpr double Fassweite = 0.1;

// Modus 1 to 4 each get their own hint; any other value gives an empty status.
QString Setzstatus(int modus)
{
    switch (modus) {
    case 1: return QStringLiteral("zuerst den Scheitelpunkt mit der Maus setzen");
    case 2: return QStringLiteral("drei Punkte mit der Maus setzen");
    case 3: return QStringLiteral("vier Punkte mit der Maus setzen");
    case 4: return QStringLiteral("fünf Punkte mit der Maus setzen");
    default: return QString();
    }
}

// Evaluates koeff[0] + koeff[1]·x + … + koeff[4]·x⁴ from the highest power down; for {1,0,2,0,0}
// at x = 3 r runs 0, 0, 2, 6, 19, which is 1 + 2·9.
double Horner(const std::array<double, 5>& koeff, double x)
{
    double r = 0;
    for (int k = 4; k >= 0; --k)
        r = r * x + koeff[k];
    return r;
}

}  // namespace

TKurvenmodell::TKurvenmodell(QObject* eltern) : QObject(eltern)
{
    timer_ = new QTimer(this);
    // The interval is the playback speed that Tempo reports. Langsamer and Schneller move it in
    // steps of 50 ms, and their checks keep it between 50 and 450 ms.
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, &TKurvenmodell::WiedergabeSchritt);
}

// ---- Signals ------------------------------------------------------------------------

void TKurvenmodell::Melden(unsigned meldung)
{
    // While a Sammeln guard is alive the bits only accumulate; the outermost guard sends them.
    if (sammeltiefe_ > 0) {
        gesammelt_ |= meldung;
        return;
    }
    Aussenden(meldung);
}

void TKurvenmodell::Aussenden(unsigned meldungen)
{
    // Each signal goes out at most once per call, whatever bits are combined.
    if (meldungen & mBild) emit BildGeaendert();
    if (meldungen & mZustand) emit ZustandGeaendert();
    if (meldungen & mStatus) emit StatusGeaendert(status_);
}

TKurvenmodell::Sammeln::Sammeln(TKurvenmodell& modell) : modell_(modell)
{
    // Guards nest: the counter lets an action that calls other collecting actions emit only at the
    // very end.
    ++modell_.sammeltiefe_;
}

TKurvenmodell::Sammeln::~Sammeln()
{
    // Only the outermost guard emits. The collection is cleared before the emit, so a slot that
    // calls back into the model finds the depth at zero and an empty set of bits.
    if (--modell_.sammeltiefe_ > 0)
        return;
    const unsigned meldungen = modell_.gesammelt_;
    modell_.gesammelt_ = 0;
    modell_.Aussenden(meldungen);
}

void TKurvenmodell::Status(const QString& text)
{
    // An unchanged text sends no signal, so repeated mouse moves over the same state stay quiet.
    if (text == status_)
        return;
    status_ = text;
    Melden(mStatus);
}

void TKurvenmodell::ZeigerSetzen(Zeiger zeiger)
{
    if (zeiger == zeiger_)
        return;
    zeiger_ = zeiger;
    Melden(mZustand);
}

// ---- State ----------------------------------------------------------------------------

bool TKurvenmodell::WiedergabeLaeuft() const
{
    return timer_->isActive();
}

int TKurvenmodell::Tempo() const
{
    return timer_->interval();
}

QString TKurvenmodell::Titel() const
{
    // An untitled curve is called "Unbenannt"; an unsaved change adds a '*'.
    const QString name = dateiname_.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(dateiname_).fileName();
    return geaendert_ ? name + QLatin1Char('*') : name;
}

bool TKurvenmodell::KannRueckgaengig() const
{
    return !zurueck_.empty();
}

bool TKurvenmodell::KannWiederholen() const
{
    return !vor_.empty();
}

// ---- Undo -------------------------------------------------------------------------------

TKurvenmodell::Stand TKurvenmodell::JetzigerStand() const
{
    // The snapshot holds the curve and the point-setting state, but not the view, the graphs shown
    // or the reading mode, so undo leaves those as they are.
    return Stand{kurve_, gueltig_, punkteSetzen_, gesetzte_, knopf_, steckbrief_};
}

void TKurvenmodell::StandSetzen(const Stand& stand)
{
    kurve_ = stand.kurve;
    gueltig_ = stand.gueltig;
    punkteSetzen_ = stand.punkteSetzen;
    gesetzte_ = stand.gesetzte;
    knopf_ = stand.knopf;
    steckbrief_ = stand.steckbrief;
    // A grab refers to the old points, so it is dropped.
    gefasst_ = false;
    // The coefficients come back with the points; only the reason a curve
    // is undefined is looked up again.
    if (kurve_.Definiert) {
        berechnung_ = Berechnung::Ok;
    } else {
        // The copy is computed only to learn why no curve exists; the restored curve stays exactly
        // as stored.
        Kurve probe = kurve_;
        berechnung_ = probe.BerechneKoeff();
    }
    // Pointer and status follow the restored state: a cross and a hint while points are being set,
    // otherwise the arrow and any reason the curve is undefined.
    ZeigerSetzen(punkteSetzen_ ? Zeiger::Kreuz : Zeiger::Pfeil);
    if (punkteSetzen_)
        Status(gesetzte_ == 0 ? Setzstatus(kurve_.Modus) : WeitererPunkt);
    else
        Status(Fehlergrund());
    Melden(mBild | mZustand);
}

void TKurvenmodell::Merken(const Stand& vorher)
{
    // A step that changed nothing is not recorded, so it cannot clear the redo stack.
    if (vorher == JetzigerStand())
        return;
    // With no saved state yet, the state from before the first change counts as saved, so undoing
    // back to it removes the '*'.
    if (!gespeichert_)
        gespeichert_ = vorher;
    zurueck_.push_back(vorher);
    // Only the last Rueckgaengigtiefe steps are kept; the oldest are dropped first.
    while (int(zurueck_.size()) > Rueckgaengigtiefe)
        zurueck_.pop_front();
    // A new change makes the undone steps unreachable, so redo is cleared.
    vor_.clear();
    geaendert_ = true;
    Melden(mZustand);
}

void TKurvenmodell::Umschalten(std::deque<Stand>& von, std::deque<Stand>& nach)
{
    Sammeln sammeln(*this);
    // A running reading mode, playback or drag is ended first; a drag or playback ended here is
    // recorded by Merken before the switch.
    AllesBeenden();
    if (von.empty())
        return;
    // The current state goes onto the opposite stack, so the switch can itself be reversed.
    nach.push_back(JetzigerStand());
    StandSetzen(von.back());
    von.pop_back();
    // The '*' is recomputed by comparing with the saved snapshot, so undoing back to the saved
    // curve clears it.
    geaendert_ = !gespeichert_ || !(JetzigerStand() == *gespeichert_);
}

void TKurvenmodell::Rueckgaengig()
{
    Umschalten(zurueck_, vor_);
}

void TKurvenmodell::Wiederholen()
{
    Umschalten(vor_, zurueck_);
}

// ---- Curve ----------------------------------------------------------------------------

void TKurvenmodell::Berechne()
{
    // Only the two reasons for an undefined curve are cleared once they no longer hold; other
    // texts, such as a dragged point's coordinates, stay in place.
    berechnung_ = kurve_.BerechneKoeff();
    if (berechnung_ != Berechnung::Ok)
        Status(Fehlergrund());
    else if (status_ == GleicheX || status_ == ZuWeit)
        Status(QString());  // the reason no longer holds
}

QString TKurvenmodell::Fehlergrund() const
{
    if (kurve_.Definiert)
        return QString();
    // A non-finite result means the points lie too far out; any other failure is blamed on equal x
    // coordinates.
    return berechnung_ == Berechnung::NichtEndlich ? ZuWeit : GleicheX;
}

// While no curve can be drawn the status line keeps saying why; during a
// drag it reads the point in hand.
void TKurvenmodell::Mausstatus()
{
    const QString grund = Fehlergrund();
    if (!grund.isEmpty()) {
        Status(grund);
    } else if (ziehen_) {
        // The index of the point in hand is kept from the grab, not looked up again under the
        // pointer.
        const int i = gefassterPunkt_;
        Status(QStringLiteral("Punkt : (") + ZahlFest2(kurve_.PunktX[i], dezimal_) + QLatin1Char('|')
               + ZahlFest2(kurve_.PunktY[i], dezimal_) + QLatin1Char(')'));
    } else {
        Status(gefasst_ ? PunktBewegen : NaehePunkt);
    }
}

void TKurvenmodell::AllesBeenden()
{
    LesemodusBeenden();
    WiedergabeBeenden();
    BeendeZiehen();
}

void TKurvenmodell::Normalparabel()
{
    Sammeln sammeln(*this);
    AllesBeenden();
    Aenderung aenderung(*this);
    NeueKurveBegonnen();
    // The parabola is built on a copy, so the current curve stays in place until GanzeKurveSetzen
    // takes the whole result.
    Kurve neu = kurve_;
    neu.Normalparabel();
    GanzeKurveSetzen(neu, Kurvenart::Normalparabel);
}

void TKurvenmodell::GanzeKurveSetzen(const Kurve& kurve, Kurvenart knopf)
{
    // A complete curve always shows the function graph, drops any recorded drag for playback and
    // leaves point setting.
    schaubilder_.Funktion = true;
    wiedergabeMoeglich_ = false;
    kurve_ = kurve;
    berechnung_ = Berechnung::Ok;
    knopf_ = knopf;
    punkteSetzen_ = false;
    gesetzte_ = 0;
    gueltig_ = true;
    ZeigerSetzen(Zeiger::Pfeil);
    Status(QString());
    Melden(mBild | mZustand);
}

void TKurvenmodell::NeueKurvenart(int modus)
{
    // Only the four curve types that take points are accepted.
    if (modus < 1 || modus > 4)
        return;
    Sammeln sammeln(*this);
    AllesBeenden();
    Aenderung aenderung(*this);
    // A change of type in the middle of setting points keeps the state from
    // before the first type was chosen: that is where Esc goes back to.
    if (!punkteSetzen_)
        vorDemSetzen_ = VorDemSetzen{kurve_, gueltig_, schaubilder_.Funktion, wiedergabeMoeglich_, knopf_, steckbrief_};
    NeueKurveBegonnen();
    schaubilder_.Funktion = true;
    wiedergabeMoeglich_ = false;
    ZeigerSetzen(Zeiger::Kreuz);
    // The curve counts as invalid while its points are being set: PunktBei, Fassen and PunktSetzen
    // ignore it until the last point is in.
    gueltig_ = false;
    kurve_.Modus = modus;
    knopf_ = Kurvenart(modus);
    Status(Setzstatus(modus));
    gesetzte_ = 0;
    punkteSetzen_ = true;
    Melden(mBild | mZustand);
}

void TKurvenmodell::PunktZuruecknehmen()
{
    // There is nothing to take back before the first point of a round.
    if (!punkteSetzen_ || gesetzte_ == 0)
        return;
    Sammeln sammeln(*this);
    Aenderung aenderung(*this);
    --gesetzte_;
    Status(gesetzte_ == 0 ? Setzstatus(kurve_.Modus) : WeitererPunkt);
    Melden(mBild | mZustand);
}

void TKurvenmodell::PunkteSetzenAbbrechen()
{
    if (!punkteSetzen_)
        return;
    Sammeln sammeln(*this);
    Aenderung aenderung(*this);
    punkteSetzen_ = false;
    gesetzte_ = 0;
    // Everything saved when point setting began comes back, including the function graph switch
    // and the playback option.
    kurve_ = vorDemSetzen_.kurve;
    gueltig_ = vorDemSetzen_.gueltig;
    schaubilder_.Funktion = vorDemSetzen_.funktion;
    wiedergabeMoeglich_ = vorDemSetzen_.wiedergabe;
    knopf_ = vorDemSetzen_.knopf;
    steckbrief_ = vorDemSetzen_.steckbrief;
    ZeigerSetzen(Zeiger::Pfeil);
    Status(QString());
    Melden(mBild | mZustand);
}

void TKurvenmodell::Abbrechen()
{
    Sammeln sammeln(*this);
    // Esc undoes one thing at a time: first point setting, then a reading mode, and only then the
    // fixed tangent and the area together.
    if (punkteSetzen_) {
        PunkteSetzenAbbrechen();
    } else if (lesen_ != Lesemodus::Keiner) {
        LesemodusBeenden();
    } else {
        FesteTangenteEntfernen();
        FlaecheEntfernen();
    }
}

void TKurvenmodell::PunktSetzen(int i, double x, double y)
{
    // Figures of a drag, a playback or a reading mode hold the points.
    if (!gueltig_ || kurve_.Modus <= 0 || punkteSetzen_ || ziehen_ || WiedergabeLaeuft()
        || lesen_ != Lesemodus::Keiner || i < 0 || i > kurve_.Modus)
        return;
    Sammeln sammeln(*this);
    Aenderung aenderung(*this);
    // i runs from 0 to Modus, since a curve of type Modus has Modus + 1 defining points.
    kurve_.PunktX[i] = x;
    kurve_.PunktY[i] = y;
    Berechne();
    Melden(mBild | mZustand);
}

bool TKurvenmodell::GleichungSetzen(const std::array<double, 5>& koeff)
{
    return KurveAusKoeffizienten(koeff, Steckbrief());
}

bool TKurvenmodell::BedingungenSetzen(const Steckbrief& steckbrief)
{
    // A failed system of conditions changes nothing; the message names the reason.
    const Steckbriefloesung loesung = LoeseSteckbrief(steckbrief);
    if (loesung.Fehler != Steckbrieffehler::Keiner) {
        emit Fehlermeldung(Steckbriefmeldung(loesung, steckbrief));
        return false;
    }
    std::array<double, 5> koeff{};
    for (int k = 0; k < 5; ++k)
        koeff[size_t(k)] = loesung.Koeff[size_t(k)].Wert();
    return KurveAusKoeffizienten(koeff, steckbrief);
}

void TKurvenmodell::NeueKurveBegonnen()
{
    // Conditions, the fixed tangent and the area belong to the old curve, so each new curve starts
    // without them.
    steckbrief_ = Steckbrief();
    tangenteFest_ = false;
    flaecheZeigen_ = false;
}

bool TKurvenmodell::KurveAusKoeffizienten(const std::array<double, 5>& koeff, const Steckbrief& steckbrief)
{
    int grad = 4;
    // grad is the highest power with a non-zero coefficient. Below degree 2 type 2 is used:
    // {1,2,0,0,0} gives grad 1 and modus 2, three points on a line.
    while (grad > 0 && koeff[grad] == 0)
        --grad;
    const int modus = std::max(2, grad);
    // The picture less a tenth on every side, so no point sits on its edge;
    // before the window tells its size a square of ±5 units.
    double links = -5, rechts = 5, unten = -5, oben = 5;
    if (breite_ > 0 && hoehe_ > 0) {
        links = abb_.WeltX(0);
        rechts = abb_.WeltX(breite_);
        oben = abb_.WeltY(0);
        unten = abb_.WeltY(hoehe_);
    }
    // With the ±5 square, rx = ry = 1, and the points must fit into −4…4.
    const double rx = (rechts - links) / 10, ry = (oben - unten) / 10;
    links += rx;
    rechts -= rx;
    unten += ry;
    oben -= ry;
    // Points at whole or half steps of the grid (half a unit, a quarter
    // once the grid halves the units), evenly spaced about the middle.
    const double raster = 0.5 / Gitterteilung(breite_ > 0 ? breite_ : 500, abb_);
    const double mitte = (links + rechts) / 2;
    // Example: −4…4, modus 2 and raster 0.5 give floor(8 / 2 / 0.5)·0.5 = 4, so spacings 4, 3.5, …
    // 0.5 are tried, widest first.
    const double breiteste = std::max(raster, std::floor((rechts - links) / modus / raster) * raster);
    Kurve neu;
    int besteSichtbar = -1;
    for (double d = breiteste; d >= raster; d -= raster) {
        Kurve probe;
        probe.Modus = modus;
        // The first x is rounded onto the raster; mitte 0 and d 4 give erstes −4 and the points
        // −4, 0 and 4.
        const double erstes = Runde((mitte - modus * d / 2) / raster) * raster;
        int sichtbar = 0;
        for (int i = 0; i <= modus; ++i) {
            const double x = erstes + i * d;
            probe.PunktX[i] = x;
            probe.PunktY[i] = Horner(koeff, x);
            // Only the y values are counted; every x already lies within the shrunken picture.
            sichtbar += probe.PunktY[i] >= unten && probe.PunktY[i] <= oben;
        }
        // The widest spacing with the most points in the picture.
        if (sichtbar > besteSichtbar) {
            besteSichtbar = sichtbar;
            neu = probe;
        }
        if (sichtbar == modus + 1)
            break;
    }
    // On failure the model is left untouched: no guard or undo step has been opened yet.
    if (neu.BerechneKoeff() != Berechnung::Ok) {
        emit Fehlermeldung(ZuWeit);
        return false;
    }
    Sammeln sammeln(*this);
    AllesBeenden();
    Aenderung aenderung(*this);
    NeueKurveBegonnen();
    steckbrief_ = steckbrief;
    GanzeKurveSetzen(neu, Kurvenart(modus));
    return true;
}

int TKurvenmodell::PunktBei(double x, double y) const
{
    // With several points within Fassweite the last one in index order wins; an invalid curve has
    // no grabbable point.
    int gefunden = -1;
    if (!gueltig_)
        return gefunden;
    for (int i = 0; i <= kurve_.Modus; ++i)
        if (std::fabs(x - kurve_.PunktX[i]) < Fassweite && std::fabs(y - kurve_.PunktY[i]) < Fassweite)
            gefunden = i;
    return gefunden;
}

// ---- Mouse ----------------------------------------------------------------------------

void TKurvenmodell::Fassen(double x, double y)
{
    gefasst_ = false;
    if (!gueltig_)
        return;
    const int i = PunktBei(x, y);
    gefasst_ = i >= 0;
    // While dragging, the point in hand stays the same even when the
    // pointer passes another point.
    if (gefasst_ && !ziehen_)
        gefassterPunkt_ = i;
    ZeigerSetzen(gefasst_ || ziehen_ ? Zeiger::Hand : Zeiger::Pfeil);
    Mausstatus();
}

void TKurvenmodell::Druecken(double x, double y)
{
    // A click in the tangent mode fixes the tangent where it is.
    if (lesen_ == Lesemodus::Tangente) {
        TangenteFestlegen();
        return;
    }
    // A click during another reading mode or a playback changes nothing.
    if (lesen_ != Lesemodus::Keiner || WiedergabeLaeuft() || ziehen_)
        return;
    Sammeln sammeln(*this);
    if (punkteSetzen_) {
        Kurve neu = kurve_;
        // Snapping is applied to a copy, so a refused click changes nothing.
        SetzePunkt(neu, gesetzte_, x, y, einrasten_);
        // A click where a point of this round already stands (a double
        // click, or a click that snaps onto it) sets nothing: two equal
        // points admit no curve, and moving the whole curve could never
        // part them.
        if (StehtSchon(neu, gesetzte_))
            return;
        Aenderung aenderung(*this);
        kurve_ = neu;
        // gesetzte_ is the index of the point just set; for Modus 2 the clicks at 0, 1 and 2
        // finish the curve on the third.
        if (gesetzte_ >= kurve_.Modus) {
            punkteSetzen_ = false;
            Status(QString());
            Berechne();
            gueltig_ = true;
            ZeigerSetzen(Zeiger::Pfeil);
        } else {
            Status(WeitererPunkt);
            ++gesetzte_;
        }
        Melden(mBild | mZustand);
        return;
    }
    Fassen(x, y);
    if (!gefasst_ || !gueltig_)
        return;
    // A new drag drops the old recording; with recording on, frame 0 holds the starting points.
    wiedergabeMoeglich_ = false;
    ziehen_ = true;
    vorDemZiehen_ = JetzigerStand();
    // The starting curve is kept for the picture's dim copy of it during the drag.
    ausgang_ = kurve_;
    if (aufnahme_) {
        bildnummer_ = 0;
        Aufzeichnen(0);
    }
    Mausstatus();
    Melden(mBild | mZustand);
}

void TKurvenmodell::Bewegen(double x, double y, bool linksGedrueckt)
{
    if (lesen_ != Lesemodus::Keiner) {
        Sammeln sammeln(*this);
        ZeigerSetzen(Zeiger::Versteckt);
        LesestelleSetzen(x);
        return;
    }
    if (WiedergabeLaeuft())
        return;
    Sammeln sammeln(*this);
    // The button went up where the picture did not see it.
    if (ziehen_ && !linksGedrueckt)
        BeendeZiehen();
    if (!ziehen_) {
        Fassen(x, y);
        return;
    }
    // Deforming moves the one point in hand; otherwise the whole curve is moved along with it.
    if (deformieren_)
        SetzePunkt(kurve_, gefassterPunkt_, x, y, einrasten_);
    else
        VerschiebeKurve(kurve_, gefassterPunkt_, x, y, einrasten_);
    // Frames beyond number 1000 are not recorded, although the drag goes on.
    if (aufnahme_ && bildnummer_ < 1000)
        Aufzeichnen(++bildnummer_);
    Berechne();
    Fassen(x, y);
    Melden(mBild);
}

// Ends a drag where the point is now; the whole drag is one step to undo.
void TKurvenmodell::BeendeZiehen()
{
    if (!ziehen_)
        return;
    Sammeln sammeln(*this);
    if (aufnahme_) {
        // Only a drag that was recorded offers playback afterwards.
        wiedergabeMoeglich_ = true;
        aufnahme_ = false;
    }
    ziehen_ = false;
    // The state from Druecken makes the whole drag one undo step.
    Merken(vorDemZiehen_);
    Mausstatus();
    Melden(mBild | mZustand);
}

// ---- Options -------------------------------------------------------------------------

void TKurvenmodell::DeformierenSetzen(bool deformieren)
{
    deformieren_ = deformieren;
    Melden(mZustand);
}

void TKurvenmodell::EinrastenSetzen(int modus)
{
    Sammeln sammeln(*this);
    einrasten_ = modus;
    // The new mode is reported first, and also when it switches snapping off.
    Melden(mZustand);
    if (modus == KeinEinrasten)
        return;
    // Points being set are snapped as they come; a finished curve is
    // snapped now: the picture, a grab, a save and the next drag must all
    // see the same curve.
    if (gueltig_ && !ziehen_ && !WiedergabeLaeuft()) {
        LesemodusBeenden();
        Aenderung aenderung(*this);
        RasteAllePunkte(kurve_, modus);
        Berechne();
        Melden(mBild);
    }
}

void TKurvenmodell::SchaubildUmschalten(int welche)
{
    // Index 0 is the function, 1 the first derivative, 2 the second; anything else is ignored.
    bool* an[] = {&schaubilder_.Funktion, &schaubilder_.Ableitung1, &schaubilder_.Ableitung2};
    if (welche < 0 || welche > 2)
        return;
    Sammeln sammeln(*this);
    *an[welche] = !*an[welche];
    // Reading along a curve that is not shown makes no sense.
    if (!schaubilder_.Funktion)
        LesemodusBeenden();
    Melden(mBild | mZustand);
}

void TKurvenmodell::GleichungUmschalten()
{
    Sammeln sammeln(*this);
    gleichungZeigen_ = !gleichungZeigen_;
    Status(QString());
    Melden(mBild | mZustand);
}

void TKurvenmodell::BesonderePunkteSetzen(bool an)
{
    besonderePunkte_ = an;
    Melden(mBild | mZustand);
}

void TKurvenmodell::ProjektorSetzen(bool an)
{
    projektor_ = an;
    Melden(mBild | mZustand);
}

void TKurvenmodell::SchreibweiseSetzen(const Schreibweise& schreibweise)
{
    schreibweise_ = schreibweise;
    Melden(mBild | mZustand);
}

QString TKurvenmodell::Gleichung() const
{
    return KurveDa() ? Funktionsgleichung(kurve_, dezimal_, schreibweise_) : QString();
}

void TKurvenmodell::NormaleSetzen(bool an)
{
    normale_ = an;
    Melden(mBild | mZustand);
}

void TKurvenmodell::TangenteFestlegen()
{
    if (lesen_ != Lesemodus::Tangente)
        return;
    tangenteFest_ = true;
    festeTangente_ = lesex_;
    Melden(mBild | mZustand);
}

void TKurvenmodell::FesteTangenteEntfernen()
{
    if (!tangenteFest_)
        return;
    tangenteFest_ = false;
    Melden(mBild | mZustand);
}

void TKurvenmodell::FlaecheSetzen(double von, double bis)
{
    if (flaecheZeigen_ && von == flaecheVon_ && bis == flaecheBis_)
        return;
    flaecheZeigen_ = true;
    flaecheVon_ = von;
    flaecheBis_ = bis;
    Melden(mBild);
}

void TKurvenmodell::FlaecheEntfernen()
{
    if (!flaecheZeigen_)
        return;
    flaecheZeigen_ = false;
    Melden(mBild);
}

// ---- View ------------------------------------------------------------------------------

void TKurvenmodell::BildgroesseSetzen(int breite, int hoehe)
{
    breite_ = breite;
    hoehe_ = hoehe;
    abb_.Zentriere(breite, hoehe);
    Melden(mBild);
}

bool TKurvenmodell::Zoomen(bool groesser, int festX, int festY)
{
    const int massstab = abb_.MassstabX;
    int neu = massstab;
    // Zooming multiplies the scale by 1.5, or by 2/3: 40 becomes 60 and 60 becomes 40. Zooming in
    // stops once the scale reaches a third of the width, zooming out below 26.
    if (groesser && massstab < breite_ / 3)
        neu = int(Runde(massstab * 1.5));
    else if (!groesser && massstab >= 26)
        neu = int(Runde(massstab * 2.0 / 3.0));
    // false tells the caller the scale was already at its limit.
    if (neu == massstab)
        return false;
    abb_.ZoomeUm(neu, festX, festY, breite_, hoehe_);
    Melden(mBild);
    return true;
}

void TKurvenmodell::MassstabSetzen(int massstab)
{
    if (massstab < 1)
        return;
    abb_.MassstabX = massstab;
    abb_.MassstabY = massstab;
    Melden(mBild);
}

void TKurvenmodell::BildVerschieben(int dx, int dy)
{
    if (!DarfBildBewegen() || (dx == 0 && dy == 0))
        return;
    abb_.VersatzX += dx;
    abb_.VersatzY += dy;
    // Zentriere recomputes the mapping from the new offset.
    abb_.Zentriere(breite_, hoehe_);
    Melden(mBild);
}

void TKurvenmodell::BildZentrieren()
{
    // Moving by the negative offset brings it back to zero.
    BildVerschieben(-abb_.VersatzX, -abb_.VersatzY);
}

int TKurvenmodell::Gitterschritt(bool waagrecht) const
{
    const int g = Gitterteilung(breite_, abb_);
    // The pixels between grid lines: the scale over the grid's divisions, at least 1.
    return std::max(1, (waagrecht ? abb_.MassstabX : abb_.MassstabY) / g);
}

// ---- Reading modes -------------------------------------------------------------------

void TKurvenmodell::LesemodusStarten(Lesemodus modus)
{
    if (modus == Lesemodus::Keiner)
        return;
    // Each refusal explains itself, except during a drag or playback, where starting is quietly
    // refused.
    if (kurve_.Modus == 0 || !gueltig_) {
        emit Fehlermeldung(QStringLiteral("Keine Kurve eingegeben"));
        return;
    }
    if (!schaubilder_.Funktion) {
        emit Fehlermeldung(QStringLiteral("Kurve fehlt ! Erst bei Ansicht - Funktion wählen"));
        return;
    }
    if (!kurve_.Definiert) {
        emit Fehlermeldung(Fehlergrund());
        return;
    }
    if (ziehen_ || WiedergabeLaeuft())
        return;
    Sammeln sammeln(*this);
    lesen_ = modus;
    // The figure starts at the origin, where the window puts the pointer.
    lesex_ = 0;
    LesestelleSetzen(0);
    Melden(mBild | mZustand);
}

void TKurvenmodell::LesestelleSetzen(double x)
{
    if (lesen_ == Lesemodus::Keiner)
        return;
    Sammeln sammeln(*this);
    lesex_ = x;
    switch (lesen_) {
    case Lesemodus::Ablesen: Status(Ablesetext(kurve_, x, dezimal_)); break;
    case Lesemodus::Tangente: Status(Tangententext(kurve_, x, dezimal_)); break;
    case Lesemodus::Kruemmung: Status(Kruemmungstext(kurve_, x, dezimal_)); break;
    case Lesemodus::Keiner: break;
    }
    Melden(mBild);
}

// The arrow keys step the reading position: a tenth of a unit, or one line
// of the grid; it stays within the visible part of the x axis.
void TKurvenmodell::LesestelleSchritt(int richtung, bool gitterschritt)
{
    if (lesen_ == Lesemodus::Keiner)
        return;
    // A grid step is a whole unit, or a half when Gitterteilung halves the units.
    const double schritt = gitterschritt ? 1.0 / Gitterteilung(breite_, abb_) : 0.1;
    // The reading position stays within the pixel columns 0 to breite_ − 1.
    LesestelleSetzen(NaechsteLesestelle(lesex_, schritt, richtung, abb_.WeltX(0), abb_.WeltX(breite_ - 1)));
}

void TKurvenmodell::LesemodusBeenden()
{
    if (lesen_ == Lesemodus::Keiner)
        return;
    Sammeln sammeln(*this);
    lesen_ = Lesemodus::Keiner;
    Status(QString());
    ZeigerSetzen(Zeiger::Pfeil);
    Melden(mBild | mZustand);
}

// ---- Animation ------------------------------------------------------------------------

void TKurvenmodell::ZeigerZeigen()
{
    // Brings back the arrow that a reading mode hid.
    if (zeiger_ == Zeiger::Versteckt)
        ZeigerSetzen(Zeiger::Pfeil);
}

void TKurvenmodell::AufnahmeStarten()
{
    aufnahme_ = true;
    Melden(mZustand);
}

void TKurvenmodell::Aufzeichnen(int bild)
{
    // Each frame stores only the point coordinates; the coefficients are recomputed on playback.
    aufzeichnung_[bild] = Punktlage{kurve_.PunktX, kurve_.PunktY};
}

void TKurvenmodell::Abspielen(int bild)
{
    // Playback overwrites the curve's points and recomputes its coefficients, as a drag does.
    kurve_.PunktX = aufzeichnung_[bild].X;
    kurve_.PunktY = aufzeichnung_[bild].Y;
    Berechne();
}

// A playback leaves the curve where the recording ended: one step to undo.
void TKurvenmodell::WiedergabeStarten()
{
    if (!gueltig_ || !wiedergabeMoeglich_ || ziehen_ || WiedergabeLaeuft())
        return;
    Sammeln sammeln(*this);
    LesemodusBeenden();
    // The playback reuses the drag's before-state, so WiedergabeBeenden records the whole replay
    // as one undo step.
    vorDemZiehen_ = JetzigerStand();
    Abspielen(0);
    // The last frame recorded, counted from 0, becomes the end of the replay.
    bildanzahl_ = bildnummer_;
    bildnummer_ = 0;
    timer_->start();
    Melden(mBild | mZustand);
}

void TKurvenmodell::WiedergabeSchritt()
{
    if (!WiedergabeLaeuft())
        return;
    // Frames 1 to bildanzahl_ are shown once each, one per tick; the tick after the last one ends
    // playback.
    if (bildnummer_ >= bildanzahl_) {
        WiedergabeBeenden();
        return;
    }
    Sammeln sammeln(*this);
    Status(Animation);
    ++bildnummer_;
    Abspielen(bildnummer_);
    Melden(mBild);
}

void TKurvenmodell::WiedergabeBeenden()
{
    if (!WiedergabeLaeuft())
        return;
    Sammeln sammeln(*this);
    timer_->stop();
    Status(QString());
    // The curve stays where the recording ended, undoable as one step.
    Merken(vorDemZiehen_);
    Melden(mBild | mZustand);
}

void TKurvenmodell::Langsamer()
{
    if (timer_->interval() < 450)
        timer_->setInterval(timer_->interval() + 50);
}

void TKurvenmodell::Schneller()
{
    if (timer_->interval() > 50)
        timer_->setInterval(timer_->interval() - 50);
}

// ---- Files ---------------------------------------------------------------------------

DateiErgebnis TKurvenmodell::Laden(const QString& datei)
{
    Sammeln sammeln(*this);
    AllesBeenden();
    // The state from before the load becomes an undo step, so a load can be undone.
    const Stand vorher = JetzigerStand();
    Steckbrief steckbrief;
    const DateiErgebnis ergebnis = KurveLaden(kurve_, datei, &steckbrief);
    if (!ergebnis.Ok)
        return ergebnis;
    NeueKurveBegonnen();
    steckbrief_ = steckbrief;
    berechnung_ = Berechnung::Ok;
    gueltig_ = true;
    punkteSetzen_ = false;
    gesetzte_ = 0;
    wiedergabeMoeglich_ = false;
    // A stored type outside 1 to 4 selects no type button.
    knopf_ = kurve_.Modus >= 1 && kurve_.Modus <= 4 ? Kurvenart(kurve_.Modus) : Kurvenart::Keine;
    ZeigerSetzen(Zeiger::Pfeil);
    Status(QString());
    Merken(vorher);
    dateiname_ = datei;
    // Merken marked the model as changed; a freshly loaded file is not, and becomes the saved
    // state.
    geaendert_ = false;
    gespeichert_ = JetzigerStand();
    Melden(mBild | mZustand);
    return ergebnis;
}

DateiErgebnis TKurvenmodell::Speichern(const QString& datei)
{
    // Only a successful save renames the model and clears the '*'.
    const DateiErgebnis ergebnis = KurveSpeichern(kurve_, datei, dezimal_, steckbrief_);
    if (ergebnis.Ok) {
        dateiname_ = datei;
        geaendert_ = false;
        gespeichert_ = JetzigerStand();
        Melden(mZustand);
    }
    return ergebnis;
}

}  // namespace bogenzeit
