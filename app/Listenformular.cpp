#include "app/Listenformular.h"

#include "app/GrafChildForm.h"
#include "scene/Listenbilder.h"
#include "scene/Listenzellen.h"
#include "app/MainForm.h"
#include "document/Listenbedienung.h"
#include "document/Listenzeilen.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

// A grid line follows every cell; the pictures fill the cell before it.
constexpr int Zellmass = ListenbildGroesse + 1;
constexpr int Sortierhoehe = 73;

// The rows of the active document; the model only tells the view how many
// there are and what the hints say.
class TListenmodell : public QAbstractTableModel {
public:
    explicit TListenmodell(std::function<TDokument*()> dokument, QObject* eltern)
        : QAbstractTableModel(eltern), dokument_(std::move(dokument))
    {
    }

    int rowCount(const QModelIndex& eltern = {}) const override
    {
        const TDokument* d = dokument_();
        return eltern.isValid() || !d ? 0 : d->Liste().Anzahl;
    }
    int columnCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        const TDokument* d = dokument_();
        if (rolle != Qt::ToolTipRole || !d) return {};
        const TDreiDBasisElement* e = d->Liste().Element(SlotDerZeile(d->Liste(), index.row() + 1));
        if (!e) return {};
        // A tool tip breaks lines at LF only; the lone CR is a line break too.
        QString text = Hinweistext(*e);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text;
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        if (richtung != Qt::Horizontal) return {};
        static const char* const titel[] = {"Art", "Name", "s", "B"};
        if (rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < 4) return QString::fromLatin1(titel[abschnitt]);
        if (rolle == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    void Neu()
    {
        beginResetModel();
        endResetModel();
    }

private:
    std::function<TDokument*()> dokument_;
};

// Every cell is painted from the row's display data; nothing of the style's
// own item drawing shows.
class TZellmaler : public QStyledItemDelegate {
public:
    TZellmaler(std::function<TDokument*()> dokument, QObject* eltern)
        : QStyledItemDelegate(eltern), dokument_(std::move(dokument))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TDokument* d = dokument_();
        if (!d) return;
        ZelleZeichnen(*p, option.rect, Listenzeile(d->Liste(), index.row() + 1),
                      static_cast<TListenspalte>(index.column()), p->device()->devicePixelRatio());
    }

private:
    std::function<TDokument*()> dokument_;
};

// The header row: the titles start one pixel from the cell's left edge and
// two below its top, as in the rows, so "Art" fits its narrow column (the
// style's own section has margins that cut it).
class TListenkopf : public QHeaderView {
public:
    explicit TListenkopf(QWidget* eltern) : QHeaderView(Qt::Horizontal, eltern) {}

protected:
    void paintSection(QPainter* p, const QRect& rechteck, int spalte) const override
    {
        p->save();
        p->fillRect(rechteck, palette().color(QPalette::Button));
        p->setPen(palette().color(QPalette::Mid));
        p->drawLine(rechteck.topRight(), rechteck.bottomRight());
        p->drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
        p->setPen(palette().color(QPalette::ButtonText));
        p->drawText(rechteck.adjusted(1, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    model() ? model()->headerData(spalte, Qt::Horizontal).toString() : QString());
        p->restore();
    }
};

}  // namespace

// ---------------------------------------------------------------- grid

TListengitter::TListengitter(QWidget* eltern) : QTableView(eltern)
{
    setHorizontalHeader(new TListenkopf(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Zellmass);
    verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* kopf = horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setMinimumSectionSize(4);
    kopf->setStretchLastSection(false);
    kopf->setHighlightSections(false);
    kopf->setSectionsClickable(true);
    kopf->setSectionsMovable(false);
    kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(kopf, &QHeaderView::sectionPressed, this, [this](int spalte) {
        emit ZelleGewaehlt(spalte, 0, QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    // A double click on the header edits the element its press made the
    // current one, the first.
    connect(kopf, &QHeaderView::sectionDoubleClicked, this, [this] { emit Doppelklick(); });
    // The release over the header ends a header click like one over a cell.
    kopf->viewport()->installEventFilter(this);
    QPalette farben = palette();
    farben.setColor(QPalette::Base, Qt::white);
    setPalette(farben);
}

void TListengitter::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(e->position().toPoint());
    if (index.isValid()) emit ZelleGewaehlt(index.column(), index.row() + 1, e->modifiers() & Qt::ControlModifier);
}

void TListengitter::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit Losgelassen();
}

void TListengitter::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid()) emit Doppelklick();
}

