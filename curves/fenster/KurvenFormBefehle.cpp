// Menu commands: files, options, zoom, animation, clipboard, help.
#include "curves/fenster/KurvenForm.h"

#include "curves/Gleichungstext.h"
#include "curves/KurvenDatei.h"
#include "curves/Rasten.h"
#include "curves/Ziehen.h"
#include "curves/fenster/Hilfefenster.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

namespace bogenzeit {

// ---- Files and exit -------------------------------------------------------------

void TKurvenForm::OpenItemClick()
{
    const QString datei = rueckfrage_->OeffnenDatei();
    if (datei.isEmpty())
        return;
    DateiOeffnen(datei);
}

void TKurvenForm::DateiOeffnen(const QString& datei)
{
    BeendeLesemodus();
    BeendeWiedergabe();
    const DateiErgebnis ergebnis = KurveLaden(kurve_, datei);
    if (!ergebnis.Ok) {
        rueckfrage_->Fehler(ergebnis.Meldung);
        return;
    }
    KurveGueltig_ = true;
    PunkteSetzen_ = false;
    Wiedergabe_->setEnabled(false);
    blatt_->setCursor(Qt::ArrowCursor);
    Status(QString());
    FormPaint();
    SetzeKurvenknopf();
}

void TKurvenForm::SaveItemClick()
{
    QString datei = rueckfrage_->SpeichernDatei();
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".kur");
    const DateiErgebnis ergebnis = KurveSpeichern(kurve_, datei, Dezimal());
    if (!ergebnis.Ok)
        rueckfrage_->Fehler(ergebnis.Meldung);
}

void TKurvenForm::ExitItemClick()
{
    close();
}

// The exit command and the window's close button ask the same question, so a
// curve is never lost by closing from the title bar.
void TKurvenForm::closeEvent(QCloseEvent* ereignis)
{
    if (rueckfrage_->FrageJaNein(QStringLiteral("Beenden ohne zu speichern ?"))) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    SaveItemClick();
}

void TKurvenForm::About1Click()
{
    rueckfrage_->Info(QStringLiteral(
        "Bogenzeit\r\n\r\n"
        "Parabeln, Kurven dritten und vierten Grades durch Punkte,\r\n"
        "die mit der Maus gesetzt und gezogen werden,\r\n"
        "mit Ableitungen, Tangente und Krümmungskreis."));
}

// ---- Options ------------------------------------------------------------------

void TKurvenForm::SpeedButtonGleichungClick()
{
    GleichungZeigen_ = !GleichungZeigen_;
    SpeedButtonGleichung_->setChecked(GleichungZeigen_);
    for (QAction* a : Gleichung_)
        a->setChecked(GleichungZeigen_);
    Status(QString());
    AktualisiereLabel();
}

void TKurvenForm::SetzeDeformieren(bool deformieren)
{
    Deformieren_flag_ = deformieren;
    for (int menu = 0; menu < 2; ++menu)
        (deformieren ? Deformieren_ : Verschieben_)[menu]->setChecked(true);
}

void TKurvenForm::einenPunktBewegen1Click()
{
    SetzeDeformieren(true);
}

void TKurvenForm::KurveBewegen1Click()
{
    SetzeDeformieren(false);
}

void TKurvenForm::SetzeEinrasten(int modus)
{
    Einrasten_ = modus;
    std::array<QAction*, 2>& gewaehlt = modus == EinrastenZehntel ? Zehntel_ : (modus == EinrastenGanz ? Ganz_ : KeinEinrasten_);
    for (QAction* a : gewaehlt)
        a->setChecked(true);
    if (modus == KeinEinrasten)
        return;
    // Points being set are snapped as they come; a finished curve is snapped
    // now, and shown at once: the picture, a grab, a save and the next drag
    // must all see the same curve.
    if (KurveGueltig_ && !Ziehen_) {
        RasteAllePunkte(kurve_, modus);
        Berechne();
        FormPaint();
    }
}

void TKurvenForm::keinEinrasten1Click()
{
    SetzeEinrasten(KeinEinrasten);
}

void TKurvenForm::EinrastenaufZehntel1Click()
{
    SetzeEinrasten(EinrastenZehntel);
}

void TKurvenForm::EinrastenaufganzeZahlen1Click()
{
    SetzeEinrasten(EinrastenGanz);
}

