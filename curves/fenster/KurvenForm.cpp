// The picture and the mouse: painting what the model says, and turning
// mouse and keys into the model's operations.
#include "curves/fenster/KurvenForm.h"

#include "curves/Gleichungstext.h"
#include "curves/Rasten.h"
#include "curves/fenster/Bedingungsdialog.h"
#include "curves/fenster/Gleichungsdialog.h"
#include "curves/fenster/Flaechendialog.h"
#include "curves/fenster/Punktdialog.h"
#include "curves/fenster/Wertetabellenfenster.h"

#include <algorithm>
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <cstdlib>

namespace bogenzeit {

// ---- Painting -----------------------------------------------------------------------

void TKurvenForm::Neuzeichnen()
{
    bildschirm_.Male(blatt_->Puffer(), BildinhaltAus(modell_, Bildschrift()));
    blatt_->update();
    // The equation and the conditions follow a drag.
    const QString gleichung = modell_.GleichungZeigen() ? modell_.Gleichung() : QString();
    if (gleichungslabel_->text() != gleichung)
        gleichungslabel_->setText(gleichung);
    ZeigeBedingungen();
}

QStringList TKurvenForm::Bedingungszeilen() const
{
    QStringList zeilen;
    for (int i = 0; i < bedingungsliste_->count(); ++i)
        zeilen << bedingungsliste_->item(i)->text();
    return zeilen;
}

// Each condition with whether the curve still meets it: after a drag some
// no longer hold.
void TKurvenForm::ZeigeBedingungen()
{
    const Steckbrief& s = modell_.Bedingungen();
    QStringList zeilen;
    if (!s.Leer() && modell_.KurveGueltig() && !modell_.PunkteSetzen()) {
        zeilen << QStringLiteral("Kurve %1. Grades mit:").arg(s.Grad);
        for (const Bedingung& b : s.Liste)
            zeilen << (Erfuellt(b, modell_.AktuelleKurve()) ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + Bedingungstext(b);
    }
    if (zeilen == Bedingungszeilen())
        return;
    bedingungsliste_->clear();
    bedingungsliste_->addItems(zeilen);
    for (int i = 1; i < bedingungsliste_->count(); ++i)
        if (zeilen[i].startsWith(QStringLiteral("✗")))
            bedingungsliste_->item(i)->setToolTip(QStringLiteral("Die Kurve erfüllt diese Bedingung nicht mehr."));
    bedingungsliste_->setVisible(!zeilen.isEmpty());
}

void TKurvenForm::SetzeMassstab(int massstab)
{
    modell_.MassstabSetzen(massstab);
}

std::vector<BesondererPunkt> TKurvenForm::AngezeigteBesonderePunkte() const
{
    if (!modell_.BesonderePunkteZeigen() || !modell_.KurveGueltig() || modell_.PunkteSetzen())
        return {};
    return BesonderePunkte(modell_.AktuelleKurve());
}

QString TKurvenForm::Gleichungslabel() const
{
    return gleichungslabel_->text();
}

// The menus, buttons, pointer, label and title follow the model.
void TKurvenForm::ZeigeZustand()
{
    const TKurvenmodell& m = modell_;
    const int knopf = int(m.Knopf());
    if (knopf >= 0)
        kurvenknoepfe_[knopf]->setChecked(true);
    else if (QAction* an = kurvengruppe_->checkedAction())
        an->setChecked(false);
    gleichungKnopf_->setChecked(m.GleichungZeigen());
    for (int menu = 0; menu < 2; ++menu) {
        gleichung_[menu]->setChecked(m.GleichungZeigen());
        (m.Deformieren() ? deformieren_ : verschieben_)[menu]->setChecked(true);
        (m.Einrasten() == EinrastenZehntel ? zehntel_ : m.Einrasten() == EinrastenGanz ? ganzeZahlen_ : keinEinrasten_)[menu]
            ->setChecked(true);
    }
    schaubilder_[0]->setChecked(m.Graphen().Funktion);
    schaubilder_[1]->setChecked(m.Graphen().Ableitung1);
    schaubilder_[2]->setChecked(m.Graphen().Ableitung2);
    besonderePunkte_->setChecked(m.BesonderePunkteZeigen());
    projektor_->setChecked(m.Projektor());
    wiedergabe_->setEnabled(m.WiedergabeMoeglich() && !m.WiedergabeLaeuft());
    tempoknoepfe_->setVisible(m.WiedergabeLaeuft());
    rueckgaengig_->setEnabled(m.KannRueckgaengig() && !m.Ziehen());
    wiederholen_->setEnabled(m.KannWiederholen() && !m.Ziehen());

    gleichungslabel_->setText(m.GleichungZeigen() ? m.Gleichung() : QString());
    const Schreibweise& form = m.Gleichungsform();
    schreibweise_[0]->setChecked(form.Schule);
    schreibweise_[1]->setChecked(form.Brueche);
    schreibweise_[2]->setChecked(form.Scheitelform);
    schreibweise_[3]->setChecked(form.Linearfaktoren);
    normale_->setChecked(m.NormaleZeigen());
    bedingungen_->setEnabled(!m.Ziehen() && !m.WiedergabeLaeuft());
    ZeigeBedingungen();
    gleichungKopieren_->setEnabled(m.KurveDa());
    punktEingeben_->setEnabled(m.KurveGueltig() && m.AktuelleKurve().Modus > 0 && !m.PunkteSetzen());
    gleichungEingeben_->setEnabled(!m.Ziehen() && !m.WiedergabeLaeuft());
    flaeche_->setEnabled(m.KurveDa());

    // The right-button menu waits while a figure follows the mouse.
    const bool frei = !m.Ziehen() && m.Lesen() == Lesemodus::Keiner && !m.WiedergabeLaeuft();
    blatt_->setContextMenuPolicy(frei ? Qt::CustomContextMenu : Qt::NoContextMenu);
    static const Qt::CursorShape formen[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::PointingHandCursor, Qt::BlankCursor};
    blatt_->setCursor(formen[int(m.Zeigerform())]);

    setWindowTitle(m.Titel() + QStringLiteral(" – Bogenzeit"));
}

void TKurvenForm::ZeigeStatus(const QString& text)
{
    statuszeile_->setText(text);
}

// ---- Mouse and keys -------------------------------------------------------------------

void TKurvenForm::MausGedrueckt(QPoint pos, Qt::MouseButton taste)
{
    if (taste != Qt::LeftButton)
        return;
    const Abbildung& abb = modell_.Bildabbildung();
    modell_.Druecken(abb.WeltX(pos.x()), abb.WeltY(pos.y()));
}

void TKurvenForm::MausBewegt(QPoint pos, Qt::MouseButtons tasten)
{
    const Abbildung& abb = modell_.Bildabbildung();
    modell_.Bewegen(abb.WeltX(pos.x()), abb.WeltY(pos.y()), tasten & Qt::LeftButton);
}

void TKurvenForm::MausLosgelassen(QPoint, Qt::MouseButton)
{
    modell_.BeendeZiehen();
}

// A double click on a point of a complete curve opens the dialog for it;
// while points are being set it is the click it has always been.
void TKurvenForm::Doppelklick(QPoint pos, Qt::MouseButton taste)
{
    if (modell_.PunkteSetzen() || taste != Qt::LeftButton) {
        MausGedrueckt(pos, taste);
        return;
    }
    // The first click of the pair may have started a drag that went nowhere.
    modell_.BeendeZiehen();
    const Abbildung& abb = modell_.Bildabbildung();
    const int punkt = modell_.PunktBei(abb.WeltX(pos.x()), abb.WeltY(pos.y()));
    if (punkt >= 0)
        OeffnePunktdialog(punkt);
}

void TKurvenForm::RadGedreht(QPoint pos, int stufen)
{
    if (!modell_.DarfBildBewegen())
        return;
    TKurvenmodell::Sammeln sammeln(modell_);
    for (int i = 0; i < std::abs(stufen); ++i)
        if (!modell_.Zoomen(stufen > 0, pos.x(), pos.y()))
            break;
}

void TKurvenForm::TasteGedrueckt(int taste, Qt::KeyboardModifiers umschalter)
{
    modell_.ZeigerZeigen();
    if (taste == Qt::Key_Escape) {
        modell_.Abbrechen();
        return;
    }
    if (modell_.PunkteSetzen() && taste == Qt::Key_Backspace) {
        modell_.PunktZuruecknehmen();
        return;
    }
    if (modell_.Lesen() != Lesemodus::Keiner) {
        // In a reading mode the arrows step the reading position: a tenth,
        // or with Ctrl one grid line.
        if (taste == Qt::Key_Left || taste == Qt::Key_Right)
            modell_.LesestelleSchritt(taste == Qt::Key_Right ? 1 : -1, umschalter & Qt::ControlModifier);
        return;
    }
    // The arrow keys move the picture by one grid line (showing what lies in
    // the arrow's direction), Home brings the origin back to the centre.
    const int dx = modell_.Gitterschritt(true);
    const int dy = modell_.Gitterschritt(false);
    switch (taste) {
    case Qt::Key_Left: modell_.BildVerschieben(dx, 0); break;
    case Qt::Key_Right: modell_.BildVerschieben(-dx, 0); break;
    case Qt::Key_Up: modell_.BildVerschieben(0, dy); break;
    case Qt::Key_Down: modell_.BildVerschieben(0, -dy); break;
    case Qt::Key_Home: modell_.BildZentrieren(); break;
    default: break;
    }
}

void TKurvenForm::StarteLesemodus(Lesemodus modus)
{
    modell_.LesemodusStarten(modus);
    if (modell_.Lesen() != modus)
        return;
    // The figure starts at the origin. Where the platform does not let us
    // move the pointer there, it starts where the pointer is.
    const Abbildung& abb = modell_.Bildabbildung();
    QCursor::setPos(blatt_->mapToGlobal(QPoint(abb.UrsprungX, abb.UrsprungY)));
    const QPoint start = blatt_->mapFromGlobal(QCursor::pos());
    if (blatt_->rect().contains(start))
        modell_.LesestelleSetzen(abb.WeltX(start.x()));
    blatt_->setFocus();
}

void TKurvenForm::PunktEingebenKlick()
{
    // The point last under the mouse is the one offered first.
    OeffnePunktdialog(modell_.PunktGefasst() ? modell_.GefassterPunkt() : 0);
}

void TKurvenForm::OeffnePunktdialog(int punkt)
{
    const TKurvenmodell& m = modell_;
    if (!m.KurveGueltig() || m.AktuelleKurve().Modus <= 0 || m.PunkteSetzen() || m.Ziehen() || m.WiedergabeLaeuft()
        || m.Lesen() != Lesemodus::Keiner)
        return;
    Punktdialog dialog(m.AktuelleKurve(), punkt, m.Dezimal(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    modell_.PunktSetzen(dialog.Punkt(), dialog.X(), dialog.Y());
}

void TKurvenForm::GleichungEingebenKlick()
{
    // A drag or a playback holds the curve; the model ends a reading mode.
    if (modell_.Ziehen() || modell_.WiedergabeLaeuft())
        return;
    Gleichungsdialog dialog(letzteGleichung_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (modell_.GleichungSetzen(dialog.Koeffizienten()))
        letzteGleichung_ = dialog.Text();
}

void TKurvenForm::BedingungenKlick()
{
    if (modell_.Ziehen() || modell_.WiedergabeLaeuft())
        return;
    Bedingungsdialog dialog(modell_.Bedingungen(), modell_.Dezimal(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    modell_.BedingungenSetzen(dialog.Ergebnis());
}

void TKurvenForm::WertetabelleKlick()
{
    if (!wertetabelle_) {
        wertetabelle_ = new Wertetabellenfenster(modell_, this);
        // First at the right edge, where it covers least of the curve
        // (usually drawn about the origin in the middle).
        wertetabelle_->move(mapToGlobal(QPoint(std::max(0, width() - wertetabelle_->width() - 24), 90)));
    }
    wertetabelle_->Aktualisieren();
    wertetabelle_->show();
    wertetabelle_->raise();
    wertetabelle_->activateWindow();
}

void TKurvenForm::FlaecheKlick()
{
    if (!modell_.KurveDa())
        return;
    // The area is shaded while the bounds are typed, and stays when the
    // dialog closes, until Esc.
    Flaechendialog dialog(modell_.AktuelleKurve(), modell_.Dezimal(), this,
                          [this](double a, double b) { modell_.FlaecheSetzen(a, b); });
    dialog.exec();
}

}  // namespace bogenzeit