void TListengitter::mouseMoveEvent(QMouseEvent*)
{
    // No drag selection and no drag scrolling.
}

void TListengitter::keyPressEvent(QKeyEvent* e)
{
    // The window has seen the key; the grid does not navigate.
    e->ignore();
}

bool TListengitter::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == horizontalHeader()->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        emit Losgelassen();
    return QTableView::eventFilter(objekt, e);
}

// ---------------------------------------------------------------- window

TListenformular::TListenformular(TMainForm& hauptfenster)
    // A tool window of the frame: it stays above the frame, not above the
    // program's other windows (the help) or those of other programs.
    : QWidget(&hauptfenster,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      haupt_(hauptfenster)
{
    setObjectName(QStringLiteral("Listenformular"));
    setWindowTitle(QStringLiteral("Objekte"));
    setProperty("Hilfekontext", 1200);
    // The narrow window has a small font: 13 pixels from line to line.
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);

    const auto dokument = [this] { return Dokument(); };
    auto* modell = new TListenmodell(dokument, this);
    modell_ = modell;
    gitter_ = new TListengitter(this);
    gitter_->setObjectName(QStringLiteral("Listengitter"));
    gitter_->setModel(modell);
    gitter_->setItemDelegate(new TZellmaler(dokument, gitter_));
    gitter_->installEventFilter(this);
    QFont fett = schrift;
    fett.setBold(true);
    gitter_->horizontalHeader()->setFont(fett);

    auto* sortierbox = new QGroupBox(QStringLiteral("Sortieren nach"), this);
    sortierbox->setObjectName(QStringLiteral("Sortierbox"));
    sortierbox->setFixedHeight(Sortierhoehe);
    const struct {
        TSortierung art;
        const char* name;
        const char* titel;
    } sortierungen[] = {
        {TSortierung::Entstehung, "SortnachEntstehung", "Entstehung"},
        {TSortierung::Objektart, "SortnachObjektart", "Objektart"},
        {TSortierung::Markierung, "SortnachMarkierung", "Markierung"},
    };
    // Three buttons of 90 × 18 under the box's title, one below the other.
    int oben = Sortierhoehe - 3 * 18 - 3;
    for (const auto& s : sortierungen) {
        auto* knopf = new QPushButton(QString::fromLatin1(s.titel), sortierbox);
        knopf->setObjectName(QString::fromLatin1(s.name));
        knopf->setGeometry(8, oben, 90, 18);
        oben += 18;
        knopf->setFocusPolicy(Qt::NoFocus);
        connect(knopf, &QPushButton::clicked, this, [this, art = s.art] { Sortieren(art); });
        sortierknoepfe_[static_cast<int>(s.art)] = knopf;
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(gitter_, 1);
    spalte->addWidget(sortierbox);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("ListenPopupMenu"));
    loeschen_ = popup_->addAction(QStringLiteral("Markierte Objekte löschen"), this, &TListenformular::Markierteloeschen);
    strich1_ = popup_->addSeparator();
    using B = TBefehl;
    for (B b : {B::ErzPunkt, B::ErzGerade, B::ErzEbene, B::ErzStrecke, B::ErzPfeil, B::ErzVektor, B::ErzDreieck,
                B::ErzPyramide, B::Schneiden, B::Loteerzeugen, B::Mittebilden}) {
        if (b == B::Schneiden) strich2_ = popup_->addSeparator();
        QAction* a = popup_->addAction(TBefehlsangebot{}[b].ListenTitel);
        connect(a, &QAction::triggered, this, [this, b] {
            if (fenster_) haupt_.BefehlClick(b);
        });
        befehle_.append({b, a});
    }
    // Until the first evaluation only the first item is offered.
    for (QAction* a : popup_->actions()) a->setVisible(a == loeschen_);
    connect(popup_, &QMenu::aboutToShow, this, &TListenformular::PopupAuswerten);
    connect(gitter_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ort) { popup_->popup(gitter_->viewport()->mapToGlobal(ort)); });

    connect(gitter_, &TListengitter::ZelleGewaehlt, this, &TListenformular::ZelleWaehlen);
    connect(gitter_, &TListengitter::Losgelassen, this, &TListenformular::MausLosgelassen);
    connect(gitter_, &TListengitter::Doppelklick, this, &TListenformular::Bearbeiten);
    connect(&haupt_, &TMainForm::AktivesDokumentGewechselt, this, &TListenformular::DokumentZeigen);
    connect(&haupt_, &TMainForm::LetztesDokumentGeschlossen, this, &TListenformular::Leeren);

    const QScreen* schirm = haupt_.screen() ? haupt_.screen() : QGuiApplication::primaryScreen();
    const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The place is that of the window with its frame: its title at the
    // screen's top edge, the client area below it.
    const QRect platz = Platz(schirm->geometry().size(), titel);
    move(platz.topLeft());
    resize(platz.width(), platz.height() - titel);
    // The name column follows the grid's width (compared by address only:
    // the filter also sees the grid's last events while it goes).
    gitterflaeche_ = gitter_->viewport();
    gitterflaeche_->installEventFilter(this);
    DokumentZeigen(haupt_.AktivesDokument());
}

