#include "curves/fenster/Hilfefenster.h"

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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);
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
