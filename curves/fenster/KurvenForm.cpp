// Painting, curve types, mouse handling and the reading modes.
#include "curves/fenster/KurvenForm.h"

#include "curves/Gleichungstext.h"
#include "curves/Lesetexte.h"
#include "curves/Ziehen.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace bogenzeit {

namespace {

const QString NaehePunkt = QStringLiteral("Maus in die Nähe eines Punktes bringen ... auch mal die rechte Maustaste bedienen");
const QString PunktBewegen = QStringLiteral("Punkt mit der Maus bewegen");
const QString GleicheX = QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate.");
const QString ZuWeit = QStringLiteral("Die Punkte liegen zu weit außen; die Kurve lässt sich nicht berechnen.");

}  // namespace

QChar TKurvenForm::Dezimal() const
{
    const QString zeichen = QLocale().decimalPoint();
    return zeichen.isEmpty() ? QLatin1Char(',') : zeichen.front();
}

void TKurvenForm::SetzeMassstab(int massstab)
{
    abb_.MassstabX = massstab;
    abb_.MassstabY = massstab;
    FormPaint();
}

// ---- Painting ---------------------------------------------------------------

void TKurvenForm::Male(const Figur& figur)
{
    QPainter maler(&blatt_->Puffer());
    maler.setFont(Bildschrift());
    maler.setCompositionMode(NichtXor_ ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
    ZeichneFigur(maler, figur);
    maler.end();
    blatt_->update();
}

Figur TKurvenForm::Graphen(int farbVersatz, bool vorzeichenFarben) const
{
    Figur figur = GraphenFigur(kurve_, abb_, blatt_->Puffer().width(), Schritt_ * darstellung_.Schrittfaktor,
                               schaubilder_, farbVersatz, vorzeichenFarben, darstellung_);
    // The characteristic points move with the curve, so they belong to its
    // figure; the dim copy left behind at the start of a drag goes without.
    if (BesonderePunkteZeigen_ && farbVersatz == 0) {
        const Figur punkte = BesonderePunkteFigur(kurve_, abb_, Dezimal(), darstellung_, Bildschrift());
        figur.Teile.insert(figur.Teile.end(), punkte.Teile.begin(), punkte.Teile.end());
    }
    return figur;
}

std::vector<BesondererPunkt> TKurvenForm::AngezeigteBesonderePunkte() const
{
    if (!BesonderePunkteZeigen_ || !KurveGueltig_)
        return {};
    return BesonderePunkte(kurve_);
}

void TKurvenForm::FormPaint()
{
    QImage& puffer = blatt_->Puffer();
    abb_.Zentriere(puffer.width(), puffer.height());
    {
        QPainter maler(&puffer);
        maler.setFont(Bildschrift());
        Hintergrund(maler, puffer.size(), abb_, Dezimal(), darstellung_);
    }
    const bool alterNichtXor = NichtXor_;
    AktualisiereLabel();
    if (KurveGueltig_ && kurve_.Modus > 0) {
        if (Ziehen_ || Timer_->isActive()) {
            // A drag or a playback is under way: its graphs must stay removable.
            NichtXor_ = true;
            gezeichnet_ = Graphen(0, false);
            Male(gezeichnet_);
        } else {
            NichtXor_ = false;
            Male(Graphen(0, true));
        }
    } else if (PunkteSetzen_) {
        Figur punkte;
        for (int i = 0; i < GesetztePunkte_; ++i)
            punkte.Scheibe(Farben[0], QPoint(abb_.BildX(kurve_.PunktX[i]), abb_.BildY(kurve_.PunktY[i])),
                           darstellung_.Punktradius);
        NichtXor_ = false;
        Male(punkte);
    }
    if (Lesen_ != Lesemodus::Keiner) {
        // Built anew: the zoom or the projector may have changed since.
        lesefigur_ = Lesefigur(lesex_);
        LesefigurZeigen();
    }
    NichtXor_ = alterNichtXor;
    blatt_->update();
}

void TKurvenForm::AktualisiereLabel()
{
    const bool kurveDa = kurve_.Modus > 0 && KurveGueltig_ && kurve_.Definiert;
    Label1_->setText(GleichungZeigen_ && kurveDa ? Funktionsgleichung(kurve_, Dezimal()) : QString());
    GleichungKopieren_->setEnabled(kurveDa);
    AktualisierePunktbefehl();
}

// ---- Curve types --------------------------------------------------------------

void TKurvenForm::Berechne()
{
    berechnung_ = kurve_.BerechneKoeff();
    if (berechnung_ != Berechnung::Ok)
        Status(Fehlergrund());
    else if (status_ == GleicheX || status_ == ZuWeit)
        Status(QString());  // the reason no longer holds
}

QString TKurvenForm::Fehlergrund() const
{
    if (kurve_.Definiert)
        return QString();
    return berechnung_ == Berechnung::NichtEndlich ? ZuWeit : GleicheX;
}

// While no curve can be drawn the status line keeps saying why: otherwise
// the first mouse move would hide the only hint at what to change.
void TKurvenForm::Mausstatus()
{
    const QString grund = Fehlergrund();
    Status(!grund.isEmpty() ? grund : (PunktGefasst_ ? PunktBewegen : NaehePunkt));
}

void TKurvenForm::SpeedButtonNormClick()
{
    BeendeLesemodus();
    BeendeWiedergabe();
    schaubilder_.Funktion = true;
    Funktion_->setChecked(true);
    Wiedergabe_->setEnabled(false);
    kurve_.Normalparabel();
    SpeedButtonNorm_->setChecked(true);
    letzterKnopf_ = SpeedButtonNorm_;
    PunkteSetzen_ = false;
    KurveGueltig_ = true;
    blatt_->setCursor(Qt::ArrowCursor);
    Status(QString());
    FormPaint();
}

void TKurvenForm::NeueKurvenart(int modus, QAction* knopf, const QString& status)
{
    BeendeLesemodus();
    BeendeWiedergabe();
    // A change of type in the middle of setting points keeps the state from
    // before the first type was chosen: that is where Esc goes back to.
    if (!PunkteSetzen_)
        vorDemSetzen_ = VorDemSetzen{kurve_, KurveGueltig_, schaubilder_.Funktion, Wiedergabe_->isEnabled(),
                                     letzterKnopf_};
    Setzstatus_ = status;
    schaubilder_.Funktion = true;
    Funktion_->setChecked(true);
    Wiedergabe_->setEnabled(false);
    blatt_->setCursor(Qt::CrossCursor);
    KurveGueltig_ = false;
    kurve_.Modus = modus;
    knopf->setChecked(true);
    letzterKnopf_ = knopf;
    Status(status);
    GesetztePunkte_ = 0;
    PunkteSetzen_ = true;
    FormPaint();
    blatt_->setFocus();  // for Backspace and Esc
}

void TKurvenForm::SpeedButtonGrad2ScheitelClick()
{
    NeueKurvenart(1, SpeedButtonGrad2Scheitel_, QStringLiteral("zuerst den Scheitelpunkt mit der Maus setzen"));
}

void TKurvenForm::SpeedButtonGrad2DreiPunkteClick()
{
    NeueKurvenart(2, SpeedButtonGrad2DreiPunkte_, QStringLiteral("drei Punkte mit der Maus setzen"));
}

void TKurvenForm::SpeedButtonGrad3Click()
{
    NeueKurvenart(3, SpeedButtonGrad3_, QStringLiteral("vier Punkte mit der Maus setzen"));
}

void TKurvenForm::SpeedButtonGrad4Click()
{
    NeueKurvenart(4, SpeedButtonGrad4_, QStringLiteral("fünf Punkte mit der Maus setzen"));
}

void TKurvenForm::SetzeKurvenknopf()
{
    QAction* knoepfe[] = {nullptr, SpeedButtonGrad2Scheitel_, SpeedButtonGrad2DreiPunkte_, SpeedButtonGrad3_, SpeedButtonGrad4_};
    QAction* knopf = kurve_.Modus >= 1 && kurve_.Modus <= 4 ? knoepfe[kurve_.Modus] : nullptr;
    if (knopf)
        knopf->setChecked(true);
    else if (QAction* an = Kurvenknoepfe_->checkedAction())
        an->setChecked(false);
    letzterKnopf_ = knopf;
}

// ---- Mouse --------------------------------------------------------------------

void TKurvenForm::FormMouseDown(QPoint pos, Qt::MouseButton taste)
{
    // A click during a reading mode or a playback would draw over figures
    // that must still be removable.
    if (taste != Qt::LeftButton || Lesen_ != Lesemodus::Keiner || Timer_->isActive())
        return;
    if (PunkteSetzen_) {
        SetzePunkt(kurve_, GesetztePunkte_, abb_.WeltX(pos.x()), abb_.WeltY(pos.y()), Einrasten_);
        // A click where a point of this round already stands (a double click,
        // or a click that snaps onto it) sets nothing: two equal points admit
        // no curve, and moving the whole curve could never part them.
        if (StehtSchon(kurve_, GesetztePunkte_))
            return;
        Figur marke;
        marke.Scheibe(Farben[0], QPoint(abb_.BildX(kurve_.PunktX[GesetztePunkte_]), abb_.BildY(kurve_.PunktY[GesetztePunkte_])),
                      darstellung_.Punktradius);
        NichtXor_ = false;
        Male(marke);
        if (GesetztePunkte_ >= kurve_.Modus) {
            PunkteSetzen_ = false;
            Status(QString());
            Berechne();
            KurveGueltig_ = true;
            blatt_->setCursor(Qt::ArrowCursor);
            FormPaint();
        } else {
            Status(QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen"));
            ++GesetztePunkte_;
        }
        return;
    }
    if (PunktGefasst_ && KurveGueltig_) {
        Wiedergabe_->setEnabled(false);
        Ziehen_ = true;
        if (Aufnahme_) {
            Bildnummer_ = 0;
            Aufzeichnen(0);
        }
        Popup(false);
        NichtXor_ = true;
        // The starting position stays behind in the dim colours 6, 7, 8;
        // what moves is drawn, and later removed, with the colours 0, 1, 2.
        Male(Graphen(6, false));
        gezeichnet_ = Graphen(0, false);
    }
}

void TKurvenForm::Fassen(QPoint pos)
{
    PunktGefasst_ = false;
    if (!KurveGueltig_)
        return;
    blatt_->setCursor(Qt::ArrowCursor);
    const double x = abb_.WeltX(pos.x());
    const double y = abb_.WeltY(pos.y());
    for (int i = 0; i <= kurve_.Modus; ++i) {
        if (std::fabs(x - kurve_.PunktX[i]) < 0.1 && std::fabs(y - kurve_.PunktY[i]) < 0.1) {
            blatt_->setCursor(Qt::PointingHandCursor);
            PunktGefasst_ = true;
            // While dragging, the point in hand stays the same even when
            // the pointer passes another point.
            if (!Ziehen_)
                GefassterPunkt_ = i;
        }
    }
    Mausstatus();
}

void TKurvenForm::FormMouseMove(QPoint pos, Qt::MouseButtons tasten)
{
    if (Lesen_ != Lesemodus::Keiner) {
        if (!ZeigerVersteckt_) {
            blatt_->setCursor(Qt::BlankCursor);
            ZeigerVersteckt_ = true;
        }
        ZeigeLesestelle(abb_.WeltX(pos.x()));
        return;
    }
    if (Timer_->isActive())
        return;
    // The button went up where the drawing did not see it.
    if (Ziehen_ && !(tasten & Qt::LeftButton))
        BeendeZiehen();
    Fassen(pos);
    if (!Ziehen_)
        return;
    Male(gezeichnet_);
    const double x = abb_.WeltX(pos.x());
    const double y = abb_.WeltY(pos.y());
    if (Deformieren_flag_)
        SetzePunkt(kurve_, GefassterPunkt_, x, y, Einrasten_);
    else
        VerschiebeKurve(kurve_, GefassterPunkt_, x, y, Einrasten_);
    if (Aufnahme_ && Bildnummer_ < 1000)
        Aufzeichnen(++Bildnummer_);
    Berechne();
    Mausstatus();
    gezeichnet_ = Graphen(0, false);
    Male(gezeichnet_);
    AktualisiereLabel();
}

void TKurvenForm::FormMouseUp(QPoint, Qt::MouseButton)
{
    BeendeZiehen();
}

// Ends a drag where the point is now, whether the button went up over the
// drawing or the drawing lost the mouse: without this, a drag whose release
// went to a menu or a box would go on following the mouse.
void TKurvenForm::BeendeZiehen()
{
    if (!Ziehen_)
        return;
    if (Aufnahme_) {
        Wiedergabe_->setEnabled(true);
        Aufnahme_ = false;
    }
    NichtXor_ = false;
    Ziehen_ = false;
    gezeichnet_ = Figur();
    Popup(true);
    FormPaint();
}

void TKurvenForm::Popup(bool an)
{
    blatt_->setContextMenuPolicy(an ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

// ---- Reading modes --------------------------------------------------------------

void TKurvenForm::Koordinatenablesen1Click()
{
    StarteLesemodus(Lesemodus::Ablesen);
}

void TKurvenForm::Tangente1Click()
{
    StarteLesemodus(Lesemodus::Tangente);
}

void TKurvenForm::Kruemmungskreis1Click()
{
    StarteLesemodus(Lesemodus::Kruemmung);
}

Figur TKurvenForm::Lesefigur(double x) const
{
    switch (Lesen_) {
    case Lesemodus::Ablesen: return Ablesefigur(kurve_, abb_, x, darstellung_);
    case Lesemodus::Tangente: return Tangentenfigur(kurve_, abb_, x, darstellung_);
    case Lesemodus::Kruemmung: return Kruemmungsfigur(kurve_, abb_, x, darstellung_);
    case Lesemodus::Keiner: break;
    }
    return Figur();
}

QString TKurvenForm::Lesestatus(double x) const
{
    switch (Lesen_) {
    case Lesemodus::Ablesen: return Ablesetext(kurve_, x, Dezimal());
    case Lesemodus::Tangente: return Tangententext(kurve_, x, Dezimal());
    case Lesemodus::Kruemmung: return Kruemmungstext(kurve_, x, Dezimal());
    case Lesemodus::Keiner: break;
    }
    return QString();
}

void TKurvenForm::StarteLesemodus(Lesemodus modus)
{
    if (kurve_.Modus == 0 || !KurveGueltig_) {
        rueckfrage_->Fehler(QStringLiteral("Keine Kurve eingegeben"));
        return;
    }
    if (!schaubilder_.Funktion) {
        rueckfrage_->Fehler(QStringLiteral("Kurve fehlt ! Erst bei Ansicht - Funktion wählen"));
        return;
    }
    if (!kurve_.Definiert) {
        rueckfrage_->Fehler(Fehlergrund());
        return;
    }
    if (Ziehen_ || Timer_->isActive())
        return;
    BeendeLesemodus();
    Lesen_ = modus;
    Popup(false);

    // The figure starts at the origin. Where the platform does not let us
    // move the pointer there, it starts where the pointer is.
    const QPoint ursprung(abb_.UrsprungX, abb_.UrsprungY);
    QCursor::setPos(blatt_->mapToGlobal(ursprung));
    const QPoint start = blatt_->mapFromGlobal(QCursor::pos());
    NichtXor_ = true;
    lesex_ = abb_.WeltX(start.x());
    lesefigur_ = Lesefigur(lesex_);
    LesefigurZeigen();
    Status(Lesestatus(lesex_));
    blatt_->setFocus();
}

// Moves the reading figure to world x: the old one is drawn again, which
// removes it, then the new one is drawn and the status line tells its values.
void TKurvenForm::ZeigeLesestelle(double x)
{
    LesefigurEntfernen();
    lesex_ = x;
    lesefigur_ = Lesefigur(x);
    LesefigurZeigen();
    Status(Lesestatus(x));
}

// The arrow keys step the reading position: a tenth of a unit, or with Ctrl
// one line of the grid; it stays within the visible part of the x axis.
void TKurvenForm::SchritteLesestelle(int richtung, bool gitterschritt)
{
    const int breite = blatt_->Puffer().width();
    const double schritt = gitterschritt ? 1.0 / Gitterteilung(breite, abb_) : 0.1;
    ZeigeLesestelle(NaechsteLesestelle(lesex_, schritt, richtung, abb_.WeltX(0), abb_.WeltX(breite - 1)));
}

void TKurvenForm::BeendeLesemodus()
{
    if (Lesen_ == Lesemodus::Keiner)
        return;
    LesefigurEntfernen();
    lesefigur_ = Figur();
    ohneLesefigur_ = QImage();
    Lesen_ = Lesemodus::Keiner;
    NichtXor_ = false;
    Status(QString());
    Popup(true);
    if (ZeigerVersteckt_) {
        blatt_->setCursor(Qt::ArrowCursor);
        ZeigerVersteckt_ = false;
    }
}

void TKurvenForm::FormKeyDown(int taste, Qt::KeyboardModifiers umschalter)
{
    if (ZeigerVersteckt_) {
        blatt_->setCursor(Qt::ArrowCursor);
        ZeigerVersteckt_ = false;
    }
    if (PunkteSetzen_ && taste == Qt::Key_Escape) {
        PunkteSetzenAbbrechen();
        return;
    }
    if (PunkteSetzen_ && taste == Qt::Key_Backspace) {
        PunktZuruecknehmen();
        return;
    }
    if (Lesen_ != Lesemodus::Keiner && (taste == Qt::Key_Left || taste == Qt::Key_Right)) {
        SchritteLesestelle(taste == Qt::Key_Right ? 1 : -1, umschalter & Qt::ControlModifier);
        return;
    }
    if (Bildtaste(taste))
        return;
    if (taste == Qt::Key_Escape)
        BeendeLesemodus();
}

}  // namespace bogenzeit