TListenformular::~TListenformular()
{
    AnzeigeBeenden();
    // The grid asks the model, and the model this window, for the rows: it
    // goes first, so that QWidget's destructor, which hides the children,
    // never reaches this window once it is only a QWidget.
    delete gitter_;
    gitter_ = nullptr;
}

QRect TListenformular::Platz(const QSize& bildschirm, int beschriftungshoehe)
{
    constexpr int breite = 145;
    // Half a caption's height is rounded to even, as the placement always was.
    const int hoehe = bildschirm.height() - static_cast<int>(std::lrint(1.5 * beschriftungshoehe));
    return {bildschirm.width() - breite, 0, breite, hoehe};
}

TDokument* TListenformular::Dokument() const
{
    return fenster_ ? &fenster_->Dokument() : nullptr;
}

QAction* TListenformular::Popupeintrag(TBefehl befehl) const
{
    for (const auto& [b, a] : befehle_)
        if (b == befehl) return a;
    return nullptr;
}

QPushButton* TListenformular::Sortierknopf(TSortierung sortierung) const
{
    return sortierknoepfe_[static_cast<int>(sortierung)];
}

int TListenformular::Zeilenzahl() const
{
    return modell_->rowCount() + 1;
}

void TListenformular::DokumentZeigen(TGrafChildForm* fenster)
{
    AnzeigeBeenden();
    for (const auto& v : verbindungen_) disconnect(v);
    verbindungen_.clear();
    fenster_ = fenster;
    if (fenster) {
        TDokument* d = &fenster->Dokument();
        const auto auffrischen = [this] { Auffrischen(); };
        verbindungen_ = {
            connect(d, &TDokument::ElementeGeaendert, this, auffrischen),
            connect(d, &TDokument::MarkierungGeaendert, this, auffrischen),
            connect(d, &TDokument::ReihenfolgeGeaendert, this, auffrischen),
            connect(d, &TDokument::RueckgaengigGewechselt, this, auffrischen),
            // Flags held for a rebuild take effect before the document goes.
            connect(fenster, &TGrafChildForm::Geschlossen, this, [this] { AnzeigeBeenden(); }),
        };
        setWindowTitle(QStringLiteral("Objekte"));
    }
    Auffrischen();
}

void TListenformular::Leeren()
{
    DokumentZeigen(nullptr);
    setWindowTitle(QString());
}

void TListenformular::Auffrischen()
{
    static_cast<TListenmodell*>(modell_)->Neu();
    gitter_->viewport()->update();
}

