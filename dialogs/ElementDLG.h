#pragma once

#include "dialogs/Meldungsboxen.h"

#include "document/Elementeingabe.h"

#include <QDialog>
#include <QLabel>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TDokument;
class TFarbwahl;
class THilfe;

// A sample of the thin or thick choice in the element's colour: a circle
// for points, a line for the other kinds.
class TDickeMuster : public QWidget {
public:
    TDickeMuster(bool kreis, bool dick, QWidget* eltern = nullptr);
    void FarbeSetzen(TFarbe farbe);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool kreis_, dick_;
    TFarbe farbe_ = 0;
};

// What the eight element dialogs share: the pages "Bestimmung" and
// "Eigenschaften", the name entry, the origin box, the thickness pair, the
// colour field and the buttons "&Hilfe", "Abbruch", "Übernehmen" and "OK".
// A dialog is made once and prepared anew for every use; it changes the
// document only through the window-free rules of its kind, and only after
// its check succeeded.
class TElementDLG : public QDialog, public TDialogfragen {
    Q_OBJECT
public:
    struct TArt {
        QString Titel;          // caption
        QString Hilfethema;     // "IDH_Dialog_Punkt": the page's name is appended
        bool Eigenschaften;     // has the page "Eigenschaften"
        bool Uebernehmen;       // has the button "Übernehmen"
        bool KreisMuster;       // thickness samples are circles (points)
        bool Hilfethemaseiten = true;   // the help topic names the page
    };
    TElementDLG(const TArt& art, TFarbwahl& farbwahl, QWidget* eltern = nullptr);

    void HilfeSetzen(THilfe* hilfe) { hilfe_ = hilfe; }
    void FarbwahlSetzen(TFarbwahl& farbwahl) { farbwahl_ = &farbwahl; }

    // Defines new elements in the document ("Übernehmen" may add several
    // before the dialog closes); the number of elements written.
    int Neu(TDokument& dokument);
    // Edits the element in the slot; true when it was written.
    bool Bearbeiten(TDokument& dokument, int slot);

    // The help topic of the page that shows.
    QString Hilfethema() const;

signals:
    // An element was written (slot); the list window follows.
    void Geschrieben(int slot);

protected:
    // The document of this use and the slot being edited (0 for new).
    TDokument& Dokument() const { return *dokument_; }
    bool HatDokument() const { return dokument_ != nullptr; }
    int Slot() const { return slot_; }
    bool IstNeu() const { return slot_ == 0; }

    // Room for the kind's own controls.
    QVBoxLayout* BestimmungFlaeche() const { return bestimmung_; }
    QVBoxLayout* EigenschaftenFlaeche() const { return eigenschaften_; }
    QLineEdit* Namensfeld() const { return name_; }
    QString Name() const;
    void NameSetzen(const QString& name);
    QString Eroeffnungsname() const { return eroeffnungsname_; }
    void EntstehungZeigen(const QString& text);
    QString Entstehung() const { return entstehung_->text(); }
    TEigenschaften EigenschaftenLesen() const;
    void EigenschaftenZeigen(const TEigenschaften& e);
    void BestimmungZeigen();
    QPushButton* UebernehmenKnopf() const { return uebernehmen_; }

    // Set up for a new element of the active document.
    virtual void Neuvorbereiten() = 0;
    // Show the element in Slot() for editing.
    virtual void Elementzeigen() = 0;
    // The kind's check on the cleaned name; the point dialog asks its
    // question here.
    virtual TPruefergebnis Pruefen() = 0;
    // Writes the checked entry; the slot written, 0 when the list is full.
    virtual int Elementuebernehmen() = 0;
    // After "Übernehmen": ready for the next element.
    virtual void FuerNaechstesVorbereiten() = 0;
    // A colour chosen: samples of the kind follow.
    virtual void FarbeGewaehlt(TFarbe) {}
    // The name changed (typed or set).
    virtual void NameGeaendert(const QString&) {}
    // The name field (on the first page) takes the keyboard, its text selected.
    void NameMarkieren();
    // The same for another control of the first page.
    void FeldMarkieren(QWidget* feld);

    void showEvent(QShowEvent* e) override;

private:
    void Bestaetigen(bool uebernehmen);
    void TabfolgeSetzen();
    // The control of the first page a warning speaks of: the name, the
    // first empty field of an incomplete entry, the first coordinate that is
    // no number; none where the text names no field.
    QWidget* Fehlerfeld(const QString& meldung) const;
    void DickeKlick(QCheckBox* geklickt, QCheckBox* andere);
    void FarbeKlick();
    void FarbeSetzen(TFarbe farbe);
    void HilfeKlick();

    TArt art_;
    TFarbwahl* farbwahl_;
    THilfe* hilfe_ = nullptr;
    TDokument* dokument_ = nullptr;
    int slot_ = 0;
    int geschrieben_ = 0;
    QString eroeffnungsname_;

    QTabWidget* seiten_ = nullptr;
    std::array<QPushButton*, 4> knoepfe_{};   // Hilfe, Abbruch, Übernehmen, OK
    bool tabfolgeGesetzt_ = false;
    QVBoxLayout* bestimmung_ = nullptr;
    QVBoxLayout* eigenschaften_ = nullptr;
    QLineEdit* name_ = nullptr;
    QGroupBox* entstehungBox_ = nullptr;
    QLabel* entstehung_ = nullptr;
    QCheckBox* duenn_ = nullptr;
    QCheckBox* dick_ = nullptr;
    TDickeMuster* musterDuenn_ = nullptr;
    TDickeMuster* musterDick_ = nullptr;
    QPushButton* farbfeld_ = nullptr;
    TFarbe farbe_ = 0;
    QPushButton* uebernehmen_ = nullptr;
};
