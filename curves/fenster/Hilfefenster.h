#pragma once

#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace bogenzeit {

// Makes the window's resources (the help page, the program's icon) known;
// they live in a static library.
void LadeRessourcen();

// The German help page of the program, shipped as a resource, with its
// table of contents (the page's sections) beside it.
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);

    // Shows the page at its contents, or at the topic of a help context.
    void ZeigeInhalt();
    void ZeigeKontext(int kontext);

    QString Quelltext() const;
    QListWidget* Inhaltsverzeichnis() const { return inhalt_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Zeige(const QString& anker);
    QTextBrowser* browser_;
    QListWidget* inhalt_;
};

}  // namespace bogenzeit
