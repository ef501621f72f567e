/*
 * Builds seven tab pages of default settings, fills them from the record that
 * EinstellungswerteZeigen makes, and on OK hands a fresh record of every control to
 * EinstellungswerteUebernehmen. Each page builder creates its widgets and stores them in members,
 * so all builders must run before FormShow, which reads those members. A non-empty warning from
 * the take-over keeps the dialog open on the number-output page. The two colour panels are labels
 * watched by this dialog's event filter: a left click opens the colour choice and writes the
 * result into the settings at once, whether the dialog later ends with OK or Abbruch. The property
 * "Hilfethema" follows the tab shown.
 */
#include "dialogs/EinstDLG.h"

#include "dialogs/Farbwahl.h"
#include "scene/Farbhilfe.h"
#include "dialogs/Hilfe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sets the object name from a Latin-1 string and returns the same pointer with its own type, so a
// widget can be created, named and stored in one expression.
template <class W>
W* Benannt(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A radio group: a titled box with its items in the given number of columns;
// the item's index is its id.
QGroupBox* Radiogruppe(const char* name, const QString& titel, const QStringList& eintraege, int spalten,
                       QButtonGroup*& gruppe, QObject* besitzer)
{
    // The box is a titled frame with a grid; the group itself goes back through the reference
    // parameter and belongs to besitzer, since a QButtonGroup is not a widget and is not placed in
    // the grid.
    auto* box = Benannt(new QGroupBox(titel), name);
    auto* gitter = new QGridLayout(box);
    gruppe = new QButtonGroup(besitzer);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* r = new QRadioButton(eintraege[i]);
        // Each button is named after the group plus its index, e.g. "RadioGroupWeisslinie0" and
        // "RadioGroupWeisslinie1".
        r->setObjectName(QString::fromLatin1(name) + QString::number(i));
        gruppe->addButton(r, i);
        // Row is i / spalten and column is i % spalten: with three columns, the six scaling items
        // fill two rows, and index 4 ("alle 2") sits in row 1, column 1.
        gitter->addWidget(r, i / spalten, i % spalten);
    }
    return box;
}

QSpinBox* Spin(const char* name, int von, int bis, bool tippbar = true)
{
    auto* s = Benannt(new QSpinBox, name);
    s->setRange(von, bis);
    // Caps the width at five zeros of the current font plus 40 pixels for the arrows, so wide
    // ranges such as 1 to 1000 still give a narrow box.
    s->setMaximumWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    // With tippbar false the inner line edit is read-only, so the value only changes through the
    // arrows or keys.
    if (auto* feld = s->findChild<QLineEdit*>()) feld->setReadOnly(!tippbar);
    return s;
}

void Waehlen(QButtonGroup* gruppe, int id)
{
    // An id without a button, such as -1, changes nothing and leaves the group as it was.
    if (auto* b = gruppe->button(id)) b->setChecked(true);
}

// Indexed by tab position in the constructor's order; the tab "Koordinatensystem" maps to the
// topic "KSystem".
const char* const Hilfeseiten[7] = {"Allgemein", "Punkte", "Geraden", "Ebenen",
                                    "Hilfslinien", "KSystem", "Zahlenausgabe"};

}  // namespace

TEinstDLG::TEinstDLG(TEinstellungen& einstellungen, TZahlenausgabe& zahlenausgabe, TFarbwahl& farbwahl,
                     THilfe* hilfe, QWidget* eltern)
    : QDialog(eltern), TDialogfragen(this), einstellungen_(einstellungen), zahlenausgabe_(zahlenausgabe), farbwahl_(farbwahl),
      hilfe_(hilfe)
{
    setObjectName(QStringLiteral("EinstDLG"));
    setWindowTitle(QStringLiteral("Standard-Einstellungen"));

    // The order of addTab sets the indices used elsewhere: index 6 must stay the number-output
    // page, which OkClick switches to and Hilfeseiten names.
    seiten_ = Benannt(new QTabWidget, "EinstDLGSeiten");
    // All seven tabs stay in sight: the dialog is as wide as they need.
    seiten_->setUsesScrollButtons(false);
    seiten_->addTab(Seite(AllgemeinSeite()), QStringLiteral("Allgemein"));
    seiten_->addTab(Seite(PunkteSeite()), QStringLiteral("Punkte"));
    seiten_->addTab(Seite(GeradenSeite()), QStringLiteral("Geraden"));
    seiten_->addTab(Seite(EbenenSeite()), QStringLiteral("Ebenen"));
    seiten_->addTab(Seite(HilfslinienSeite()), QStringLiteral("Hilfslinien"));
    seiten_->addTab(Seite(KoordinatensystemSeite()), QStringLiteral("Koordinatensystem"));
    seiten_->addTab(Seite(ZahlenausgabeSeite()), QStringLiteral("Zahlenausgabe"));
    // Keeps the help property in step with the tab the user picks.
    connect(seiten_, &QTabWidget::currentChanged, this, [this] { setProperty("Hilfethema", Hilfethema()); });

    auto* ok = Benannt(new QPushButton(QStringLiteral("OK")), "BitBtnOK");
    auto* abbruch = Benannt(new QPushButton(QStringLiteral("Abbruch")), "BitBtnAbbruch");
    auto* hilfeKnopf = Benannt(new QPushButton(QStringLiteral("&Hilfe")), "BitBtnHilfe");
    ok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(hilfeKnopf);
    connect(ok, &QPushButton::clicked, this, &TEinstDLG::OkClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfeKnopf, &QPushButton::clicked, this, [this] {
        if (hilfe_) hilfe_->ThemaZeigen(Hilfethema());
    });

    auto* alles = new QVBoxLayout(this);
    alles->addWidget(seiten_);
    alles->addLayout(knoepfe);
    // Runs last, after every page builder has created the members it fills.
    FormShow();
}

