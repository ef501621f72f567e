/*
 * Loads and saves the program settings held by reference. Loading first locates the settings file
 * from the program folder and then reads it; both steps show a wait cursor while they run.
 */
#include "app/IniEinstellungsablage.h"

#include "persistence/Programmeinstellungen.h"

#include <QApplication>
#include <QCursor>

void TIniEinstellungsablage::Laden()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LocateIniFile(einstellungen_, programmverzeichnis_);
    LoadSettings(einstellungen_, Zahlenausgabe());
    QApplication::restoreOverrideCursor();
}

void TIniEinstellungsablage::Speichern()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Write errors are not reported: the program closes all the same.
    SaveSettings(einstellungen_, Zahlenausgabe());
    QApplication::restoreOverrideCursor();
}
