#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace bogenzeit {

class TKurvenmodell;

// "Wertetabelle": x and f(x), and f′(x), f″(x) while their graphs are
// shown, from a start to an end in steps the user types. It follows the
// model's curve (also during a drag) and copies itself as tab-separated
// text for a worksheet. It changes nothing in the model.
class Wertetabellenfenster : public QDialog {
    Q_OBJECT
public:
    explicit Wertetabellenfenster(const TKurvenmodell& modell, QWidget* eltern = nullptr);

    // The table as the clipboard gets it; empty while the range is refused.
    QString Text() const;

public slots:
    void Aktualisieren();
    void Kopieren();

private:
    const TKurvenmodell& modell_;
    QLineEdit* start_ = nullptr;
    QLineEdit* ende_ = nullptr;
    QLineEdit* schritt_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    QLabel* meldung_ = nullptr;
};

}  // namespace bogenzeit
