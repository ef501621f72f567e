#pragma once

#include "curves/Kurve.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

namespace bogenzeit {

// "Fläche": the integral of the curve from a to b and the area between
// curve and x axis, as the bounds are typed (fractions included); it
// starts with the two neighbouring zeros nearest to the origin.
class Flaechendialog : public QDialog {
    Q_OBJECT
public:
    // `zeigen` is told the bounds whenever they are numbers (the picture
    // shades the area between them).
    Flaechendialog(const Kurve& kurve, QChar dezimal, QWidget* eltern = nullptr,
                   std::function<void(double, double)> zeigen = {});

    QString Ergebnis() const;
    // The exact integral and area, "∫₀⁴ (−x² + 4x) dx = 32/3 ≈ 10,67".
    QString ExaktesErgebnis() const;

private:
    void Rechnen();

    Kurve kurve_;
    QChar dezimal_;
    QLineEdit* von_ = nullptr;
    QLineEdit* bis_ = nullptr;
    QLabel* ergebnis_ = nullptr;
    QLabel* exakt_ = nullptr;
    std::function<void(double, double)> zeigen_;
};

}  // namespace bogenzeit
