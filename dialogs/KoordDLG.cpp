/*
 * Edits a coordinate system record in place through the reference ks_. Check boxes, scaling radio
 * buttons, spin boxes and colour buttons write into the record at once and refresh the preview.
 * The six range edits are taken only when one is left, on "Vorschau aktualisieren" and on OK.
 * FuellenAlles copies the record into the controls with fuellt_ set, so that their change signals
 * do not write back. OK takes every edit, corrects each axis, adjusts the display range and
 * accepts.
 */
#include "dialogs/KoordDLG.h"

#include "dialogs/Farbwahl.h"
#include "scene/Farbhilfe.h"
#include "dialogs/Hilfe.h"
#include "dialogs/KoordVorschau.h"
#include "document/Koordinatensystemeingabe.h"
#include "kernel/Zahlparser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Names the widget and hands back the same pointer, so creating, naming and placing a widget fit
// into one expression.
template <class W>
W* Benannt(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Indexed by the axis number 0 to 2, as are the record's axes; it also builds object names such as
// "xAxMinEdit".
const char* const Achsenname[3] = {"x", "y", "z"};

}  // namespace

// The display range is derived before FuellenAlles so that the controls show the derived values.
// Any seite other than 1 opens the axes page. SeiteGewechselt is called once by hand because the
// tab change signal is connected only after the start page is set.
TKoordDLGForm::TKoordDLGForm(CoordinateSystemSettings& ks, int achsenLaenge, TFarbwahl& farbwahl, THilfe* hilfe,
                             int seite, QWidget* eltern)
    : QDialog(eltern), TDialogfragen(this), ks_(ks), achsenLaenge_(achsenLaenge), farbwahl_(farbwahl), hilfe_(hilfe)
{
    setObjectName(QStringLiteral("KoordDLGForm"));
    setWindowTitle(QStringLiteral("Festlegen von  Koordinatenachsen und -ebenen"));

    seiten_ = Benannt(new QTabWidget, QStringLiteral("KoordDLGSeiten"));
    seiten_->addTab(AchsenSeite(), QStringLiteral("Koordinatenachsen"));
    seiten_->addTab(EbenenSeite(), QStringLiteral("Koordinatenebenen"));
    // The tabs take all spare width; the right panel with preview and buttons keeps its own width.
    auto* alles = new QHBoxLayout(this);
    alles->addWidget(seiten_, 1);
    alles->addWidget(RechteSeite());

    // FormShow: the derived values first, then controls and preview.
    Darstellungsbereichanpassen(ks_);
    FuellenAlles();
    seiten_->setCurrentIndex(seite == 1 ? 1 : 0);
    SeiteGewechselt();
    connect(seiten_, &QTabWidget::currentChanged, this, &TKoordDLGForm::SeiteGewechselt);
    VorschauAktualisieren();
}

