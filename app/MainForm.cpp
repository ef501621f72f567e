/*
 * The program's frame window. It hosts the document windows in an MDI area, builds and wires the
 * menu, and routes menu commands, the input line and the area's popup to the active document
 * window. The list of open windows and the window counter grow when a window is created and shrink
 * when one reports it closed. UpdateMenuItems and BearbeitenZustand then bring the enabled states
 * and texts of the menu up to date. Commands that change a document run inside a
 * TGrafChildForm::Zurueckhalten scope and show the window's messages only after it ends. Settings
 * are loaded in the constructor and saved only once closing is confirmed. F1 anywhere in the
 * application is caught by an application-wide event filter that opens the matching help topic.
 */
#include "app/MainForm.h"

#include "app/AnaGraphBox.h"
#include "app/Befehlsmenues.h"
#include "app/Einstellungsablage.h"
#include "app/Eingabeleiste.h"
#include "app/Elementdialoge.h"
#include "app/Fensterplatz.h"
#include "app/GrafChildForm.h"
#include "app/Grafikausgabe.h"
#include "app/Hilfefenster.h"
#include "app/Listenformular.h"
#include "app/Programmsymbol.h"
#include "app/Rahmenstil.h"
#include "app/Rueckfrage.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AusgabeDlg.h"
#include "dialogs/EinstDLG.h"
#include "dialogs/Hilfethemen.h"
#include "dialogs/KoordDLG.h"
#include "dialogs/StreckungsDLG.h"
#include "document/Befehle.h"
#include "document/Dokument.h"
#include "document/Eingabezeile.h"
#include "document/Listenbedienung.h"
#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"
#include "persistence/Dateistand.h"
#include "scene/Grafikdatei.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <utility>

// hilfe_ takes eigeneHilfe_.get() and farbwahl_ the address of dialogFarbwahl_, so both rely on
// those members being declared, and so initialised, before them. The owned help and the dialog
// colour choice are the defaults that HilfeSetzen and FarbwahlSetzen fall back to on nullptr.
TMainForm::TMainForm(TFensterRueckfrage& rueckfrage, TEinstellungsablage& ablage, TEinstellungen& einstellungen,
                     QWidget* eltern)
    : QMainWindow(eltern), rueckfrage_(rueckfrage), ablage_(ablage), einstellungen_(einstellungen),
      dateibefehle_(rueckfrage, einstellungen), eigeneHilfe_(std::make_unique<TFensterhilfe>()),
      hilfe_(eigeneHilfe_.get()), dialogFarbwahl_(einstellungen.EigeneFarben), farbwahl_(&dialogFarbwahl_),
      drucker_(std::make_unique<QPrinter>())
{
    setWindowTitle(QStringLiteral("Stereon - Analytische Geometrie"));
    setWindowIcon(Programmsymbol());

    flaeche_ = new QMdiArea(this);
    flaeche_->setBackground(Qt::white);
    // Activation follows the stacking order; FensterInStapelfolge reads the same order.
    flaeche_->setActivationOrder(QMdiArea::StackingOrder);
    flaeche_->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(flaeche_);
    // Created without a parent and then parented to the frame, so it is deleted with it; every
    // document frame shares this one style object.
    rahmenstil_ = new TRahmenstil;
    rahmenstil_->setParent(this);

    // The actions must exist before MenueVerbinden connects them, so the menu is built first.
    menue_.Aufbauen(menuBar());
    eingabeleiste_ = new TEingabeleiste(this);
    // In the menu bar's row: the document area keeps its height, so the
    // document windows keep their places and sizes.
    menuBar()->setCornerWidget(eingabeleiste_, Qt::TopRightCorner);
    connect(eingabeleiste_, &TEingabeleiste::Ausfuehren, this, &TMainForm::EingabeAusfuehren);
    // Ctrl+E stays with "Einstellungen..." of the menu.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] {
        eingabeleiste_->Feld().setFocus(Qt::ShortcutFocusReason);
        eingabeleiste_->Feld().selectAll();
    });
    // The element dialogs start with the current colour choice and help; later replacements reach
    // them through FarbwahlSetzen and HilfeSetzen.
    elementdialoge_ = std::make_unique<TElementdialoge>(*farbwahl_, hilfe_, this);
    popup_ = new QMenu(this);
    auto* puNeu = popup_->addAction(QStringLiteral("Neu"));
    puNeu->setObjectName(QStringLiteral("PUNeu"));
    connect(puNeu, &QAction::triggered, this, &TMainForm::NeuClick);
    auto* puOeffnen = popup_->addAction(QStringLiteral("Oeffnen..."));
    puOeffnen->setObjectName(QStringLiteral("PUOeffnen"));
    connect(puOeffnen, &QAction::triggered, this, [this] { OeffnenClick(false); });
    // PopupZeigen decides whether the click hit empty space or a document window.
    connect(flaeche_, &QWidget::customContextMenuRequested, this, &TMainForm::PopupZeigen);
    MenueVerbinden();

    const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Without a primary screen, a 1024 × 768 screen is assumed.
    QRect schirm(0, 0, 1024, 768);
    if (auto* s = QGuiApplication::primaryScreen()) schirm = s->geometry();
    // No task bar spans the screen here, so the work height is always the
    // screen height less one and a half caption heights.
    arbeitshoehe_ = Arbeitshoehe(schirm.height(), titel);
    setMinimumSize(250, 200);
    // 145 pixels are left free at the right edge for the list window, whose width Platz fixes at
    // the same 145.
    resize(schirm.width() - 145, arbeitshoehe_);
    move(0, 0);

    connect(flaeche_, &QMdiArea::subWindowActivated, this, &TMainForm::FensterAktiviert);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMainForm::UpdateMenuItems);
    // Retries for files handed in from outside while a modal dialog is open: one try every 200 ms
    // until none is open.
    wartezeit_ = new QTimer(this);
    wartezeit_->setSingleShot(true);
    wartezeit_->setInterval(200);
    connect(wartezeit_, &QTimer::timeout, this, &TMainForm::WartendeDateienOeffnen);
    // Lets the file commands bring forward the window of a file that is already open; the callback
    // returns whether one was found.
    dateibefehle_.OffenesZeigenSetzen([this](const QString& pfad) { return OffenesDokumentZeigen(pfad); });

    // Every event of the application passes eventFilter first, which takes F1 without modifiers.
    qApp->installEventFilter(this);
    // The settings are read before the menu's check mark is taken from them.
    ablage_.Laden();
    menue_.LotMitFusspunkt->setChecked(einstellungen_.LotMitFusspunkt);
    UpdateMenuItems();
}

