/*
 * Builds a segment from two name boxes, box 0 for the start and box 1 for the end, with a label
 * showing the length as the input changes. Geaendert recomputes the length from both fields
 * whatever box changed. Pruefen and Elementuebernehmen pass the same two-box input to
 * StreckeAuswerten and StreckeSchreiben. Preparing for the next segment resets less than preparing
 * a new one.
 */
#include "dialogs/StreckenDLG.h"

#include "dialogs/Namenbox.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TStreckenDLG::TStreckenDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TKoerperDLG({QStringLiteral("Festlegen einer Strecke"), QStringLiteral("IDH_Dialog_Strecke"), true, true, false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("StreckenDLG"));
    BestimmungFlaeche()->addWidget(BoxHinzufuegen(
        new TNamenbox(QStringLiteral("Anfangspunkt"), QStringLiteral("StreckenDLGAnfangspunkt"),
                      QStringLiteral("StreckenDLGAnfangName"), QStringLiteral("StreckenDLGAnfang"), TNamenfeldart::Punkt)));
    BestimmungFlaeche()->addWidget(BoxHinzufuegen(
        new TNamenbox(QStringLiteral("Endpunkt"), QStringLiteral("StreckenDLGEndpunkt"),
                      QStringLiteral("StreckenDLGEndeName"), QStringLiteral("StreckenDLGEnde"), TNamenfeldart::Punkt)));
    auto* zeile = new QHBoxLayout;
    laenge_ = new QLabel;
    laenge_->setObjectName(QStringLiteral("StreckenDLGLaengeWert"));
    zeile->addWidget(new QLabel(QStringLiteral("Länge der Strecke: ")));
    zeile->addWidget(laenge_);
    zeile->addStretch();
    BestimmungFlaeche()->addLayout(zeile);
    EigenschaftenFlaeche()->addStretch();
}

// Both end fields feed the length, so the changed box's index is not needed.
void TStreckenDLG::Geaendert(int)
{
    laenge_->setText(Streckenlaengetext(Feld(0), Feld(1)));
}

void TStreckenDLG::Neuvorbereiten()
{
    NameSetzen(Dokument().Liste().NeuerName(DStrecke));
    EntstehungZeigen({});
    FelderLeeren();
    laenge_->clear();
    VorgabenZeigen();
}

// Does nothing when the slot does not hold a TStrecke.
void TStreckenDLG::Elementzeigen()
{
    const auto* s = Als<TStrecke>(Dokument().Liste().Element(Slot()));
    if (!s) return;
    NameSetzen(s->Name);
    FeldZeigen(0, s->Anfang);
    FeldZeigen(1, s->Ende);
    FelderZeigen();
    Geaendert(0);
    // A derived segment keeps its points: only name and properties change.
    const bool abgeleitet = s->Entstehung.Entstehungsart != eaKeine;
    AbgeleitetSetzen(abgeleitet);
    EntstehungZeigen(abgeleitet ? Entstehungstext(*s) : QString());
    // Only each box's name field is disabled, not the whole box.
    for (int i = 0; i < 2; ++i) Box(i)->Namenfeld()->setEnabled(!abgeleitet);
    TEigenschaften e;
    // A thickness of 1 shows as thin.
    e.Duenn = s->Dicke == 1;
    e.Farbe = s->Farbe;
    EigenschaftenZeigen(e);
}

TPruefergebnis TStreckenDLG::Pruefen()
{
    return StreckeAuswerten(Dokument().Liste(), Eingabe({0, 1}));
}

int TStreckenDLG::Elementuebernehmen()
{
    return StreckeSchreiben(Dokument(), Eingabe({0, 1}), EigenschaftenLesen());
}

// Unlike Neuvorbereiten, this leaves the derivation text and the shown defaults as they are,
// resetting only the name, the fields and the length.
void TStreckenDLG::FuerNaechstesVorbereiten()
{
    NameSetzen(Dokument().Liste().NeuerName(DStrecke));
    FelderLeeren();
    laenge_->clear();
}
