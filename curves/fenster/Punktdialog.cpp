/*
 * A dialog that shows a combo box of the curve's points, an x and a y field and a red message
 * line. It works on its own copy of the curve: changing the selection refills both fields from
 * that copy. OK passes the typed text through PruefePunkteingabe and closes only when no error
 * comes back, storing the values for X() and Y(). Punkt() is the combo box's index, which the
 * caller uses directly as the curve's point index.
 */
#include "curves/fenster/Punktdialog.h"

#include "curves/Punkteingabe.h"
#include "curves/Zahltext.h"

#include <QComboBox>
#include <algorithm>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bogenzeit {

Punktdialog::Punktdialog(const Kurve& kurve, int punkt, QChar dezimal, QWidget* eltern)
    : QDialog(eltern), kurve_(kurve), dezimal_(dezimal)
{
    setObjectName(QStringLiteral("Punktdialog"));
    setWindowTitle(QStringLiteral("Punkt eingeben"));

    auswahl_ = new QComboBox(this);
    auswahl_->setObjectName(QStringLiteral("Punktwahl"));
    // One entry per point, Modus + 1 of them and never more than six: Modus 3 gives "Punkt 1" to
    // "Punkt 4".
    for (int i = 0; i <= kurve_.Modus && i < 6; ++i) {
        // In the vertex form point 0 is the vertex; the user counts from 1.
        const bool scheitel = kurve_.Modus == 1 && i == 0;
        auswahl_->addItem(scheitel ? QStringLiteral("Scheitelpunkt") : QStringLiteral("Punkt %1").arg(i + 1));
    }
    feldX_ = new QLineEdit(this);
    feldX_->setObjectName(QStringLiteral("x"));
    feldY_ = new QLineEdit(this);
    feldY_->setObjectName(QStringLiteral("y"));
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    meldung_->setWordWrap(true);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("&Punkt:"), auswahl_);
    formular->addRow(QStringLiteral("&x ="), feldX_);
    formular->addRow(QStringLiteral("&y ="), feldY_);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Punktdialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &Punktdialog::reject);

    auto* spalte = new QVBoxLayout(this);
    // Wide enough that the title bar shows the whole title beside its
    // buttons (the title's font may be larger and bold).
    meldung_->setMinimumWidth(std::max(260, fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 120));
    spalte->addLayout(formular);
    spalte->addWidget(meldung_);
    spalte->addWidget(knoepfe);
    setSizeGripEnabled(false);
    // The dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(auswahl_, &QComboBox::currentIndexChanged, this, &Punktdialog::ZeigePunkt);
    // An index outside the list falls back to the first entry.
    const int start = punkt >= 0 && punkt < auswahl_->count() ? punkt : 0;
    auswahl_->setCurrentIndex(start);
    // Called directly because the combo box already stands at index 0 after the items are added,
    // so selecting 0 emits no change signal to fill the fields.
    ZeigePunkt(start);
    feldX_->setFocus();
}

int Punktdialog::Punkt() const
{
    return auswahl_->currentIndex();
}

void Punktdialog::ZeigePunkt(int punkt)
{
    // Ignores indexes the curve has no point for.
    if (punkt < 0 || punkt > kurve_.Modus)
        return;
    feldX_->setText(ZahlKurz(kurve_.PunktX[punkt], dezimal_));
    feldY_->setText(ZahlKurz(kurve_.PunktY[punkt], dezimal_));
    meldung_->clear();
    // The selection makes typing replace the shown value.
    feldX_->selectAll();
}

void Punktdialog::accept()
{
    const Punkteingabe eingabe = PruefePunkteingabe(kurve_, Punkt(), feldX_->text(), feldY_->text());
    if (eingabe.Fehler != Eingabefehler::Keiner) {
        meldung_->setText(Eingabemeldung(eingabe.Fehler));
        // Only a y value that is no number sends the focus to the y field; every other error goes
        // to x.
        QLineEdit* feld = eingabe.Fehler == Eingabefehler::YKeineZahl ? feldY_ : feldX_;
        feld->setFocus();
        feld->selectAll();
        return;
    }
    x_ = eingabe.x;
    y_ = eingabe.y;
    // x_ and y_ keep 0 until an entry passes the check.
    QDialog::accept();
}

}  // namespace bogenzeit