TMainForm::~TMainForm()
{
    // The children go down after this object's members: no signal of theirs
    // may reach UpdateMenuItems any more.
    disconnect(flaeche_, nullptr, this, nullptr);
    // The application outlives the frame, so its signal and the filter on it are removed as well.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
}

// Connects each menu action once to its handler; called once from the constructor after the menu
// is built.
void TMainForm::MenueVerbinden()
{
    const auto& m = menue_;
    connect(m.Neu, &QAction::triggered, this, &TMainForm::NeuClick);
    connect(m.Oeffnen, &QAction::triggered, this, [this] { OeffnenClick(false); });
    connect(m.Einfuegen, &QAction::triggered, this, [this] { OeffnenClick(true); });
    connect(m.Schliessen, &QAction::triggered, this, &TMainForm::SchliessenClick);
    connect(m.Speichern, &QAction::triggered, this, &TMainForm::SpeichernClick);
    connect(m.Speichern_unter, &QAction::triggered, this, &TMainForm::Speichern_unterClick);
    connect(m.Druckereinstellungen, &QAction::triggered, this, &TMainForm::DruckereinstellungenClick);
    connect(m.Grafik_speichern, &QAction::triggered, this, &TMainForm::Grafik_speichernClick);
    connect(m.Grafik_Drucken, &QAction::triggered, this, &TMainForm::Grafik_DruckenClick);
    connect(m.Kopieren, &QAction::triggered, this, &TMainForm::KopierenClick);
    connect(m.Beenden, &QAction::triggered, this, &TMainForm::BeendenClick);
    connect(m.AnordnenHorizontal, &QAction::triggered, this, &TMainForm::AnordnenHorizontalClick);
    connect(m.AnordnenVertikal, &QAction::triggered, this, &TMainForm::AnordnenVertikalClick);
    connect(m.Ueberlappend, &QAction::triggered, this, &TMainForm::UeberlappendClick);
    connect(m.AlleFensterschliessen, &QAction::triggered, this, &TMainForm::AlleFensterschliessenClick);
    connect(m.Zoomout, &QAction::triggered, this, &TMainForm::ZoomoutClick);
    connect(m.ZoomIn, &QAction::triggered, this, &TMainForm::ZoomInClick);
    connect(m.Ausgangszustand, &QAction::triggered, this, &TMainForm::AusgangszustandClick);
    connect(m.BereichZuruecksetzen, &QAction::triggered, this, &TMainForm::BereichZuruecksetzenClick);
    const std::pair<QAction*, TStandardansicht> ansichten[] = {
        {m.Schraegbild, TStandardansicht::Schraegbild},
        {m.Draufsicht, TStandardansicht::Draufsicht},
        {m.Vorderansicht, TStandardansicht::Vorderansicht},
        {m.Seitenansicht, TStandardansicht::Seitenansicht},
    };
    // Each view entry calls StandardansichtClick with its own view bound into the lambda.
    for (const auto& [eintrag, ansicht] : ansichten)
        connect(eintrag, &QAction::triggered, this, [this, a = ansicht] { StandardansichtClick(a); });
    connect(m.AlleNamen, &QAction::triggered, this, &TMainForm::AlleNamenClick);
    connect(m.Ansicht, &QMenu::aboutToShow, this, &TMainForm::AnsichtZustand);
    connect(m.LotMitFusspunkt, &QAction::triggered, this, &TMainForm::LotMitFusspunktClick);
    connect(m.Fenster, &QMenu::aboutToShow, this, &TMainForm::FensterlisteAufbauen);
    connect(m.Rueckgaengig, &QAction::triggered, this, &TMainForm::RueckgaengigClick);
    connect(m.Wiederholen, &QAction::triggered, this, &TMainForm::WiederholenClick);
    connect(m.Loeschen, &QAction::triggered, this, &TMainForm::LoeschenClick);
    connect(m.Bearbeiten, &QMenu::aboutToShow, this, &TMainForm::BearbeitenZustand);
    // The offer of the marks is brought up to date whenever one of its menus opens.
    for (QMenu* menue : {m.Objekte, m.Konstruieren, m.Abbildungen, m.Messen})
        connect(menue, &QMenu::aboutToShow, this, &TMainForm::MarkierungAuswertenClick);
    // Every remaining command gets the generic BefehlClick through its main-menu action; this
    // relies on Hauptmenueeintrag giving an action for each of these indices.
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto befehl = static_cast<TBefehl>(i);
        // Verknuepfen is a menu; the dilation is defined in its dialog.
        if (befehl == TBefehl::Verknuepfen || befehl == TBefehl::MStreckung) continue;
        connect(Hauptmenueeintrag(m, befehl), &QAction::triggered, this, [this, befehl] { BefehlClick(befehl); });
    }
    connect(m.MStreckung, &QAction::triggered, this, &TMainForm::MStreckungClick);
    // These entries open the input dialog of a new element of a fixed kind.
    connect(m.Punkt, &QAction::triggered, this, [this] { NeueingabeClick(DfrPunkt); });
    connect(m.Vektor, &QAction::triggered, this, [this] { NeueingabeClick(DVektor); });
    connect(m.Gerade, &QAction::triggered, this, [this] { NeueingabeClick(DGerade); });
    connect(m.Ebene, &QAction::triggered, this, [this] { NeueingabeClick(DEbene); });
    connect(m.Strecke, &QAction::triggered, this, [this] { NeueingabeClick(DStrecke); });
    connect(m.Pfeil, &QAction::triggered, this, [this] { NeueingabeClick(DPfeil); });
    connect(m.Dreieck, &QAction::triggered, this, [this] { NeueingabeClick(DDreieck); });
    connect(m.Pyramide3seitig1, &QAction::triggered, this, [this] { NeueingabeClick(DPyramide3); });
    // 0 opens the coordinate dialog on its axes page, 1 on its planes page; KoordinatenClick also
    // names the undo step by it.
    connect(m.Koordinatenachsen, &QAction::triggered, this, [this] { KoordinatenClick(0); });
    connect(m.Koordinatenebenen, &QAction::triggered, this, [this] { KoordinatenClick(1); });
    connect(m.Einstellungen, &QAction::triggered, this, &TMainForm::EinstellungenClick);
    connect(m.HilfeInhalt, &QAction::triggered, this, &TMainForm::HilfeInhaltClick);
    connect(m.Hilfeverwenden, &QAction::triggered, this, &TMainForm::HilfeverwendenClick);
    connect(m.Info_ueber, &QAction::triggered, this, &TMainForm::Info_ueberClick);
}

