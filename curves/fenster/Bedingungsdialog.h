#pragma once

#include "curves/Bedingungen.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace bogenzeit {

// "Kurve" → "Aus Bedingungen...": the degree and the conditions, one row
// each (kind, a, b); as they are typed the dialog solves them exactly and
// shows the equation or why there is none. OK only while they determine a
// curve of the degree.
class Bedingungsdialog : public QDialog {
    Q_OBJECT
public:
    Bedingungsdialog(const Steckbrief& vorgabe, QChar dezimal = QLatin1Char(','), QWidget* eltern = nullptr);

    // The conditions as typed; Ergebnis() is only complete when accepted.
    Steckbrief Ergebnis() const;
    QString Meldung() const;
    int Zeilenzahl() const { return int(zeilen_.size()); }
    // For tests and the keyboard: set row i (appending rows as needed).
    void ZeileSetzen(int i, Bedingungsart art, const QString& a, const QString& b = QString());
    void GradSetzen(int grad);
    void ZeileEntfernen(int i);

public slots:
    void ZeileHinzufuegen();

private:
    struct Zeile {
        QWidget* feld = nullptr;
        QComboBox* art = nullptr;
        QLineEdit* a = nullptr;
        QLineEdit* b = nullptr;
    };
    void Pruefen();
    void Felder(const Zeile& z);
    // Reads the rows; false with the message where a number is not one.
    bool Lesen(Steckbrief& s, QString& fehler) const;

    QComboBox* grad_ = nullptr;
    QVBoxLayout* liste_ = nullptr;
    std::vector<Zeile> zeilen_;
    QLabel* meldung_ = nullptr;
    QLabel* anzahl_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* neu_ = nullptr;
    QChar dezimal_;
};

}  // namespace bogenzeit
