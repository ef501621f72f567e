/*
 * Implements the document as one gate for every change. Sammeln batches count their nesting depth
 * in sammeltiefe_ while Melden collects signal bits in gesammelt_. When the outermost batch ends,
 * the document evaluates itself, turns what changed into a single history step and emits each
 * collected signal once. VorAenderung must run before the first write of a change so the state
 * from before can be kept. Undo and redo move snapshots between two stacks, and the modified flag
 * follows from comparing state numbers with the number of the saved state. Marks, zoom and display
 * order change the document without any history step.
 */
#include "document/Dokument.h"

#include "document/Auswertung.h"
#include "document/Befehlsangebot.h"
#include "document/Listenzeilen.h"
#include "document/Markierung.h"

#include <QFileInfo>

// A snapshot for the history: the element list and the coordinate system, plus the state number
// that later decides whether restoring it brings back the saved state.
struct TDokumentstand {
    TListe Liste;
    CoordinateSystemSettings Koordinatensystem;
    bool MitKoordinatensystem = false;   // the step changed the coordinate system
    QString Name;                        // of the step, for the captions
    std::uint64_t Nummer = 0;            // of the state, for the modified flag
};

namespace {

const QString rueckgaengigWort = QStringLiteral("Rückgängig");
const QString wiederholenWort = QStringLiteral("Wiederholen");

}  // namespace

// No state number has been handed out yet, and stand_ and gespeichert_ are both 0, so the new
// document counts as unmodified; window 3 is named "neu3.orx".
TDokument::TDokument(const TEinstellungen& vorgaben, int fensternummer)
    : vorgaben_(vorgaben),
      koordinatensystem_(NeuesDokumentKoordinatensystem(vorgaben)),
      dateiname_(QStringLiteral("neu") + QString::number(fensternummer) + QStringLiteral(".orx"))
{
}

TDokument::~TDokument() = default;

// Inside a batch the bits are only ORed together, so two element changes in one batch emit
// ElementeGeaendert once.
void TDokument::Melden(unsigned meldung)
{
    if (sammeltiefe_ > 0) {
        gesammelt_ |= meldung;
        return;
    }
    Aussenden(meldung);
}

// Signals go out in this fixed bit order whatever the order of reporting; GeaendertGewechselt
// carries the flag as it is at sending time.
void TDokument::Aussenden(unsigned meldungen)
{
    if (meldungen & mElemente) emit ElementeGeaendert();
    if (meldungen & mMarkierung) emit MarkierungGeaendert();
    if (meldungen & mAnsicht) emit AnsichtGeaendert();
    if (meldungen & mGeaendert) emit GeaendertGewechselt(geaendert_);
    if (meldungen & mRueckgaengig) emit RueckgaengigGewechselt(RueckgaengigMoeglich());
    if (meldungen & mTitel) emit TitelGeaendert();
    if (meldungen & mReihenfolge) emit ReihenfolgeGeaendert();
    if (meldungen & mMeldungen) emit MeldungenBereit();
}

TDokument::Sammeln::Sammeln(TDokument& dokument) : dokument_(dokument)
{
    ++dokument_.sammeltiefe_;
}

// Only the outermost batch, at depth 1, finishes the change; inner batches just step the depth
// down.
TDokument::Sammeln::~Sammeln()
{
    if (dokument_.sammeltiefe_ > 1) {
        --dokument_.sammeltiefe_;
        return;
    }
    // Still inside the batch, so that what the end adds is told with the rest.
    dokument_.AenderungAbschliessen();
    // The depth drops only after AenderungAbschliessen, so whatever it reports is still collected.
    // The bits are cleared before emitting, so a handler that reports anew starts a fresh
    // collection.
    --dokument_.sammeltiefe_;
    const unsigned meldungen = dokument_.gesammelt_;
    dokument_.gesammelt_ = 0;
    dokument_.Aussenden(meldungen);
}

// --- the end of a change ----------------------------------------------------------

