/*
 * Asks for a polynomial in a line edit prefilled with vorgabe, with a hint, a red message label
 * and OK/Cancel. accept is overridden so that OK first reads the text with LiesGleichung. On
 * failure the message shows Lesemeldung and the dialog stays open. On success the coefficients go
 * to koeff_ before the dialog closes. Editing the text clears the message.
 */
#include "curves/fenster/Gleichungsdialog.h"

#include "curves/Gleichungsleser.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bogenzeit {

Gleichungsdialog::Gleichungsdialog(const QString& vorgabe, QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Gleichungsdialog"));
    setWindowTitle(QStringLiteral("Gleichung eingeben"));

    feld_ = new QLineEdit(vorgabe, this);
    feld_->setObjectName(QStringLiteral("Gleichung"));
    feld_->setPlaceholderText(QStringLiteral("z. B. x^3 - 3x"));
    auto* hinweis = new QLabel(QStringLiteral("Ganzrationale Funktion bis zum Grad 4, z. B. x^3 - 3x, "
                                              "-0,5x² + 2x + 1, 2(x-1)^2+3, (x-1)(x+2), 1/3x^3"),
                               this);
    hinweis->setWordWrap(true);
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    meldung_->setWordWrap(true);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("&f(x) ="), feld_);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Gleichungsdialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &Gleichungsdialog::reject);
    // A new attempt clears the last complaint.
    connect(feld_, &QLineEdit::textEdited, meldung_, &QLabel::clear);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(hinweis);
    spalte->addWidget(meldung_);
    spalte->addWidget(knoepfe);
    // The width leaves room for about 60 'x' characters but is never under 380 pixels. With an
    // 8-pixel x that comes to 480.
    setMinimumWidth(std::max(380, fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60));
    feld_->setFocus();
    // The offered text is selected, so typing replaces it at once.
    feld_->selectAll();
}

QString Gleichungsdialog::Text() const
{
    return feld_->text();
}

void Gleichungsdialog::accept()
{
    const Gleichungslesung lesung = LiesGleichung(feld_->text());
    if (lesung.Fehler != Lesefehler::Keiner) {
        meldung_->setText(Lesemeldung(lesung));
        feld_->setFocus();
        // std::min keeps the cursor inside the text when Stelle lies past its end.
        feld_->setCursorPosition(std::min<int>(lesung.Stelle, feld_->text().size()));
        return;
    }
    // Koeffizienten returns koeff_, which holds zeros until an OK has been accepted.
    koeff_ = lesung.Koeff;
    QDialog::accept();
}

}  // namespace bogenzeit
