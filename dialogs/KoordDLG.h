#pragma once

#include "dialogs/Meldungsboxen.h"

#include "document/Koordinatensystem.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFarbwahl;
class THilfe;
class TKoordVorschau;

// "Festlegen von  Koordinatenachsen und -ebenen": edits a coordinate system
// record in place, with a preview of its own. The caller keeps a copy for
// "Abbruch" and hands the record to the document on "OK". The rules (texts
// of the ends, corrections, "wie x-Achse", defaults) live in
// document/Koordinatensystemeingabe.h.
class TKoordDLGForm : public QDialog, public TDialogfragen {
    Q_OBJECT
public:
    // seite 0 shows the axes, 1 the coordinate planes. achsenLaenge is the
    // setting "Länge der pos. Achsen" for the default button.
    TKoordDLGForm(CoordinateSystemSettings& ks, int achsenLaenge, TFarbwahl& farbwahl, THilfe* hilfe,
                  int seite = 0, QWidget* eltern = nullptr);

    // The help topic of the page shown.
    QString Hilfethema() const;
    // The preview draws the sphere's circle only when the output option asks.
    void MitSphaereSetzen(bool mitSphaere);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* AchsenSeite();
    QWidget* EbenenSeite();
    QWidget* RechteSeite();
    QPushButton* Farbknopf(const char* name, const QString& titel);
    void GlyphenZeichnen();
    void FarbeWaehlen(TFarbe& farbe);

    void FuellenAlles();
    void AchseFuellen(int achse);
    // Takes one range edit; a warning when its text is no number.
    void EditUebernehmen(QLineEdit* edit, Real& wert);
    void AlleUebernehmen();
    // Leaving a range edit: that edit taken, the axis corrected with its
    // warning, both edits of the axis refilled.
    void BereichVerlassen(int achse, QLineEdit* edit);
    void Korrigieren(int achse);
    void VorschauAktualisieren();
    void SeiteGewechselt();
    void OkClick();

    CoordinateSystemSettings& ks_;
    int achsenLaenge_;
    TFarbwahl& farbwahl_;
    THilfe* hilfe_;
    bool fuellt_ = false;
    bool verlaesst_ = false;   // the warnings of one leaving are on screen

    QTabWidget* seiten_ = nullptr;
    QCheckBox* zeichnen_[3] = {};
    QLineEdit* min_[3] = {};
    QLineEdit* max_[3] = {};
    QCheckBox* beschriftung_ = nullptr;
    QButtonGroup* skalierung_ = nullptr;
    QPushButton* farbknopf_[4] = {};   // axes, then the xy-, yz- and zx-plane
    QCheckBox* ebeneZeichnen_[3] = {};
    QSpinBox* transparenz_[3] = {};
    TKoordVorschau* vorschau_ = nullptr;
};