void TDokument::MarkenMerken()
{
    // Marks are recorded only inside a batch and only once, before any snapshot exists; a snapshot
    // taken earlier already holds the marks from before. Index 0 stays unused because slots start
    // at 1.
    if (sammeltiefe_ == 0 || vorher_ || markenVorher_) return;
    std::array<bool, TListe::MaxElemente + 1> marken{};
    for (int i = 1; i <= liste_.Anzahl; ++i) marken[static_cast<std::size_t>(i)] = liste_.Element(i)->markiert;
    markenVorher_ = marken;
}

void TDokument::VorAenderung(bool koordinatensystem)
{
    // Only the first call of a change takes the snapshot. If marks changed before it, their
    // earlier values are written into the snapshot, so undo restores the marks from before the
    // change.
    if (!vorher_) {
        vorher_ = Stand(true);
        vorher_->Nummer = stand_;
        geaendertVorher_ = geaendert_;
        if (markenVorher_)
            for (int i = 1; i <= vorher_->Liste.Anzahl; ++i)
                vorher_->Liste.Element(i)->markiert = (*markenVorher_)[static_cast<std::size_t>(i)];
    }
    // A single call that touches the coordinate system is enough for the step to restore it.
    koordinatenGeaendert_ = koordinatenGeaendert_ || koordinatensystem;
    geaendertGemeldet_ = true;
    // Modified at once; the end of the change sets the flag by the history.
    if (!geaendert_) {
        geaendert_ = true;
        Melden(mGeaendert);
    }
}

// The texts the evaluation produces are appended and wait until MeldungenAbholen takes them.
void TDokument::Auswerten()
{
    const TAuswertung auswertung = ListeAuswerten(liste_, koordinatensystem_);
    if (auswertung.SichtbarkeitGeaendert) Melden(mElemente);
    if (!auswertung.Meldungen.isEmpty()) {
        meldungen_ += auswertung.Meldungen;
        Melden(mMeldungen);
    }
}

void TDokument::AenderungAbschliessen()
{
    // Evaluation runs only when elements or the view were reported in this change; gesammelt_
    // still holds the batch's bits here.
    if (gesammelt_ & (mElemente | mAnsicht)) Auswerten();
    // A step is recorded when something changed or the name forced one, unless KeinSchritt
    // withdrew it.
    if ((geaendertGemeldet_ || schrittErzwungen_) && !keinSchritt_) {
        std::unique_ptr<TDokumentstand> schritt = std::move(vorher_);
        if (!schritt) {   // a step without a change: it brings back what is
            // With no snapshot the present state is stored, so undoing this step restores the same
            // state.
            schritt = Stand(false);
            schritt->Nummer = stand_;
        }
        schritt->MitKoordinatensystem = koordinatenGeaendert_;
        schritt->Name = schrittname_.isEmpty() ? QStringLiteral("Ändern") : schrittname_;
        rueckgaengig_.push_back(std::move(schritt));
        // The 101st step pushes out the oldest.
        if (rueckgaengig_.size() > static_cast<std::size_t>(MaxSchritte)) rueckgaengig_.pop_front();
        wiederholen_.clear();
        jeSchritt_ = true;
        // State numbers are never reused. Example: saved at 2, undo to 1, then a new change gets 3
        // rather than 2, so it does not pass for the saved state.
        stand_ = ++naechsterStand_;
        // GeaendertSetzen(false) during this change makes the state reached at its end the saved
        // one.
        if (gespeichertAmEnde_) gespeichert_ = stand_;
        GeaendertNachVerlauf();
        Melden(mRueckgaengig);
    }
    // A withdrawn change puts back the flag it found, once VorAenderung has already set it.
    if (keinSchritt_ && vorher_ && geaendert_ != geaendertVorher_) {
        // Nothing lasting happened: the flag is what it was.
        geaendert_ = geaendertVorher_;
        Melden(mGeaendert);
    }
    // Every per-change field is reset, so the next batch starts from nothing.
    gespeichertAmEnde_ = false;
    vorher_.reset();
    markenVorher_.reset();
    schrittname_.clear();
    schrittErzwungen_ = false;
    keinSchritt_ = false;
    koordinatenGeaendert_ = false;
    geaendertGemeldet_ = false;
}

std::unique_ptr<TDokumentstand> TDokument::Stand(bool mitKoordinatensystem) const
{
    auto stand = std::make_unique<TDokumentstand>();
    TListe::Zustandskopie(liste_, stand->Liste);
    stand->Koordinatensystem = koordinatensystem_;
    stand->MitKoordinatensystem = mitKoordinatensystem;
    return stand;
}

