/*
 * Builds the name fields and the group box of a point or vector. Zeigen copies a TNamenfeld state
 * into the controls without signals, writing only what differs.
 */
#include "dialogs/Namenbox.h"

#include "dialogs/Schulschrift.h"
#include "document/Koerpereingabe.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

// NoInsert keeps a typed name out of the list. Names are limited to 12 characters, and the width
// holds at least 8.
QComboBox* NeuesNamenfeld(const QString& objektname, bool editierbar)
{
    auto* b = new QComboBox;
    b->setObjectName(objektname);
    b->setEditable(editierbar);
    if (editierbar) {
        b->setInsertPolicy(QComboBox::NoInsert);
        b->lineEdit()->setMaxLength(12);
        // The field holds exactly what was typed: Qt's completion would turn
        // a new name "P" into an existing "P1" and lock its coordinates.
        b->setCompleter(nullptr);
    }
    b->setMinimumContentsLength(8);
    return b;
}

void NamenfeldZeigen(QComboBox* box, const QStringList& liste, const QString& text)
{
    // Signals stay blocked until the function returns, so showing a state never counts as a
    // change.
    const QSignalBlocker still(box);
    QStringList bisher;
    for (int i = 0; i < box->count(); ++i) bisher.append(box->itemText(i));
    // The list is rebuilt only when it differs, which keeps the open list and its selection
    // stable.
    if (bisher != liste) {
        box->clear();
        box->addItems(liste);
    }
    if (box->isEditable()) {
        if (box->currentText() != text) box->setEditText(text);
    } else {
        // A text that is not in the list gives index -1, so nothing is shown as selected.
        box->setCurrentIndex(static_cast<int>(liste.indexOf(text)));
    }
}

TNamenbox::TNamenbox(const QString& titel, const QString& objektname, const QString& namenfeldname,
                     const QString& praefix, TNamenfeldart art, QWidget* eltern)
    : QGroupBox(titel, eltern), art_(art)
{
    setObjectName(objektname);
    // On a page of a taller form the box keeps its own height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* zeile = new QHBoxLayout(this);
    name_ = NeuesNamenfeld(namenfeldname);
    zeile->addWidget(name_, 0, Qt::AlignVCenter);
    // A vector shows its edits in a TSpalte column; a point shows them in a row between brackets
    // with separators.
    if (art == TNamenfeldart::Vektor) {
        auto* spalte = new TSpalte({praefix + QLatin1Char('X'), praefix + QLatin1Char('Y'), praefix + QLatin1Char('Z')});
        // Brackets stay close to the column when the box is wider than it.
        spalte->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        zeile->addWidget(Zeichenlabel(QStringLiteral("=")));
        zeile->addWidget(spalte);
        for (int i = 0; i < 3; ++i) felder_[std::size_t(i)] = spalte->Feld(i);
    } else {
        zeile->addWidget(Zeichenlabel(QStringLiteral("= (")));
        const char achsen[3] = {'X', 'Y', 'Z'};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) zeile->addWidget(Zeichenlabel(QStringLiteral("|")));
            felder_[std::size_t(i)] = Zahlfeld(praefix + QLatin1Char(achsen[i]));
            zeile->addWidget(felder_[std::size_t(i)]);
        }
        zeile->addWidget(Zeichenlabel(QStringLiteral(")")));
    }
    zeile->addStretch();
}

void TNamenbox::Zeigen(const TNamenfeld& f, const QStringList& liste)
{
    NamenfeldZeigen(name_, liste, f.Name);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* feld = felder_[std::size_t(i)];
        const QSignalBlocker still(feld);
        // QLineEdit::setText moves the cursor to the end, so an equal text is not written again
        // while the user types.
        if (feld->text() != f.Werte[std::size_t(i)]) feld->setText(f.Werte[std::size_t(i)]);
        if (feld->isReadOnly() != f.Gesperrt) Sperren(feld, f.Gesperrt);
    }
}
