#pragma once

#include <QWidget>

class QTextBrowser;

namespace bogenzeit {

// The German help page of the program, shipped as a resource.
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);

    // Shows the page at its contents, or at the topic of a help context.
    void ZeigeInhalt();
    void ZeigeKontext(int kontext);

    QString Quelltext() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Zeige(const QString& anker);
    QTextBrowser* browser_;
};

}  // namespace bogenzeit
