#pragma once

#include <QDialog>
#include <QStringList>

// "Programm-Info": the program's name, what it is for, its version from the
// build, credits and the terms of use of the program and of Qt.
class TAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* eltern = nullptr);
};

// The version line, with the version the build was made with.
QString Versionszeile();
// The lines of the list box: credits and terms of use.
QStringList Infozeilen();
