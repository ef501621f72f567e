#pragma once

#include <QTranslator>

// German key names in menu short cuts, as the program shows them
// ("Strg+C", "Entf", "Bild auf", "Bild ab"). Qt's own German catalogue spells
// the page keys differently, so this translator is installed after it.
class TTastennamen : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* kontext, const char* quelltext, const char* unterscheidung,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// Loads Qt's German texts of its own dialogs and buttons ("Ja", "Nein",
// "Abbrechen") and the key names above into the running application.
void DeutscheQtTexteLaden();
