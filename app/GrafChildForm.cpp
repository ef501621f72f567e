#include "app/GrafChildForm.h"

#include "app/AnaGraphBox.h"
#include "app/Befehlsmenues.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "document/Dokument.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

TGrafChildForm::TGrafChildForm(TMainForm& hauptfenster, int fensternummer, std::unique_ptr<TDokument> dokument,
                               QWidget* eltern)
    : QWidget(eltern), haupt_(hauptfenster), fensternummer_(fensternummer), dokument_(std::move(dokument))
{
    // The form takes the keys itself so that its controls never act on them.
    setFocusPolicy(Qt::StrongFocus);
    setProperty("Hilfekontext", 1300);
    box_ = new TAnaGraphBox(*dokument_, ansicht_, haupt_.Ausgabeoptionen(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    popup_.Aufbauen(this, haupt_.Menue());
    // The scene starts in the start view; an opened document's own view
    // comes with its first rebuild (SzeneNeuAufbauen with its rotation).
    ansicht_.Startansicht();
    drehtakt_ = new QTimer(this);
    drehtakt_->setInterval(15);
    connect(drehtakt_, &QTimer::timeout, this, &TGrafChildForm::Drehschritt);
    // A drag takes the view over from an animated turn.
    connect(box_, &TAnaGraphBox::ZiehenBeginnt, this, [this] { drehtakt_->stop(); });

    connect(dokument_.get(), &TDokument::ElementeGeaendert, this, [this] { SzeneNeuAufbauen(); });
    // Marks only change how objects are drawn: one new drawing, no rebuild.
    connect(dokument_.get(), &TDokument::MarkierungGeaendert, this, [this] {
        ansicht_.MarkierungenUebernehmen(dokument_->Liste());
        if (ansicht_.Szene().Projiziert()) Neuzeichnen();
    });
    connect(dokument_.get(), &TDokument::AnsichtGeaendert, this, &TGrafChildForm::AnsichtGeaendert);
    connect(dokument_.get(), &TDokument::TitelGeaendert, this, &TGrafChildForm::TitelSetzen);
    connect(dokument_.get(), &TDokument::GeaendertGewechselt, this, &QWidget::setWindowModified);
    connect(dokument_.get(), &TDokument::MeldungenBereit, this, [this] {
        if (zurueckhalten_ == 0) MeldungenZeigen();
    });
}

TGrafChildForm::~TGrafChildForm()
{
    // The graph box refers to the document and the view, which go before
    // the children.
    delete box_;
}

bool TGrafChildForm::Mehrfachwahl() const
{
    return box_->Mehrfachwahl;
}

void TGrafChildForm::FormShow()
{
    dokument_->DarstellungsbereichAnpassen();
    Ansichteinrichten();
    TitelSetzen();
    setWindowModified(dokument_->Geaendert());
}

void TGrafChildForm::TitelSetzen()
{
    setWindowTitle(dokument_->Titel() + QStringLiteral("[*]"));
}

void TGrafChildForm::Ansichteinrichten()
{
    const TAnsichtslage& lage = dokument_->Ansichtslage();
    ansicht_.Einrichten(dokument_->Koordinatensystem(), lage.VerschiebungX, lage.VerschiebungY);
}

void TGrafChildForm::AnsichtGeaendert()
{
    Ansichteinrichten();
    SzeneNeuAufbauen();
}

void TGrafChildForm::Ansichtzuruecksetzen()
{
    drehtakt_->stop();
    ansicht_.Startansicht();
    dokument_->DrehungSetzen(Startdrehung());
    if (ansicht_.Szene().Projiziert()) Neuzeichnen();
}

void TGrafChildForm::Neuzeichnen()
{
    box_->Neuzeichnen();
}

void TGrafChildForm::SzeneNeuAufbauen(bool startansicht)
{
    if (startansicht) return SzeneNeuAufbauen(Startdrehung());
    ansicht_.Neuaufbau(*dokument_, ansicht_.Szene().GetRotation());
    Neuzeichnen();
}

void TGrafChildForm::SzeneNeuAufbauen(const TMatrix4& drehung)
{
    drehtakt_->stop();
    ansicht_.Neuaufbau(*dokument_, drehung);
    dokument_->DrehungSetzen(drehung);
    Neuzeichnen();
}

void TGrafChildForm::AnsichtDrehen(const TMatrix4& ziel)
{
    drehtakt_->stop();
    if (!ansicht_.Szene().Projiziert() || !isVisible() || Drehwinkel(ansicht_.Szene().GetRotation(), ziel) < 1)
        return SzeneNeuAufbauen(ziel);
    drehungVon_ = ansicht_.Szene().GetRotation();
    drehungNach_ = ziel;
    // The document keeps the target at once: a save during the turn keeps
    // the view the user asked for.
    dokument_->DrehungSetzen(ziel);
    drehzeit_.start();
    drehtakt_->start();
}

bool TGrafChildForm::Dreht() const
{
    return drehtakt_->isActive();
}

void TGrafChildForm::Drehschritt()
{
    const Real t = static_cast<Real>(drehzeit_.elapsed()) / Drehdauer;
    if (t >= 1) return DrehungBeenden();
    // Slow at both ends, so the eye can follow where the turn goes.
    const Real weich = t * t * (3 - 2 * t);
    ansicht_.DrehenAuf(Zwischendrehung(drehungVon_, drehungNach_, weich));
    Neuzeichnen();
}

void TGrafChildForm::DrehungBeenden()
{
    // The last frame is built anew in the exact rotation: the frames'
    // rounding does not stay in the view.
    SzeneNeuAufbauen(drehungNach_);
}

void TGrafChildForm::MeldungenZeigen()
{
    // A box shown here may let more evaluations finish: each text once.
    while (dokument_->MeldungenOffen())
        for (const QString& text : dokument_->MeldungenAbholen())
            haupt_.Rueckfrage().Warnung(QStringLiteral("Stereon"), text);
}

TGrafChildForm::Zurueckhalten::Zurueckhalten(TGrafChildForm& fenster) : fenster_(fenster)
{
    ++fenster_.zurueckhalten_;
}

TGrafChildForm::Zurueckhalten::~Zurueckhalten()
{
    --fenster_.zurueckhalten_;
}

bool TGrafChildForm::FormCloseQuery()
{
    return haupt_.Dateibefehle().SchliessenErlaubt(*dokument_);
}

bool TGrafChildForm::Schliessen()
{
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) return rahmen->close();
    return close();
}

void TGrafChildForm::closeEvent(QCloseEvent* e)
{
    if (geschlossen_) return e->accept();
    if (!abfrageErledigt_ && !FormCloseQuery()) return e->ignore();
    geschlossen_ = true;
    e->accept();
    emit Geschlossen(this);
}

void TGrafChildForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) box_->Mehrfachwahl = true;
    if (e->key() == Qt::Key_F1) return e->ignore();
    e->accept();
}

void TGrafChildForm::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) box_->Mehrfachwahl = false;
    if (e->key() == Qt::Key_F1) return e->ignore();
    e->accept();
}

void TGrafChildForm::MarkierungAuswerten()
{
    ::MarkierungAuswerten(dokument_->Liste(), angebot_);
    AngebotZeigen(angebot_, haupt_.Menue(), popup_);
}

void TGrafChildForm::contextMenuEvent(QContextMenuEvent* e)
{
    MarkierungAuswerten();
    popup_.Menue->popup(e->globalPos());
    e->accept();
}
