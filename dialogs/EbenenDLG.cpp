/*
 * Dialog for a plane. Eight radio buttons choose a form, a stacked widget shows that form's boxes,
 * and the TEbenenformular formular_ holds the input state. Each edit, point or vector name list
 * and line list reports its change to formular_ and then calls Zeigen, which copies the whole form
 * back into the widgets. zeigt_ is set during Zeigen, so the signals caused by its own setText
 * calls are dropped and do not feed back. Checking, writing and the preparation hooks all go
 * through formular_.
 */
#include "dialogs/EbenenDLG.h"

#include "dialogs/Namenbox.h"
#include "dialogs/Schulschrift.h"
#include "document/Dokument.h"
#include "document/Koerpereingabe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QGroupBox* Gruppe(const char* name, const QString& titel)
{
    auto* g = new QGroupBox(titel);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

}  // namespace

// Builds a box with one line name list and stores the list as geraden_[geradenfeld] for Zeigen.
// Text changes go to formular_.GeradenfeldAendern, followed by a full Zeigen.
QGroupBox* TEbenenDLG::Geradenbox(const QString& titel, const char* boxname, int geradenfeld, const char* listenname)
{
    auto* box = Gruppe(boxname, titel);
    auto* liste = NeuesNamenfeld(QString::fromLatin1(listenname), false);
    geraden_[std::size_t(geradenfeld)] = liste;
    auto* zeile = new QHBoxLayout(box);
    zeile->addWidget(liste);
    zeile->addStretch();
    connect(liste, &QComboBox::currentTextChanged, this, [this, geradenfeld](const QString& text) {
        // Ignored while Zeigen fills the widgets, and while no document is attached.
        if (zeigt_ || !HatDokument()) return;
        formular_.GeradenfeldAendern(geradenfeld, text);
        Zeigen();
    });
    return box;
}

// index is the field's slot in formular_.Feld; felder_ keeps the edit at the same index, so Zeigen
// pairs them one to one.
void TEbenenDLG::Feldverbinden(QLineEdit* feld, int index)
{
    felder_[std::size_t(index)] = feld;
    connect(feld, &QLineEdit::textChanged, this, [this, index](const QString& text) {
        if (zeigt_ || !HatDokument()) return;
        formular_.FeldAendern(index, text);
        Zeigen();
    });
}

