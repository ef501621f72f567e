/*
 * Lets a point be given either by three coordinate edits or by a start point and a vector picked
 * from two lists, with a stacked widget showing one of the two pages. Anzeigen fills every widget
 * from a TPunktanzeige built by PunktNeu or PunktZeigen. Eingabe gathers the widgets back into a
 * TPunkteingabe, which Pruefen checks through PunktPruefen and Elementuebernehmen writes through
 * PunktSchreiben. Two members carry state between these calls: gesperrt_ holds the point the
 * locked coordinate edits show, and sichtbar_ holds the display-range answer, which Neuvorbereiten
 * and Elementzeigen set back to true.
 */
#include "dialogs/PunktDLG.h"

#include "dialogs/Schulschrift.h"
#include "document/Dokument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A plain, non-editable list wide enough for twelve characters, named so the widget can be found
// by its object name.
QComboBox* Namenliste(const char* name)
{
    auto* b = new QComboBox;
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumContentsLength(12);
    return b;
}

// Refills a list and selects auswahl without emitting change signals. A name not in the list gives
// indexOf -1, which max turns into 0, so the first entry is selected instead.
void Fuellen(QComboBox* box, const QStringList& namen, const QString& auswahl)
{
    const QSignalBlocker still(box);
    box->clear();
    box->addItems(namen);
    box->setCurrentIndex(std::max(0, static_cast<int>(namen.indexOf(auswahl))));
}

}  // namespace

// Builds the form choice, the two stacked form pages and the display properties. The pages are
// added in the order coordinates then start point and vector, because Anzeigen and FormKlick use
// the form value directly as the page index.
TPunktDLG::TPunktDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TElementDLG({QStringLiteral("Festlegen eines Punktes"), QStringLiteral("IDH_Dialog_Punkt"), true, true, true},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("PunktDLG"));

    formBox_ = new QGroupBox(QStringLiteral("Darstellungsart"));
    formBox_->setObjectName(QStringLiteral("RadioGroup1"));
    koordinatenButton_ = new QRadioButton(QStringLiteral("Koordinaten"));
    anfangspunktButton_ = new QRadioButton(QStringLiteral("Anfangspunkt und Vektor"));
    auto* formen = new QHBoxLayout(formBox_);
    formen->addWidget(koordinatenButton_);
    formen->addWidget(anfangspunktButton_);
    BestimmungFlaeche()->addWidget(formBox_);

    koordinatenBox_ = new QGroupBox(QStringLiteral("Koordinaten: "));
    koordinatenBox_->setObjectName(QStringLiteral("GroupBoxKoordinaten"));
    auto* zeile = new QHBoxLayout(koordinatenBox_);
    echo_ = Zeichenlabel(QString());
    echo_->setObjectName(QStringLiteral("PunktDLGausgabeName"));
    // Room for the six characters the echo shows, so a name never resizes the dialog.
    echo_->setFixedWidth(echo_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW ")));
    zeile->addWidget(echo_);
    zeile->addWidget(Zeichenlabel(QStringLiteral("=")));
    zeile->addWidget(Zeichenlabel(QStringLiteral("(")));
    // The object names of the three coordinate edits, in x, y, z order matching xyz_.
    const char* namen[3] = {"Editx", "Edity", "Editz"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) zeile->addWidget(Zeichenlabel(QStringLiteral("|")));
        xyz_[std::size_t(i)] = Zahlfeld(QString::fromLatin1(namen[i]));
        zeile->addWidget(xyz_[std::size_t(i)]);
    }
    zeile->addWidget(Zeichenlabel(QStringLiteral(")")));

    anfangspunktBox_ = new QGroupBox(QStringLiteral("Anfangspunkt: "));
    anfangspunktBox_->setObjectName(QStringLiteral("GroupBoxAnfangspunkt"));
    anfangspunkt_ = Namenliste("Anfangspunkt");
    (new QHBoxLayout(anfangspunktBox_))->addWidget(anfangspunkt_);
    vektorBox_ = new QGroupBox(QStringLiteral("Vektor: "));
    vektorBox_->setObjectName(QStringLiteral("GroupBoxVektor"));
    vektor_ = Namenliste("TransVektor");
    (new QHBoxLayout(vektorBox_))->addWidget(vektor_);
    auto* paarSeite = new QWidget;
    auto* paar = new QHBoxLayout(paarSeite);
    paar->setContentsMargins(0, 0, 0, 0);
    paar->addWidget(anfangspunktBox_);
    paar->addWidget(vektorBox_);
    // Both forms take the same room, so the dialog keeps its size.
    formen_ = new QStackedWidget;
    formen_->addWidget(koordinatenBox_);
    formen_->addWidget(paarSeite);
    BestimmungFlaeche()->addWidget(formen_);

    auto* darstellungBox = new QGroupBox(QStringLiteral("Darstellung als "));
    darstellung_ = new QComboBox;
    darstellung_->setObjectName(QStringLiteral("PktDlgDarstellung"));
    darstellung_->addItems({QStringLiteral("Kreis"), QStringLiteral("Kreuz"), QStringLiteral("Dreibein"),
                            QStringLiteral("DreibeinXYZ"), QStringLiteral("Zickzack")});
    (new QHBoxLayout(darstellungBox))->addWidget(darstellung_);
    EigenschaftenFlaeche()->addWidget(darstellungBox);
    hilfslinien_ = new QCheckBox(QStringLiteral("  Hilfslinien der Abbildung zeichnen"));
    hilfslinien_->setObjectName(QStringLiteral("PktDLGHilfslinien"));
    EigenschaftenFlaeche()->addWidget(hilfslinien_);
    EigenschaftenFlaeche()->addStretch();

    // clicked is emitted only on user action, not by setChecked, so Anzeigen can set the buttons
    // without running FormKlick.
    connect(koordinatenButton_, &QRadioButton::clicked, this, [this] { FormKlick(pfKoordinaten); });
    connect(anfangspunktButton_, &QRadioButton::clicked, this, [this] { FormKlick(pfAnfangspunktVektor); });
}

