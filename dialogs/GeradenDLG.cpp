/*
 * Builds the line dialog and passes the user's input to the form object formular_. Three radio
 * buttons choose the form, and a stacked widget shows the matching page: parameter form, two
 * points, or start point and direction vector. Every field, name or form change goes into
 * formular_ first. Zeigen then copies the form's whole state back into the controls. The flag
 * zeigt_ is set while Zeigen runs, so the change signals it causes are not fed back into the form.
 * Handlers do nothing until a document is set.
 */
#include "dialogs/GeradenDLG.h"

#include "dialogs/Namenbox.h"
#include "dialogs/Schulschrift.h"
#include "document/Dokument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Indexes into boxen_; AnzahlBoxen is 5, the size of that array.
enum Box { bParameter, bPunkt1, bPunkt2, bAnfang, bVektor, AnzahlBoxen };

QGroupBox* Gruppe(const char* name, const QString& titel)
{
    auto* g = new QGroupBox(titel);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

QComboBox* Namenfeld(const char* name)
{
    return NeuesNamenfeld(QString::fromLatin1(name), true);
}

// Builds a field's object name; for example ("GeradenDLGPP", 'X', 2) gives "GeradenDLGPPX2", and
// nummer 0 adds no digit.
QString Feldname(const char* praefix, char achse, int nummer)
{
    return QString::fromLatin1(praefix) + QLatin1Char(achse) + (nummer ? QString::number(nummer) : QString());
}

}  // namespace

