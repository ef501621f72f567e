#pragma once

#include "dialogs/Hilfe.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTreeWidget;

// The help window: the contents tree and the search on the left, the page
// on the right, with back, forward, contents and close.
class THilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit THilfefenster(QWidget* eltern = nullptr);

    void SeiteZeigen(const QUrl& seite);
    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* Suchfeld() const { return suche_; }
    QListWidget* Treffer() const { return treffer_; }
    QTreeWidget* Inhalt() const { return inhalt_; }
    // Lists the pages that hold every word of the search field.
    void Suchen();
    // Size and place within the free part of the screen, centred.
    void Einpassen();

private:
    void InhaltMarkieren(const QUrl& seite);

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* inhalt_ = nullptr;
    QLineEdit* suche_ = nullptr;
    QListWidget* treffer_ = nullptr;
};

// The pages (file names under :/hilfe/) whose text holds every word of the
// query, ignoring case, in the order of the files; none for an empty query.
QStringList HilfeSuchen(const QString& anfrage);

// The program's help: opens the page of a topic in the help window, which
// it makes when first asked. An unknown key shows the contents.
class TFensterhilfe : public THilfe {
public:
    ~TFensterhilfe() override;
    void ThemaZeigen(const QString& schluessel) override;
    // The window, once a topic was shown.
    THilfefenster* Fenster() const { return fenster_; }

private:
    QPointer<THilfefenster> fenster_;
};