// The stretch under the content keeps each group at the top of its tab instead of spreading it
// over the tab's height.
QWidget* TEinstDLG::Seite(QWidget* inhalt)
{
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(inhalt);
    spalte->addStretch();
    return seite;
}

QLabel* TEinstDLG::Farbpanel(const char* name)
{
    // The colour is shown as the label's Window palette role, which only paints because auto-fill
    // is switched on below.
    auto* panel = Benannt(new QLabel, name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedSize(60, 24);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::PointingHandCursor);
    panel->setToolTip(QStringLiteral("Klicken, um die Farbe zu wählen"));
    // The dialog, not the label, receives the label's mouse events in eventFilter.
    panel->installEventFilter(this);
    return panel;
}

void TEinstDLG::PanelZeigen(QLabel* panel, TFarbe farbe)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, AlsQColor(farbe));
    panel->setPalette(p);
}

QWidget* TEinstDLG::AllgemeinSeite()
{
    auto* box = new QGroupBox(QStringLiteral("  Grundeinstellungen für alle geometrischen Objekte"));
    auto* spalte = new QVBoxLayout(box);
    auto* zeile = new QHBoxLayout;
    standardfarbe_ = Farbpanel("PanelStandardfarbe");
    zeile->addWidget(new QLabel(QStringLiteral("Farbe:")));
    zeile->addWidget(standardfarbe_);
    zeile->addStretch();
    spalte->addLayout(zeile);
    // Item 0 is "sichtbar" and item 1 "nicht sichtbar"; the checked id goes back unchanged as
    // NameSichtbarEintrag.
    spalte->addWidget(Radiogruppe("RadioGroupStandardNamesichtbar", QStringLiteral("Der Name aller Objekte ist zunächst"),
                                  {QStringLiteral("sichtbar"), QStringLiteral("nicht sichtbar")}, 1, namesichtbar_,
                                  this));
    return box;
}

QWidget* TEinstDLG::PunkteSeite()
{
    auto* box = new QGroupBox(QStringLiteral("Vorgabe für neue Punkte"));
    auto* form = new QFormLayout(box);
    punktform_ = Benannt(new QComboBox, "ComboBoxStandardFrPunktform");
    punktform_->setMaximumWidth(200);
    // The current index is passed on as PunktForm, so the position of each item is the value
    // stored.
    punktform_->addItems({QStringLiteral("Kreis"), QStringLiteral("Kreuz"), QStringLiteral("Dreibein"),
                          QStringLiteral("DreibeinXYZ"), QStringLiteral("Zickzack")});
    punktdicke_ = Spin("SpinEditStandardPunktDicke", 2, 4);
    form->addRow(QStringLiteral("Form des Punktes:"), punktform_);
    form->addRow(QStringLiteral("Ausdehnung der dicken Punkte:"), punktdicke_);
    return box;
}

QWidget* TEinstDLG::GeradenSeite()
{
    auto* box = new QGroupBox(QStringLiteral("Vorgabe für neue Geraden"));
    auto* spalte = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    // Only the arrows change the line thickness here: the field is not typeable.
    geradendicke_ = Spin("SpinEditStandardGeradendicke", 2, 5, false);
    form->addRow(QStringLiteral("Ausdehnung der dicken Geraden:"), geradendicke_);
    spalte->addLayout(form);
    spalte->addWidget(Radiogruppe("RadioGroupWeisslinie", QStringLiteral("Linie mit weißer Berandung"),
                                  {QStringLiteral("ja"), QStringLiteral("nein")}, 1, weisslinie_, this));
    return box;
}