// Shows a point description in every widget. gesperrt_ keeps the point only when the coordinates
// are locked and is cleared otherwise, before the edits are locked or unlocked to match.
void TPunktDLG::Anzeigen(const TPunktanzeige& a)
{
    NameSetzen(a.Name);
    koordinatenButton_->setChecked(a.Form == pfKoordinaten);
    anfangspunktButton_->setChecked(a.Form == pfAnfangspunktVektor);
    formBox_->setEnabled(a.FormWaehlbar);
    formen_->setCurrentIndex(a.Form);
    xyz_[0]->setText(a.X);
    xyz_[1]->setText(a.Y);
    xyz_[2]->setText(a.Z);
    gesperrt_ = a.KoordinatenGesperrt ? a.Wert : std::nullopt;
    EditXYZReadonly(a.KoordinatenGesperrt);
    Fuellen(anfangspunkt_, a.Anfangspunkte, a.Anfangspunkt);
    Fuellen(vektor_, a.Vektoren, a.Vektor);
    EntstehungZeigen(a.Entstehung);
    TEigenschaften e = a.Eigenschaften;
    EigenschaftenZeigen(e);
    // The list has five shapes, so an out-of-range shape value is pulled to an end: 7 shows
    // "Zickzack" (4), and -1 shows "Kreis" (0).
    darstellung_->setCurrentIndex(std::clamp(e.Punktform, 0, 4));
    hilfslinien_->setChecked(e.Hilfslinien);
}

// A new point starts visible until the display-range question is answered "Nein".
void TPunktDLG::Neuvorbereiten()
{
    sichtbar_ = true;
    Anzeigen(PunktNeu(Dokument().Liste(), Dokument().Vorgaben()));
}

// Editing an existing point also starts from visible.
void TPunktDLG::Elementzeigen()
{
    sichtbar_ = true;
    Anzeigen(PunktZeigen(Dokument().Liste(), Slot()));
}

// Locks or unlocks all three coordinate edits together.
void TPunktDLG::EditXYZReadonly(bool gesperrt)
{
    for (QLineEdit* feld : xyz_) Sperren(feld, gesperrt);
}

