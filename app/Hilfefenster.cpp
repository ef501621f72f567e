/*
 * Shows the program's help pages from the resource folder :/hilfe/ in a window with a contents
 * tree, a word search and a page browser. Contents clicks, search hits and the Inhalt button all
 * go through SeiteZeigen, which only sets the browser's source. The browser's sourceChanged signal
 * then sets the window title and marks the matching contents entry. TFensterhilfe keeps one window
 * through a QPointer, creates it on the first topic and moves it under whatever modal dialog is
 * active. Seitentext and Seitentitel read the file again on each call, so every search parses
 * every page.
 */
#include "app/Hilfefenster.h"

#include "app/Hilfeseiten.h"
#include "dialogs/Hilfethemen.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Plain text of a page for the search. A page that cannot be opened gives an empty text, so it
// matches no word and never becomes a hit.
QString Seitentext(const QString& datei)
{
    QFile f(QStringLiteral(":/hilfe/") + datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QTextDocument d;
    d.setHtml(QString::fromUtf8(f.readAll()));
    return d.toPlainText();
}

// Caption of a hit: the page's HTML title, or the file name when the file cannot be opened or has
// no title.
QString Seitentitel(const QString& datei)
{
    QFile f(QStringLiteral(":/hilfe/") + datei);
    if (!f.open(QIODevice::ReadOnly)) return datei;
    QTextDocument d;
    d.setHtml(QString::fromUtf8(f.readAll()));
    const QString titel = d.metaInformation(QTextDocument::DocumentTitle);
    return titel.isEmpty() ? datei : titel;
}

}  // namespace

QStringList HilfeSuchen(const QString& anfrage)
{
    // Words are split only at plain spaces, and SkipEmptyParts drops runs of them, so "  lot
    // ebene " gives two words. A query of spaces alone returns before any file is read.
    const QStringList woerter = anfrage.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (woerter.isEmpty()) return {};
    QStringList treffer;
    for (const QString& datei : Hilfedateien()) {
        const QString text = Seitentext(datei);
        bool alle = true;
        // A page is a hit only when each word occurs in it, case ignored. Order does not count and
        // parts of words match, so "lot" also finds "Lote". After the first missing word, && skips
        // the remaining contains calls.
        for (const QString& w : woerter) alle = alle && text.contains(w, Qt::CaseInsensitive);
        if (alle) treffer << datei;
    }
    return treffer;
}

THilfefenster::THilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    // The resource must be registered before Hilfeinhalt's pages are shown; repeated calls do
    // nothing.
    HilfeseitenLaden();
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(QStringLiteral("Stereon - Hilfe"));
    // F1 in the help window explains the help window.
    setProperty("Hilfethema", HilfeVerwenden);
    resize(900, 640);

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("HilfeSeite"));
    browser_->setOpenExternalLinks(true);

    inhalt_ = new QTreeWidget;
    inhalt_->setObjectName(QStringLiteral("HilfeInhalt"));
    inhalt_->setHeaderHidden(true);
    QTreeWidgetItem* oben = nullptr;
    for (const THilfeinhalt& e : Hilfeinhalt()) {
        // Only two levels are built. A level 0 entry goes at the top; any deeper entry hangs under
        // the last level 0 entry, or goes at the top if none came before it.
        auto* item = (e.Ebene > 0 && oben) ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(inhalt_);
        item->setText(0, e.Titel);
        // The full qrc URL is stored so that InhaltMarkieren can compare it with the browser's
        // source.
        item->setData(0, Qt::UserRole, QStringLiteral("qrc:/hilfe/") + e.Seite);
        if (e.Ebene == 0) oben = item;
    }
    inhalt_->expandAll();
    connect(inhalt_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { SeiteZeigen(QUrl(item->data(0, Qt::UserRole).toString())); });

    auto* suchseite = new QWidget;
    auto* suchspalte = new QVBoxLayout(suchseite);
    suche_ = new QLineEdit;
    suche_->setObjectName(QStringLiteral("HilfeSuchfeld"));
    suche_->setPlaceholderText(QStringLiteral("Suchbegriffe"));
    auto* suchen = new QPushButton(QStringLiteral("&Suchen"));
    treffer_ = new QListWidget;
    treffer_->setObjectName(QStringLiteral("HilfeTreffer"));
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addWidget(suche_);
    suchzeile->addWidget(suchen);
    suchspalte->addLayout(suchzeile);
    suchspalte->addWidget(treffer_);
    // Enter in the field and the button run the same search.
    connect(suche_, &QLineEdit::returnPressed, this, &THilfefenster::Suchen);
    connect(suchen, &QPushButton::clicked, this, &THilfefenster::Suchen);
    // The "Keine Seite …" line carries no URL, so clicking it gives an empty QUrl, which
    // SeiteZeigen ignores.
    connect(treffer_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SeiteZeigen(QUrl(item->data(Qt::UserRole).toString())); });

    auto* links = new QTabWidget;
    links->setObjectName(QStringLiteral("HilfeKarten"));
    links->addTab(inhalt_, QStringLiteral("Inhalt"));
    links->addTab(suchseite, QStringLiteral("Suche"));

    auto* teiler = new QSplitter;
    teiler->addWidget(links);
    teiler->addWidget(browser_);
    // Only the browser takes extra width when the window grows. 260 + 640 matches the 900-pixel
    // start width.
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({260, 640});

    auto* zurueck = new QPushButton(QStringLiteral("&Zurück"));
    zurueck->setObjectName(QStringLiteral("HilfeZurueck"));
    auto* vor = new QPushButton(QStringLiteral("&Vorwärts"));
    vor->setObjectName(QStringLiteral("HilfeVorwaerts"));
    auto* start = new QPushButton(QStringLiteral("&Inhalt"));
    start->setObjectName(QStringLiteral("HilfeStart"));
    auto* schliessen = new QPushButton(QStringLiteral("S&chließen"));
    // The browser has no history before the first page. backwardAvailable and forwardAvailable
    // then keep both buttons in step.
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    connect(zurueck, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
    connect(start, &QPushButton::clicked, this, [this] { SeiteZeigen(Hilfeseite(HilfeInhalt)); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Runs on every page change: a link, back, forward or SeiteZeigen.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& seite) {
        setWindowTitle(QStringLiteral("Stereon - Hilfe - ") + browser_->documentTitle());
        InhaltMarkieren(seite);
    });

    auto* leiste = new QHBoxLayout;
    for (QPushButton* b : {zurueck, vor, start}) leiste->addWidget(b);
    leiste->addStretch();
    leiste->addWidget(schliessen);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(leiste);
    alles->addWidget(teiler, 1);
}

