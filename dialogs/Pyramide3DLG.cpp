/*
 * Builds a pyramid from an apex, given in name box 0, over a triangle chosen from a name field,
 * with a volume label that updates as the input changes. Neuvorbereiten and Elementzeigen fill the
 * dialog. Pruefen and Elementuebernehmen pass the same TKoerpereingabe from eingabe to
 * PyramideAuswerten and PyramideSchreiben. Preparing for the next pyramid is the same as preparing
 * a new one.
 */
#include "dialogs/Pyramide3DLG.h"

#include "dialogs/Namenbox.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TPyramide3DLG::TPyramide3DLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TKoerperDLG({QStringLiteral("Erzeugen einer Pyramide"), QStringLiteral("IDH_Dialog_Pyramide"), true, false, false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("Pyramide3DLG"));
    BestimmungFlaeche()->addWidget(BoxHinzufuegen(
        new TNamenbox(QStringLiteral("Spitze"), QStringLiteral("Pyramide3DLGSpitze"),
                      QStringLiteral("Pyramide3DLGSpitzeName"), QStringLiteral("Pyramide3DLGSpitze"), TNamenfeldart::Punkt)));
    dreieckBox_ = new QGroupBox(QStringLiteral("Grunddreieck"));
    dreieckBox_->setObjectName(QStringLiteral("Pyramide3DLGDreieckBox"));
    dreieck_ = NeuesNamenfeld(QStringLiteral("Pyramide3DLGDreieckName"), false);
    auto* zeile = new QHBoxLayout(dreieckBox_);
    zeile->addWidget(dreieck_);
    zeile->addStretch();
    BestimmungFlaeche()->addWidget(dreieckBox_);
    auto* werte = new QHBoxLayout;
    volumen_ = new QLabel;
    volumen_->setObjectName(QStringLiteral("Pyramide3DLGVolumenWert"));
    werte->addWidget(new QLabel(QStringLiteral("Volumen:")));
    werte->addWidget(volumen_);
    werte->addStretch();
    BestimmungFlaeche()->addLayout(werte);
    EigenschaftenFlaeche()->addStretch();
    // Any change of the triangle name recomputes the volume. The HatDokument check keeps
    // Geaendert, which reads the document, from running while no document is available.
    connect(dreieck_, &QComboBox::currentTextChanged, this, [this] {
        if (HatDokument()) Geaendert(0);
    });
}

// Box 0 supplies the apex, and the triangle name is added on top.
TKoerpereingabe TPyramide3DLG::eingabe() const
{
    TKoerpereingabe e = Eingabe({0});
    e.Dreieck = dreieck_->currentText();
    return e;
}

// The box index is ignored, because the volume always depends on both the apex field and the
// triangle.
void TPyramide3DLG::Geaendert(int)
{
    volumen_->setText(Pyramidenvolumentext(Dokument().Liste(), Feld(0), dreieck_->currentText()));
}

void TPyramide3DLG::Neuvorbereiten()
{
    NameSetzen(Dokument().Liste().NeuerName(DPyramide3));
    EntstehungZeigen({});
    FelderLeeren();
    dreieckBox_->setEnabled(true);
    NamenfeldZeigen(dreieck_, Dreiecksliste(Dokument().Liste()), QString());
    volumen_->clear();
    VorgabenZeigen();
}

// Does nothing if the slot does not hold a TPyramide3. A pyramid without a base shows an empty
// triangle name.
void TPyramide3DLG::Elementzeigen()
{
    const auto* p = Als<TPyramide3>(Dokument().Liste().Element(Slot()));
    if (!p) return;
    NameSetzen(p->Name);
    FeldZeigen(0, p->Spitze);
    FelderZeigen();
    NamenfeldZeigen(dreieck_, Dreiecksliste(Dokument().Liste()), p->Grundflaeche ? p->Grundflaeche->Name : QString());
    Geaendert(0);
    // A derived pyramid keeps its apex and triangle, so both inputs are disabled and only name and
    // properties remain editable.
    const bool abgeleitet = p->Entstehung.Entstehungsart != eaKeine;
    AbgeleitetSetzen(abgeleitet);
    EntstehungZeigen(abgeleitet ? Entstehungstext(*p) : QString());
    Box(0)->setEnabled(!abgeleitet);
    dreieckBox_->setEnabled(!abgeleitet);
    TEigenschaften e;
    // A thickness of 1 shows as thin, and any other thickness shows as not thin.
    e.Duenn = p->Dicke == 1;
    e.Farbe = p->Farbe;
    EigenschaftenZeigen(e);
}

TPruefergebnis TPyramide3DLG::Pruefen()
{
    return PyramideAuswerten(Dokument().Liste(), eingabe());
}

int TPyramide3DLG::Elementuebernehmen()
{
    return PyramideSchreiben(Dokument(), eingabe(), EigenschaftenLesen());
}

void TPyramide3DLG::FuerNaechstesVorbereiten()
{
    Neuvorbereiten();
}