void TMainForm::FarbwahlSetzen(TFarbwahl* farbwahl)
{
    // nullptr restores the dialog's own colour choice; the element dialogs always follow the
    // current one.
    farbwahl_ = farbwahl ? farbwahl : &dialogFarbwahl_;
    elementdialoge_->FarbwahlSetzen(*farbwahl_);
}

void TMainForm::HilfeSetzen(THilfe* hilfe)
{
    // nullptr restores the frame's own help window; the element dialogs follow.
    hilfe_ = hilfe ? hilfe : eigeneHilfe_.get();
    elementdialoge_->HilfeSetzen(hilfe_);
}

QList<TGrafChildForm*> TMainForm::Dokumentfenster() const
{
    QList<TGrafChildForm*> liste;
    // Entries whose window is gone have become null and are skipped, so the list holds only living
    // windows, in the order they were opened.
    for (const auto& f : offen_)
        if (f) liste.append(f.data());
    return liste;
}

TGrafChildForm* TMainForm::AktivesDokument() const
{
    auto* rahmen = flaeche_->currentSubWindow();
    if (!rahmen) return nullptr;
    auto* fenster = qobject_cast<TGrafChildForm*>(rahmen->widget());
    // A current subwindow whose widget is not one of the open document windows counts as no active
    // document.
    return Dokumentfenster().contains(fenster) ? fenster : nullptr;
}

QList<TGrafChildForm*> TMainForm::FensterInStapelfolge() const
{
    QList<TGrafChildForm*> liste;
    const auto offen = Dokumentfenster();
    // The stacking order lists the bottom window first; read backwards, the list has the topmost
    // window first.
    const auto rahmen = flaeche_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = rahmen.crbegin(); it != rahmen.crend(); ++it) {
        auto* f = qobject_cast<TGrafChildForm*>((*it)->widget());
        if (f && offen.contains(f)) liste.append(f);
    }
    return liste;
}

