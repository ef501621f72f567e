#pragma once

#include <QString>

// Opens a page of the program's help. Dialogs and windows are handed one
// and ask it for the page of a topic key ("IDH_Dialog_Punkt_Bestimmung"),
// so tests can record which topic each place asks for.
class THilfe {
public:
    virtual ~THilfe() = default;
    virtual void ThemaZeigen(const QString& schluessel) = 0;

    // A help context number of a menu item or window asks for the topic key
    // it stands for (dialogs/Hilfethemen.h), so a recorder sees keys only.
    void KontextZeigen(int nummer);
};
