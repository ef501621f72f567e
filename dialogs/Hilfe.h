#pragma once

#include <QString>

// Opens a page of the program's help. Dialogs and windows are handed one
// and ask it for the page of a topic key ("IDH_Dialog_Punkt_Bestimmung"),
// so tests can record which topic each place asks for.
class THilfe {
public:
    virtual ~THilfe() = default;
    virtual void ThemaZeigen(const QString& schluessel) = 0;
};
