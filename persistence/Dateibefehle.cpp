/*
 * Carries out the file commands: every dialog and message goes through TRueckfrage, and all
 * reading and writing goes through the document file functions. After each complete open and each
 * save, StandMerken records the file's TDateistand for that document. Speichern compares that
 * record with the disk before writing over the file. The folders used for opening, inserting and
 * saving are written back into the settings after a choice.
 */
#include "persistence/Dateibefehle.h"

#include "document/Dokument.h"
#include "document/Rueckfrage.h"
#include "persistence/Dokumentdatei.h"
#include "persistence/Dokumentnamen.h"
#include "persistence/Sicherungsreste.h"

#include <QFileInfo>

namespace {

const QString Titel = QStringLiteral("Stereon");

// absolutePath is the file's folder, and a "/" is appended, so "/home/a/x.orx" gives "/home/a/".
QString OrdnerVon(const QString& pfad)
{
    return QFileInfo(pfad).absolutePath() + QLatin1Char('/');
}

}  // namespace

std::unique_ptr<TDokument> TDateibefehle::Neu(int fensternummer) const
{
    // The settings are handed on so that the new document takes their defaults.
    return std::make_unique<TDokument>(einstellungen_, fensternummer);
}

std::unique_ptr<TDokument> TDateibefehle::Oeffnen(int fensternummer)
{
    bool schreibschutz = false;
    // The dialog sets schreibschutz when the user asks for read-only.
    const QString pfad =
        rueckfrage_.DokumentWaehlen(QStringLiteral("Elemente laden"), einstellungen_.PfadSzenen, schreibschutz);
    if (pfad.isEmpty()) return nullptr;
    return OeffnenPfad(pfad, fensternummer, schreibschutz);
}

std::unique_ptr<TDokument> TDateibefehle::OeffnenPfad(const QString& pfad, int fensternummer, bool schreibschutz,
                                                      QStringList* meldungen)
{
    // When the window layer shows an already open document, nothing is opened and no warning is
    // given. An unset offenesZeigen_ lets every path through.
    if (offenesZeigen_ && offenesZeigen_(pfad)) return nullptr;
    // Each warning of this call goes either to the list or into a box, never both.
    const auto warnen = [&](const QString& text) {
        if (meldungen)
            meldungen->append(text);
        else
            rueckfrage_.Warnung(Titel, text);
    };
    TOeffnenErgebnis ergebnis = DokumentOeffnen(pfad, fensternummer, einstellungen_);
    // Without any document the file could not be read; the message is passed on and nothing is
    // returned.
    if (!ergebnis.Dokument) {
        warnen(ergebnis.Laden.Meldung);
        return nullptr;
    }
    TDokument& dokument = *ergebnis.Dokument;
    // Only a complete read moves the scene folder, sets read-only and records the file state; a
    // partly read document gets none of these.
    if (ergebnis.Laden.Erfolg) {
        einstellungen_.PfadSzenen = OrdnerVon(pfad);
        dokument.SchreibschutzSetzen(schreibschutz || IstSchreibgeschuetzt(pfad));
        StandMerken(dokument);
        if (!ergebnis.Laden.Hinweis.isEmpty()) warnen(ergebnis.Laden.Hinweis);
    } else {
        // A partly read document takes a new-document name such as "neu3.orx" in place of its
        // source path.
        dokument.DateinameSetzen(QStringLiteral("neu%1.orx").arg(fensternummer));
        warnen(ergebnis.Laden.Meldung);
    }
    return std::move(ergebnis.Dokument);
}

void TDateibefehle::StandMerken(TDokument& dokument)
{
    // Where this document lives, a save that was cut short may have left
    // its new file behind.
    SicherungsresteEntfernen(QFileInfo(dokument.Dateiname()).absolutePath());
    // Entries whose document is destroyed (their QPointer has become null) and any earlier entry
    // of this document are removed, so each live document keeps at most one record.
    std::erase_if(staende_, [&](const TGemerkt& g) { return !g.dokument || g.dokument.data() == &dokument; });
    // The path is stored with the state so that VonAussenGeaendert can tell whether the document
    // still carries this name.
    staende_.push_back({&dokument, dokument.Dateiname(), DateistandVon(dokument.Dateiname())});
}

bool TDateibefehle::VonAussenGeaendert(const TDokument& dokument) const
{
    for (const TGemerkt& g : staende_) {
        if (g.dokument.data() != &dokument) continue;
        // A document whose name differs from the recorded path is not compared and counts as
        // unchanged.
        if (g.pfad != dokument.Dateiname()) return false;
        // A file that is gone is simply written again.
        const TDateistand jetzt = DateistandVon(g.pfad);
        // The state recorded at the last open or save is compared with the state of the file now.
        return jetzt.vorhanden && jetzt != g.stand;
    }
    // A document without a record, never opened completely or saved here, counts as unchanged.
    return false;
}

