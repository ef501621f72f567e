#pragma once

#include "dialogs/ElementDLG.h"
#include "document/Koerpereingabe.h"

#include <vector>

class TNamenbox;

// What the arrow, segment, triangle and pyramid dialogs share: name boxes
// (a name field and three edits each) whose state lives in TNamenfeld, a
// name that fills and locks the edits, and the entry handed to the rules
// of document/Koerpereingabe.
class TKoerperDLG : public TElementDLG {
    Q_OBJECT
protected:
    TKoerperDLG(const TArt& art, TFarbwahl& farbwahl, QWidget* eltern);

    // Adds a box in the dialog's order; its index is the field's index.
    TNamenbox* BoxHinzufuegen(TNamenbox* box);
    TNamenbox* Box(int i) const { return boxen_[static_cast<std::size_t>(i)]; }
    TNamenfeld& Feld(int i) { return felder_[static_cast<std::size_t>(i)]; }
    const TNamenfeld& Feld(int i) const { return felder_[static_cast<std::size_t>(i)]; }
    int Boxenzahl() const { return static_cast<int>(boxen_.size()); }

    // Every box empty and editable, the lists filled from the document.
    void FelderLeeren();
    // Box i shows the element's point or vector, locked.
    void FeldZeigen(int i, const TDreiDBasisElement* e);
    // The boxes show the state.
    void FelderZeigen();
    // The entry of the given boxes for the rules.
    TKoerpereingabe Eingabe(const std::vector<int>& boxen) const;
    bool Abgeleitet() const { return abgeleitet_; }
    void AbgeleitetSetzen(bool abgeleitet) { abgeleitet_ = abgeleitet; }
    // Properties of a new element: thin, the default colour.
    void VorgabenZeigen();

    // After every change of box i: live values and form rules follow.
    virtual void Geaendert(int) {}

private:
    void FeldGetippt(int box, int i, const QString& text);
    void NameGetippt(int box, const QString& text);

    std::vector<TNamenbox*> boxen_;
    std::vector<TNamenfeld> felder_;
    std::vector<QStringList> listen_;
    bool zeigt_ = false;
    bool abgeleitet_ = false;
};
