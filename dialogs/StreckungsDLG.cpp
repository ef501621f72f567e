/*
 * A modal dialog that sets a stretch factor about a centre, either as a typed number or as the
 * ratio of two lengths entered in editable lists. FormShow loads the defaults from
 * StreckungVorbereiten into vorgabe_ and faktor_, and the radio buttons switch the stacked page.
 * In ratio mode each entry change updates its framing labels and recomputes faktor_ through the
 * free Verhaeltnisberechnen. OKBtnClick checks the factor, stays open on a warning, and otherwise
 * writes the factor and accepts the dialog.
 */
#include "dialogs/StreckungsDLG.h"

#include "dialogs/Hilfe.h"
#include "document/Dokument.h"
#include "kernel/Zahlparser.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Names a widget and returns it, so that creating and naming fit in one expression.
template <class W>
W* Benannt(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A framing label keeps the room of its longest text, so that the fraction
// does not move when the framing comes and goes.
QLabel* Rahmenlabel(const char* name, const QString& laengsterText, Qt::Alignment ausrichtung)
{
    auto* l = Benannt(new QLabel, name);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(laengsterText));
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

// An editable list of at least twelve characters that keeps that width even when longer names are
// loaded.
QComboBox* Eintragsbox(const char* name)
{
    auto* b = Benannt(new QComboBox, name);
    b->setEditable(true);
    // The list holds the names of the document; what is typed is not added.
    b->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed; Qt's completion would put a name in its place.
    b->setCompleter(nullptr);
    b->setMinimumContentsLength(12);
    b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return b;
}

}  // namespace

