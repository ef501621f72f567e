#pragma once

#include "document/Elementeingabe.h"

#include <QGroupBox>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;
struct TNamenfeld;

// A group box with a name field and its three edits, in the school
// notation: "name = ( x | y | z )" for a point, "name = column" for a
// vector. The dialog keeps the state (TNamenfeld) and shows it here.
class TNamenbox : public QGroupBox {
public:
    // Edits are named praefix + "X", "Y", "Z"; the name field namenfeldname.
    TNamenbox(const QString& titel, const QString& objektname, const QString& namenfeldname, const QString& praefix,
              TNamenfeldart art, QWidget* eltern = nullptr);

    QComboBox* Namenfeld() const { return name_; }
    QLineEdit* Feld(int i) const { return felder_[static_cast<std::size_t>(i)]; }
    TNamenfeldart Art() const { return art_; }

    // Shows the state and list without sending change signals.
    void Zeigen(const TNamenfeld& f, const QStringList& liste);

private:
    TNamenfeldart art_;
    QComboBox* name_ = nullptr;
    std::array<QLineEdit*, 3> felder_{};
};

// An editable name field of at most 12 characters that does not add its
// entries to its list.
QComboBox* NeuesNamenfeld(const QString& objektname, bool editierbar = true);
// Shows a list and a text in a name field without sending change signals.
void NamenfeldZeigen(QComboBox* box, const QStringList& liste, const QString& text);
