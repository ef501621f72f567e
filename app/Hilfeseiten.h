#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Where the topics of the help are written: German HTML pages compiled into
// the program as resources under ":/hilfe/".

// The page (with its anchor) of a topic key; empty for an unknown key.
QUrl Hilfeseite(const QString& schluessel);

// An entry of the contents tree: its title, its page and its depth (0 = top).
struct THilfeinhalt {
    QString Titel;
    QString Seite;   // file under :/hilfe/, possibly with an anchor
    int Ebene = 0;
};
const QList<THilfeinhalt>& Hilfeinhalt();

// Every page file under :/hilfe/ (HTML only), sorted.
QStringList Hilfedateien();

// Makes the compiled-in pages reachable; call before reading one.
void HilfeseitenLaden();