TEbenenDLG::TEbenenDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TElementDLG({QStringLiteral("Festlegen einer Ebene"), QStringLiteral("IDH_Dialog_Ebene"), true, true, false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("EbenenDLG"));

    auto* formBox = Gruppe("EbenenDLGFormBox", QStringLiteral(" Darstellungsart "));
    auto* formen = new QGridLayout(formBox);
    const char* knopfnamen[AnzahlEbenenformen] = {"EbenenDLGEPARButton", "EbenenDLGNorButton", "EbenenDLGPPPButton",
                                                  "EbenenDLGPVVButton",  "EbenenDLGPGButton",  "EbenenDLGGGButton",
                                                  "EbenenDLGEPVButton",  "EbenenDLGGVButton"};
    const QString knopftexte[AnzahlEbenenformen] = {
        QStringLiteral("Parameterform"),       QStringLiteral("Normalenform "),  QStringLiteral("Punkt-Punkt-Punkt"),
        QStringLiteral("Punkt-Vektor-Vektor"), QStringLiteral("Gerade-Punkt"),   QStringLiteral("Gerade-Gerade"),
        QStringLiteral("Punkt-Normalvektor"),  QStringLiteral("Gerade-Vektor")};
    // The button at index f stands for form f, because Zeigen checks it when formular_.Gewaehlt
    // equals f; the texts must follow the form numbering. f / 4 and f % 4 give two rows of four,
    // so f = 5 lands in row 1, column 1.
    for (int f = 0; f < AnzahlEbenenformen; ++f) {
        auto* knopf = new QRadioButton(knopftexte[f]);
        knopf->setObjectName(QString::fromLatin1(knopfnamen[f]));
        formKnopf_[std::size_t(f)] = knopf;
        formen->addWidget(knopf, f / 4, f % 4);
        connect(knopf, &QRadioButton::clicked, this, [this, f] { FormKlick(f); });
    }
    BestimmungFlaeche()->addWidget(formBox);

    // "Parameterform": x⃗ = (point) + λ · (direction) + μ · (direction)
    {
        auto* box = Gruppe("EbenenDLGEPARBox", QStringLiteral(" Parameterform "));
        auto* zeile = new QHBoxLayout(box);
        const auto spalte = [this](const char* praefix, int erstes) {
            const QString p = QString::fromLatin1(praefix);
            // The point's edits end in x, y, z, the directions' in X, Y, Z.
            const bool gross = erstes != eParPX;
            auto* s = new TSpalte({p + QLatin1Char(gross ? 'X' : 'x'), p + QLatin1Char(gross ? 'Y' : 'y'),
                                   p + QLatin1Char(gross ? 'Z' : 'z')});
            // The three edits get consecutive field indices from erstes; for the first direction
            // these are eParV1X, eParV1X + 1 and eParV1X + 2.
            for (int i = 0; i < 3; ++i) Feldverbinden(s->Feld(i), erstes + i);
            return s;
        };
        zeile->addWidget(new TPfeilname(QStringLiteral("x")));
        zeile->addWidget(Zeichenlabel(QStringLiteral("=")));
        zeile->addWidget(spalte("EbenenDLGEparP", eParPX));
        zeile->addWidget(Zeichenlabel(QStringLiteral("+ λ ·")));
        zeile->addWidget(spalte("EbenenDLGEparV1", eParV1X));
        zeile->addWidget(Zeichenlabel(QStringLiteral("+ μ ·")));
        zeile->addWidget(spalte("EbenenDLGEparV2", eParV2X));
        zeile->addStretch();
        // boxen_ is indexed by form number; each entry lists the boxes that form's page shows, top
        // to bottom.
        boxen_[efParameter].push_back(box);
    }
    // "Normalenform": a · x + b · y + c · z + d = 0
    {
        auto* box = Gruppe("EbenenDLGNORBox", QStringLiteral(" Normalenform "));
        auto* zeile = new QHBoxLayout(box);
        const char* namen[4] = {"EbenenDLGNorX", "EbenenDLGNorY", "EbenenDLGNorZ", "EbenenDLGNorD"};
        const QString danach[4] = {QStringLiteral("x +"), QStringLiteral("y +"), QStringLiteral("z +"),
                                   QStringLiteral("= 0")};
        for (int i = 0; i < 4; ++i) {
            // The edits map to eNorA + i: the coefficients a, b, c, and then the constant d.
            QLineEdit* feld = Zahlfeld(QString::fromLatin1(namen[i]));
            Feldverbinden(feld, eNorA + i);
            zeile->addWidget(feld);
            zeile->addWidget(Zeichenlabel(danach[i]));
        }
        zeile->addStretch();
        boxen_[efNormale].push_back(box);
    }

    // The vector boxes (the two directions of Punkt-Vektor-Vektor, the normal vector and the
    // vector of Gerade-Vektor) list vectors, and all others list points. The three edits are wired
    // to the field indices from TEbenenformular::ErstesFeld(n). The name list goes to
    // NamenfeldAendern, which also gets the document's element list.
    const auto namenbox = [this](int n, const QString& titel, const char* boxname, const char* praefix, int form) {
        const QString p = QString::fromLatin1(praefix);
        const TNamenfeldart art = n == enPVV1 || n == enPVV2 || n == enEPVV || n == enGVV ? TNamenfeldart::Vektor
                                                                                        : TNamenfeldart::Punkt;
        auto* box = new TNamenbox(titel, QString::fromLatin1(boxname), p + QStringLiteral("Name"), p, art);
        namen_[std::size_t(n)] = box;
        for (int i = 0; i < 3; ++i) Feldverbinden(box->Feld(i), TEbenenformular::ErstesFeld(n) + i);
        connect(box->Namenfeld(), &QComboBox::currentTextChanged, this, [this, n](const QString& text) {
            if (zeigt_ || !HatDokument()) return;
            formular_.NamenfeldAendern(Dokument().Liste(), n, text);
            Zeigen();
        });
        boxen_[std::size_t(form)].push_back(box);
    };
    // Within one form, the order of these calls sets the order of its boxes on the page.
    namenbox(enPPP1, QStringLiteral(" 1. Punkt "), "EbenenDLGPPP1Box", "EbenenDLGPPP1", efPPP);
    namenbox(enPPP2, QStringLiteral(" 2. Punkt "), "EbenenDLGPPP2Box", "EbenenDLGPPP2", efPPP);
    namenbox(enPPP3, QStringLiteral(" 3. Punkt "), "EbenenDLGPPP3Box", "EbenenDLGPPP3", efPPP);
    namenbox(enPVVP, QStringLiteral(" Anfangspunkt "), "EbenenDLGPVVPBox", "EbenenDLGPVVP", efPVV);
    namenbox(enPVV1, QStringLiteral(" 1. Vektor "), "EbenenDLGPVVV1Box", "EbenenDLGPVVV1", efPVV);
    namenbox(enPVV2, QStringLiteral(" 2. Vektor "), "EbenenDLGPVVV2Box", "EbenenDLGPVVV2", efPVV);
    namenbox(enPGP, QStringLiteral(" Punkt "), "EbenenDLGPGPBox", "EbenenDLGPGP", efGeradePunkt);
    boxen_[efGeradePunkt].push_back(Geradenbox(QStringLiteral(" Gerade "), "EbenenDLGPGGBox", egPG, "EbenenDLGPGGName"));
    boxen_[efGeradeGerade].push_back(
        Geradenbox(QStringLiteral(" 1. Gerade "), "EbenenDLGGG1GBox", egGG1, "EbenenDLGGG1GName"));
    boxen_[efGeradeGerade].push_back(
        Geradenbox(QStringLiteral(" 2. Gerade "), "EbenenDLGGG2GBox", egGG2, "EbenenDLGGG2GName"));
    namenbox(enEPVP, QStringLiteral(" Punkt "), "EbenenDLGEPVPBox", "EbenenDLGEPVP", efPunktNormale);
    namenbox(enEPVV, QStringLiteral(" Normalvektor "), "EbenenDLGEPVVBox", "EbenenDLGEPVV", efPunktNormale);
    boxen_[efGeradeVektor].push_back(
        Geradenbox(QStringLiteral(" Gerade "), "EbenenDLGGVGBox", egGV, "EbenenDLGGVGName"));
    namenbox(enGVV, QStringLiteral(" Vektor "), "EbenenDLGGVVBox", "EbenenDLGGVV", efGeradeVektor);
    // The eight forms take the same room, so the dialog keeps its size.
    formen_ = new QStackedWidget;
    // Pages are added in boxen_ order, so page k belongs to form k, matching
    // setCurrentIndex(f.Gezeigt) in Zeigen.
    for (const auto& form : boxen_) {
        auto* seite = new QWidget;
        auto* spalte = new QVBoxLayout(seite);
        spalte->setContentsMargins(0, 0, 0, 0);
        for (QWidget* box : form) {
            // A box keeps its own height; the page's rest stays empty below.
            box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
            spalte->addWidget(box);
        }
        spalte->addStretch();
        formen_->addWidget(seite);
    }
    BestimmungFlaeche()->addWidget(formen_);

    auto* transparenzBox = Gruppe("EbenenDLGTransparenzBox", QStringLiteral(" Transparenz "));
    transparenz_ = new QSpinBox;
    transparenz_->setObjectName(QStringLiteral("EbenenDLGTransparenz"));
    // Six levels from 0 to 5; 0 is opaque, as the tooltip says.
    transparenz_->setRange(0, 5);
    // Only the arrows change the value: typing is off.
    if (auto* text = transparenz_->findChild<QLineEdit*>()) text->setReadOnly(true);
    transparenz_->setToolTip(QStringLiteral("0 bedeutet undurchsichtig"));
    auto* zeile = new QHBoxLayout(transparenzBox);
    zeile->addWidget(transparenz_);
    zeile->addStretch();
    EigenschaftenFlaeche()->addWidget(transparenzBox);
    EigenschaftenFlaeche()->addStretch();
}