QWidget* TKoordDLGForm::AchsenSeite()
{
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    // One group box per axis: a draw check box, then "min < name < max" with two edits.
    for (int a = 0; a < 3; ++a) {
        const QString n = QLatin1String(Achsenname[a]);
        auto* box = Benannt(new QGroupBox(QStringLiteral(" %1-Achse ").arg(n)), n + QStringLiteral("AxGroupBox"));
        auto* zeile = new QHBoxLayout(box);
        zeichnen_[a] = Benannt(new QCheckBox(QStringLiteral("zeichnen")), n + QStringLiteral("AxZeichnenCheckBox"));
        min_[a] = Benannt(new QLineEdit, n + QStringLiteral("AxMinEdit"));
        max_[a] = Benannt(new QLineEdit, n + QStringLiteral("AxMaxEdit"));
        zeile->addWidget(zeichnen_[a]);
        zeile->addSpacing(12);
        zeile->addWidget(min_[a]);
        zeile->addWidget(new QLabel(QStringLiteral("<  %1  <").arg(n)));
        zeile->addWidget(max_[a]);
        for (QLineEdit* e : {min_[a], max_[a]}) {
            // Wide enough for "-0000000" plus 12 pixels. The filter routes key presses and focus
            // loss of the edit through eventFilter.
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-0000000")) + 12);
            e->installEventFilter(this);
        }
        // Only the y and z axes get a "wie x-Achse" button; the x row gets a stretch in its place.
        if (a > 0) {
            auto* wie = Benannt(new QPushButton(QStringLiteral("wie x-Achse")), n + QStringLiteral("_wie_x_Button"));
            // Enter in an edit presses "O&K", never this button.
            wie->setAutoDefault(false);
            zeile->addSpacing(12);
            zeile->addWidget(wie);
            // Copies from the x axis by the rule WieXAchse, then refills only the two range edits
            // of this axis, not its draw check box.
            connect(wie, &QPushButton::clicked, this, [this, a] {
                WieXAchse(ks_, static_cast<TAchsenIndex>(a));
                AchseFuellen(a);
                VorschauAktualisieren();
            });
        } else {
            zeile->addStretch();
        }
        connect(zeichnen_[a], &QCheckBox::toggled, this, [this, a](bool an) {
            // FuellenAlles checks these boxes itself; without the guard each one would write its
            // own value back and redraw the preview.
            if (fuellt_) return;
            ks_.Achse[a].Zeichnen = an;
            VorschauAktualisieren();
        });
        spalte->addWidget(box);
    }

    auto* alle = Benannt(new QGroupBox(QStringLiteral(" alle Achsen ")), QStringLiteral("AlleAchsenGroupBox"));
    auto* gitter = new QGridLayout(alle);
    beschriftung_ = Benannt(new QCheckBox(QStringLiteral("Achsenbeschriftung")), QStringLiteral("AxBeschriftCheckBox"));
    connect(beschriftung_, &QCheckBox::toggled, this, [this](bool an) {
        if (fuellt_) return;
        ks_.Achsenbeschriftung = an;
        VorschauAktualisieren();
    });
    auto* skala = Benannt(new QGroupBox(QStringLiteral(" Skalierung ")), QStringLiteral("SkalierungRadioGroup"));
    auto* skalaGitter = new QGridLayout(skala);
    skalierung_ = new QButtonGroup(this);
    // The button id is the index and the value stored in ks_.Skalierung. With three per row, i / 3
    // is the row and i % 3 the column, so "alle 2,0 LE" (i = 4) sits at row 1, column 1.
    const char* const skalen[6] = {"keine", "bei 1,0 LE", "alle 0,5 LE", "alle 1,0 LE", "alle 2,0 LE", "alle 5,0 LE"};
    for (int i = 0; i < 6; ++i) {
        auto* r = Benannt(new QRadioButton(QString::fromUtf8(skalen[i])), QStringLiteral("Skalierung%1").arg(i));
        skalierung_->addButton(r, i);
        skalaGitter->addWidget(r, i / 3, i % 3);
    }
    connect(skalierung_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        // idToggled fires for the button that goes off as well as for the one that goes on; only
        // the one switched on is stored.
        if (fuellt_ || !an) return;
        ks_.Skalierung = static_cast<unsigned char>(id);
        VorschauAktualisieren();
    });
    auto* vorgabe = Benannt(new QPushButton(QStringLiteral("&Defaultwerte für die Achsen")),
                            QStringLiteral("AxDefaultButton"));
    vorgabe->setAutoDefault(false);
    // Resets all three axes from achsenLaenge_ and refills the range edits. The draw check boxes
    // are not refilled here.
    connect(vorgabe, &QPushButton::clicked, this, [this] {
        AchsenAufVorgabe(ks_, achsenLaenge_);
        for (int a = 0; a < 3; ++a) AchseFuellen(a);
        VorschauAktualisieren();
    });
    farbknopf_[0] = Farbknopf("BitBtn0", QStringLiteral("   Farbe festlegen"));
    connect(farbknopf_[0], &QPushButton::clicked, this, [this] { FarbeWaehlen(ks_.AchsenFarbe); });
    gitter->addWidget(beschriftung_, 0, 0);
    gitter->addWidget(skala, 1, 0, 1, 2);
    gitter->addWidget(vorgabe, 2, 0);
    gitter->addWidget(farbknopf_[0], 2, 1);
    spalte->addWidget(alle);
    spalte->addStretch();
    return seite;
}

