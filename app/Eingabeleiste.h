#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QToolBar>

// The edit of the input line: Up and Down walk through the lines run
// before in this program run, Enter hands the line on.
class TEingabefeld : public QLineEdit {
    Q_OBJECT
public:
    explicit TEingabefeld(QWidget* eltern = nullptr);

    // A line that ran joins the history (an equal line just before it does
    // not again); the walk starts anew behind the last one.
    void Merken(const QString& zeile);
    const QStringList& Verlauf() const { return verlauf_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QStringList verlauf_;
    int stelle_ = 0;      // the line shown from the history; verlauf_.size() behind the last
    QString entwurf_;     // what was typed before walking into the history
};

// The bar in the main menu's row: the label "Eingabe:" and the edit.
class TEingabeleiste : public QToolBar {
    Q_OBJECT
public:
    explicit TEingabeleiste(QWidget* eltern = nullptr);

    TEingabefeld& Feld() const { return *feld_; }
    // A line that was not understood stays and its faulty part is selected
    // (at its end only the cursor stands there).
    void FehlerZeigen(int anfang, int laenge);

signals:
    void Ausfuehren(const QString& zeile);

private:
    TEingabefeld* feld_;
};
