#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;

namespace bogenzeit {

// "Gleichung eingeben": a polynomial of degree ≤ 4 typed as a pupil writes
// it. OK takes it only when LiesGleichung reads it; else the reason shows
// in the dialog and the cursor stands where reading stopped.
class Gleichungsdialog : public QDialog {
    Q_OBJECT
public:
    explicit Gleichungsdialog(const QString& vorgabe, QWidget* eltern = nullptr);

    const std::array<double, 5>& Koeffizienten() const { return koeff_; }
    QString Text() const;

    void accept() override;

private:
    QLineEdit* feld_ = nullptr;
    QLabel* meldung_ = nullptr;
    std::array<double, 5> koeff_{};
};

}  // namespace bogenzeit