// A slot beyond the restored list clears AktuellesElement. The coordinate system comes back only
// when the snapshot carries it, and that also drops the range remembered for resetting the zoom.
void TDokument::StandHerstellen(const TDokumentstand& stand)
{
    TListe::Zustandskopie(stand.Liste, liste_);
    if (AktuellesElement > liste_.Anzahl) AktuellesElement = 0;
    unsigned meldungen = mElemente | mMarkierung | mReihenfolge;
    if (stand.MitKoordinatensystem) {
        koordinatensystem_ = stand.Koordinatensystem;
        ansichtslage_.Dokumentbereich.reset();
        meldungen |= mAnsicht;
    }
    Melden(meldungen);
}

void TDokument::GeaendertNachVerlauf()
{
    // Modified exactly when the present state number differs from the saved one.
    const bool geaendert = stand_ != gespeichert_;
    if (geaendert_ == geaendert) return;
    geaendert_ = geaendert;
    Melden(mGeaendert);
}

// The present state is stored with the target's coordinate flag and name, so moving back restores
// the same parts under the same caption. No VorAenderung runs, so the batch ends without a new
// step.
bool TDokument::Umschalten(std::deque<std::unique_ptr<TDokumentstand>>& von,
                           std::deque<std::unique_ptr<TDokumentstand>>& nach)
{
    if (von.empty()) return false;
    const Sammeln einmal(*this);
    std::unique_ptr<TDokumentstand> ziel = std::move(von.back());
    von.pop_back();
    std::unique_ptr<TDokumentstand> jetzt = Stand(ziel->MitKoordinatensystem);
    jetzt->Name = ziel->Name;
    jetzt->Nummer = stand_;
    StandHerstellen(*ziel);
    // The restored state takes its old number, so returning to the saved state clears the flag.
    stand_ = ziel->Nummer;
    nach.push_back(std::move(jetzt));
    GeaendertNachVerlauf();
    Melden(mRueckgaengig);
    return true;
}

bool TDokument::Rueckgaengig()
{
    return Umschalten(rueckgaengig_, wiederholen_);
}

bool TDokument::Wiederholen()
{
    return Umschalten(wiederholen_, rueckgaengig_);
}

void TDokument::SchrittBenennen(const QString& name, bool auchOhneAenderung)
{
    schrittname_ = name;
    // Forcing stays on for the rest of the change even if a later call names the step without it.
    schrittErzwungen_ = schrittErzwungen_ || auchOhneAenderung;
}

QString TDokument::RueckgaengigTitel() const
{
    if (!rueckgaengig_.empty()) return rueckgaengigWort + QStringLiteral(": ") + rueckgaengig_.back()->Name;
    // jeSchritt_ tells the start of the history (the caption carries the accelerator "&") from the
    // case where every step was taken back.
    return jeSchritt_ ? rueckgaengigWort : QStringLiteral("&") + rueckgaengigWort;
}

QString TDokument::WiederholenTitel() const
{
    if (!wiederholen_.empty()) return wiederholenWort + QStringLiteral(": ") + wiederholen_.back()->Name;
    return QStringLiteral("&") + wiederholenWort;
}

void TDokument::VerlaufLeeren()
{
    // With nothing to forget no signal goes out.
    if (rueckgaengig_.empty() && wiederholen_.empty() && !jeSchritt_) return;
    rueckgaengig_.clear();
    wiederholen_.clear();
    jeSchritt_ = false;
    Melden(mRueckgaengig);
}

void TDokument::Neuauswerten()
{
    // Reporting elements inside a batch makes its end evaluate; no VorAenderung runs, so no step
    // is recorded.
    const Sammeln einmal(*this);
    Melden(mElemente);
}

QStringList TDokument::MeldungenAbholen()
{
    return std::exchange(meldungen_, {});
}

// --- changes -----------------------------------------------------------------------

