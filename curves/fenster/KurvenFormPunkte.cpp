// Exact points: taking back the last point set, cancelling the setting of
// points, and the dialog that types a point's coordinates.
#include "curves/fenster/KurvenForm.h"

#include "curves/fenster/Punktdialog.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QActionGroup>
#include <QTimer>

namespace bogenzeit {

// Backspace while setting points: the last point set goes, and the status
// line asks again for what is missing.
void TKurvenForm::PunktZuruecknehmen()
{
    if (!PunkteSetzen_ || GesetztePunkte_ == 0)
        return;
    --GesetztePunkte_;
    Status(GesetztePunkte_ == 0 ? Setzstatus_ : QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen"));
    FormPaint();
}

// Esc while setting points: back to how things stood before the round began,
// the curve that was there (or none) drawn in a clean picture.
void TKurvenForm::PunkteSetzenAbbrechen()
{
    if (!PunkteSetzen_)
        return;
    PunkteSetzen_ = false;
    GesetztePunkte_ = 0;
    kurve_ = vorDemSetzen_.kurve;
    KurveGueltig_ = vorDemSetzen_.gueltig;
    schaubilder_.Funktion = vorDemSetzen_.funktion;
    Funktion_->setChecked(schaubilder_.Funktion);
    Wiedergabe_->setEnabled(vorDemSetzen_.wiedergabe);
    if (vorDemSetzen_.knopf)
        vorDemSetzen_.knopf->setChecked(true);
    else if (QAction* an = Kurvenknoepfe_->checkedAction())
        an->setChecked(false);
    letzterKnopf_ = vorDemSetzen_.knopf;
    blatt_->setCursor(Qt::ArrowCursor);
    Status(QString());
    FormPaint();
}

void TKurvenForm::AktualisierePunktbefehl()
{
    PunktEingeben_->setEnabled(KurveGueltig_ && kurve_.Modus > 0 && !PunkteSetzen_);
}

void TKurvenForm::PunktEingebenClick()
{
    // The point last under the mouse is the one offered first.
    OeffnePunktdialog(PunktGefasst_ ? GefassterPunkt_ : 0);
}

// A double click on a point of a complete curve opens the dialog for it;
// while points are being set it is the click it has always been.
void TKurvenForm::FormDoubleClick(QPoint pos, Qt::MouseButton taste)
{
    if (PunkteSetzen_ || taste != Qt::LeftButton) {
        FormMouseDown(pos, taste);
        return;
    }
    // The first click of the pair may have started a drag that went nowhere.
    BeendeZiehen();
    Fassen(pos);
    if (PunktGefasst_)
        OeffnePunktdialog(GefassterPunkt_);
}

void TKurvenForm::OeffnePunktdialog(int punkt)
{
    // Figures drawn in not-xor (a drag, a playback, a reading mode) must be
    // taken off by the code that drew them before the points may change.
    if (!KurveGueltig_ || kurve_.Modus <= 0 || PunkteSetzen_ || Ziehen_ || Timer_->isActive()
        || Lesen_ != Lesemodus::Keiner)
        return;
    Punktdialog dialog(kurve_, punkt, Dezimal(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog is modal; nothing above can have changed while it was open.
    const int i = dialog.Punkt();
    kurve_.PunktX[i] = dialog.X();
    kurve_.PunktY[i] = dialog.Y();
    Berechne();
    FormPaint();
}

}  // namespace bogenzeit
