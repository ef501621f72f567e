#pragma once

#include "dialogs/Meldungsboxen.h"

#include "document/Streckung.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedLayout;
class TDokument;
class THilfe;

// "Streckungsfaktor festlegen": makes the marked point the centre of the
// dilation with a factor typed as a number or given as the ratio of two
// lengths. The document changes only when "OK" accepts a factor; the rules
// live in document/Streckung.h, the dialog shows them.
class TStreckungsDLG : public QDialog, public TDialogfragen {
    Q_OBJECT
public:
    TStreckungsDLG(TDokument& dokument, QWidget* eltern = nullptr, THilfe* hilfe = nullptr);

    // The help topic that "&Hilfe" opens, kept as the property "Hilfethema" for F1.
    static constexpr const char* Hilfethema = "IDH_Dialog_Streckung";

protected:
    // The number edit's key filter: the alternate decimal key types the
    // system decimal separator.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormShow();
    void ZahlClick();
    void VerhaeltnisClick();
    // An entry of the fraction changed: its framing follows, then the ratio.
    void EintragGeaendert(QComboBox* box, QLabel* vor, QLabel* nach);
    void Verhaeltnisberechnen();
    void OKBtnClick();

    TDokument& dokument_;
    TStreckungsvorgabe vorgabe_;
    Real faktor_ = 1;

    QLabel* zentrum_ = nullptr;
    QRadioButton* zahlButton_ = nullptr;
    QRadioButton* verhaeltnisButton_ = nullptr;
    QStackedLayout* gruppen_ = nullptr;   // the number group or the ratio group in one place
    QGroupBox* zahlBox_ = nullptr;
    QLineEdit* zahl_ = nullptr;
    QGroupBox* verhaeltnisBox_ = nullptr;
    QLabel* verhaeltnis_ = nullptr;
    QComboBox* s1_ = nullptr;
    QComboBox* s2_ = nullptr;
    QLabel *laenge1_ = nullptr, *laenge2_ = nullptr, *kla1_ = nullptr, *kla2_ = nullptr;
};
