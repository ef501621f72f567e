#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>

// The notation of school books in the dialogs: a vector name with an arrow
// above it, column vectors between tall brackets, a point as "P = (x | y | z)".
// Drawn with the painter in the dialog's font, so it stays sharp at every
// pixel density.

// A round bracket as tall as the widget.
class TKlammer : public QWidget {
public:
    TKlammer(bool links, QWidget* eltern = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool links_;
};

// A name with an arrow over it, the way a vector is named; an empty name
// draws nothing.
class TPfeilname : public QWidget {
public:
    explicit TPfeilname(const QString& name = {}, QWidget* eltern = nullptr);
    void setText(const QString& name);
    const QString& text() const { return name_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString name_;
};

// An edit for a coordinate or component: the alternate decimal key types
// the system decimal separator.
QLineEdit* Zahlfeld(const QString& objektname, QWidget* eltern = nullptr);

// Read-only edits take the colour of buttons, editable ones that of windows.
void Sperren(QLineEdit* feld, bool gesperrt);

// Three edits in a column between tall brackets.
class TSpalte : public QWidget {
public:
    // The edits are named prefix + "X", "Y", "Z" unless names are given.
    TSpalte(const std::array<QString, 3>& namen, QWidget* eltern = nullptr);
    QLineEdit* Feld(int i) const { return felder_[static_cast<std::size_t>(i)]; }
    const std::array<QLineEdit*, 3>& Felder() const { return felder_; }

private:
    std::array<QLineEdit*, 3> felder_{};
};

// A label in the larger type of the notation ("=", "(", "|", ")").
QLabel* Zeichenlabel(const QString& text, QWidget* eltern = nullptr);