int TMainForm::Beschriftungshoehe() const
{
    // A document frame's caption plus its border width; the placement of new and cascaded windows
    // steps by this.
    return style()->pixelMetric(QStyle::PM_TitleBarHeight) +
           style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

void TMainForm::UpdateMenuItems()
{
    const auto& m = menue_;
    const int n = Dokumentfenster().size();
    const bool offen = n > 0;
    // Every menu that needs a document is enabled only while at least one is open.
    for (QAction* a : {m.Kopieren, m.Grafik_speichern, m.Grafik_Drucken, m.Objekte->menuAction(), m.Einfuegen,
                       m.Schliessen, m.Messen->menuAction(), m.Speichern_unter, m.Bearbeiten->menuAction(),
                       m.Konstruieren->menuAction(), m.Abbildungen->menuAction(), m.Ansicht->menuAction(),
                       m.Fenster->menuAction()})
        a->setEnabled(offen);
    const auto* aktiv = AktivesDokument();
    // With documents open but none active, Speichern stays enabled; an active read-only document
    // disables it.
    m.Speichern->setEnabled(offen && !(aktiv && aktiv->Dokument().Schreibgeschuetzt()));
    m.Druckereinstellungen->setEnabled(true);
    // Arranging needs at least two windows.
    for (QAction* a : {m.AnordnenHorizontal, m.AnordnenVertikal, m.Ueberlappend}) a->setEnabled(n > 1);
    m.Zoomout->setShortcut(QKeySequence(Qt::Key_PageUp));
    m.ZoomIn->setShortcut(QKeySequence(Qt::Key_PageDown));
}

TGrafChildForm* TMainForm::DokumentfensterErzeugen(std::unique_ptr<TDokument> dokument)
{
    // The counter is raised first, so a new empty document and its window share the number. With
    // two windows open, for example, the new one gets number 3; DokumentGeschlossen lowers the
    // counter again.
    ++dokumentzaehler_;
    if (!dokument) dokument = dateibefehle_.Neu(dokumentzaehler_);
    auto* fenster = new TGrafChildForm(*this, dokumentzaehler_, std::move(dokument));
    auto* rahmen = flaeche_->addSubWindow(fenster);
    // Closing the frame deletes it together with the document window inside.
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->setStyle(rahmenstil_);
    rahmen->setMinimumSize(150, 100);
    // Registered before the first signal of the window can arrive; Geschlossen takes it out of the
    // list again.
    offen_.append(fenster);
    connect(fenster, &TGrafChildForm::Geschlossen, this, &TMainForm::DokumentGeschlossen);
    connect(&fenster->GraphBox(), &TAnaGraphBox::ElementDoppelklick, this, &TMainForm::ElementBearbeiten);
    // Read-only documents may not be saved under their name: the menu follows.
    connect(&fenster->Dokument(), &TDokument::TitelGeaendert, this, &TMainForm::UpdateMenuItems);
    // The Delete key acts when something is marked; undo follows the snapshot.
    connect(&fenster->Dokument(), &TDokument::MarkierungGeaendert, this, &TMainForm::BearbeitenZustand);
    connect(&fenster->Dokument(), &TDokument::RueckgaengigGewechselt, this, &TMainForm::BearbeitenZustand);
    // The frame is shown and made active before the window's FormShow runs and before the menu is
    // updated.
    rahmen->show();
    flaeche_->setActiveSubWindow(rahmen);
    fenster->FormShow();
    UpdateMenuItems();
    const QSize client = flaeche_->viewport()->size();
    // The place depends on the window's number and the caption height, within the area's visible
    // size.
    const QRect platz = Fensterplatz(fenster->Fensternummer(), Beschriftungshoehe(), client.width(), client.height());
    if (rahmen->isMaximized()) {
        // The area maximizes a new window while the active one is maximized;
        // its place is then the one it goes back to.
        rahmen->showNormal();
        rahmen->setGeometry(platz);
        rahmen->showMaximized();
    } else {
        rahmen->setGeometry(platz);
    }
    return fenster;
}

void TMainForm::NeuClick()
{
    DokumentfensterErzeugen(nullptr);
    // The new window has just been made active, so the start view is built for it.
    if (auto* aktiv = AktivesDokument()) aktiv->SzeneNeuAufbauen();
}

void TMainForm::OeffnenClick(bool einfuegen)
{
    if (einfuegen) {
        TGrafChildForm* ziel = AktivesDokument();
        // Inserting goes into the active document; a false result from the file commands leaves
        // everything as it was.
        if (!ziel || !dateibefehle_.Einfuegen(ziel->Dokument())) return;
        // The document has told its window about the new elements.
        ziel->Ansichtzuruecksetzen();
        UpdateMenuItems();
        return;
    }
    // The number passed is the one DokumentfensterErzeugen will give the new window.
    GeoeffnetesZeigen(dateibefehle_.Oeffnen(dokumentzaehler_ + 1));
}

void TMainForm::GeoeffnetesZeigen(std::unique_ptr<TDokument> dokument)
{
    // A cancelled or unreadable open gives nullptr and no window.
    if (!dokument) return;
    TGrafChildForm* ziel = DokumentfensterErzeugen(std::move(dokument));
    UpdateMenuItems();
    // The view the file kept (the start view when it kept none).
    ziel->SzeneNeuAufbauen(ziel->Dokument().Ansichtslage().Drehung);
    // What the evaluation of the file found, over the drawing.
    ziel->MeldungenZeigen();
}

int TMainForm::DateienOeffnen(const QStringList& pfade)
{
    // Returns how many windows were added. If one of three paths yields no document, for example,
    // the result is 2.
    const int vorher = Dokumentfenster().size();
    // Many files that cannot be read give one warning, not one box each.
    QStringList meldungen;
    for (const QString& pfad : pfade)
        GeoeffnetesZeigen(dateibefehle_.OeffnenPfad(pfad, dokumentzaehler_ + 1, false, &meldungen));
    if (!meldungen.isEmpty()) rueckfrage_.Warnung(QStringLiteral("Stereon"), Sammelwarnung(meldungen));
    return Dokumentfenster().size() - vorher;
}

bool TMainForm::OffenesDokumentZeigen(const QString& pfad)
{
    for (TGrafChildForm* fenster : Dokumentfenster()) {
        // A new document's name ("neu1.orx") names no file yet.
        const QString name = fenster->Dokument().Dateiname();
        // Only documents with an absolute file name are compared; the first match is activated and
        // ends the search.
        if (!QFileInfo(name).isAbsolute() || !GleicheDatei(name, pfad)) continue;
        for (QMdiSubWindow* rahmen : flaeche_->subWindowList()) {
            if (rahmen->widget() != fenster) continue;
            // A minimized frame is restored before it is activated.
            if (rahmen->isMinimized()) rahmen->showNormal();
            flaeche_->setActiveSubWindow(rahmen);
        }
        return true;
    }
    return false;
}

void TMainForm::DateienVonAussenOeffnen(const QStringList& pfade)
{
    // Paths from outside are queued and tried at once; WartendeDateienOeffnen may put them off.
    wartendeDateien_ += pfade;
    WartendeDateienOeffnen();
}

void TMainForm::WartendeDateienOeffnen()
{
    if (wartendeDateien_.isEmpty()) return;
    // While a question or a file dialog waits, the command that asked still
    // holds on to the active document; new windows would slip in under it.
    if (QApplication::activeModalWidget()) {
        wartezeit_->start();
        return;
    }
    // The queue is emptied before opening, so each path is handed to DateienOeffnen once.
    const QStringList pfade = std::exchange(wartendeDateien_, {});
    // The frame is brought forward so the newly opened windows are seen.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    DateienOeffnen(pfade);
}

void TMainForm::FensterAktiviert(QMdiSubWindow*)
{
    UpdateMenuItems();
    BearbeitenZustand();
    auto* aktiv = AktivesDokument();
    // Only a change to a different, non-null document is announced; recording nullptr too means
    // the same document is announced again after a spell with none.
    if (aktiv && aktiv != zuletztAktiv_) emit AktivesDokumentGewechselt(aktiv);
    zuletztAktiv_ = aktiv;
}

void TMainForm::DokumentGeschlossen(TGrafChildForm* fenster)
{
    // The counter is lowered with each close; when the last window goes, the list window is told
    // to empty itself.
    offen_.removeAll(fenster);
    --dokumentzaehler_;
    UpdateMenuItems();
    if (offen_.isEmpty()) emit LetztesDokumentGeschlossen();
}

void TMainForm::SchliessenClick()
{
    if (auto* f = AktivesDokument()) f->Schliessen();
}

void TMainForm::SpeichernClick()
{
    if (auto* f = AktivesDokument()) dateibefehle_.Speichern(f->Dokument());
}

void TMainForm::Speichern_unterClick()
{
    if (auto* f = AktivesDokument()) dateibefehle_.SpeichernUnter(f->Dokument());
}

void TMainForm::DruckereinstellungenClick()
{
    // One printer object serves the setup, the output dialog and printing, so its setup holds
    // across outputs.
    rueckfrage_.Druckereinstellungen(*drucker_);
}

bool TMainForm::AusgabeoptionenFragen(TGrafChildForm& fenster)
{
    TGraphBoxAbbildung& box = fenster.Ansicht().Abbildung();
    // The graph box's pixel length is set on the view's mapping before the dialog reads it.
    box.PixellaengeX = box.PixellaengeY = Pixellaenge(fenster.GraphBox());
    // The dialog edits ausgabeoptionen_, which holds between outputs; its callback opens the
    // printer setup on the shared printer.
    TAusgabeDlg dialog(ausgabeoptionen_, box, fenster.GraphBox().Flaechengroesse(),
                       [this] { rueckfrage_.Druckereinstellungen(*drucker_); }, hilfe_, this);
    // A cancelled dialog returns false and the caller stops its output.
    if (!rueckfrage_.DialogAusfuehren(dialog)) return false;
    // The sphere option changes the screen drawing too.
    for (auto* f : Dokumentfenster()) f->GraphBox().Neuzeichnen();
    return true;
}

void TMainForm::Grafik_speichernClick()
{
    auto* f = AktivesDokument();
    if (!f || !AusgabeoptionenFragen(*f)) return;
    // The folder of saved graphics is a setting ("Pfade" / "Grafiken"): it
    // outlives the run.
    const QString datei =
        rueckfrage_.GrafikdateiWaehlen(QStringLiteral("Grafik-Datei speichern unter"), einstellungen_.PfadGrafiken);
    // An empty name means the file dialog was cancelled.
    if (datei.isEmpty()) return;
    einstellungen_.PfadGrafiken = QFileInfo(datei).absolutePath();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString fehler = GrafikSchreiben(f->Ansicht(), datei,
                                           Ausgabeauftrag(f->Ansicht(), ausgabeoptionen_, f->GraphBox().Flaechengroesse()));
    QGuiApplication::restoreOverrideCursor();
    // An empty error text means the file was written.
    if (!fehler.isEmpty()) rueckfrage_.Warnung(QStringLiteral("Stereon"), fehler);
}

void TMainForm::Grafik_DruckenClick()
{
    auto* f = AktivesDokument();
    // Printing needs the options and then the print dialog to be accepted, in that order.
    if (!f || !AusgabeoptionenFragen(*f) || !rueckfrage_.Drucken(*drucker_)) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gedruckt =
        GrafikDrucken(f->Ansicht(), ausgabeoptionen_, f->GraphBox().Flaechengroesse(), *drucker_);
    QGuiApplication::restoreOverrideCursor();
    if (!gedruckt) rueckfrage_.Warnung(QStringLiteral("Stereon"), QStringLiteral("Der Druck konnte nicht beginnen."));
}

void TMainForm::KopierenClick()
{
    auto* f = AktivesDokument();
    if (!f || !AusgabeoptionenFragen(*f)) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::clipboard()->setMimeData(
        GrafikAlsMimeDaten(f->Ansicht(), ausgabeoptionen_, f->GraphBox().Flaechengroesse()));
    QGuiApplication::restoreOverrideCursor();
}

void TMainForm::BeendenClick()
{
    // close runs closeEvent, which may refuse.
    close();
}

void TMainForm::Anordnen(bool nebeneinander)
{
    const auto fenster = Dokumentfenster();
    const QSize client = flaeche_->viewport()->size();
    for (int i = 0; i < fenster.size(); ++i) {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster[i]->parentWidget());
        if (!rahmen) continue;
        // A minimized or maximized frame is made normal first, or the tile's geometry would not
        // take effect.
        if (rahmen->isMinimized() || rahmen->isMaximized()) rahmen->showNormal();
        // The tile for window i of all open windows, side by side or one above the other.
        rahmen->setGeometry(Kachel(i, fenster.size(), client, nebeneinander));
    }
}