void THilfefenster::InhaltMarkieren(const QUrl& seite)
{
    // The contents show where the reader is: the entry of the page, none
    // for a page the contents do not list.
    const QString ohneAnker = seite.adjusted(QUrl::RemoveFragment).toString();
    // Anchors are cut off, so "qrc:/hilfe/datei.html#neu" marks the entry of datei.html. The walk
    // is depth-first and stops at the first match. inhalt.html is listed twice ("Inhalt" and "Die
    // Dialoge"), so it always marks "Inhalt".
    QTreeWidgetItem* gefunden = nullptr;
    for (QTreeWidgetItemIterator it(inhalt_); *it && !gefunden; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == ohneAnker) gefunden = *it;
    // The tree emits no signals while the current item is changed.
    const QSignalBlocker still(inhalt_);
    inhalt_->setCurrentItem(gefunden);
    // Clearing the current item can leave a selection behind, so the selection is cleared
    // explicitly.
    if (!gefunden) inhalt_->clearSelection();
}

void THilfefenster::Einpassen()
{
    // The whole window, its frame too, fits the free part of its screen;
    // before the window system framed it, the frame is estimated.
    const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRect frei = schirm->availableGeometry();
    // Once framed, the outer size minus the inner size is the frame. Before the first show both
    // sizes are equal, so the difference is zero.
    QSize rahmen = frameGeometry().size() - size();
    if (rahmen.width() <= 0 && rahmen.height() <= 0) {
        // Example: a border of 4 and a title bar of 22 estimate a frame of 8 × 30.
        const int rand = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        rahmen = QSize(2 * rand, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * rand);
    }
    // Example: on a free area of 800 × 600 with a frame of 8 × 30, 900 × 640 shrinks to 792 × 570,
    // but never below minimumSizeHint.
    resize(size().boundedTo(frei.size() - rahmen).expandedTo(minimumSizeHint()));
    const QSize aussen = size() + rahmen;
    // If the minimum size leaves the window larger than the free area, max(0, …) puts it at the
    // area's top-left corner instead of a negative offset.
    move(frei.left() + std::max(0, (frei.width() - aussen.width()) / 2),
         frei.top() + std::max(0, (frei.height() - aussen.height()) / 2));
}

void THilfefenster::SeiteZeigen(const QUrl& seite)
{
    // Empty URLs come from the no-hit line and from unknown topics.
    if (seite.isEmpty()) return;
    browser_->setSource(seite);
}

void THilfefenster::Suchen()
{
    // Every search replaces the old list. An empty query gets only the no-hit line.
    treffer_->clear();
    const QStringList seiten = HilfeSuchen(suche_->text());
    for (const QString& datei : seiten) {
        auto* item = new QListWidgetItem(Seitentitel(datei), treffer_);
        item->setData(Qt::UserRole, QStringLiteral("qrc:/hilfe/") + datei);
    }
    if (seiten.isEmpty()) treffer_->addItem(QStringLiteral("Keine Seite enthält alle Suchbegriffe."));
}

TFensterhilfe::~TFensterhilfe()
{
    // If a modal dialog was the parent and has already deleted the window, the QPointer is null
    // and nothing is deleted.
    delete fenster_.data();
}

void TFensterhilfe::ThemaZeigen(const QString& schluessel)
{
    QUrl seite = Hilfeseite(schluessel);
    // An unknown key gives an empty URL; the contents page is shown instead.
    if (seite.isEmpty()) seite = Hilfeseite(HilfeInhalt);
    // A modal dialog blocks every other window: while one is open, the help
    // window becomes a window of that dialog, so that it can be used.
    QWidget* modal = QApplication::activeModalWidget();
    // The window is reparented whenever the modal dialog changes, and with no dialog it becomes a
    // top-level window again. setParent hides a widget, which is why show() follows below; the
    // geometry is saved and restored so the window keeps its place.
    if (fenster_ && fenster_->parentWidget() != modal) {
        const QRect platz = fenster_->geometry();
        fenster_->setParent(modal, Qt::Window);
        fenster_->setGeometry(platz);
    }
    if (!fenster_) {
        // Created once, with the modal dialog or null as its parent, and fitted to the screen only
        // then. Later calls keep the size and place the user chose.
        fenster_ = new THilfefenster(modal);
        fenster_->Einpassen();
    }
    fenster_->SeiteZeigen(seite);
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
}
