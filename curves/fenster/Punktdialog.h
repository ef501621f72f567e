#pragma once

#include "curves/Kurve.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace bogenzeit {

// "Punkt eingeben": the coordinates of one point of the curve, typed. OK
// takes them only when PruefePunkteingabe has nothing against them; else the
// reason shows in the dialog and the field in question gets the focus.
class Punktdialog : public QDialog {
    Q_OBJECT
public:
    Punktdialog(const Kurve& kurve, int punkt, QChar dezimal, QWidget* eltern = nullptr);

    int Punkt() const;
    double X() const { return x_; }
    double Y() const { return y_; }

    void accept() override;

private:
    void ZeigePunkt(int punkt);

    Kurve kurve_;
    QChar dezimal_;
    QComboBox* auswahl_ = nullptr;
    QLineEdit* feldX_ = nullptr;
    QLineEdit* feldY_ = nullptr;
    QLabel* meldung_ = nullptr;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace bogenzeit
