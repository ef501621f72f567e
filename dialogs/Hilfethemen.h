#pragma once

#include <QList>
#include <QString>

// The topic keys of the help. Every help context number of the menus and
// windows stands for one key; the dialogs name their keys themselves.

inline const QString HilfeInhalt = QStringLiteral("IDH_Inhalt");
// The page that explains the help window ("Hilfe verwenden").
inline const QString HilfeVerwenden = QStringLiteral("IDH_Hilfe_verwenden");

// The key of a help context number; "IDH_Inhalt" for a number without one.
QString KontextThema(int nummer);

// Every context number that has a key of its own, ascending.
QList<int> Hilfekontexte();

// Every topic key the program asks for: those of the context numbers, the
// contents, "Hilfe verwenden" and the keys of all dialogs and dialog pages.
QList<QString> Hilfethemen();