TGeradenDLG::TGeradenDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TElementDLG({QStringLiteral("Festlegen einer Geraden"), QStringLiteral("IDH_Dialog_Gerade"), true, true, false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("GeradenDLG"));

    auto* formBox = Gruppe("GeradenDLGFormBox", QStringLiteral(" Darstellungsart "));
    auto* formen = new QHBoxLayout(formBox);
    const char* knopfnamen[3] = {"GeradenDLGPaButton", "GeradenDLGPPButton", "GeradenDLGPVButton"};
    const QString knopftexte[3] = {QStringLiteral("Parameterform"), QStringLiteral("Punkt-Punkt"),
                                   QStringLiteral("Punkt-Vektor")};
    // The index f serves as the form number in three places: the number FormKlick receives, the
    // index into Gewaehlt and Waehlbar in Zeigen, and the page of formen_.
    for (int f = 0; f < 3; ++f) {
        formKnopf_[std::size_t(f)] = new QRadioButton(knopftexte[f]);
        formKnopf_[std::size_t(f)]->setObjectName(QString::fromLatin1(knopfnamen[f]));
        formen->addWidget(formKnopf_[std::size_t(f)]);
        // clicked is emitted only for user clicks, not by setChecked, so Zeigen can check buttons
        // without calling FormKlick.
        connect(formKnopf_[std::size_t(f)], &QRadioButton::clicked, this, [this, f] { FormKlick(f); });
    }
    BestimmungFlaeche()->addWidget(formBox);

    // "Parameterform": x⃗ = (point) + λ · (direction)
    boxen_[bParameter] = Gruppe("GeradenDLGPABox", QStringLiteral(" Parameterform "));
    {
        auto* zeile = new QHBoxLayout(boxen_[bParameter]);
        auto* punkt = new TSpalte({QStringLiteral("GeradenDLGPARPX"), QStringLiteral("GeradenDLGPARPY"),
                                   QStringLiteral("GeradenDLGPARPZ")});
        auto* richtung = new TSpalte({QStringLiteral("GeradenDLGPARVX"), QStringLiteral("GeradenDLGPARVY"),
                                      QStringLiteral("GeradenDLGPARVZ")});
        zeile->addWidget(new TPfeilname(QStringLiteral("x")));
        zeile->addWidget(Zeichenlabel(QStringLiteral("=")));
        zeile->addWidget(punkt);
        zeile->addWidget(Zeichenlabel(QStringLiteral("+ λ ·")));
        zeile->addWidget(richtung);
        zeile->addStretch();
        // The column fields are stored in x, y, z order from gParPX and gParVX.
        for (int i = 0; i < 3; ++i) {
            felder_[std::size_t(gParPX + i)] = punkt->Feld(i);
            felder_[std::size_t(gParVX + i)] = richtung->Feld(i);
        }
    }

    // A point: its name field and "( x | y | z )"; the direction vector: a column.
    const auto punktbox = [this](int box, const char* boxname, const QString& titel, int namenfeld,
                                 const char* namenname, int erstesFeld, const char* feldpraefix, int nummer) {
        // Each point box stores its name combo at namenfeld and its three number fields at
        // erstesFeld, erstesFeld+1 and erstesFeld+2 for X, Y and Z.
        boxen_[std::size_t(box)] = Gruppe(boxname, titel);
        auto* zeile = new QHBoxLayout(boxen_[std::size_t(box)]);
        namen_[std::size_t(namenfeld)] = Namenfeld(namenname);
        zeile->addWidget(namen_[std::size_t(namenfeld)]);
        zeile->addWidget(Zeichenlabel(QStringLiteral("= (")));
        const char achsen[3] = {'X', 'Y', 'Z'};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) zeile->addWidget(Zeichenlabel(QStringLiteral("|")));
            felder_[std::size_t(erstesFeld + i)] = Zahlfeld(Feldname(feldpraefix, achsen[i], nummer));
            zeile->addWidget(felder_[std::size_t(erstesFeld + i)]);
        }
        zeile->addWidget(Zeichenlabel(QStringLiteral(")")));
    };
    punktbox(bPunkt1, "GeradenDLGPPAnfang", QStringLiteral(" 1. Punkt "), gnPP1, "GeradenDLGPP1", gPP1X,
             "GeradenDLGPP", 1);
    punktbox(bPunkt2, "GeradenDLGPPEnde", QStringLiteral(" 2. Punkt "), gnPP2, "GeradenDLGPP2", gPP2X, "GeradenDLGPP", 2);
    punktbox(bAnfang, "GeradenDLGPVAnfang", QStringLiteral(" Anfangspunkt "), gnPV1, "GeradenDLGPV1", gPV1X,
             "GeradenDLGPV", 1);
    boxen_[bVektor] = Gruppe("GeradenDLGPVVektor", QStringLiteral(" Richtungsvektor "));
    {
        auto* zeile = new QHBoxLayout(boxen_[bVektor]);
        namen_[gnPV2] = Namenfeld("GeradenDLGPV2");
        auto* spalte = new TSpalte({QStringLiteral("GeradenDLGPVX2"), QStringLiteral("GeradenDLGPVY2"),
                                    QStringLiteral("GeradenDLGPVZ2")});
        zeile->addWidget(namen_[gnPV2], 0, Qt::AlignVCenter);
        zeile->addWidget(Zeichenlabel(QStringLiteral("=")));
        zeile->addWidget(spalte);
        zeile->addStretch();
        for (int i = 0; i < 3; ++i) felder_[std::size_t(gPV2X + i)] = spalte->Feld(i);
    }
    // The three forms take the same room, so the dialog keeps its size.
    formen_ = new QStackedWidget;
    auto* parameterSeite = new QWidget;
    auto* parameterSpalte = new QVBoxLayout(parameterSeite);
    // Zero margins keep the boxes of every page aligned with the rest of the page.
    parameterSpalte->setContentsMargins(0, 0, 0, 0);
    parameterSpalte->addWidget(boxen_[bParameter]);
    parameterSpalte->addStretch();
    formen_->addWidget(parameterSeite);
    // Pages 1 and 2 are added in the order of the radio buttons, because Zeigen selects the page
    // by the form's index Gezeigt.
    for (auto [erste, zweite] : {std::pair{bPunkt1, bPunkt2}, std::pair{bAnfang, bVektor}}) {
        auto* seite = new QWidget;
        auto* spalte = new QVBoxLayout(seite);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->addWidget(boxen_[std::size_t(erste)]);
        spalte->addWidget(boxen_[std::size_t(zweite)]);
        spalte->addStretch();
        formen_->addWidget(seite);
    }
    BestimmungFlaeche()->addWidget(formen_);

    auto* darstellung = new QGroupBox(QStringLiteral("Darstellung"));
    rand_ = new QCheckBox(QStringLiteral("mit Rand"));
    rand_->setObjectName(QStringLiteral("GeradenDLGRandCheck"));
    (new QHBoxLayout(darstellung))->addWidget(rand_);
    EigenschaftenFlaeche()->addWidget(darstellung);
    hilfslinien_ = new QCheckBox(QStringLiteral("  Hilfslinien der Abbildung zeichnen"));
    hilfslinien_->setObjectName(QStringLiteral("GeradenDLGHilfslinien"));
    EigenschaftenFlaeche()->addWidget(hilfslinien_);
    EigenschaftenFlaeche()->addStretch();

    for (int f = 0; f < AnzahlGeradenfelder; ++f) {
        // A typed edit updates the form and redraws the dialog. The zeigt_ check stops Zeigen's
        // own setText calls from re-entering here, and the document check ignores changes made
        // before a document is set.
        connect(felder_[std::size_t(f)], &QLineEdit::textChanged, this, [this, f](const QString& text) {
            if (zeigt_ || !HatDokument()) return;
            formular_.FeldAendern(f, text);
            Zeigen();
        });
    }
    for (int n = 0; n < AnzahlGeradennamenfelder; ++n) {
        // An editable combo also emits this when Zeigen clears it or refills its items; zeigt_
        // keeps those changes out of the form.
        connect(namen_[std::size_t(n)], &QComboBox::currentTextChanged, this, [this, n](const QString& text) {
            if (zeigt_ || !HatDokument()) return;
            formular_.NamenfeldAendern(Dokument().Liste(), n, text);
            Zeigen();
        });
    }
}