void TMainForm::AnordnenHorizontalClick()
{
    Anordnen(true);
}

void TMainForm::AnordnenVertikalClick()
{
    Anordnen(false);
}

void TMainForm::UeberlappendClick()
{
    // The area's own cascade shrinks every window to its minimum size; here
    // each keeps the size of a new document window. The lowest window gets
    // the first step, so the active one stays on top, furthest down.
    const auto oberstesZuerst = FensterInStapelfolge();
    const QSize client = flaeche_->viewport()->size();
    int i = 0;
    // Walking the topmost-first list backwards gives index 0 to the bottom window, so the active
    // window gets the last step.
    for (auto it = oberstesZuerst.crbegin(); it != oberstesZuerst.crend(); ++it, ++i) {
        auto* rahmen = qobject_cast<QMdiSubWindow*>((*it)->parentWidget());
        if (!rahmen) continue;
        if (rahmen->isMinimized() || rahmen->isMaximized()) rahmen->showNormal();
        rahmen->setGeometry(Ueberlappendplatz(i, Beschriftungshoehe(), client.width(), client.height()));
    }
}

void TMainForm::AlleFensterschliessenClick()
{
    const auto fenster = FensterInStapelfolge();
    // The windows close from the bottom of the stack upward; each may ask on its own.
    for (auto it = fenster.crbegin(); it != fenster.crend(); ++it) (*it)->Schliessen();
}

