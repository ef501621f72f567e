#include "curves/fenster/Hilfefenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The resource lives in a static library; naming its initialiser keeps it
// linked. Q_INIT_RESOURCE must stand outside any namespace.
static void LadeHilfeRessource()
{
    Q_INIT_RESOURCE(bogenzeit);
}

namespace bogenzeit {

void LadeRessourcen()
{
    LadeHilfeRessource();
}

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    LadeRessourcen();
    setWindowTitle(QStringLiteral("Bogenzeit – Hilfe"));
    setObjectName(QStringLiteral("Hilfefenster"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/hilfe/bogenzeit.html")));

    // The contents are the page's sections, read from the page itself.
    inhalt_ = new QListWidget(this);
    inhalt_->setObjectName(QStringLiteral("Inhaltsverzeichnis"));
    // Long section titles wrap instead of running out of the column.
    inhalt_->setWordWrap(true);
    inhalt_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inhalt_->setSpacing(2);
    QFile seite(QStringLiteral(":/hilfe/bogenzeit.html"));
    if (seite.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(seite.readAll());
        static const QRegularExpression abschnitt(QStringLiteral("<h2><a name=\"(\\w+)\"></a>([^<]+)</h2>"));
        auto* eintrag = new QListWidgetItem(QStringLiteral("Bogenzeit"), inhalt_);
        eintrag->setData(Qt::UserRole, QStringLiteral("inhalt"));
        for (const QRegularExpressionMatch& m : abschnitt.globalMatch(text)) {
            eintrag = new QListWidgetItem(m.captured(2), inhalt_);
            eintrag->setData(Qt::UserRole, m.captured(1));
        }
    }
    connect(inhalt_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { browser_->scrollToAnchor(e->data(Qt::UserRole).toString()); });
    connect(inhalt_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* e) { browser_->scrollToAnchor(e->data(Qt::UserRole).toString()); });
    auto* teiler = new QSplitter(this);
    teiler->addWidget(inhalt_);
    teiler->addWidget(browser_);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({190, 410});
    // A window of its own, so it closes by itself: with Esc or its button.
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teiler);
    layout->addLayout(knoepfe);
    resize(620, 640);
}

// Esc reaches here from the page, which has no use for it.
void Hilfefenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Hilfefenster::ZeigeInhalt()
{
    Zeige(QStringLiteral("inhalt"));
}

void Hilfefenster::ZeigeKontext(int kontext)
{
    Zeige(QStringLiteral("kontext%1").arg(kontext));
}

QString Hilfefenster::Quelltext() const
{
    return browser_->toPlainText();
}

void Hilfefenster::Zeige(const QString& anker)
{
    browser_->scrollToAnchor(anker);
    show();
    raise();
    activateWindow();
}

}  // namespace bogenzeit