QWidget* TKoordDLGForm::EbenenSeite()
{
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    const char* const titel[3] = {" xy-Ebene ", " yz-Ebene ", " xz-Ebene "};
    const char* const name[3] = {"xy", "yz", "xz"};
    // Each plane's colour button has its own Alt letter (F, a, r) so the three do not clash on one
    // page.
    const char* const knopf[3] = {" &Farbe festlegen", " F&arbe festlegen", " Fa&rbe festlegen"};
    for (int e = 0; e < 3; ++e) {
        const QString n = QLatin1String(name[e]);
        auto* box = Benannt(new QGroupBox(QLatin1String(titel[e])), n + QStringLiteral("GroupBox"));
        auto* zeile = new QHBoxLayout(box);
        ebeneZeichnen_[e] = Benannt(new QCheckBox(QStringLiteral("zeichnen")), n + QStringLiteral("_ZeichnenCheckBox"));
        farbknopf_[e + 1] = Farbknopf(QStringLiteral("BitBtn%1").arg(e + 1).toLatin1().constData(),
                                      QString::fromUtf8(knopf[e]));
        transparenz_[e] = Benannt(new QSpinBox, n + QStringLiteral("TransparenzSpinEdit"));
        // Transparency runs from 0 to 4.
        transparenz_[e]->setRange(0, 4);
        // Changed by its arrows only.
        if (auto* feld = transparenz_[e]->findChild<QLineEdit*>()) feld->setReadOnly(true);
        zeile->addWidget(ebeneZeichnen_[e]);
        zeile->addSpacing(8);
        zeile->addWidget(farbknopf_[e + 1]);
        zeile->addSpacing(8);
        zeile->addWidget(new QLabel(QStringLiteral("Transparenz:")));
        zeile->addWidget(transparenz_[e]);
        zeile->addStretch();
        connect(ebeneZeichnen_[e], &QCheckBox::toggled, this, [this, e](bool an) {
            if (fuellt_) return;
            ks_.Ebene[e].Zeichnen = an;
            VorschauAktualisieren();
        });
        // Spin box steps go straight into the plane's transparency.
        connect(transparenz_[e], &QSpinBox::valueChanged, this, [this, e](int wert) {
            if (fuellt_) return;
            ks_.Ebene[e].Transparenz = wert;
            VorschauAktualisieren();
        });
        connect(farbknopf_[e + 1], &QPushButton::clicked, this, [this, e] { FarbeWaehlen(ks_.Ebene[e].Farbe); });
        spalte->addWidget(box);
    }
    spalte->addStretch();
    return seite;
}

