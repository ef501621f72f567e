#pragma once

#include "curves/Kurve.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace bogenzeit {

// "Fläche": the integral of the curve from a to b and the area between
// curve and x axis, as the bounds are typed (fractions included); it
// starts with the two neighbouring zeros nearest to the origin.
class Flaechendialog : public QDialog {
    Q_OBJECT
public:
    Flaechendialog(const Kurve& kurve, QChar dezimal, QWidget* eltern = nullptr);

    QString Ergebnis() const;

private:
    void Rechnen();

    Kurve kurve_;
    QChar dezimal_;
    QLineEdit* von_ = nullptr;
    QLineEdit* bis_ = nullptr;
    QLabel* ergebnis_ = nullptr;
};

}  // namespace bogenzeit
