#include "app/GrafChildForm.h"

#include "app/AnaGraphBox.h"
#include "app/Fensterplatz.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"
#include "scene/Umwandlung.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>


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
    AnsichtEinrichten(dokument_->Koordinatensystem, box_->Abbildung(), box_->Szene(), box_->Sphaere());
}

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
    if (!AchsenSkalieren(dokument_->Koordinatensystem, faktor)) return false;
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
