#pragma once

#include "dialogs/Farbwahl.h"

#include <QStringList>

// The colour dialog of the platform, full open, with the custom colours kept
// in the settings ("FarbeA=BBGGRR" ... "FarbeP=..."); the custom colours the
// user sets there are written back into the settings.
class TDialogFarbwahl : public TFarbwahl {
public:
    explicit TDialogFarbwahl(QStringList& eigeneFarben) : eigeneFarben_(eigeneFarben) {}
    std::optional<TFarbe> FarbeWaehlen(TFarbe aktuell, QWidget* eltern) override;

private:
    QStringList& eigeneFarben_;
};

// The custom colour of an entry "FarbeX=BBGGRR" (slot X - 'A'); false when
// the entry is none or names no colour.
bool EigeneFarbeLesen(const QString& eintrag, int& platz, TFarbe& farbe);
QString EigeneFarbeText(int platz, TFarbe farbe);