void TEbenenDLG::Zeigen()
{
    // Set first, so the writes below do not send changes back into formular_. It must be cleared
    // at the end, or every later edit would be ignored.
    zeigt_ = true;
    const TEbenenformular& f = formular_;
    // Written only when it differs, so the name the user is typing is not reset.
    if (Name() != f.Name) NameSetzen(f.Name);
    for (int k = 0; k < AnzahlEbenenformen; ++k) {
        // Buttons for forms that formular_ marks as not selectable are disabled, and only the
        // chosen one is checked.
        formKnopf_[std::size_t(k)]->setChecked(f.Gewaehlt == k);
        formKnopf_[std::size_t(k)]->setEnabled(f.Waehlbar[std::size_t(k)]);
    }
    formen_->setCurrentIndex(f.Gezeigt);
    for (int i = 0; i < AnzahlEbenenfelder; ++i) {
        QLineEdit* feld = felder_[std::size_t(i)];
        // Only a changed text is written, so the edit being typed in keeps its cursor and its undo
        // history.
        if (feld->text() != f.Feld[std::size_t(i)]) feld->setText(f.Feld[std::size_t(i)]);
        // Sperren runs only when the locked state changes.
        if (feld->isReadOnly() != f.Gesperrt(i)) Sperren(feld, f.Gesperrt(i));
    }
    for (int n = 0; n < AnzahlEbenennamenfelder; ++n) {
        // Each name box gets the vector or the point list according to its Art.
        const bool vektor = namen_[std::size_t(n)]->Art() == TNamenfeldart::Vektor;
        NamenfeldZeigen(namen_[std::size_t(n)]->Namenfeld(), vektor ? f.Vektorliste : f.Punktliste,
                        f.Namenfeld[std::size_t(n)]);
    }
    for (int g = 0; g < AnzahlEbenengeradenfelder; ++g)
        NamenfeldZeigen(geraden_[std::size_t(g)], f.Geradenliste, f.Geradenfeld[std::size_t(g)]);
    EntstehungZeigen(f.Entstehung);
    zeigt_ = false;
}

