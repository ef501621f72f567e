/*
 * The arrow dialog in two forms, Punkt-Punkt and Punkt-Vektor. Each form is a stacked page with
 * two name boxes, and the four boxes are numbered in the order of the enum. stand_ records which
 * form is fixed and which are selectable; after each box change, PfeilformPruefen updates it and
 * the form buttons follow. eingabe collects the boxes of the form in use for both PfeilAuswerten
 * and PfeilSchreiben.
 */
#include "dialogs/PfeilDLG.h"

#include "dialogs/Namenbox.h"
#include "document/Beschreibung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The boxes: foot and tip of "Punkt-Punkt", foot and vector of "Punkt-Vektor".
enum { bPPFuss, bPPSpitze, bPVFuss, bPVVektor };

// The second box of a form is always the first + 1: boxes 0 and 1 for form 0, boxes 2 and 3 for
// form 1.
int ErsteBox(int form) { return form == 0 ? bPPFuss : bPVFuss; }

}  // namespace

TPfeilDLG::TPfeilDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TKoerperDLG({QStringLiteral("Festlegen eines Pfeils"), QStringLiteral("IDH_Dialog_Pfeil"), true, true, false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("PfeilDLG"));
    auto* formBox = new QGroupBox(QStringLiteral("Darstellungsart"));
    auto* formen = new QHBoxLayout(formBox);
    const char* namen[2] = {"PfeilDLGPPButton", "PfeilDLGPVButton"};
    const QString texte[2] = {QStringLiteral("Punkt-Punkt"), QStringLiteral("Punkt-Vektor")};
    // Both radio buttons share one parent, so checking one unchecks the other. A click shows its
    // form's page.
    for (int f = 0; f < 2; ++f) {
        formKnopf_[std::size_t(f)] = new QRadioButton(texte[f]);
        formKnopf_[std::size_t(f)]->setObjectName(QString::fromLatin1(namen[f]));
        formen->addWidget(formKnopf_[std::size_t(f)]);
        connect(formKnopf_[std::size_t(f)], &QRadioButton::clicked, this, [this, f] { FormZeigen(f); });
    }
    formen->addStretch();
    BestimmungFlaeche()->addWidget(formBox);

    // The two forms take the same room, so the dialog keeps its size.
    formen_ = new QStackedWidget;
    QVBoxLayout* spalte = nullptr;
    // Adds a box to the page most recently opened by seite, so seite must run first. The calls
    // must follow the enum order, because BoxHinzufuegen numbers the boxes as they come.
    const auto box = [&](const QString& titel, const char* name, const char* prefix, TNamenfeldart art) {
        spalte->addWidget(BoxHinzufuegen(new TNamenbox(titel, QString::fromLatin1(name),
                                                       QString::fromLatin1(prefix) + QStringLiteral("Name"),
                                                       QString::fromLatin1(prefix), art)));
    };
    const auto seite = [&] {
        auto* w = new QWidget;
        spalte = new QVBoxLayout(w);
        spalte->setContentsMargins(0, 0, 0, 0);
        formen_->addWidget(w);
    };
    seite();
    box(QStringLiteral("Fußpunkt"), "PfeilDLGPPFusspunkt", "PfeilDLGPPF", TNamenfeldart::Punkt);
    box(QStringLiteral("Spitze"), "PfeilDLGPPSpitze", "PfeilDLGPPS", TNamenfeldart::Punkt);
    spalte->addStretch();
    seite();
    box(QStringLiteral("Fußpunkt"), "PfeilDLGPVFusspunkt", "PfeilDLGPVF", TNamenfeldart::Punkt);
    box(QStringLiteral("Richtungsvektor"), "PfeilDLGPVVektor", "PfeilDLGPVV", TNamenfeldart::Vektor);
    spalte->addStretch();
    BestimmungFlaeche()->addWidget(formen_);
    EigenschaftenFlaeche()->addStretch();
}

void TPfeilDLG::FormZeigen(int form)
{
    gezeigt_ = form;
    // The page index matches the form number.
    formen_->setCurrentIndex(form);
    KnoepfeZeigen();
}