void TMainForm::ZoomoutClick()
{
    // Zooming out enlarges the shown range; zooming in shrinks it.
    if (auto* f = AktivesDokument()) f->Dokument().BereichVergroessern();
}

void TMainForm::ZoomInClick()
{
    if (auto* f = AktivesDokument()) f->Dokument().BereichVerkleinern();
}

void TMainForm::AusgangszustandClick()
{
    StandardansichtClick(TStandardansicht::Ausgangslage);
}

void TMainForm::BereichZuruecksetzenClick()
{
    if (auto* f = AktivesDokument()) f->Dokument().DarstellungsbereichZuruecksetzen();
}

void TMainForm::StandardansichtClick(TStandardansicht ansicht)
{
    if (auto* f = AktivesDokument()) f->StandardansichtZeigen(ansicht);
}

void TMainForm::AlleNamenClick(bool an)
{
    if (auto* f = AktivesDokument()) AlleNamenAnzeigen(f->Dokument(), an);
    // The check mark is read back from the list, not taken from the click.
    AnsichtZustand();
}

void TMainForm::AnsichtZustand()
{
    const auto* f = AktivesDokument();
    menue_.AlleNamen->setChecked(f && AlleNamenSichtbar(f->Dokument().Liste()));
}

void TMainForm::LotMitFusspunktClick(bool an)
{
    einstellungen_.LotMitFusspunkt = an;
    // The new setting becomes a default of every open document at once.
    for (auto* f : Dokumentfenster()) f->Dokument().VorgabenSetzen(einstellungen_);
}

void TMainForm::MarkierungAuswertenClick()
{
    if (auto* f = AktivesDokument()) f->MarkierungAuswerten();
}

void TMainForm::RueckgaengigClick()
{
    // Each document keeps its own history: undo never touches another one.
    if (auto* f = AktivesDokument()) f->Dokument().Rueckgaengig();
    BearbeitenZustand();
    // The restored elements are worked on in the list: it takes the keyboard.
    if (auto* liste = qobject_cast<TListenformular*>(listenfenster_.data()); liste && liste->isVisible()) {
        liste->activateWindow();
        liste->Gitter().setFocus(Qt::OtherFocusReason);
    }
}

void TMainForm::WiederholenClick()
{
    if (auto* f = AktivesDokument()) f->Dokument().Wiederholen();
    BearbeitenZustand();
}

void TMainForm::LoeschenClick()
{
    auto* f = AktivesDokument();
    if (!f) return;
    {
        // The scope ends before the messages are shown, so the questions of deleting come first.
        const TGrafChildForm::Zurueckhalten erst(*f);
        MarkierteLoeschen(f->Dokument(), rueckfrage_);
    }
    f->MeldungenZeigen();
    BearbeitenZustand();
}