TDreiDBasisElement* TDokument::Anhaengen(int art, const std::function<void(TDreiDBasisElement&)>& einrichten)
{
    // A full list or a kind without a class is refused before any batch, so nothing is told or
    // recorded.
    if (liste_.Anzahl >= TListe::MaxElemente || !HatElementklasse(art)) return nullptr;
    const Sammeln einmal(*this);
    VorAenderung();
    TDreiDBasisElement* e = liste_.Anhaengen(art, vorgaben_);
    // The setup runs inside the batch, so windows first see the element fully set up.
    if (einrichten) einrichten(*e);
    Melden(mElemente);
    return e;
}

void TDokument::Entfernen(int slot)
{
    if (!liste_.Element(slot)) return;
    const Sammeln einmal(*this);
    VorAenderung();
    // Read before removing, because the element is gone afterwards.
    const bool warMarkiert = liste_.Element(slot)->markiert;
    liste_.Entfernen(slot);
    Melden(warMarkiert ? mElemente | mMarkierung : mElemente);
}

void TDokument::Leeren()
{
    // An empty list whose counter is also 0 leaves nothing to clear and records no step.
    if (liste_.Anzahl == 0 && liste_.Zaehler == 0) return;
    const Sammeln einmal(*this);
    VorAenderung();
    liste_.Leeren();
    Melden(mElemente | mMarkierung);
}

void TDokument::ElementAendern(int slot, const std::function<void(TDreiDBasisElement&)>& aenderung)
{
    // Adapter to the overload that also passes the list.
    ElementAendern(slot, [&aenderung](TDreiDBasisElement& e, TListe&) { aenderung(e); });
}

void TDokument::ElementAendern(int slot, const std::function<void(TDreiDBasisElement&, TListe&)>& aenderung)
{
    TDreiDBasisElement* e = liste_.Element(slot);
    if (!e) return;
    const Sammeln einmal(*this);
    VorAenderung();
    aenderung(*e, liste_);
    Melden(mElemente);
}

TDreiDBasisElement* TDokument::Bearbeitbar(int slot)
{
    // Outside a batch, writes would miss the evaluation and history at the end of a change.
    Q_ASSERT(sammeltiefe_ > 0);
    return liste_.Element(slot);
}

void TDokument::ReihenfolgeZuruecksetzen()
{
    // Rows 1 to Anzahl map to themselves and every other entry becomes 0; a signal goes out only
    // if that changed anything.
    const auto vorher = liste_.Reihenfolge;
    liste_.Reihenfolge.fill(0);
    for (int r = 1; r <= liste_.Anzahl; ++r) liste_.Reihenfolge[r] = static_cast<std::uint16_t>(r);
    if (liste_.Reihenfolge != vorher) Melden(mReihenfolge);
}

void TDokument::Markieren(int slot, bool markiert)
{
    TDreiDBasisElement* e = liste_.Element(slot);
    if (!e || e->markiert == markiert) return;
    // Marks are recorded before the first mark changes, in case a change later in the same batch
    // needs them for its snapshot.
    MarkenMerken();
    e->markiert = markiert;
    Melden(mMarkierung);
}

void TDokument::Anklicken(int slot, bool mehrfachwahl)
{
    if (!liste_.Element(slot)) return;
    MarkenMerken();
    ::Anklicken(liste_, slot, mehrfachwahl);
    Melden(mMarkierung);
}

void TDokument::AlleDemarkieren()
{
    bool geaendert = false;
    // Called even if nothing is marked; outside a batch it records nothing.
    MarkenMerken();
    for (int i = 1; i <= liste_.Anzahl; ++i) {
        TDreiDBasisElement* e = liste_.Element(i);
        geaendert = geaendert || e->markiert;
        e->markiert = false;
    }
    if (geaendert) Melden(mMarkierung);
}

TMarkiertzahl TDokument::Markiertzahl() const
{
    return MarkiertzahlFuerBefehle(liste_);
}

bool TDokument::EtwasMarkiert() const
{
    for (int i = 1; i <= liste_.Anzahl; ++i)
        if (liste_.Element(i)->markiert) return true;
    return false;
}

void TDokument::ReihenfolgeSortieren(TSortierung sortierung)
{
    const auto vorher = liste_.Reihenfolge;
    Sortieren(liste_, sortierung);
    if (liste_.Reihenfolge != vorher) Melden(mReihenfolge);
}

