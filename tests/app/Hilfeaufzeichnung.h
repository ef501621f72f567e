#pragma once

#include "dialogs/Farbwahl.h"
#include "dialogs/Hilfe.h"

#include <QList>
#include <QStringList>

// Records the topics asked for instead of opening the help window.
class THilfeaufzeichnung : public THilfe {
public:
    QStringList themen;
    void ThemaZeigen(const QString& schluessel) override { themen << schluessel; }
};

// Answers the colour dialog from a list; nothing (cancel) once it is used up.
class TSkriptFarbwahl : public TFarbwahl {
public:
    QList<TFarbe> antworten;
    int gefragt = 0;
    std::optional<TFarbe> FarbeWaehlen(TFarbe, QWidget*) override
    {
        ++gefragt;
        if (antworten.isEmpty()) return std::nullopt;
        return antworten.takeFirst();
    }
};
