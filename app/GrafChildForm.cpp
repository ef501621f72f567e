#include "app/GrafChildForm.h"

#include "app/AnaGraphBox.h"
#include "app/Fensterplatz.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "document/Dokument.h"
#include "scene/Umwandlung.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

tGrafChildForm::tGrafChildForm(TMainForm& hauptfenster, int fensternummer, std::unique_ptr<TDokument> dokument,
                               QWidget* eltern)
    : QWidget(eltern), haupt_(hauptfenster), fensternummer_(fensternummer), dokument_(std::move(dokument))
{
    if (!dokument_) dokument_ = std::make_unique<TDokument>(fensternummer);
    // The form takes the keys itself so that its controls never act on them.
    setFocusPolicy(Qt::StrongFocus);
    setProperty("Hilfekontext", 1300);
    box_ = new tAnaGraphBox(*dokument_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    popup_.Aufbauen(this, haupt_.Menue());
    Ansichtzuruecksetzen();
}

tGrafChildForm::~tGrafChildForm()
{
    // The graph box refers to the document, which goes before the children.
    delete box_;
}

bool tGrafChildForm::Mehrfachwahl() const
{
    return box_->Mehrfachwahl;
}

void tGrafChildForm::FormShow()
{
    Darstellungsbereichanpassen();
    Ansichteinrichten();
    setWindowTitle(QFileInfo(dokument_->Dateiname).fileName());
    dokument_->Markiertzahl.fill(0);
    haupt_.UpdateMenuItems();
    Platzieren();
}

void tGrafChildForm::Platzieren()
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!rahmen) return;
    const QSize client = haupt_.Arbeitsflaeche()->viewport()->size();
    rahmen->setGeometry(
        Fensterplatz(fensternummer_, haupt_.Beschriftungshoehe(), client.width(), client.height()));
}

void tGrafChildForm::Darstellungsbereichanpassen()
{
    ::Darstellungsbereichanpassen(dokument_->Koordinatensystem);
}

void tGrafChildForm::Ansichteinrichten()
{
    auto& ks = dokument_->Koordinatensystem;
    if (ks.R == 0) ::Darstellungsbereichanpassen(ks);
    const Real L = ks.R;
    // The oblique picture of the corners (L, -L, -L) and (-L, L, L), widened
    // by half about its centre, is the drawing's world window.
    constexpr Real k = 0.35355339L;
    const Real x1 = -L - k * L, y1 = -L - k * L;
    const Real x2 = L + k * L, y2 = L + k * L;
    const Real mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const Real hx = (x2 - x1) * 1.5L / 2, hy = (y2 - y1) * 1.5L / 2;
    auto& abbildung = box_->Abbildung();
    abbildung.SetWorldWindow(TWeltRechteck{mx - hx, my - hy, mx + hx, my + hy}, 1, 15, 20);
    abbildung.SkalierungX = 1;
    abbildung.SkalierungY = 1;
    abbildung.Ausgaberechteck = TLogRechteck{0, 0, 10000, 7500};

    const TKoord3D mitte{(ks.UntereEcke.x + ks.ObereEcke.x) / 2, (ks.UntereEcke.y + ks.ObereEcke.y) / 2,
                         (ks.UntereEcke.z + ks.ObereEcke.z) / 2};
    box_->Szene().SetRange(mitte, (ks.ObereEcke.x - ks.UntereEcke.x) / 2);

    const TKoord3D ecken[2] = {{L, -L, -L}, {-L, L, L}};
    auto& sphaere = box_->Sphaere();
    sphaere.FitToPoints(ecken, 2, 1);
    sphaere.Radius /= std::sqrt(2.0L);
    sphaere.PlaceOnScreen(abbildung, 0, Nullvektor, 0);
}

namespace {

// The start view: turned by -20 degrees in the x-y plane.
TMatrix4 Startdrehung()
{
    const Real w = -20.0L * std::numbers::pi_v<Real> / 180.0L;
    TMatrix4 m = Einheitsmatrix;
    m.m[0][0] = std::cos(w);
    m.m[0][1] = -std::sin(w);
    m.m[1][0] = std::sin(w);
    m.m[1][1] = std::cos(w);
    return m;
}

}  // namespace

void tGrafChildForm::Ansichtzuruecksetzen()
{
    auto& szene = box_->Szene();
    szene.ResetRotation();
    szene.Rotate(Startdrehung());
}

void tGrafChildForm::Neuzeichnen()
{
    box_->Neuzeichnen();
}

void tGrafChildForm::SzeneNeuAufbauen(bool startansicht)
{
    auto& szene = box_->Szene();
    const TMatrix4 drehung = startansicht ? Startdrehung() : szene.GetRotation();
    const QStringList meldungen = RebuildScene(*dokument_, szene, box_->Abbildung(), drehung);
    Neuzeichnen();
    if (!meldungen.isEmpty()) emit ListeGeaendert();
    for (const QString& text : meldungen) haupt_.Rueckfrage().Warnung(this, QStringLiteral("Stereon"), text);
}

bool tGrafChildForm::Zoomen(Real faktor)
{
    const Real r = box_->Szene().Halbbereich();
    if (faktor > 1 && r > 256) return false;
    if (faktor < 1 && r < 5) return false;
    auto& ks = dokument_->Koordinatensystem;
    for (auto& achse : ks.Achse) {
        achse.Unten *= faktor;
        achse.Oben *= faktor;
    }
    Darstellungsbereichanpassen();
    Ansichteinrichten();
    SzeneNeuAufbauen();
    return true;
}

bool tGrafChildForm::FormCloseQuery()
{
    if (!dokument_->Geaendert) return true;
    const QString frage =
        QStringLiteral("Möchten Sie die Änderungen in ") + windowTitle().toUpper() + QStringLiteral(" speichern?");
    switch (haupt_.Rueckfrage().JaNeinAbbrechen(this, QStringLiteral("Stereon"), frage)) {
    case TRueckfrage::Antwort::Ja:
        // A save that did not happen (cancelled or failed) must not throw
        // the changes away, so the window then stays open.
        return haupt_.Speichern(*this);
    case TRueckfrage::Antwort::Nein:
        return true;
    case TRueckfrage::Antwort::Abbrechen:
        break;
    }
    return false;
}

bool tGrafChildForm::Schliessen()
{
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) return rahmen->close();
    return close();
}

void tGrafChildForm::closeEvent(QCloseEvent* e)
{
    if (geschlossen_) return e->accept();
    if (!abfrageErledigt_ && !FormCloseQuery()) return e->ignore();
    geschlossen_ = true;
    e->accept();
    emit Geschlossen(this);
}

void tGrafChildForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) box_->Mehrfachwahl = true;
    if (e->key() == Qt::Key_F1) return e->ignore();
    e->accept();
}

void tGrafChildForm::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) box_->Mehrfachwahl = false;
    if (e->key() == Qt::Key_F1) return e->ignore();
    e->accept();
}

void tGrafChildForm::contextMenuEvent(QContextMenuEvent* e)
{
    popup_.Menue->popup(e->globalPos());
    e->accept();
}