void TDokument::KoordinatensystemSetzen(const CoordinateSystemSettings& ks)
{
    const Sammeln einmal(*this);
    // The flag makes the step restore the coordinate system as well.
    VorAenderung(true);
    koordinatensystem_ = ks;
    Darstellungsbereichanpassen(koordinatensystem_);
    // The new range is the document's own: no zoom to go back from.
    ansichtslage_.Dokumentbereich.reset();
    Melden(mAnsicht);
}

bool TDokument::Zoomen(Real faktor)
{
    const Real R = koordinatensystem_.R;
    // The window's centre in world units is the shift times R; with a shift of 0.5 and R = 4 that
    // is 2.
    return ZoomenUm(faktor, {ansichtslage_.VerschiebungX * R, ansichtslage_.VerschiebungY * R});
}

bool TDokument::ZoomenUm(Real faktor, const TKoord2D& fest)
{
    // Zooming takes no snapshot, so its batch records no step.
    const Sammeln einmal(*this);
    const CoordinateSystemSettings vorher = koordinatensystem_;
    if (!AchsenSkalieren(koordinatensystem_, faktor)) return false;
    // The R that was actually reached is used rather than the requested factor; when the old R is
    // not positive the factor itself is used.
    const Real wirklich = vorher.R > 0 ? koordinatensystem_.R / vorher.R : faktor;
    const TKoord2D q =
        VerschiebungNachZoom(vorher.R, ansichtslage_.VerschiebungX, ansichtslage_.VerschiebungY, wirklich, fest);
    ansichtslage_.VerschiebungX = q.x;
    ansichtslage_.VerschiebungY = q.y;
    if (!ansichtslage_.Dokumentbereich) {
        // The steps do not undo each other exactly (1.189 * 0.84 != 1): the
        // ends before the first one are kept.
        std::array<std::array<Real, 2>, 3> bereich;
        for (int i = 0; i < 3; ++i) bereich[i] = {vorher.Achse[i].Unten, vorher.Achse[i].Oben};
        ansichtslage_.Dokumentbereich = bereich;
    }
    Melden(mAnsicht);
    return true;
}

bool TDokument::DarstellungsbereichZuruecksetzen()
{
    if (!ansichtslage_.Dokumentbereich && ansichtslage_.VerschiebungX == 0 && ansichtslage_.VerschiebungY == 0)
        return false;
    const Sammeln einmal(*this);
    // The axis bounds return to those remembered before the first zoom, and the memory is cleared.
    if (ansichtslage_.Dokumentbereich) {
        for (int i = 0; i < 3; ++i) {
            koordinatensystem_.Achse[i].Unten = (*ansichtslage_.Dokumentbereich)[i][0];
            koordinatensystem_.Achse[i].Oben = (*ansichtslage_.Dokumentbereich)[i][1];
        }
        Darstellungsbereichanpassen(koordinatensystem_);
        ansichtslage_.Dokumentbereich.reset();
    }
    ansichtslage_.VerschiebungX = ansichtslage_.VerschiebungY = 0;
    Melden(mAnsicht);
    return true;
}

void TDokument::GeaendertSetzen(bool geaendert)
{
    if (!geaendert) {
        // The present state number becomes the saved one even when the flag is already false.
        gespeichert_ = stand_;
        // Within a change: the state at its end is the unmodified one.
        gespeichertAmEnde_ = sammeltiefe_ > 0 && geaendertGemeldet_;
    }
    if (geaendert_ == geaendert) return;
    geaendert_ = geaendert;
    Melden(mGeaendert);
}

void TDokument::DateinameSetzen(const QString& dateiname)
{
    if (dateiname_ == dateiname) return;
    dateiname_ = dateiname;
    Melden(mTitel);
}

void TDokument::SchreibschutzSetzen(bool schreibgeschuetzt)
{
    if (schreibgeschuetzt_ == schreibgeschuetzt) return;
    schreibgeschuetzt_ = schreibgeschuetzt;
    Melden(mTitel);
}

// The folder is dropped, so "/a/b/x.orx" shows as "x.orx".
QString TDokument::Titel() const
{
    QString titel = QFileInfo(dateiname_).fileName();
    if (schreibgeschuetzt_) titel += QStringLiteral(" (schreibgeschützt)");
    return titel;
}