void TGeradenDLG::Zeigen()
{
    zeigt_ = true;
    const TGeradenformular& f = formular_;
    // The name is set only when it differs from the form's name.
    if (Name() != f.Name) NameSetzen(f.Name);
    for (int k = 0; k < 3; ++k) {
        formKnopf_[std::size_t(k)]->setChecked(f.Gewaehlt == k);
        formKnopf_[std::size_t(k)]->setEnabled(f.Waehlbar[std::size_t(k)]);
    }
    formen_->setCurrentIndex(f.Gezeigt);
    for (int i = 0; i < AnzahlGeradenfelder; ++i) {
        QLineEdit* feld = felder_[std::size_t(i)];
        // Text is set only when it differs, so the field the user is typing in does not have its
        // cursor reset.
        if (feld->text() != f.Feld[std::size_t(i)]) feld->setText(f.Feld[std::size_t(i)]);
        if (feld->isReadOnly() != f.Gesperrt(i)) Sperren(feld, f.Gesperrt(i));
    }
    for (int n = 0; n < AnzahlGeradennamenfelder; ++n) {
        QComboBox* box = namen_[std::size_t(n)];
        QStringList bisher;
        for (int i = 0; i < box->count(); ++i) bisher.append(box->itemText(i));
        // Items are rebuilt only when the list changed. Clearing the combo also clears its edit
        // text, which the next line puts back from the form.
        if (bisher != f.Namenliste[std::size_t(n)]) {
            box->clear();
            box->addItems(f.Namenliste[std::size_t(n)]);
        }
        if (box->currentText() != f.Namenfeld[std::size_t(n)]) box->setEditText(f.Namenfeld[std::size_t(n)]);
    }
    EntstehungZeigen(f.Entstehung);
    zeigt_ = false;
}

void TGeradenDLG::Neuvorbereiten()
{
    // The form is filled from the document's list and defaults. Zeigen runs before the property
    // controls are set, and the border and helper-line boxes come from the same Eigenschaften.
    formular_.Neuvorbereiten(Dokument().Liste(), Dokument().Vorgaben());
    Zeigen();
    EigenschaftenZeigen(formular_.Eigenschaften);
    rand_->setChecked(formular_.Eigenschaften.MitRand);
    hilfslinien_->setChecked(formular_.Eigenschaften.Hilfslinien);
}

void TGeradenDLG::Elementzeigen()
{
    // Same order as Neuvorbereiten, but the form is loaded from the element in Slot().
    formular_.Elementzeigen(Dokument().Liste(), Slot());
    Zeigen();
    EigenschaftenZeigen(formular_.Eigenschaften);
    rand_->setChecked(formular_.Eigenschaften.MitRand);
    hilfslinien_->setChecked(formular_.Eigenschaften.Hilfslinien);
}

void TGeradenDLG::FormKlick(int form)
{
    // FormWaehlen may refuse or change the choice, so Zeigen runs first and the buttons show the
    // form's actual state before any warning appears.
    if (!HatDokument()) return;
    const TPruefergebnis pruefung = formular_.FormWaehlen(Dokument().Liste(), form);
    Zeigen();
    // Only the outcome Meldung shows a warning; other outcomes pass silently.
    if (pruefung.Ausgang == TPruefausgang::Meldung)
        Fragen().Warnung(QStringLiteral("Stereon"), pruefung.Meldung);
}

void TGeradenDLG::NameGeaendert(const QString& name)
{
    formular_.Name = name;
    // An origin text of zero or one character is left as it is; a longer one is rewritten for the
    // new name.
    if (formular_.Entstehung.size() > 1) {
        formular_.Entstehung = EntstehungUmbenannt(formular_.Entstehung, name);
        EntstehungZeigen(formular_.Entstehung);
    }
}

TPruefergebnis TGeradenDLG::Pruefen()
{
    // The current name is copied into the form so the check sees the name as it stands now.
    formular_.Name = Name();
    return formular_.Auswerten(Dokument().Liste());
}

int TGeradenDLG::Elementuebernehmen()
{
    // The shared properties come from the base dialog; border and helper lines are added from this
    // kind's own checkboxes. Schreiben returns the slot it wrote, or 0 when the list is full.
    TEigenschaften e = EigenschaftenLesen();
    e.MitRand = rand_->isChecked();
    e.Hilfslinien = hilfslinien_->isChecked();
    return formular_.Schreiben(Dokument(), Slot(), e);
}

void TGeradenDLG::FuerNaechstesVorbereiten()
{
    // The form readies itself for the next element against the updated list, and Zeigen shows the
    // result.
    formular_.FuerNaechsteVorbereiten(Dokument().Liste());
    Zeigen();
}