// ---- View ---------------------------------------------------------------------

// The menu zooms about the origin, wherever the picture has been moved.
void TKurvenForm::vergroessern1Click()
{
    Zoome(true, QPoint(abb_.UrsprungX, abb_.UrsprungY));
}

void TKurvenForm::verkleinern1Click()
{
    Zoome(false, QPoint(abb_.UrsprungX, abb_.UrsprungY));
}

void TKurvenForm::Ableitung0Click()
{
    schaubilder_.Funktion = !schaubilder_.Funktion;
    Funktion_->setChecked(schaubilder_.Funktion);
    FormPaint();
}

void TKurvenForm::Ableitung1Click()
{
    schaubilder_.Ableitung1 = !schaubilder_.Ableitung1;
    Ableitung1_->setChecked(schaubilder_.Ableitung1);
    FormPaint();
}

void TKurvenForm::Ableitung2Click()
{
    schaubilder_.Ableitung2 = !schaubilder_.Ableitung2;
    Ableitung2_->setChecked(schaubilder_.Ableitung2);
    FormPaint();
}

void TKurvenForm::BesonderePunkte1Click(bool an)
{
    BesonderePunkteZeigen_ = an;
    FormPaint();
}

// ---- Animation ------------------------------------------------------------------

void TKurvenForm::Aufnahme1Click()
{
    Aufnahme_ = true;
}

void TKurvenForm::WiedergabeClick()
{
    if (!KurveGueltig_ || Ziehen_ || Timer_->isActive())
        return;
    BeendeLesemodus();
    Abspielen(0);
    Bildanzahl_ = Bildnummer_;
    Bildnummer_ = 0;
    Timer_->start();
    SpinButton_->show();
    Popup(false);
    // With the timer running, the graphs go on in not-xor so each tick can
    // take them off again.
    FormPaint();
}

void TKurvenForm::TimerTimer()
{
    if (Bildnummer_ >= Bildanzahl_) {
        BeendeWiedergabe();
        return;
    }
    Status(QStringLiteral("Animation an den Pfeilknöpfen schneller / langsamer einstellen"));
    ++Bildnummer_;
    NichtXor_ = true;
    Male(gezeichnet_);
    Abspielen(Bildnummer_);
    gezeichnet_ = Graphen(0, false);
    Male(gezeichnet_);
    AktualisiereLabel();
}

void TKurvenForm::Aufzeichnen(int bild)
{
    Aufzeichnung_[bild] = Punktlage{kurve_.PunktX, kurve_.PunktY};
}

// The curve of a recorded picture, as the drag had made it.
void TKurvenForm::Abspielen(int bild)
{
    kurve_.PunktX = Aufzeichnung_[bild].X;
    kurve_.PunktY = Aufzeichnung_[bild].Y;
    Berechne();
}

void TKurvenForm::BeendeWiedergabe()
{
    if (!Timer_->isActive())
        return;
    NichtXor_ = false;
    Timer_->stop();
    SpinButton_->hide();
    Status(QString());
    gezeichnet_ = Figur();
    Popup(true);
    FormPaint();
}

void TKurvenForm::kleinerClick()
{
    if (Timer_->interval() < 450)
        Timer_->setInterval(Timer_->interval() + 50);
}

void TKurvenForm::groesserClick()
{
    if (Timer_->interval() > 50)
        Timer_->setInterval(Timer_->interval() - 50);
}

// ---- Clipboard and help ------------------------------------------------------------

void TKurvenForm::kopieren1Click()
{
    Image_ = blatt_->Puffer().copy();
    QApplication::clipboard()->setImage(Image_);
}

// The equation as plain text, whether the label shows it or not.
void TKurvenForm::GleichungKopierenClick()
{
    if (!GleichungKopieren_->isEnabled())
        return;
    QApplication::clipboard()->setText(Funktionsgleichung(kurve_, Dezimal()));
}

void TKurvenForm::HilfeClick()
{
    if (!hilfe_)
        hilfe_ = new Hilfefenster(this);
    hilfe_->ZeigeInhalt();
}

void TKurvenForm::FormHelp()
{
    if (!hilfe_)
        hilfe_ = new Hilfefenster(this);
    hilfe_->ZeigeKontext(1);
}

}  // namespace bogenzeit