QString TDateibefehle::VonAussenGeaendertFrage(const QString& pfad)
{
    // The three answers named in the text match the cases handled in Speichern; the lines are
    // separated by "\r\n".
    return QStringLiteral("Die Datei %1 wurde verändert, seit dieses Dokument sie geöffnet oder gespeichert hat "
                          "(vielleicht in einem anderen Fenster oder Programm).\r\n\r\n"
                          "Ja: die Datei überschreiben\r\nNein: unter einem anderen Namen speichern\r\n"
                          "Abbrechen: nicht speichern")
        .arg(pfad);
}

QString Sammelwarnung(const QStringList& meldungen)
{
    constexpr qsizetype hoechstens = 10;
    // With 13 messages the first 10 are shown, followed by "… und 3 weitere.".
    QString text = meldungen.mid(0, hoechstens).join(QStringLiteral("\r\n"));
    if (meldungen.size() > hoechstens)
        text += QStringLiteral("\r\n… und %1 weitere.").arg(meldungen.size() - hoechstens);
    return text;
}

bool TDateibefehle::Einfuegen(TDokument& dokument)
{
    // The insert folder follows the scene folder until an insert has chosen a folder of its own.
    if (einstellungen_.PfadEinfuegeSzenen.isEmpty()) einstellungen_.PfadEinfuegeSzenen = einstellungen_.PfadSzenen;
    bool schreibschutz = false;
    const QString pfad = rueckfrage_.DokumentWaehlen(QStringLiteral("Elemente einfügen"),
                                                     einstellungen_.PfadEinfuegeSzenen, schreibschutz);
    if (pfad.isEmpty()) return false;
    const TLadeErgebnis ergebnis = DokumentEinfuegen(dokument, pfad);
    // A failure is always warned about; a hint is shown only when the insert succeeded.
    if (!ergebnis.Erfolg) rueckfrage_.Warnung(Titel, ergebnis.Meldung);
    else if (!ergebnis.Hinweis.isEmpty()) rueckfrage_.Warnung(Titel, ergebnis.Hinweis);
    // The folder is remembered even when the insert failed, and true is returned for any chosen
    // file, whether it failed or not.
    einstellungen_.PfadEinfuegeSzenen = OrdnerVon(pfad);
    return true;
}

bool TDateibefehle::Speichern(TDokument& dokument)
{
    // A write-protected document is never written over, even where the
    // file system would let this user do it.
    if (GiltAlsUngespeichert(dokument.Dateiname()) || dokument.Schreibgeschuetzt()) return SpeichernUnter(dokument);
    // The ending is set before the check, so the check and the write both use the name that is
    // written to.
    dokument.DateinameSetzen(MitEndungOrx(dokument.Dateiname()));
    if (VonAussenGeaendert(dokument)) {
        switch (rueckfrage_.JaNeinAbbrechen(Titel, VonAussenGeaendertFrage(dokument.Dateiname()))) {
        case TRueckfrage::Antwort::Ja: break;
        case TRueckfrage::Antwort::Nein: return SpeichernUnter(dokument);
        case TRueckfrage::Antwort::Abbrechen: return false;
        }
    }
    // Reached after "Ja", or when no outside change was found.
    const TSpeicherErgebnis ergebnis = DokumentSpeichern(dokument, dokument.Dateiname());
    if (ergebnis.Erfolg) {
        // The new state is recorded so that this document's own save is not later taken for an
        // outside change.
        StandMerken(dokument);
        return true;
    }
    rueckfrage_.Warnung(Titel, ergebnis.Meldung);
    // A failed write falls back to asking for another name, and the result is then that of
    // SpeichernUnter.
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
    // The ending is added to the chosen name, and that path is written and remembered.
    const QString pfad = MitEndungOrx(gewaehlt);
    const TSpeicherErgebnis ergebnis = DokumentSpeichern(dokument, pfad);
    if (!ergebnis.Erfolg) {
        rueckfrage_.Warnung(Titel, ergebnis.Meldung);
        return false;
    }
    // A copy saved under a chosen name is writable again, so the next Speichern writes to it
    // directly instead of asking.
    dokument.SchreibschutzSetzen(false);
    StandMerken(dokument);
    // The scene folder moves only after a successful write.
    einstellungen_.PfadSzenen = OrdnerVon(pfad);
    return true;
}

bool TDateibefehle::SchliessenErlaubt(TDokument& dokument)
{
    // An unmodified document closes without any question.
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
    // Abbrechen keeps the document open.
    return false;
}
