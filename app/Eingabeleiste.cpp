/*
 * Provides an input line with a history of earlier lines, walked with Up and Down. The line sits
 * in a fixed tool bar with a label. Enter emits Ausfuehren for any text that is not blank. The
 * caller adds run lines with Merken, and shows parse errors with FehlerZeigen.
 */
#include "app/Eingabeleiste.h"

#include <QKeyEvent>
#include <QLabel>

TEingabefeld::TEingabefeld(QWidget* eltern) : QLineEdit(eltern) {}

void TEingabefeld::Merken(const QString& zeile)
{
    // Only a repeat of the very last line is skipped; a line equal to an older entry is still
    // added.
    if (verlauf_.isEmpty() || verlauf_.last() != zeile) verlauf_.append(zeile);
    stelle_ = static_cast<int>(verlauf_.size());
    entwurf_.clear();
}

void TEingabefeld::keyPressEvent(QKeyEvent* e)
{
    const int ende = static_cast<int>(verlauf_.size());
    // The plain arrow keys are taken here. Any modifier combination goes on to QLineEdit.
    if (e->key() == Qt::Key_Up && e->modifiers() == Qt::NoModifier) {
        if (stelle_ > 0) {
            // Leaving the end saves what was typed, and Down restores it there. Example: with
            // history [a, b] and stelle_ = 2, Up saves the draft and shows b. A second Down from
            // stelle_ 1 brings the draft back.
            if (stelle_ == ende) entwurf_ = text();
            setText(verlauf_.at(--stelle_));
        }
        return;
    }
    if (e->key() == Qt::Key_Down && e->modifiers() == Qt::NoModifier) {
        if (stelle_ < ende) {
            ++stelle_;
            setText(stelle_ == ende ? entwurf_ : verlauf_.at(stelle_));
        }
        return;
    }
    QLineEdit::keyPressEvent(e);
}

TEingabeleiste::TEingabeleiste(QWidget* eltern) : QToolBar(QStringLiteral("Eingabe"), eltern)
{
    setObjectName(QStringLiteral("Eingabeleiste"));
    setMovable(false);
    setFloatable(false);
    auto* beschriftung = new QLabel(QStringLiteral("Eingabe:"), this);
    beschriftung->setContentsMargins(4, 0, 4, 0);
    feld_ = new TEingabefeld(this);
    feld_->setObjectName(QStringLiteral("Eingabezeile"));
    feld_->setProperty("Hilfethema", QStringLiteral("IDH_Eingabezeile"));
    feld_->setClearButtonEnabled(true);
    // The field is made wide enough for a plane equation in parameter form to fit without
    // scrolling.
    feld_->setMinimumWidth(feld_->fontMetrics().horizontalAdvance(QStringLiteral("E: X = (4|0|0) + r·(-4|4|0) + s·(-4|0|4)")));
    beschriftung->setBuddy(feld_);
    addWidget(beschriftung);
    addWidget(feld_);
    connect(feld_, &QLineEdit::returnPressed, this, [this] {
        // The check trims the text, but the emitted line keeps its spaces.
        if (!feld_->text().trimmed().isEmpty()) emit Ausfuehren(feld_->text());
    });
}

void TEingabeleiste::FehlerZeigen(int anfang, int laenge)
{
    feld_->setFocus(Qt::ShortcutFocusReason);
    // A length of zero places only the cursor at anfang.
    if (laenge > 0) feld_->setSelection(anfang, laenge);
    else feld_->setCursorPosition(anfang);
}