// Switches the page. Only a switch to the coordinate form derives coordinates from the chosen
// start point and vector. The other form just shows its lists and leaves gesperrt_ as it is.
void TPunktDLG::FormKlick(int form)
{
    formen_->setCurrentIndex(form);
    if (form != pfKoordinaten) return;
    const std::optional<TKoord3D> p =
        PunktAusAnfangspunktUndVektor(Dokument().Liste(), anfangspunkt_->currentText(), vektor_->currentText());
    if (p) {
        // Start point plus vector, shown as coordinates but kept as references.
        xyz_[0]->setText(Koordinatentext(p->x));
        xyz_[1]->setText(Koordinatentext(p->y));
        xyz_[2]->setText(Koordinatentext(p->z));
        gesperrt_ = p;
        EditXYZReadonly(true);
    } else {
        // No point can be formed from the two selections, so the edits become free for typing.
        // They keep their text, and the derivation text is cleared.
        gesperrt_.reset();
        EditXYZReadonly(false);
        EntstehungZeigen(QString());
    }
}

// Keeps the echo beside the coordinates in step with the name. A non-empty derivation text is
// rewritten to use the new name.
void TPunktDLG::NameGeaendert(const QString& name)
{
    echo_->setText(Namenecho(name, false));
    if (!Entstehung().isEmpty()) EntstehungZeigen(EntstehungUmbenannt(Entstehung(), name));
}

// Collects both forms' inputs whatever form is active. When neither radio button is checked, the
// form counts as coordinates.
TPunkteingabe TPunktDLG::Eingabe() const
{
    TPunkteingabe e;
    e.Name = Name();
    e.Eroeffnungsname = Eroeffnungsname();
    // Only the start-point button decides the form here.
    e.Form = anfangspunktButton_->isChecked() ? pfAnfangspunktVektor : pfKoordinaten;
    e.X = xyz_[0]->text();
    e.Y = xyz_[1]->text();
    e.Z = xyz_[2]->text();
    e.Anfangspunkt = anfangspunkt_->currentText();
    e.Vektor = vektor_->currentText();
    e.Gesperrt = gesperrt_;
    return e;
}

// An invalid input brings the determination area forward and returns the failed check unchanged.
TPruefergebnis TPunktDLG::Pruefen()
{
    // The answer to the display-range question holds for the rest of this
    // opening: after "Nein" every further point of it is made hidden.
    const TPunktpruefung pruefung = PunktPruefen(Dokument().Liste(), Eingabe());
    if (!pruefung.Gueltig()) {
        BestimmungZeigen();
        return pruefung;
    }
    // Only coordinates the user gave can lie outside; a derived point stays as it is.
    if (!gesperrt_ || IstNeu()) {
        if (AusserhalbDarstellungsbereich(Dokument().Koordinatensystem(), pruefung.P)) {
            // "Ja" grows the coordinate system just enough to hold P and keeps the point visible.
            if (Fragen().JaNein(QStringLiteral("Stereon"), DarstellungsbereichFrage()) == TMeldungsfrage::Antwort::Ja) {
                Dokument().KoordinatensystemSetzen(
                    DarstellungsbereichErweitert(Dokument().Koordinatensystem(), pruefung.P));
                sichtbar_ = true;
            } else {
                sichtbar_ = false;
            }
        }
    }
    return pruefung;
}

// Takes the common properties and overrides the shape and helper-line flag with this dialog's own
// controls. Returns whatever PunktSchreiben returns.
int TPunktDLG::Elementuebernehmen()
{
    TEigenschaften e = EigenschaftenLesen();
    e.Punktform = darstellung_->currentIndex();
    e.Hilfslinien = hilfslinien_->isChecked();
    return PunktSchreiben(Dokument(), Slot(), Eingabe(), e, sichtbar_);
}

// Prepares the next point without closing. Only the name is taken from the new description, and
// the shape and helper-line settings stay as they were.
void TPunktDLG::FuerNaechstesVorbereiten()
{
    const TPunktanzeige neu = PunktNeu(Dokument().Liste(), Dokument().Vorgaben());
    NameSetzen(neu.Name);
    for (QLineEdit* feld : xyz_) feld->clear();
    // The lists take the point just written; the edits show again what the
    // kept selections stand for.
    Fuellen(anfangspunkt_, neu.Anfangspunkte, anfangspunkt_->currentText());
    Fuellen(vektor_, neu.Vektoren, vektor_->currentText());
    // For the coordinate form, this derives and locks the coordinates again from the kept
    // selections, so the cleared edits refill when those selections still resolve.
    FormKlick(anfangspunktButton_->isChecked() ? pfAnfangspunktVektor : pfKoordinaten);
}
