#include "persistence/Dateibefehle.h"

#include "document/Dokument.h"
#include "document/Rueckfrage.h"
#include "persistence/Dokumentdatei.h"
#include "persistence/Dokumentnamen.h"

#include <QFileInfo>

namespace {

const QString Titel = QStringLiteral("Stereon");

QString OrdnerVon(const QString& pfad)
{
    return QFileInfo(pfad).absolutePath() + QLatin1Char('/');
}

}  // namespace

std::unique_ptr<TDokument> TDateibefehle::Neu(int fensternummer) const
{
    return std::make_unique<TDokument>(einstellungen_, fensternummer);
}

std::unique_ptr<TDokument> TDateibefehle::Oeffnen(int fensternummer)
{
    bool schreibschutz = false;
    const QString pfad =
        rueckfrage_.DokumentWaehlen(QStringLiteral("Elemente laden"), einstellungen_.PfadSzenen, schreibschutz);
    if (pfad.isEmpty()) return nullptr;
    return OeffnenPfad(pfad, fensternummer, schreibschutz);
}

std::unique_ptr<TDokument> TDateibefehle::OeffnenPfad(const QString& pfad, int fensternummer, bool schreibschutz)
{
    TOeffnenErgebnis ergebnis = DokumentOeffnen(pfad, fensternummer, einstellungen_);
    if (!ergebnis.Dokument) {
        rueckfrage_.Warnung(Titel, ergebnis.Laden.Meldung);
        return nullptr;
    }
    TDokument& dokument = *ergebnis.Dokument;
    if (ergebnis.Laden.Erfolg) {
        einstellungen_.PfadSzenen = OrdnerVon(pfad);
        dokument.SchreibschutzSetzen(schreibschutz || IstSchreibgeschuetzt(pfad));
        if (!ergebnis.Laden.Hinweis.isEmpty()) rueckfrage_.Warnung(Titel, ergebnis.Laden.Hinweis);
    } else {
        dokument.DateinameSetzen(QStringLiteral("neu%1.orx").arg(fensternummer));
        rueckfrage_.Warnung(Titel, ergebnis.Laden.Meldung);
    }
    return std::move(ergebnis.Dokument);
}

bool TDateibefehle::Einfuegen(TDokument& dokument)
{
    if (einstellungen_.PfadEinfuegeSzenen.isEmpty()) einstellungen_.PfadEinfuegeSzenen = einstellungen_.PfadSzenen;
    bool schreibschutz = false;
    const QString pfad = rueckfrage_.DokumentWaehlen(QStringLiteral("Elemente einfügen"),
                                                     einstellungen_.PfadEinfuegeSzenen, schreibschutz);
    if (pfad.isEmpty()) return false;
    const TLadeErgebnis ergebnis = DokumentEinfuegen(dokument, pfad);
    if (!ergebnis.Erfolg) rueckfrage_.Warnung(Titel, ergebnis.Meldung);
    else if (!ergebnis.Hinweis.isEmpty()) rueckfrage_.Warnung(Titel, ergebnis.Hinweis);
    einstellungen_.PfadEinfuegeSzenen = OrdnerVon(pfad);
    return true;
}

bool TDateibefehle::Speichern(TDokument& dokument)
{
    // A write-protected document is never written over, even where the
    // file system would let this user do it.
    if (GiltAlsUngespeichert(dokument.Dateiname()) || dokument.Schreibgeschuetzt()) return SpeichernUnter(dokument);
    dokument.DateinameSetzen(MitEndungOrx(dokument.Dateiname()));
    const TSpeicherErgebnis ergebnis = DokumentSpeichern(dokument, dokument.Dateiname());
    if (ergebnis.Erfolg) return true;
    rueckfrage_.Warnung(Titel, ergebnis.Meldung);
    return SpeichernUnter(dokument);
}

bool TDateibefehle::SpeichernUnter(TDokument& dokument)
{
    // New documents propose their own name ("neu1.orx"), so the user can
    // type over it.
    const QString vorschlag = QFileInfo(dokument.Dateiname()).fileName();
    const QString gewaehlt = rueckfrage_.SpeicherortWaehlen(QStringLiteral("ORX-Datei speichern unter"),
                                                            einstellungen_.PfadSzenen, vorschlag);
    if (gewaehlt.isEmpty()) return false;
    const QString pfad = MitEndungOrx(gewaehlt);
    const TSpeicherErgebnis ergebnis = DokumentSpeichern(dokument, pfad);
    if (!ergebnis.Erfolg) {
        rueckfrage_.Warnung(Titel, ergebnis.Meldung);
        return false;
    }
    dokument.SchreibschutzSetzen(false);
    einstellungen_.PfadSzenen = OrdnerVon(pfad);
    return true;
}

bool TDateibefehle::SchliessenErlaubt(TDokument& dokument)
{
    if (!dokument.Geaendert()) return true;
    const QString frage =
        QStringLiteral("Möchten Sie die Änderungen in ") + dokument.Titel().toUpper() + QStringLiteral(" speichern?");
    switch (rueckfrage_.JaNeinAbbrechen(Titel, frage)) {
    case TRueckfrage::Antwort::Ja:
        // A save that did not happen (cancelled or failed) must not throw
        // the changes away, so the document then stays open.
        return Speichern(dokument);
    case TRueckfrage::Antwort::Nein:
        return true;
    case TRueckfrage::Antwort::Abbrechen:
        break;
    }
    return false;
}