void TMainForm::BearbeitenZustand()
{
    const auto* f = AktivesDokument();
    const TDokument* dok = f ? &f->Dokument() : nullptr;
    // With no active document the texts fall back to the plain titles and all three entries are
    // disabled.
    menue_.Rueckgaengig->setText(dok ? dok->RueckgaengigTitel() : QStringLiteral("&Rückgängig"));
    menue_.Rueckgaengig->setEnabled(dok && dok->RueckgaengigMoeglich());
    menue_.Wiederholen->setText(dok ? dok->WiederholenTitel() : QStringLiteral("&Wiederholen"));
    menue_.Wiederholen->setEnabled(dok && dok->WiederholenMoeglich());
    menue_.Loeschen->setEnabled(dok && dok->EtwasMarkiert());
}

void TMainForm::BefehlClick(TBefehl befehl)
{
    auto* f = AktivesDokument();
    if (!f) return;
    {
        // The command's own boxes come first, then what the evaluation of
        // its change has to say.
        const TGrafChildForm::Zurueckhalten erst(*f);
        const TBefehlsergebnis ergebnis = BefehlAusfuehren(f->Dokument(), befehl);
        // Messages of any other kind are not shown here.
        for (const TBefehlsmeldung& m : ergebnis.Meldungen) {
            if (m.Art == TMeldungsart::Information) rueckfrage_.Information(QStringLiteral("Stereon"), m.Text);
            else if (m.Art == TMeldungsart::Warnung) rueckfrage_.Warnung(QStringLiteral("Stereon"), m.Text);
        }
    }
    f->MeldungenZeigen();
    BearbeitenZustand();
}

void TMainForm::EingabeAusfuehren(const QString& zeile)
{
    auto* f = AktivesDokument();
    if (!f) return;
    TEingabeergebnis ergebnis;
    bool gewarnt = false;
    {
        const TGrafChildForm::Zurueckhalten erst(*f);
        ergebnis = EingabezeileAusfuehren(f->Dokument(), zeile, &rueckfrage_);
        // An error is warned about inside the scope, before the document's own messages.
        if (ergebnis.Fehler) rueckfrage_.Warnung(QStringLiteral("Stereon"), ergebnis.Fehler->Text);
        for (const TBefehlsmeldung& m : ergebnis.Meldungen) {
            if (m.Art == TMeldungsart::Information) rueckfrage_.Information(QStringLiteral("Stereon"), m.Text);
            else if (m.Art == TMeldungsart::Warnung) {
                rueckfrage_.Warnung(QStringLiteral("Stereon"), m.Text);
                gewarnt = true;
            }
        }
    }
    f->MeldungenZeigen();
    BearbeitenZustand();
    TEingabefeld& feld = eingabeleiste_->Feld();
    if (ergebnis.Fehler) {
        // After an error the line stays as typed, with the faulty span marked, and is not
        // remembered.
        eingabeleiste_->FehlerZeigen(ergebnis.Fehler->Anfang, ergebnis.Fehler->Laenge);
        return;
    }
    // A refused line stays for mending, as a dialog stays open after its warning.
    feld.Merken(zeile);
    // A warned line is remembered but kept in the field; a clean one is remembered and cleared.
    if (!gewarnt) feld.clear();
    feld.setFocus(Qt::OtherFocusReason);
}

void TMainForm::MStreckungClick()
{
    auto* f = AktivesDokument();
    if (!f) return;
    bool festgelegt = false;
    // The dilation dialog opens only when the marked elements give the signature "1---".
    if (Signatur4(f->Dokument().Markiertzahl()) == QLatin1String("1---"))
        festgelegt = TStreckungsDLG(f->Dokument(), this, hilfe_).exec() == QDialog::Accepted;
    // A defined dilation has told the window, which rebuilt; otherwise the
    // command rebuilds all the same.
    if (!festgelegt) f->SzeneNeuAufbauen();
}

void TMainForm::NeueingabeClick(int art)
{
    if (auto* f = AktivesDokument()) elementdialoge_->Neueingabe(art, f->Dokument());
}

void TMainForm::ElementBearbeiten(int slot)
{
    if (auto* f = AktivesDokument()) elementdialoge_->Bearbeiten(f->Dokument(), slot);
}

void TMainForm::FensterlisteAufbauen()
{
    // The entries of the last opening are removed and deleted, so the list is built fresh each
    // time the menu opens.
    for (QAction* a : fensterliste_) {
        menue_.Fenster->removeAction(a);
        delete a;
    }
    fensterliste_.clear();
    const auto fenster = Dokumentfenster();
    const auto* aktiv = AktivesDokument();
    for (int i = 0; i < fenster.size(); ++i) {
        TGrafChildForm* f = fenster[i];
        // Entries are numbered from 1 with a mnemonic; the active window's entry is checked.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(f->Dokument().Titel()), menue_.Fenster);
        a->setCheckable(true);
        a->setChecked(f == aktiv);
        connect(a, &QAction::triggered, this, [this, f] {
            if (auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget())) flaeche_->setActiveSubWindow(rahmen);
        });
        menue_.Fenster->addAction(a);
        fensterliste_.append(a);
    }
}

void TMainForm::PopupZeigen(const QPoint& ort)
{
    // Only the empty part of the frame has this menu; document windows
    // bring their own.
    for (auto* rahmen : flaeche_->subWindowList())
        if (rahmen->isVisible() && rahmen->geometry().contains(ort)) return;
    popup_->popup(flaeche_->mapToGlobal(ort));
}