void TListenformular::ZelleWaehlen(int spalte, int zeile, bool strg)
{
    TDokument* d = Dokument();
    if (!d) return;
    // Flags switched while the button is down are one change, drawn once
    // when it is released.
    if (spalte == static_cast<int>(TListenspalte::Sichtbar) || spalte == static_cast<int>(TListenspalte::NameSichtbar))
        AnzeigeBeginnen(*d);
    ListenzelleGedrueckt(*d, spalte, zeile, mehrfachwahl_ || strg);
    gitter_->viewport()->update();
}

void TListenformular::AnzeigeBeginnen(TDokument& dokument)
{
    if (anzeige_) return;
    anzeige_ = std::make_unique<TDokument::Sammeln>(dokument);
    anzeigeDokument_ = &dokument;
}

void TListenformular::AnzeigeBeenden()
{
    // A document that went meanwhile (the program ends with the button
    // held) has nobody left to tell: its batch is dropped, not ended.
    if (!anzeigeDokument_) static_cast<void>(anzeige_.release());
    anzeige_.reset();
}

void TListenformular::MausLosgelassen()
{
    AnzeigeBeenden();
    Auffrischen();
}

void TListenformular::Bearbeiten()
{
    TDokument* d = Dokument();
    if (!d) return;
    AnzeigeBeenden();
    if (const int i = ListeDoppelklick(*d)) haupt_.ElementBearbeiten(i);
    Auffrischen();
}

void TListenformular::Markierteloeschen()
{
    if (!Dokument()) return;
    AnzeigeBeenden();
    haupt_.LoeschenClick();
    Auffrischen();
}

void TListenformular::Sortieren(TSortierung sortierung)
{
    if (TDokument* d = Dokument()) d->ReihenfolgeSortieren(sortierung);
}

void TListenformular::PopupAuswerten()
{
    if (!fenster_) return;
    fenster_->MarkierungAuswerten();
    const TBefehlsangebot& angebot = fenster_->Angebot();
    for (const auto& [b, a] : befehle_) {
        a->setVisible(angebot[b].An);
        a->setText(angebot[b].ListenTitel);
    }
    strich1_->setVisible(angebot.LiPUStrich1);
    strich2_->setVisible(angebot.LiPUStrich2);
    loeschen_->setVisible(true);
}

void TListenformular::SpaltenbreitenSetzen()
{
    // The name column takes what the three picture columns leave, less 5
    // pixels; it follows the grid's width, also when a scroll bar comes.
    const int name = std::max(Zellmass, gitter_->viewport()->width() - 3 * Zellmass - 5);
    QHeaderView* kopf = gitter_->horizontalHeader();
    for (int s = 0; s < 4; ++s) kopf->resizeSection(s, s == 1 ? name : Zellmass);
}

void TListenformular::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    AnzeigeBeenden();
    mehrfachwahl_ = false;
    Auffrischen();
    SpaltenbreitenSetzen();
}

void TListenformular::closeEvent(QCloseEvent* e)
{
    // The user cannot close the list; it goes with the program. Qt closes
    // every window when the program ends, and a refusal then would stop the
    // end: only the window system's close (the user's) is refused.
    if (e->spontaneous()) e->ignore();
    else e->accept();
}

void TListenformular::changeEvent(QEvent* e)
{
    // A Ctrl let go in another window never reaches this one.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) mehrfachwahl_ = false;
    QWidget::changeEvent(e);
}

bool TListenformular::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == gitterflaeche_) {
        if (e->type() == QEvent::Resize) SpaltenbreitenSetzen();
        return QWidget::eventFilter(objekt, e);
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return QWidget::eventFilter(objekt, e);
    const auto* taste = static_cast<QKeyEvent*>(e);
    // F1 goes on to the help; every other key ends here, so the grid never
    // moves on its own.
    if (taste->key() == Qt::Key_F1) return false;
    const bool gedrueckt = e->type() == QEvent::KeyPress;
    if (taste->key() == Qt::Key_Control) {
        mehrfachwahl_ = gedrueckt;
        if (gedrueckt && Dokument()) ListentasteGedrueckt(*Dokument());
    } else if (taste->key() == Qt::Key_Delete && gedrueckt) {
        Markierteloeschen();
        if (Dokument()) ListentasteGedrueckt(*Dokument());
    }
    return true;
}
