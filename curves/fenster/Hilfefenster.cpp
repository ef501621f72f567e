#include "curves/fenster/Hilfefenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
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

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    LadeHilfeRessource();
    setWindowTitle(QStringLiteral("Bogenzeit – Hilfe"));
    setObjectName(QStringLiteral("Hilfefenster"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    // A window of its own, so it closes by itself: with Esc or its button.
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(knoepfe);
    resize(720, 640);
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
    QUrl seite(QStringLiteral("qrc:/hilfe/bogenzeit.html"));
    if (browser_->source().isEmpty())
        browser_->setSource(seite);
    browser_->scrollToAnchor(anker);
    show();
    raise();
    activateWindow();
}

}  // namespace bogenzeit