void TMainForm::closeEvent(QCloseEvent* e)
{
    for (auto* f : FensterInStapelfolge()) {
        // Each window, topmost first, may refuse; the first refusal cancels the close before the
        // question is asked.
        if (!f->FormCloseQuery()) return e->ignore();
    }
    if (rueckfrage_.JaNein(QStringLiteral("Stereon"), QStringLiteral("Soll das Programm Stereon beendet werden?")) !=
        TRueckfrage::Antwort::Ja)
        return e->ignore();
    // Every window is told that its query is done, and the settings are saved only after the
    // answer Ja.
    for (auto* f : Dokumentfenster()) f->AbfrageErledigt();
    ablage_.Speichern();
    e->accept();
    // The program ends with its frame, also while the help window is open
    // (it would keep Qt's end after the last window waiting).
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMainForm::KinderImClientbereichHalten()
{
    const QSize client = flaeche_->viewport()->size();
    for (auto* rahmen : flaeche_->subWindowList()) {
        // Maximized and minimized frames are left as they are; the others are moved back into the
        // area when it shrinks.
        if (rahmen->isMaximized() || rahmen->isMinimized()) continue;
        const QRect neu = InClientbereichHalten(rahmen->geometry(), client);
        if (neu != rahmen->geometry()) rahmen->setGeometry(neu);
    }
}

void TMainForm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    KinderImClientbereichHalten();
}

void TMainForm::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Only a change into the maximized state is acted on.
    if (e->type() != QEvent::WindowStateChange || !isMaximized()) return;
    // A maximised frame would cover the list window to its right.
    int breite = width();
    // The right edge is the list window's left edge or, without one, the screen width less 145;
    // the height is the work height.
    if (listenfenster_) breite = listenfenster_->x();
    else if (auto* s = QGuiApplication::primaryScreen()) breite = s->geometry().width() - 145;
    // The maximized state is dropped and the frame is given the largest place that leaves the list
    // window free.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setGeometry(0, 0, breite, arbeitshoehe_);
}

void TMainForm::KoordinatenClick(int seite)
{
    auto* f = AktivesDokument();
    if (!f) return;
    // The dialog works on a copy; the document keeps its coordinate system
    // until "OK", so "Abbruch" leaves it as it was.
    CoordinateSystemSettings ks = f->Dokument().Koordinatensystem();
    TKoordDLGForm dialog(ks, einstellungen_.AchsenLaenge, *farbwahl_, hilfe_, seite, this);
    dialog.MitSphaereSetzen(ausgabeoptionen_.MitSphaere);
    if (dialog.exec() != QDialog::Accepted) return;
    // The document takes the step and tells its window, which sets its view
    // up for the new range and rebuilds.
    TDokument& dokument = f->Dokument();
    // While it lives, the naming and the new coordinate system are collected into one change.
    const TDokument::Sammeln einmal(dokument);
    dokument.SchrittBenennen(seite == 0 ? QStringLiteral("Koordinatenachsen") : QStringLiteral("Koordinatenebenen"));
    dokument.KoordinatensystemSetzen(ks);
}

void TMainForm::EinstellungenClick()
{
    TEinstDLG dialog(einstellungen_, Zahlenausgabe(), *farbwahl_, hilfe_, this);
    dialog.exec();
    // New elements of open documents take the new defaults (the colours are
    // taken at once, also when the dialog was cancelled); nothing is redrawn.
    for (auto* f : Dokumentfenster()) f->Dokument().VorgabenSetzen(einstellungen_);
}

void TMainForm::HilfeInhaltClick()
{
    hilfe_->ThemaZeigen(HilfeInhalt);
}

void TMainForm::HilfeverwendenClick()
{
    hilfe_->ThemaZeigen(HilfeVerwenden);
}

void TMainForm::Info_ueberClick()
{
    TAboutDlg(this).exec();
}

QString TMainForm::HilfethemaFuer(const QWidget* w)
{
    // Walks from the widget up through its parents, and the nearest widget that sets either
    // property decides. On one widget a non-empty "Hilfethema" wins over a positive
    // "Hilfekontext". For example, the list window's context 1200 serves its grid. Without either
    // property, the contents page is shown.
    for (; w; w = w->parentWidget()) {
        const QVariant thema = w->property("Hilfethema");
        if (thema.isValid() && !thema.toString().isEmpty()) return thema.toString();
        const QVariant kontext = w->property("Hilfekontext");
        if (kontext.isValid() && kontext.toInt() > 0) return KontextThema(kontext.toInt());
    }
    return HilfeInhalt;
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* e)
{
    // Only F1 without modifiers is handled; every other event goes on unchanged.
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(e)->modifiers() != Qt::NoModifier)
        return QMainWindow::eventFilter(objekt, e);
    // An open menu: the item under the highlight, else the menu itself.
    if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        const QAction* eintrag = menue->activeAction() ? menue->activeAction() : menue->menuAction();
        // A context number of 0 or less, or none, shows the contents page.
        const int nummer = Hilfekontext(eintrag);
        hilfe_->ThemaZeigen(nummer > 0 ? KontextThema(nummer) : HilfeInhalt);
        return true;
    }
    // A key sent to a widget asks for that widget; one from the window
    // system for the widget with the focus.
    QWidget* fokus = qobject_cast<QWidget*>(objekt);
    if (!fokus) fokus = QApplication::focusWidget();
    if (!fokus) fokus = QApplication::activeWindow();
    // The key is consumed once the help is shown, so no widget sees the F1.
    hilfe_->ThemaZeigen(HilfethemaFuer(fokus));
    return true;
}
