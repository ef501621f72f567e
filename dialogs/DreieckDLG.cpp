/*
 * Dialog for a triangle on top of TKoerperDLG. It puts three point name boxes in the definition
 * area, followed by a row of labels for the area and the three angles, and fills in the hooks the
 * base dialog calls. Geaendert recomputes every label from the three fields through Dreieckwerte.
 * Pruefen and Elementuebernehmen both read boxes 0, 1 and 2, and pass them to DreieckAuswerten and
 * DreieckSchreiben.
 */
#include "dialogs/DreieckDLG.h"

#include "dialogs/Namenbox.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TDreieckDLG::TDreieckDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TKoerperDLG({QStringLiteral("Festlegen eines Dreiecks"), QStringLiteral("IDH_Dialog_Dreieck"), true, false, false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("DreieckDLG"));
    // i runs from 1, so the titles and object names read 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        BestimmungFlaeche()->addWidget(BoxHinzufuegen(new TNamenbox(
            QStringLiteral(" %1. Punkt ").arg(i), QStringLiteral("DreieckDLGPkt") + n,
            QStringLiteral("DreieckDLGPkt%1Name").arg(i), QStringLiteral("DreieckDLGPkt") + n, TNamenfeldart::Punkt)));
    }
    auto* werte = new QHBoxLayout;
    flaeche_ = new QLabel;
    flaeche_->setObjectName(QStringLiteral("DreieckDLGFlaecheWert"));
    werte->addWidget(new QLabel(QStringLiteral("Fläche: ")));
    werte->addWidget(flaeche_);
    werte->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(QStringLiteral("%1. Winkel").arg(i + 1));
        winkel_[std::size_t(i)] = new QLabel;
        winkel_[std::size_t(i)]->setObjectName(QStringLiteral("DreieckDLGWinkel%1Wert").arg(i + 1));
        // The minimum width of "180,00°" keeps each label from growing and the row from shifting
        // as the values change.
        winkel_[std::size_t(i)]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("180,00°")));
        (new QHBoxLayout(box))->addWidget(winkel_[std::size_t(i)]);
        werte->addWidget(box);
    }
    BestimmungFlaeche()->addLayout(werte);
    EigenschaftenFlaeche()->addStretch();
}

void TDreieckDLG::Geaendert(int)
{
    // Called with any box index; all three fields are read every time, so the index is unused.
    const TDreieckwerte w = Dreieckwerte(Feld(0), Feld(1), Feld(2));
    flaeche_->setText(w.Flaeche);
    for (int i = 0; i < 3; ++i) winkel_[std::size_t(i)]->setText(w.Winkel[std::size_t(i)]);
}

void TDreieckDLG::Neuvorbereiten()
{
    // The new triangle gets the next free name for DDreieck from the document's list.
    NameSetzen(Dokument().Liste().NeuerName(DDreieck));
    EntstehungZeigen({});
    FelderLeeren();
    // Run after the fields are cleared, so the area and angle labels match the empty fields and
    // not the previous triangle.
    Geaendert(0);
    VorgabenZeigen();
}

void TDreieckDLG::Elementzeigen()
{
    const auto* d = Als<TDreieck>(Dokument().Liste().Element(Slot()));
    if (!d) return;
    NameSetzen(d->Name);
    FeldZeigen(0, d->Punkt1);
    FeldZeigen(1, d->Punkt2);
    FeldZeigen(2, d->Punkt3);
    FelderZeigen();
    Geaendert(0);
    // A triangle derived from other elements shows how it arose, and its point name lists are
    // disabled; its properties stay editable.
    const bool abgeleitet = d->Entstehung.Entstehungsart != eaKeine;
    AbgeleitetSetzen(abgeleitet);
    EntstehungZeigen(abgeleitet ? Entstehungstext(*d) : QString());
    for (int i = 0; i < 3; ++i) Box(i)->Namenfeld()->setEnabled(!abgeleitet);
    TEigenschaften e;
    // Only a thickness of exactly 1 counts as thin.
    e.Duenn = d->Dicke == 1;
    e.Farbe = d->Farbe;
    EigenschaftenZeigen(e);
}

TPruefergebnis TDreieckDLG::Pruefen()
{
    return DreieckAuswerten(Dokument().Liste(), Eingabe({0, 1, 2}));
}

int TDreieckDLG::Elementuebernehmen()
{
    return DreieckSchreiben(Dokument(), Eingabe({0, 1, 2}), EigenschaftenLesen());
}

void TDreieckDLG::FuerNaechstesVorbereiten()
{
    // After a triangle is taken, the dialog starts over as for a new one.
    Neuvorbereiten();
}