QWidget* TEinstDLG::EbenenSeite()
{
    auto* box = new QGroupBox(QStringLiteral("Vorgabe für neue Ebenen"));
    auto* form = new QFormLayout(box);
    ebenenrand_ = Spin("SpinEditStandardEbenenRanddicke", 2, 5);
    // The spin box ends at 4; FormShow and OkClick together keep a larger stored grade.
    ebenentransparenz_ = Spin("SpinEditStandardEbenenTransparenz", 0, 4);
    form->addRow(QStringLiteral("Maß für den dicken Rand:"), ebenenrand_);
    form->addRow(QStringLiteral("Transparenzgrad:"), ebenentransparenz_);
    return box;
}

QWidget* TEinstDLG::HilfslinienSeite()
{
    auto* box = new QGroupBox(QStringLiteral("Vorgaben für die Hilfslinien bei  Abbildungen  "));
    auto* spalte = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    hilfslinienfarbe_ = Farbpanel("PanelStandardHilfslinienFarbe");
    hilfslinienstil_ = Benannt(new QComboBox, "ComboBoxStandardHilfslininenStyle");
    hilfslinienstil_->setMaximumWidth(200);
    hilfslinienstil_->addItems(
        {QStringLiteral("durchgezogen"), QStringLiteral("gestrichelt"), QStringLiteral("punktiert")});
    form->addRow(QStringLiteral("Farbe:"), hilfslinienfarbe_);
    form->addRow(QStringLiteral("Form:"), hilfslinienstil_);
    spalte->addLayout(form);
    spalte->addWidget(Radiogruppe("RadiogroupStandardHilfslinien", QStringLiteral("Hilfslinien  einzeichnen"),
                                  {QStringLiteral("ja"), QStringLiteral("nein")}, 1, hilfslinien_, this));
    return box;
}

QWidget* TEinstDLG::KoordinatensystemSeite()
{
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);
    // Six items in three columns give two rows; the checked id becomes Skalierung.
    spalte->addWidget(Radiogruppe("RadioGroupSkalierung", QStringLiteral("Skalierungs-Striche auf den Achsen"),
                                  {QStringLiteral("keine"), QStringLiteral("nur bei 1"), QStringLiteral("alle 0,5"),
                                   QStringLiteral("alle 1"), QStringLiteral("alle 2"), QStringLiteral("alle 5")},
                                  3, skalierung_, this));
    auto* form = new QFormLayout;
    halbseite_ = Spin("SpinEditHalbseite", 1, 1000);
    koordtransparenz_ = Spin("SpinEditTransparenz", 0, 4);
    form->addRow(QStringLiteral("Länge der positiven Achsen"), halbseite_);
    form->addRow(QStringLiteral("Transparenz der Koordinatenebenen"), koordtransparenz_);
    spalte->addLayout(form);
    auto* ebenen = Benannt(new QGroupBox(QStringLiteral("Koordinatenebenen zeichnen")), "GroupBoxEbenen");
    auto* zeile = new QHBoxLayout(ebenen);
    exy_ = Benannt(new QCheckBox(QStringLiteral("xy Ebene")), "CheckBoxExy");
    eyz_ = Benannt(new QCheckBox(QStringLiteral("yz Ebene")), "CheckBoxEyz");
    exz_ = Benannt(new QCheckBox(QStringLiteral("xz Ebene")), "CheckBoxExz");
    for (QCheckBox* c : {exy_, eyz_, exz_}) zeile->addWidget(c);
    spalte->addWidget(ebenen);
    return seite;
}