QWidget* TKoordDLGForm::RechteSeite()
{
    auto* rechts = Benannt(new QWidget, QStringLiteral("RightPanel"));
    auto* spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* gruppe = Benannt(new QGroupBox(QStringLiteral(" Vorschau ")), QStringLiteral("VorschauGroupBox"));
    auto* innen = new QVBoxLayout(gruppe);
    vorschau_ = new TKoordVorschau;
    // The preview keeps a fixed size of 230 by 230 pixels.
    vorschau_->setFixedSize(230, 230);
    innen->addWidget(vorschau_);
    spalte->addWidget(gruppe);

    auto* aktualisieren =
        Benannt(new QPushButton(QStringLiteral("&Vorschau aktualisieren")), QStringLiteral("VorschauButton"));
    auto* hilfe = Benannt(new QPushButton(QStringLiteral("&Hilfe")), QStringLiteral("HelpButton"));
    auto* abbruch = Benannt(new QPushButton(QStringLiteral("A&bbruch")), QStringLiteral("CancelButton"));
    auto* ok = Benannt(new QPushButton(QStringLiteral("O&K")), QStringLiteral("OkButton"));
    ok->setDefault(true);
    for (QPushButton* b : {aktualisieren, hilfe, abbruch, ok}) {
        // Only OK is auto-default, so Enter in any control presses OK.
        b->setAutoDefault(b == ok);
        spalte->addWidget(b);
    }
    spalte->addStretch();
    connect(aktualisieren, &QPushButton::clicked, this, [this] {
        // The range edits are read only when one is left, so they are taken first; otherwise the
        // preview would not show a range that was just typed.
        AlleUebernehmen();
        VorschauAktualisieren();
    });
    connect(hilfe, &QPushButton::clicked, this, [this] {
        // Without a help object the button does nothing.
        if (hilfe_) hilfe_->ThemaZeigen(Hilfethema());
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TKoordDLGForm::OkClick);
    return rechts;
}

QPushButton* TKoordDLGForm::Farbknopf(const char* name, const QString& titel)
{
    auto* b = Benannt(new QPushButton(titel), QString::fromLatin1(name));
    // Not auto-default, so Enter never opens a colour dialog.
    b->setAutoDefault(false);
    return b;
}

// The icons follow the order of farbknopf_: axes first, then planes 0 to 2.
void TKoordDLGForm::GlyphenZeichnen()
{
    const TFarbe farben[4] = {ks_.AchsenFarbe, ks_.Ebene[0].Farbe, ks_.Ebene[1].Farbe, ks_.Ebene[2].Farbe};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = farbknopf_[i];
        // A white picture 1.5 times as wide as high with a black-outlined
        // rectangle of the colour, a little lower than the button.
        const int h = std::max(8, b->sizeHint().height() - 10);
        const int w = h * 3 / 2;
        QPixmap bild(w, h);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setPen(Qt::black);
        p.setBrush(AlsQColor(farben[i]));
        p.drawRect(2, 2, w - 5, h - 5);
        p.end();
        b->setIcon(QIcon(bild));
        b->setIconSize(bild.size());
    }
}

void TKoordDLGForm::FarbeWaehlen(TFarbe& farbe)
{
    // When the choice is cancelled, the colour, the icons and the preview stay as they were.
    const std::optional<TFarbe> neu = farbwahl_.FarbeWaehlen(farbe, this);
    if (!neu) return;
    farbe = *neu;
    GlyphenZeichnen();
    VorschauAktualisieren();
}

void TKoordDLGForm::AchseFuellen(int a)
{
    min_[a]->setText(Grenztext(ks_.Achse[a].Unten));
    max_[a]->setText(Grenztext(ks_.Achse[a].Oben));
}

void TKoordDLGForm::FuellenAlles()
{
    // Kept true through every setChecked and setValue, so the change handlers return early.
    fuellt_ = true;
    for (int a = 0; a < 3; ++a) {
        zeichnen_[a]->setChecked(ks_.Achse[a].Zeichnen);
        AchseFuellen(a);
    }
    beschriftung_->setChecked(ks_.Achsenbeschriftung);
    // When the stored scaling has no button, no radio button is set.
    if (auto* b = skalierung_->button(ks_.Skalierung)) b->setChecked(true);
    for (int e = 0; e < 3; ++e) {
        ebeneZeichnen_[e]->setChecked(ks_.Ebene[e].Zeichnen);
        transparenz_[e]->setValue(ks_.Ebene[e].Transparenz);
    }
    GlyphenZeichnen();
    fuellt_ = false;
}

