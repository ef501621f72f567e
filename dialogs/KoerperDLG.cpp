/*
 * Serves as the base for dialogs whose entry is a row of name boxes. Each box added gets its own
 * field state and name list at the same index, and its signals feed typing into that state and
 * then Geaendert. FelderZeigen writes all states back to the boxes, with zeigt_ set so those
 * writes are not taken as typing. Eingabe collects the name, the slot and the chosen boxes' states
 * for the check.
 */
#include "dialogs/KoerperDLG.h"

#include "dialogs/Namenbox.h"
#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QComboBox>
#include <QLineEdit>

TKoerperDLG::TKoerperDLG(const TArt& art, TFarbwahl& farbwahl, QWidget* eltern) : TElementDLG(art, farbwahl, eltern)
{
}

TNamenbox* TKoerperDLG::BoxHinzufuegen(TNamenbox* box)
{
    // The index is read before the push, so it equals the new box's position, and the lambdas
    // capture it.
    const int index = Boxenzahl();
    boxen_.push_back(box);
    felder_.emplace_back();
    listen_.emplace_back();
    for (int i = 0; i < 3; ++i)
        connect(box->Feld(i), &QLineEdit::textChanged, this,
                [this, index, i](const QString& text) { FeldGetippt(index, i, text); });
    connect(box->Namenfeld(), &QComboBox::currentTextChanged, this,
            [this, index](const QString& text) { NameGetippt(index, text); });
    return box;
}

void TKoerperDLG::FeldGetippt(int box, int i, const QString& text)
{
    if (zeigt_ || !HatDokument()) return;
    TNamenfeld& f = Feld(box);
    // A locked field keeps its value; the typed text is not stored.
    if (f.Gesperrt) return;
    f.Werte[static_cast<std::size_t>(i)] = text;
    Geaendert(box);
}

void TKoerperDLG::NameGetippt(int box, const QString& text)
{
    if (zeigt_ || !HatDokument()) return;
    TNamenfeld& f = Feld(box);
    f.Name = text;
    // After the name is matched to an element of the box's kind, every box is redrawn, then the
    // change is reported.
    NamenfeldKoppeln(Dokument().Liste(), Box(box)->Art(), f);
    FelderZeigen();
    Geaendert(box);
}

void TKoerperDLG::FelderLeeren()
{
    abgeleitet_ = false;
    for (int i = 0; i < Boxenzahl(); ++i) {
        Feld(i).Leeren();
        // Each box's name list is rebuilt from the document's list, limited to the elements of
        // that box's kind.
        listen_[std::size_t(i)] = Namenfeldliste(Dokument().Liste(), Box(i)->Art());
        Box(i)->setEnabled(true);
        Box(i)->Namenfeld()->setEnabled(true);
    }
    FelderZeigen();
}

void TKoerperDLG::FeldZeigen(int i, const TDreiDBasisElement* e)
{
    NamenfeldZeigen(Dokument().Liste(), Box(i)->Art(), e, Feld(i));
}

void TKoerperDLG::FelderZeigen()
{
    zeigt_ = true;
    for (int i = 0; i < Boxenzahl(); ++i) Box(i)->Zeigen(Feld(i), listen_[std::size_t(i)]);
    zeigt_ = false;
}

TKoerpereingabe TKoerperDLG::Eingabe(const std::vector<int>& boxen) const
{
    TKoerpereingabe e;
    e.Name = Name();
    e.Eroeffnungsname = Eroeffnungsname();
    e.Slot = Slot();
    e.Abgeleitet = abgeleitet_;
    // Only the listed boxes are taken, in the order given.
    for (int b : boxen) e.Felder.push_back(Feld(b));
    return e;
}

void TKoerperDLG::VorgabenZeigen()
{
    TEigenschaften e;
    // New bodies start thin, in the document's default element colour.
    e.Duenn = true;
    e.Farbe = Dokument().Vorgaben().ElementFarbe;
    EigenschaftenZeigen(e);
}