void TPfeilDLG::KnoepfeZeigen()
{
    for (int f = 0; f < 2; ++f) {
        formKnopf_[std::size_t(f)]->setChecked(gezeigt_ == f);
        // A form the state rules out stays visible but cannot be picked.
        formKnopf_[std::size_t(f)]->setEnabled(stand_.Waehlbar[std::size_t(f)]);
    }
}

void TPfeilDLG::Geaendert(int box)
{
    // Boxes 0 and 1 belong to form 0, boxes 2 and 3 to form 1. For box 3: form 1, first box 2, and
    // boxes 2 and 3 are checked for being filled.
    const int form = box < bPVFuss ? 0 : 1;
    const int erste = ErsteBox(form);
    PfeilformPruefen(stand_, form, Feld(erste).Ausgefuellt() && Feld(erste + 1).Ausgefuellt());
    KnoepfeZeigen();
}

void TPfeilDLG::Neuvorbereiten()
{
    // A new arrow gets a fresh name, no origin, an empty state and empty boxes, form 0 and the
    // default properties.
    NameSetzen(Dokument().Liste().NeuerName(DPfeil));
    EntstehungZeigen({});
    stand_ = TPfeilformstand{};
    FelderLeeren();
    FormZeigen(0);
    VorgabenZeigen();
}

void TPfeilDLG::Elementzeigen()
{
    const auto* pf = Als<TPfeil>(Dokument().Liste().Element(Slot()));
    // When the slot holds no arrow, the dialog keeps what it shows.
    if (!pf) return;
    NameSetzen(pf->Name);
    stand_.Neu = false;
    stand_.Vollstaendig = true;
    stand_.Form = pf->Festlegung == TPfeil::fPfPV ? 1 : 0;
    // For an existing arrow only its own form can be chosen.
    stand_.Waehlbar = {stand_.Form == 0, stand_.Form == 1};
    const int erste = ErsteBox(stand_.Form);
    FeldZeigen(erste, pf->Anfangspunkt);
    FeldZeigen(erste + 1, stand_.Form == 0 ? pf->Endpunkt : pf->Vektor);
    FelderZeigen();
    FormZeigen(stand_.Form);
    // An arrow with an origin counts as derived; its boxes are disabled and its origin text is
    // shown.
    const bool abgeleitet = pf->Entstehung.Entstehungsart != eaKeine;
    AbgeleitetSetzen(abgeleitet);
    EntstehungZeigen(abgeleitet ? Entstehungstext(*pf) : QString());
    // The points of an arrow of two points may be renamed to others; the
    // other form and a derived arrow keep their definition.
    const bool namenfrei = !abgeleitet && stand_.Form == 0;
    for (int b = erste; b <= erste + 1; ++b) {
        Box(b)->setEnabled(!abgeleitet);
        Box(b)->Namenfeld()->setEnabled(namenfrei);
    }
    TEigenschaften e;
    // A thickness of 1 is shown as thin.
    e.Duenn = pf->Dicke == 1;
    e.Farbe = pf->Farbe;
    EigenschaftenZeigen(e);
}

TKoerpereingabe TPfeilDLG::eingabe() const
{
    // Once the state is complete, the form fixed in it wins over the page shown.
    const int form = stand_.Vollstaendig ? stand_.Form : gezeigt_;
    TKoerpereingabe e = Eingabe({ErsteBox(form), ErsteBox(form) + 1});
    e.Form = form;
    return e;
}

TPruefergebnis TPfeilDLG::Pruefen()
{
    // The check and the writing use the same entry, so what is checked is what is written.
    return PfeilAuswerten(Dokument().Liste(), eingabe(), stand_.Vollstaendig);
}

int TPfeilDLG::Elementuebernehmen()
{
    return PfeilSchreiben(Dokument(), eingabe(), EigenschaftenLesen());
}

// Prepares the next arrow with a new name and an empty state. The page shown, the properties and
// the origin text are left as they were.
void TPfeilDLG::FuerNaechstesVorbereiten()
{
    NameSetzen(Dokument().Liste().NeuerName(DPfeil));
    stand_ = TPfeilformstand{};
    FelderLeeren();
    KnoepfeZeigen();
}