// GrenzeUebernehmen gives an empty text when the edit was taken; any other text is shown as a
// warning.
void TKoordDLGForm::EditUebernehmen(QLineEdit* edit, Real& wert)
{
    const QString warnung = GrenzeUebernehmen(edit->text(), wert);
    if (!warnung.isEmpty()) Fragen().Warnung(QStringLiteral("Stereon"), warnung);
}

void TKoordDLGForm::AlleUebernehmen()
{
    // All six edits are taken first; the display range is derived once, afterwards.
    for (int a = 0; a < 3; ++a) {
        EditUebernehmen(min_[a], ks_.Achse[a].Unten);
        EditUebernehmen(max_[a], ks_.Achse[a].Oben);
    }
    Darstellungsbereichanpassen(ks_);
}

void TKoordDLGForm::Korrigieren(int a)
{
    // Nothing happens unless AchseKorrigieren reports a change; then the warning is shown and
    // every control is refilled from the record.
    if (!AchseKorrigieren(ks_, static_cast<TAchsenIndex>(a))) return;
    Fragen().Warnung(QStringLiteral("Stereon"), GrenzenKorrigiertText);
    FuellenAlles();
}

// Correcting before refilling lets the edits show the corrected ends. The range and preview follow
// from the final values.
void TKoordDLGForm::BereichVerlassen(int a, QLineEdit* edit)
{
    // Only the edit that was left is taken; the other one of the axis keeps
    // its value until it is left itself.
    EditUebernehmen(edit, edit == min_[a] ? ks_.Achse[a].Unten : ks_.Achse[a].Oben);
    Korrigieren(a);
    AchseFuellen(a);
    Darstellungsbereichanpassen(ks_);
    VorschauAktualisieren();
}

void TKoordDLGForm::MitSphaereSetzen(bool mitSphaere)
{
    vorschau_->MitSphaereSetzen(mitSphaere);
}

void TKoordDLGForm::VorschauAktualisieren()
{
    vorschau_->Aktualisieren(ks_);
}

QString TKoordDLGForm::Hilfethema() const
{
    // Index 1 is the planes page; any other index gives the axes topic.
    return seiten_->currentIndex() == 1 ? QStringLiteral("IDH_Dialog_Koordinatensystem_Ebenen")
                                        : QStringLiteral("IDH_Dialog_Koordinatensystem_Achsen");
}

void TKoordDLGForm::SeiteGewechselt()
{
    // F1 asks the dialog for the topic of the page shown.
    setProperty("Hilfethema", Hilfethema());
}

void TKoordDLGForm::OkClick()
{
    // Each axis may raise its own correction warning before the dialog closes.
    AlleUebernehmen();
    for (int a = 0; a < 3; ++a) Korrigieren(a);
    Darstellungsbereichanpassen(ks_);
    accept();
}

// Handles only the six range edits; events of all other objects go straight to the base class.
bool TKoordDLGForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    for (int a = 0; a < 3; ++a) {
        if (objekt != min_[a] && objekt != max_[a]) continue;
        auto* edit = static_cast<QLineEdit*>(objekt);
        if (ereignis->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(ereignis)->text();
            // A single typed character that ZahlTastenfilter changes is inserted in its changed
            // form and the key event is swallowed. Characters it leaves alone are handled by the
            // edit as usual.
            if (text.size() == 1 && ZahlTastenfilter(text[0]) != text[0]) {
                edit->insert(QString(ZahlTastenfilter(text[0])));
                return true;
            }
        } else if (ereignis->type() == QEvent::FocusOut && isVisible() && !fuellt_ && !verlaesst_) {
            // A warning box takes the focus from the window, not from the
            // edit: that is no leaving, and would stack a second box.
            const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) continue;
            // verlaesst_ is set for the whole leaving because the warning boxes it opens take the
            // focus again.
            verlaesst_ = true;
            BereichVerlassen(a, edit);
            verlaesst_ = false;
        }
    }
    // A focus loss is not swallowed, so the edit still ends its editing.
    return QDialog::eventFilter(objekt, ereignis);
}