// Properties and transparency are set only here and in Elementzeigen, because Zeigen leaves them
// alone, so typing never resets them.
void TEbenenDLG::Neuvorbereiten()
{
    formular_.Neuvorbereiten(Dokument().Liste(), Dokument().Vorgaben());
    Zeigen();
    EigenschaftenZeigen(formular_.Eigenschaften);
    transparenz_->setValue(formular_.Transparenz);
}

void TEbenenDLG::Elementzeigen()
{
    formular_.Elementzeigen(Dokument().Liste(), Slot());
    Zeigen();
    EigenschaftenZeigen(formular_.Eigenschaften);
    transparenz_->setValue(formular_.Transparenz);
}

// The form changes in formular_ first. Zeigen then checks the button formular_ chose, which need
// not be the one clicked, and it does so even when a warning follows.
void TEbenenDLG::FormKlick(int form)
{
    if (!HatDokument()) return;
    const TPruefergebnis pruefung = formular_.FormWaehlen(Dokument().Liste(), form);
    Zeigen();
    if (pruefung.Ausgang == TPruefausgang::Meldung)
        Fragen().Warnung(QStringLiteral("Stereon"), pruefung.Meldung);
}

void TEbenenDLG::NameGeaendert(const QString& name)
{
    // Keeps formular_.Name in step with the name edit, so the comparison at the start of Zeigen
    // does not overwrite a typed name.
    formular_.Name = name;
}

TPruefergebnis TEbenenDLG::Pruefen()
{
    // The name is taken again just before checking, so the check uses the text as it stands now.
    formular_.Name = Name();
    return formular_.Auswerten(Dokument().Liste());
}

int TEbenenDLG::Elementuebernehmen()
{
    // The transparency is read straight from the spin box, because formular_ gets it only as this
    // argument.
    return formular_.Schreiben(Dokument(), Slot(), EigenschaftenLesen(), transparenz_->value());
}

void TEbenenDLG::FuerNaechstesVorbereiten()
{
    // The form keeps what FuerNaechsteVorbereiten keeps for the next plane. Of the properties,
    // only the colour comes from formular_; the rest and the transparency stay as the user left
    // them.
    formular_.FuerNaechsteVorbereiten(Dokument().Liste());
    Zeigen();
    TEigenschaften e = EigenschaftenLesen();
    e.Farbe = formular_.Eigenschaften.Farbe;
    EigenschaftenZeigen(e);
}
