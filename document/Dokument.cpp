#include "document/Dokument.h"

#include "document/Befehlsangebot.h"
#include "document/Listenzeilen.h"
#include "document/Markierung.h"

#include <QFileInfo>

TDokument::TDokument(const TEinstellungen& vorgaben, int fensternummer)
    : vorgaben_(vorgaben),
      koordinatensystem_(NeuesDokumentKoordinatensystem(vorgaben)),
      dateiname_(QStringLiteral("neu") + QString::number(fensternummer) + QStringLiteral(".orx"))
{
}

TDokument::~TDokument() = default;

void TDokument::Melden(unsigned meldung)
{
    if (sammeltiefe_ > 0) {
        gesammelt_ |= meldung;
        return;
    }
    Aussenden(meldung);
}

void TDokument::Aussenden(unsigned meldungen)
{
    if (meldungen & mElemente) emit ElementeGeaendert();
    if (meldungen & mMarkierung) emit MarkierungGeaendert();
    if (meldungen & mAnsicht) emit AnsichtGeaendert();
    if (meldungen & mGeaendert) emit GeaendertGewechselt(geaendert_);
    if (meldungen & mRueckgaengig) emit RueckgaengigGewechselt(RueckgaengigMoeglich());
    if (meldungen & mTitel) emit TitelGeaendert();
    if (meldungen & mReihenfolge) emit ReihenfolgeGeaendert();
}

TDokument::Sammeln::Sammeln(TDokument& dokument) : dokument_(dokument)
{
    ++dokument_.sammeltiefe_;
}

TDokument::Sammeln::~Sammeln()
{
    if (--dokument_.sammeltiefe_ > 0) return;
    const unsigned meldungen = dokument_.gesammelt_;
    dokument_.gesammelt_ = 0;
    dokument_.Aussenden(meldungen);
}

TDreiDBasisElement* TDokument::Anhaengen(int art, const std::function<void(TDreiDBasisElement&)>& einrichten)
{
    TDreiDBasisElement* e = liste_.Anhaengen(art, vorgaben_);
    if (!e) return nullptr;
    if (einrichten) einrichten(*e);
    Melden(mElemente);
    GeaendertSetzen(true);
    return e;
}

void TDokument::Entfernen(int slot)
{
    if (!liste_.Element(slot)) return;
    const bool warMarkiert = liste_.Element(slot)->markiert;
    liste_.Entfernen(slot);
    Melden(warMarkiert ? mElemente | mMarkierung : mElemente);
    GeaendertSetzen(true);
}

void TDokument::Leeren()
{
    if (liste_.Anzahl == 0 && liste_.Zaehler == 0) return;
    liste_.Leeren();
    Melden(mElemente | mMarkierung);
    GeaendertSetzen(true);
}

void TDokument::ElementAendern(int slot, const std::function<void(TDreiDBasisElement&)>& aenderung)
{
    TDreiDBasisElement* e = liste_.Element(slot);
    if (!e) return;
    aenderung(*e);
    Melden(mElemente);
    GeaendertSetzen(true);
}

void TDokument::Markieren(int slot, bool markiert)
{
    TDreiDBasisElement* e = liste_.Element(slot);
    if (!e || e->markiert == markiert) return;
    e->markiert = markiert;
    Melden(mMarkierung);
}

void TDokument::Anklicken(int slot, bool mehrfachwahl)
{
    if (!liste_.Element(slot)) return;
    ::Anklicken(liste_, slot, mehrfachwahl);
    Melden(mMarkierung);
}

void TDokument::AlleDemarkieren()
{
    bool geaendert = false;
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
    koordinatensystem_ = ks;
    Melden(mAnsicht);
    GeaendertSetzen(true);
}

bool TDokument::Zoomen(Real faktor)
{
    if (!AchsenSkalieren(koordinatensystem_, faktor)) return false;
    Melden(mAnsicht);
    return true;
}

void TDokument::GeaendertSetzen(bool geaendert)
{
    if (geaendert_ == geaendert) return;
    geaendert_ = geaendert;
    Melden(mGeaendert);
}

void TDokument::VorAenderung(const QString& titel)
{
    if (!undo_) undo_ = std::make_unique<TListe>();
    TListe::Kopiere(liste_, *undo_);
    rueckgaengigTitel_ = titel;
    Melden(mRueckgaengig);
}

bool TDokument::Rueckgaengig()
{
    if (!undo_) return false;
    TListe::Kopiere(*undo_, liste_);
    undo_.reset();
    rueckgaengigTitel_ = QStringLiteral("Rückgängig");
    Melden(mElemente | mMarkierung | mRueckgaengig);
    return true;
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

QString TDokument::Titel() const
{
    QString titel = QFileInfo(dateiname_).fileName();
    if (schreibgeschuetzt_) titel += QStringLiteral(" (schreibgeschützt)");
    return titel;
}