QWidget* TEinstDLG::ZahlenausgabeSeite()
{
    auto* seite = new QWidget;
    auto* form = new QFormLayout(seite);
    brueche_ = Benannt(new QCheckBox(QStringLiteral("  Zahlen als Brüche ausgeben")), "BruchCheckBox");
    // The denominator is free text, checked only when EinstellungswerteUebernehmen reads it; the
    // "100" shown here is replaced by FormShow.
    maxNenner_ = Benannt(new QLineEdit(QStringLiteral("100")), "MaxNennerEdit");
    maxNenner_->setMaximumWidth(maxNenner_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // The value goes back as Stellen, in the range 0 to 6.
    nachkomma_ = Spin("NachkommaSpinEdit", 0, 6);
    form->addRow(brueche_);
    form->addRow(QStringLiteral("Maximaler Nenner:"), maxNenner_);
    form->addRow(QStringLiteral("Signifikante Ziffern: "), nachkomma_);
    wurzeln_ = Benannt(new QCheckBox(QStringLiteral("  Wurzeln exakt ausgeben")), "WurzelnCheckBox");
    form->addRow(wurzeln_);
    return seite;
}

void TEinstDLG::FormShow()
{
    // Spin boxes clamp the values set below to their ranges, so a stored value outside a range
    // shows as the nearest end.
    const TEinstellungswerte w = EinstellungswerteZeigen(einstellungen_, zahlenausgabe_);
    PanelZeigen(standardfarbe_, einstellungen_.ElementFarbe);
    Waehlen(namesichtbar_, w.NameSichtbarEintrag);
    punktform_->setCurrentIndex(w.PunktForm);
    punktdicke_->setValue(w.PunktDicke);
    geradendicke_->setValue(w.GeradenDicke);
    Waehlen(weisslinie_, w.WeisslinieEintrag);
    ebenenrand_->setValue(w.EbenenRand);
    ebenentransparenz_->setValue(w.EbenenTransparenz);
    // The spin edit ends at 4; a stored grade above it stays unless the
    // user chooses another.
    gespeicherteTransparenz_ = w.EbenenTransparenz;
    PanelZeigen(hilfslinienfarbe_, einstellungen_.HilfslinienFarbe);
    hilfslinienstil_->setCurrentIndex(w.HilfslinienStil);
    Waehlen(hilfslinien_, w.HilfslinienEintrag);
    Waehlen(skalierung_, w.Skalierung);
    halbseite_->setValue(w.Halbseite);
    koordtransparenz_->setValue(w.KoordTransparenz);
    exy_->setChecked(w.XYEbene);
    eyz_->setChecked(w.YZEbene);
    exz_->setChecked(w.XZEbene);
    brueche_->setChecked(w.Brueche);
    maxNenner_->setText(w.MaxNenner);
    nachkomma_->setValue(w.Stellen);
    wurzeln_->setChecked(w.WurzelnExakt);
    // The dialog always opens on the first page, whatever page was shown last.
    seiten_->setCurrentIndex(0);
    setProperty("Hilfethema", Hilfethema());
}

void TEinstDLG::OkClick()
{
    TEinstellungswerte w;
    w.NameSichtbarEintrag = namesichtbar_->checkedId();
    w.PunktForm = punktform_->currentIndex();
    w.PunktDicke = punktdicke_->value();
    w.GeradenDicke = geradendicke_->value();
    w.WeisslinieEintrag = weisslinie_->checkedId();
    w.EbenenRand = ebenenrand_->value();
    // The raw stored grade survives only while the spin box still shows its clamped value: with 7
    // stored the box shows 4, clamp(7, 0, 4) is 4, so OK without a change writes 7 back; if the
    // user picks 3, then 3 is written.
    w.EbenenTransparenz = ebenentransparenz_->value() == std::clamp(gespeicherteTransparenz_, 0, 4)
                              ? gespeicherteTransparenz_
                              : ebenentransparenz_->value();
    w.HilfslinienStil = hilfslinienstil_->currentIndex();
    w.HilfslinienEintrag = hilfslinien_->checkedId();
    w.Skalierung = skalierung_->checkedId();
    w.Halbseite = halbseite_->value();
    w.KoordTransparenz = koordtransparenz_->value();
    w.XYEbene = exy_->isChecked();
    w.YZEbene = eyz_->isChecked();
    w.XZEbene = exz_->isChecked();
    w.Brueche = brueche_->isChecked();
    w.MaxNenner = maxNenner_->text();
    w.Stellen = nachkomma_->value();
    w.WurzelnExakt = wurzeln_->isChecked();
    // An empty string means the values were taken; any other text is the warning to show.
    const QString warnung = EinstellungswerteUebernehmen(w, einstellungen_, zahlenausgabe_);
    if (!warnung.isEmpty()) {
        // The dialog stays open on the page of the field.
        seiten_->setCurrentIndex(6);
        Fragen().Warnung(QStringLiteral("Stereon"), warnung);
        maxNenner_->setFocus();
        maxNenner_->selectAll();
        return;
    }
    accept();
}

QString TEinstDLG::Hilfethema() const
{
    // The clamp keeps the index inside the seven names, also when currentIndex returns -1.
    return QStringLiteral("IDH_Dialog_Einstellungen_") + QLatin1String(Hilfeseiten[std::clamp(seiten_->currentIndex(), 0, 6)]);
}

bool TEinstDLG::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        // Maps each of the two panels to the setting it shows; any other watched object gives null
        // and its event passes on.
        TFarbe* farbe = objekt == standardfarbe_      ? &einstellungen_.ElementFarbe
                        : objekt == hilfslinienfarbe_ ? &einstellungen_.HilfslinienFarbe
                                                      : nullptr;
        if (farbe) {
            // Written into the settings at once, whatever the dialog ends with.
            if (const auto neu = farbwahl_.FarbeWaehlen(*farbe, this)) {
                *farbe = *neu;
                PanelZeigen(static_cast<QLabel*>(objekt), *farbe);
            }
            // The click is consumed even when the choice was cancelled, so the label does nothing
            // more with it.
            return true;
        }
    }
    // All other events and other buttons take the normal path.
    return QDialog::eventFilter(objekt, ereignis);
}
