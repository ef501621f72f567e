/*
 * Shows the integral of a curve between two typed bounds and the area between the curve and the x
 * axis. a and b start as 0 and 1 before NaechsteNullstellen gets them. Their values fill the two
 * fields. Every text change in either field runs Rechnen, which fills both result labels and hands
 * valid bounds to the optional zeigen_ callback. Ergebnis and ExaktesErgebnis only read those
 * labels back.
 */
#include "curves/fenster/Flaechendialog.h"

#include "curves/Flaeche.h"
#include "curves/Zahltext.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bogenzeit {

Flaechendialog::Flaechendialog(const Kurve& kurve, QChar dezimal, QWidget* eltern,
                               std::function<void(double, double)> zeigen)
    : QDialog(eltern), kurve_(kurve), dezimal_(dezimal), zeigen_(std::move(zeigen))
{
    setObjectName(QStringLiteral("Flaechendialog"));
    setWindowTitle(QStringLiteral("Fläche"));
    double a = 0, b = 1;
    NaechsteNullstellen(kurve_, a, b);
    von_ = new QLineEdit(ZahlKurz(a, dezimal_), this);
    von_->setObjectName(QStringLiteral("von"));
    bis_ = new QLineEdit(ZahlKurz(b, dezimal_), this);
    bis_->setObjectName(QStringLiteral("bis"));
    ergebnis_ = new QLabel(this);
    ergebnis_->setObjectName(QStringLiteral("Ergebnis"));
    ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ergebnis_->setMinimumWidth(340);
    exakt_ = new QLabel(this);
    exakt_->setObjectName(QStringLiteral("Exakt"));
    exakt_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont gross = exakt_->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.25);
    exakt_->setFont(gross);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("&von a ="), von_);
    formular->addRow(QStringLiteral("&bis b ="), bis_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &Flaechendialog::reject);
    connect(von_, &QLineEdit::textChanged, this, &Flaechendialog::Rechnen);
    connect(bis_, &QLineEdit::textChanged, this, &Flaechendialog::Rechnen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(ergebnis_);
    spalte->addWidget(exakt_);
    spalte->addWidget(knoepfe);
    // Runs once, so the labels and the callback show the starting bounds before the dialog
    // appears.
    Rechnen();
}

QString Flaechendialog::Ergebnis() const
{
    return ergebnis_->text();
}

QString Flaechendialog::ExaktesErgebnis() const
{
    return exakt_->text();
}

void Flaechendialog::Rechnen()
{
    double a = 0, b = 0;
    // The exact line is cleared first, so an unreadable bound never leaves an older exact result
    // standing.
    exakt_->clear();
    if (!LiesEingabezahl(von_->text(), a)) {
        ergebnis_->setText(QStringLiteral("Die untere Grenze ist keine Zahl."));
        return;
    }
    if (!LiesEingabezahl(bis_->text(), b)) {
        ergebnis_->setText(QStringLiteral("Die obere Grenze ist keine Zahl."));
        return;
    }
    const Flaechenwert w = FlaecheZwischen(kurve_, a, b);
    ergebnis_->setText(QStringLiteral("Integral von %1 bis %2: %3\nFläche zwischen Kurve und x-Achse: %4")
                           .arg(ZahlFest2(a, dezimal_), ZahlFest2(b, dezimal_), ZahlFest2(w.Integral, dezimal_),
                                ZahlFest2(w.Flaeche, dezimal_)));
    // Integraltext gets the field texts as typed, not the parsed doubles a and b.
    exakt_->setText(Integraltext(kurve_, von_->text(), bis_->text(), dezimal_));
    // zeigen_ may be empty. It is reached only after both bounds have been read as numbers.
    if (zeigen_)
        zeigen_(a, b);
}

}  // namespace bogenzeit