// Builds the header row, the two mode pages and the buttons, and ends with FormShow so the dialog
// opens filled with defaults. A null help service makes the help button do nothing.
TStreckungsDLG::TStreckungsDLG(TDokument& dokument, QWidget* eltern, THilfe* hilfedienst)
    : QDialog(eltern), TDialogfragen(this), dokument_(dokument)
{
    setObjectName(QStringLiteral("StreckungsDLG"));
    setWindowTitle(QStringLiteral("Streckungsfaktor festlegen"));
    setProperty("Hilfethema", QString::fromLatin1(Hilfethema));

    auto* zentrumBox = Benannt(new QGroupBox(QStringLiteral("Zentrum: ")), "ZentrumBox");
    zentrum_ = Benannt(new QLabel, "StreckungsDLGZentrum");
    zentrum_->setMinimumWidth(zentrum_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")));
    (new QHBoxLayout(zentrumBox))->addWidget(zentrum_);

    zahlButton_ = Benannt(new QRadioButton(QStringLiteral("Zahl")), "StreckungsDLGZahlButton");
    verhaeltnisButton_ = Benannt(new QRadioButton(QStringLiteral("Verhältnis")), "StreckungsDLGVerhaeltnisButton");
    auto* art = new QVBoxLayout;
    art->addStretch();
    art->addWidget(zahlButton_);
    art->addWidget(verhaeltnisButton_);
    art->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(zentrumBox, 1);
    oben->addSpacing(16);
    oben->addLayout(art);

    zahlBox_ = Benannt(new QGroupBox, "StreckungsDLGZahlBox");
    zahl_ = Benannt(new QLineEdit, "StreckungsDLGZahl");
    zahl_->setFixedWidth(zahl_->fontMetrics().horizontalAdvance(QStringLiteral("-0000000000")));
    // The dialog itself filters the factor edit's keys, in eventFilter below.
    zahl_->installEventFilter(this);
    auto* zahlZeile = new QHBoxLayout(zahlBox_);
    zahlZeile->addWidget(new QLabel(QStringLiteral("Streckungsfaktor  =")));
    zahlZeile->addWidget(zahl_);
    zahlZeile->addStretch();

    verhaeltnisBox_ = Benannt(new QGroupBox, "StreckungsDLGVerhaeltnisBox");
    const QString laenge = QStringLiteral("Länge(");
    const QString klammer = QStringLiteral(")");
    laenge1_ = Rahmenlabel("Laenge1", laenge, Qt::AlignRight);
    laenge2_ = Rahmenlabel("Laenge2", laenge, Qt::AlignRight);
    kla1_ = Rahmenlabel("Kla1", klammer, Qt::AlignLeft);
    kla2_ = Rahmenlabel("Kla2", klammer, Qt::AlignLeft);
    s1_ = Eintragsbox("StreckungsDLGS1");
    s2_ = Eintragsbox("StreckungsDLGS2");
    // Sized for the "not determined" text, plus 8 px for the indent set next.
    verhaeltnis_ = Rahmenlabel("StreckungsDLGVerhaeltnis", NichtFestgelegt(), Qt::AlignLeft);
    verhaeltnis_->setIndent(8);
    verhaeltnis_->setMinimumWidth(verhaeltnis_->minimumWidth() + 8);
    auto* strich = new QFrame;
    strich->setFrameShape(QFrame::HLine);
    strich->setFrameShadow(QFrame::Plain);
    // Three rows: the numerator length, then the label with the fraction line over columns 1 to 3
    // and the result in column 4, then the denominator length.
    auto* bruch = new QGridLayout(verhaeltnisBox_);
    bruch->setHorizontalSpacing(2);
    bruch->addWidget(laenge1_, 0, 1);
    bruch->addWidget(s1_, 0, 2);
    bruch->addWidget(kla1_, 0, 3);
    bruch->addWidget(new QLabel(QStringLiteral("Streckungsfaktor ")), 1, 0);
    bruch->addWidget(strich, 1, 1, 1, 3);
    bruch->addWidget(verhaeltnis_, 1, 4);
    bruch->addWidget(laenge2_, 2, 1);
    bruch->addWidget(s2_, 2, 2);
    bruch->addWidget(kla2_, 2, 3);

    // Both groups take the same place; the one of the checked mode is shown.
    gruppen_ = new QStackedLayout;
    gruppen_->addWidget(zahlBox_);
    gruppen_->addWidget(verhaeltnisBox_);

    auto* hilfe = Benannt(new QPushButton(QStringLiteral("&Hilfe")), "HilfeBtn");
    auto* abbruch = Benannt(new QPushButton(QStringLiteral("Abbruch")), "AbbruchBtn");
    auto* ok = Benannt(new QPushButton(QStringLiteral("OK")), "OKBtn");
    ok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(ok);

    auto* alles = new QVBoxLayout(this);
    alles->addLayout(oben);
    alles->addLayout(gruppen_);
    alles->addSpacing(4);
    alles->addLayout(knoepfe);
    // The dialog takes the layout's size hint and cannot be resized. The stacked layout reserves
    // room for its larger page, so switching modes never changes the size.
    alles->setSizeConstraint(QLayout::SetFixedSize);

    connect(zahlButton_, &QRadioButton::clicked, this, &TStreckungsDLG::ZahlClick);
    connect(verhaeltnisButton_, &QRadioButton::clicked, this, &TStreckungsDLG::VerhaeltnisClick);
    // currentTextChanged also fires while typing in the editable list, so the ratio updates with
    // each key.
    connect(s1_, &QComboBox::currentTextChanged, this, [this] { EintragGeaendert(s1_, laenge1_, kla1_); });
    connect(s2_, &QComboBox::currentTextChanged, this, [this] { EintragGeaendert(s2_, laenge2_, kla2_); });
    connect(hilfe, &QPushButton::clicked, this, [hilfedienst] {
        if (hilfedienst) hilfedienst->ThemaZeigen(QString::fromLatin1(Hilfethema));
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TStreckungsDLG::OKBtnClick);

    FormShow();
}

// The lists are refilled with signals blocked, so no ratio is computed while loading. The number
// mode is checked and its text selected, so typing replaces the default factor.
void TStreckungsDLG::FormShow()
{
    for (QLabel* l : {laenge1_, laenge2_, kla1_, kla2_}) l->clear();
    vorgabe_ = StreckungVorbereiten(dokument_.Liste());
    faktor_ = vorgabe_.Faktor;
    zentrum_->setText(vorgabe_.Punktname);
    zahl_->setText(vorgabe_.Faktortext);
    verhaeltnis_->setText(NichtFestgelegt());
    for (QComboBox* b : {s1_, s2_}) {
        const QSignalBlocker still(b);
        b->clear();
        b->addItems(vorgabe_.Streckennamen);
        b->setEditText(QString());
    }
    zahlButton_->setChecked(true);
    gruppen_->setCurrentWidget(zahlBox_);
    zahl_->setFocus();
    zahl_->selectAll();
}

// Switching to number mode discards the default and starts again at 1.
void TStreckungsDLG::ZahlClick()
{
    gruppen_->setCurrentWidget(zahlBox_);
    zahl_->setText(QStringLiteral("1"));
    faktor_ = 1;
}

// These list changes are not signal-blocked, so each runs EintragGeaendert. faktor_ is set to 1
// only afterwards, for the final recomputation.
void TStreckungsDLG::VerhaeltnisClick()
{
    gruppen_->setCurrentWidget(verhaeltnisBox_);
    verhaeltnis_->setText(NichtFestgelegt());
    for (QComboBox* b : {s1_, s2_}) {
        b->setCurrentIndex(0);
        b->setEditText(QString());
    }
    faktor_ = 1;
    Verhaeltnisberechnen();
}

// Laengenrahmen decides whether the entry is framed. If so, the entry reads as "Länge(" entry ")".
// Otherwise both labels are empty, and their fixed minimum width keeps the fraction in place.
void TStreckungsDLG::EintragGeaendert(QComboBox* box, QLabel* vor, QLabel* nach)
{
    const bool name = Laengenrahmen(dokument_.Liste(), box->currentText());
    vor->setText(name ? QStringLiteral("Länge(") : QString());
    nach->setText(name ? QStringLiteral(")") : QString());
    Verhaeltnisberechnen();
}

// The :: calls the free function of the same name. The current faktor_ goes in, and the returned
// factor replaces it.
void TStreckungsDLG::Verhaeltnisberechnen()
{
    const TVerhaeltnis v = ::Verhaeltnisberechnen(dokument_.Liste(), s1_->currentText(), s2_->currentText(), faktor_);
    faktor_ = v.Faktor;
    verhaeltnis_->setText(v.Text);
}

// The check gets both the typed text and the ratio factor, and the mode decides which one counts.
// A non-empty warning is shown and the dialog stays open. Otherwise the checked value is stored,
// applied with the prepared centre and point, and the dialog is accepted.
void TStreckungsDLG::OKBtnClick()
{
    const auto modus = zahlButton_->isChecked() ? TStreckungsmodus::Zahl : TStreckungsmodus::Verhaeltnis;
    const TStreckungsfaktor f = StreckungsfaktorPruefen(modus, zahl_->text(), faktor_);
    if (!f.Warnung.isEmpty()) {
        Fragen().Warnung(QStringLiteral("Stereon"), f.Warnung);
        return;
    }
    faktor_ = f.Wert;
    StreckungFestlegen(dokument_, vorgabe_.Zentrum, vorgabe_.Punkt, faktor_);
    accept();
}

// Applies the same decimal-key swap as the edits from Zahlfeld, but only for the factor edit.
// Every other object and event goes to the base filter.
bool TStreckungsDLG::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == zahl_ && ereignis->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(ereignis)->text();
        if (text.size() == 1 && ZahlTastenfilter(text[0]) != text[0]) {
            zahl_->insert(QString(ZahlTastenfilter(text[0])));
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
