/*
 * Lays out the output options dialog and moves its values between the widgets and TAusgabeEingabe,
 * a record of the raw edit texts and check states. The constructor fills the widgets from
 * AusgabeEingabeZeigen(optionen_, box_). The two preset buttons rewrite only the width and height
 * edits, through GroesseZeigen. OK hands Eingabe() to AusgabeUebernehmen, which either takes the
 * entries into optionen_ and box_ or returns an error text. Cancel just rejects.
 */
#include "dialogs/AusgabeDlg.h"

#include "dialogs/Hilfe.h"
#include "scene/GraphBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class T>
T* Benannt(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLineEdit* Zahlfeld(const char* name)
{
    auto* e = Benannt(new QLineEdit, name);
    // Fixes the width to ten '0' digits in the edit's own font, so every number edit has the same
    // width at any font size.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    return e;
}

}  // namespace

TAusgabeDlg::TAusgabeDlg(TAusgabeoptionen& optionen, TGraphBoxAbbildung& box, QSize flaeche,
                         std::function<void()> drucker, THilfe* hilfe, QWidget* eltern)
    : QDialog(eltern), TDialogfragen(this), optionen_(optionen), box_(box), flaeche_(flaeche), hilfe_(hilfe)
{
    setObjectName(QStringLiteral("AusgabeDlg"));
    setWindowTitle(QStringLiteral(" Optionen für die Ausgabe "));
    // A dynamic property, so code that holds only the QWidget can read the help topic through
    // property("Hilfethema").
    setProperty("Hilfethema", QString::fromLatin1(Hilfethema));

    auto* vorgabe = Benannt(new QGroupBox(QStringLiteral(" Vorgabe für die Abmessungen ")), "VorgabeBox");
    auto* wieAmBildschirm = Benannt(new QPushButton(QStringLiteral("Wie am &Bildschirm")), "WieAmBildschirmButton");
    auto* dinA5 = Benannt(new QPushButton(QStringLiteral("Volles &DIN A5-Format")), "DIN_A5_FormatButton");
    auto* vorgabeZeile = new QVBoxLayout(vorgabe);
    vorgabeZeile->addWidget(wieAmBildschirm);
    vorgabeZeile->addWidget(dinA5);

    auto* abmessungen = Benannt(new QGroupBox(QStringLiteral(" Abmessungen ")), "AbmessungenBox");
    breite_ = Zahlfeld("BreiteEdit");
    hoehe_ = Zahlfeld("HoeheEdit");
    auto* masse = new QGridLayout(abmessungen);
    masse->addWidget(new QLabel(QStringLiteral("Breite :")), 0, 0);
    masse->addWidget(breite_, 0, 1);
    masse->addWidget(new QLabel(QStringLiteral("cm")), 0, 2);
    masse->addWidget(new QLabel(QStringLiteral("Höhe :")), 1, 0);
    masse->addWidget(hoehe_, 1, 1);
    masse->addWidget(new QLabel(QStringLiteral("cm")), 1, 2);

    auto* einheit = Benannt(new QGroupBox(QStringLiteral(" Länge einer Einheit bei maßhaltiger Darstellung ")),
                            "EinheitBox");
    x_ = Zahlfeld("xRichtungEdit");
    y_ = Zahlfeld("yRichtungEdit");
    auto* richtungen = new QGridLayout(einheit);
    richtungen->addWidget(new QLabel(QStringLiteral("x-Richtung :")), 0, 0);
    richtungen->addWidget(x_, 0, 1);
    richtungen->addWidget(new QLabel(QStringLiteral("y-Richtung :")), 1, 0);
    richtungen->addWidget(y_, 1, 1);
    richtungen->setColumnStretch(2, 1);

    auto* rahmenBox = Benannt(new QGroupBox(QStringLiteral("Rahmen")), "RahmenBox");
    rahmen_ = Benannt(new QCheckBox(QStringLiteral("Rand um die Grafik")), "RahmenCheckBox");
    sphaere_ = Benannt(new QCheckBox(QStringLiteral("Mit Sphäre zeichnen")), "SphaereCheckBox");
    auto* haken = new QVBoxLayout(rahmenBox);
    haken->addWidget(rahmen_);
    haken->addWidget(sphaere_);

    auto* druckerKnopf = Benannt(new QPushButton(QStringLiteral("Druckereinstellungen")), "DruckerButton");
    auto* ok = Benannt(new QPushButton(QStringLiteral("O&k")), "OKBtn");
    auto* abbruch = Benannt(new QPushButton(QStringLiteral("Abbruch")), "CancelBtn");
    auto* hilfeKnopf = Benannt(new QPushButton(QStringLiteral("&Hilfe")), "HelpBtn");
    // As the default button, OK is pressed by Enter in any edit, which runs the same validation as
    // a click.
    ok->setDefault(true);

    auto* links = new QVBoxLayout;
    links->addWidget(vorgabe);
    links->addWidget(abmessungen);
    links->addWidget(einheit);
    links->addWidget(rahmenBox);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(ok);
    rechts->addWidget(abbruch);
    rechts->addWidget(hilfeKnopf);
    rechts->addStretch();
    rechts->addWidget(druckerKnopf);
    auto* alles = new QHBoxLayout(this);
    alles->addLayout(links);
    alles->addLayout(rechts);
    // SetFixedSize sizes the dialog to its layout and stops the user from resizing it.
    alles->setSizeConstraint(QLayout::SetFixedSize);

    // Writes the AusgabeMaxBreite/AusgabeMaxHoehe limits into the size edits; the scales and check
    // boxes keep what the user typed.
    connect(dinA5, &QPushButton::clicked, this, [this] { GroesseZeigen(AusgabeMaxBreite, AusgabeMaxHoehe); });
    connect(wieAmBildschirm, &QPushButton::clicked, this, [this] {
        // flaeche_ is in screen pixels and PixellaengeX/Y hold a pixel's length, so
        // AusgabeWieAmBildschirm derives the picture's size as on screen. It returns that size
        // through b and h, which start at 0.
        int b = 0, h = 0;
        AusgabeWieAmBildschirm(flaeche_.width(), flaeche_.height(), box_.PixellaengeX, box_.PixellaengeY, b, h);
        GroesseZeigen(b, h);
    });
    // drucker is captured by value; an empty std::function is skipped, so a caller may pass none.
    connect(druckerKnopf, &QPushButton::clicked, this, [drucker] {
        if (drucker) drucker();
    });
    // hilfe_ may be null, as the header allows; the button then does nothing.
    connect(hilfeKnopf, &QPushButton::clicked, this, [this] {
        if (hilfe_) hilfe_->ThemaZeigen(QString::fromLatin1(Hilfethema));
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TAusgabeDlg::OKBtnClick);

    // The initial entries come from the current options and mapping, before the dialog is shown.
    Zeigen(AusgabeEingabeZeigen(optionen_, box_));
}

void TAusgabeDlg::Zeigen(const TAusgabeEingabe& e)
{
    breite_->setText(e.Breite);
    hoehe_->setText(e.Hoehe);
    x_->setText(e.XRichtung);
    y_->setText(e.YRichtung);
    rahmen_->setChecked(e.Rahmen);
    sphaere_->setChecked(e.MitSphaere);
}

// Formats through AusgabeGroesseZeigen on a copy of all the current entries, but writes back only
// the two size edits.
void TAusgabeDlg::GroesseZeigen(int breite, int hoehe)
{
    TAusgabeEingabe e = Eingabe();
    AusgabeGroesseZeigen(e, breite, hoehe);
    breite_->setText(e.Breite);
    hoehe_->setText(e.Hoehe);
}

// Reads the texts unparsed, so AusgabeUebernehmen sees exactly what is typed and can name the bad
// field.
TAusgabeEingabe TAusgabeDlg::Eingabe() const
{
    TAusgabeEingabe e;
    e.Breite = breite_->text();
    e.Hoehe = hoehe_->text();
    e.XRichtung = x_->text();
    e.YRichtung = y_->text();
    e.Rahmen = rahmen_->isChecked();
    e.MitSphaere = sphaere_->isChecked();
    return e;
}

// A non-empty result is the error text. It appears under the title without its padding spaces, and
// the dialog stays open for correction; accept() runs only when there is no error.
void TAusgabeDlg::OKBtnClick()
{
    if (const auto fehler = AusgabeUebernehmen(Eingabe(), optionen_, box_)) {
        Fragen().Warnung(windowTitle().trimmed(), *fehler);
        return;
    }
    accept();
}
