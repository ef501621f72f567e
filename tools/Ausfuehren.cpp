/*
 * Turns the arguments after "ausfuehren" into steps, runs them on a loaded document the way the
 * main window would, and writes the outcome as JSON. AuftragLesen parses each argument through
 * SchrittLesen into a TSchritt. SchritteAusfuehren then takes the steps in order, checking each
 * against the document's undo and redo state or against the menu offer recomputed from the current
 * marks, and stops at the first step that fails. Questions raised by deletion or the input line
 * are answered by TJaRueckfrage. AusfuehrungAlsJson reads the finished document and TAusfuehrung
 * to list elements, messages, signatures and the items on offer.
 */
#include "tools/Ausfuehren.h"

#include "document/Aufloesung.h"
#include "document/Dokument.h"
#include "document/Eingabezeile.h"
#include "document/Listenbedienung.h"
#include "document/Rueckfrage.h"
#include "document/Streckung.h"
#include "tools/Liste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// These prefixes are matched with startsWith and stripped by their own length, so the "=" belongs
// to the key; "--speichern" is compared whole.
const QString Markiere = QStringLiteral("markiere=");
const QString Streckung = QStringLiteral("MStreckung=");
const QString Eingabe = QStringLiteral("eingabe=");
const QString Speichern = QStringLiteral("--speichern");

// "Verknüpfen" only opens its submenu; the dilation is defined in its dialog.
bool Ausfuehrbar(TBefehl befehl)
{
    // SchrittLesen refuses both with the "not yet available" text; MStreckung is still reachable,
    // because the "MStreckung=" prefix is checked before any command name is looked up.
    return befehl != TBefehl::Verknuepfen && befehl != TBefehl::MStreckung;
}

// Every question of a step is answered "Ja", as the step was asked for.
class TJaRueckfrage : public TRueckfrage {
public:
    // Every yes/no question gets Ja; file choices get an empty name, and warnings and information
    // boxes do nothing.
    Antwort JaNeinAbbrechen(const QString&, const QString&) override { return Antwort::Ja; }
    Antwort JaNein(const QString&, const QString&) override { return Antwort::Ja; }
    void Warnung(const QString&, const QString&) override {}
    void Information(const QString&, const QString&) override {}
    QString DokumentWaehlen(const QString&, const QString&, bool&) override { return {}; }
    QString SpeicherortWaehlen(const QString&, const QString&, const QString&) override { return {}; }
};

// The order of checks decides the kind of step: marking, the three Bearbeiten words, input line,
// the two switches, the dilation prefix, and last a command name. Returns empty on success,
// otherwise the error text. "markiere=" alone leaves Namen empty, so the step clears every mark;
// "markiere=A,B" gives the names A and B.
QString SchrittLesen(const QString& wort, TSchritt& schritt)
{
    schritt.Wort = wort;
    if (wort.startsWith(Markiere)) {
        const QString namen = wort.mid(Markiere.size());
        // The empty case is not split, since splitting an empty text gives a list holding one
        // empty name.
        if (!namen.isEmpty())
            schritt.Namen = namen.split(QLatin1Char(','));
        return {};
    }
    if (wort == QLatin1String("Rueckgaengig")) {
        schritt.Bearbeiten = TBearbeiten::Rueckgaengig;
        return {};
    }
    if (wort == QLatin1String("Wiederholen")) {
        schritt.Bearbeiten = TBearbeiten::Wiederholen;
        return {};
    }
    if (wort == QLatin1String("Loeschen")) {
        schritt.Bearbeiten = TBearbeiten::Loeschen;
        return {};
    }
    if (wort.startsWith(Eingabe)) {
        schritt.Eingabezeile = true;
        // Everything after "eingabe=" is kept as typed, including further "=" signs or commas.
        schritt.Eingabe = wort.mid(Eingabe.size());
        return {};
    }
    for (const auto& [name, schalter] : {std::pair{QStringLiteral("LotMitFusspunkt="), TSchalter::LotMitFusspunkt},
                                         std::pair{QStringLiteral("AlleNamen="), TSchalter::AlleNamen}}) {
        if (!wort.startsWith(name)) continue;
        const QString wert = wort.mid(name.size());
        // Only the lower-case words "an" and "aus" are accepted; "AlleNamen=ja" returns "AlleNamen
        // erwartet an oder aus: AlleNamen=ja", with chopped(1) dropping the "=".
        if (wert != QLatin1String("an") && wert != QLatin1String("aus"))
            return QStringLiteral("%1 erwartet an oder aus: %2").arg(name.chopped(1), wort);
        schritt.Schalter = schalter;
        schritt.An = wert == QLatin1String("an");
        return {};
    }
    if (wort.startsWith(Streckung)) {
        schritt.Befehl = TBefehl::MStreckung;
        schritt.Eingabe = wort.mid(Streckung.size());
        return {};
    }
    // No prefix matched; an unknown word leaves Befehl empty, which becomes the "Unbekannter
    // Schritt" error.
    schritt.Befehl = BefehlNamens(wort);
    if (!schritt.Befehl)
        return QStringLiteral("Unbekannter Schritt: %1").arg(wort);
    if (!Ausfuehrbar(*schritt.Befehl))
        return QStringLiteral("Der Befehl %1 ist in stereon-cli noch nicht verfügbar.").arg(wort);
    return {};
}

QString Artname(const TBefehlsmeldung& meldung)
{
    switch (meldung.Art) {
    case TMeldungsart::Warnung: return QStringLiteral("Warnung");
    case TMeldungsart::Information: return QStringLiteral("Information");
    case TMeldungsart::Frage: return QStringLiteral("Frage");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

// Sets exactly the named marks, as a click on the first element and
// Ctrl+clicks on the others would; an unknown name changes nothing.
QString Markieren(TDokument& dokument, const QStringList& namen)
{
    // Every name is resolved before any mark changes, so a step that stops on an unknown name
    // leaves the earlier marks as they were. A slot of 0 counts as not found. With no names, the
    // loop is skipped and every mark is cleared.
    std::vector<int> auswahl;
    for (const QString& name : namen) {
        const int slot = dokument.Liste().IndexVon(name);
        if (slot == 0)
            return QStringLiteral("Das Element %1 gibt es nicht.").arg(name);
        auswahl.push_back(slot);
    }
    dokument.AlleDemarkieren();
    for (int slot : auswahl)
        dokument.Markieren(slot, true);
    return {};
}

// "Streckung festlegen" with the dialog answered by "Zahl", the entry and
// "OK"; a refused factor gives the dialog's warning, then it is cancelled.
TBefehlsergebnis StreckungMitZahl(TDokument& dokument, const QString& eingabe)
{
    TBefehlsergebnis ergebnis;
    // The default centre, point and factor come from the current list; the typed text is checked
    // in "Zahl" mode against the default factor, and only a factor without a warning is applied.
    const TStreckungsvorgabe vorgabe = StreckungVorbereiten(dokument.Liste());
    const TStreckungsfaktor faktor = StreckungsfaktorPruefen(TStreckungsmodus::Zahl, eingabe, vorgabe.Faktor);
    if (faktor.Warnung.isEmpty())
        StreckungFestlegen(dokument, vorgabe.Zentrum, vorgabe.Punkt, faktor.Wert);
    else
        ergebnis.Meldungen.push_back({TMeldungsart::Warnung, faktor.Warnung});
    return ergebnis;
}

}  // namespace

QString AuftragLesen(const QStringList& argumente, TAusfuehrauftrag& auftrag)
{
    // The document must come first; an empty list or one that starts with an option is refused.
    if (argumente.isEmpty() || argumente[0].startsWith(QLatin1String("--")))
        return QStringLiteral("ausfuehren erwartet eine Datei und dann die Schritte.");
    auftrag.Datei = argumente[0];
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        if (argumente[i] == Speichern) {
            // A missing or empty target, or a second "--speichern", is refused: "a.st --speichern"
            // and "a.st --speichern x --speichern y" both fail.
            if (i + 1 >= argumente.size() || !auftrag.Ziel.isEmpty() || argumente[i + 1].isEmpty())
                return QStringLiteral("--speichern erwartet genau eine Zieldatei.");
            // The pre-increment consumes the target so it is not read as a step.
            auftrag.Ziel = argumente[++i];
            continue;
        }
        TSchritt schritt;
        // Parsing stops at the first bad step; the caller gets its text and the steps read so far
        // stay in auftrag.
        if (const QString fehler = SchrittLesen(argumente[i], schritt); !fehler.isEmpty())
            return fehler;
        auftrag.Schritte.push_back(schritt);
    }
    return {};
}

TAusfuehrung SchritteAusfuehren(TDokument& dokument, const std::vector<TSchritt>& schritte)
{
    TAusfuehrung lauf;
    // Messages queued while loading are collected before any step, so they stay apart from the
    // steps' own messages.
    for (const QString& text : dokument.MeldungenAbholen())
        lauf.BeimOeffnen.push_back({TMeldungsart::Warnung, text});
    // Marks kept in the file do not count: every run starts from no marks,
    // so that the steps alone say what is marked.
    dokument.AlleDemarkieren();
    // The window shows what the evaluation of a change found after the
    // boxes of the command that made it.
    const auto auswertung = [&] {
        for (const QString& text : dokument.MeldungenAbholen())
            lauf.Meldungen.push_back({TMeldungsart::Warnung, text});
    };

    // %1 is filled with the step's word as it was typed.
    const QString nichtVerfuegbar = QStringLiteral("Der Befehl %1 ist für die markierten Objekte nicht verfügbar.");
    for (const TSchritt& schritt : schritte) {
        // SchrittLesen sets only one of Bearbeiten, Schalter, Eingabezeile or Befehl per word, and
        // a marking step sets none, so exactly one branch below handles each step.
        if (schritt.Bearbeiten != TBearbeiten::Keins) {
            // The items of "Bearbeiten" are enabled as the main window enables them.
            const bool moeglich = schritt.Bearbeiten == TBearbeiten::Loeschen   ? dokument.EtwasMarkiert()
                                  : schritt.Bearbeiten == TBearbeiten::Wiederholen ? dokument.WiederholenMoeglich()
                                                                                   : dokument.RueckgaengigMoeglich();
            if (!moeglich) {
                lauf.Abbruch = nichtVerfuegbar.arg(schritt.Wort);
                break;
            }
            if (schritt.Bearbeiten == TBearbeiten::Loeschen) {
                TJaRueckfrage ja;
                // The confirmation is answered Ja, so the deletion goes ahead; its own messages
                // come before the evaluation's warnings.
                const TBefehlsergebnis ergebnis = MarkierteLoeschen(dokument, ja);
                lauf.Meldungen.insert(lauf.Meldungen.end(), ergebnis.Meldungen.begin(), ergebnis.Meldungen.end());
            } else if (schritt.Bearbeiten == TBearbeiten::Wiederholen) {
                dokument.Wiederholen();
            } else {
                dokument.Rueckgaengig();
            }
            auswertung();
            continue;
        }
        if (schritt.Schalter == TSchalter::LotMitFusspunkt) {
            // The setting is changed on a copy of the defaults and written back whole; unlike the
            // other steps, no evaluation warnings are collected afterwards.
            TEinstellungen vorgaben = dokument.Vorgaben();
            vorgaben.LotMitFusspunkt = schritt.An;
            dokument.VorgabenSetzen(vorgaben);
            continue;
        }
        if (schritt.Schalter == TSchalter::AlleNamen) {
            AlleNamenAnzeigen(dokument, schritt.An);
            auswertung();
            continue;
        }
        if (schritt.Eingabezeile) {
            TJaRueckfrage ja;
            const TEingabeergebnis ergebnis = EingabezeileAusfuehren(dokument, schritt.Eingabe, &ja);
            // A failing line stops the run with its error text, and any messages it reported are
            // not kept.
            if (ergebnis.Fehler) {
                lauf.Abbruch = ergebnis.Fehler->Text;
                break;
            }
            lauf.Meldungen.insert(lauf.Meldungen.end(), ergebnis.Meldungen.begin(), ergebnis.Meldungen.end());
            auswertung();
            continue;
        }
        if (!schritt.Befehl) {
            // A marking step: an empty text means every name was found and the run continues.
            lauf.Abbruch = Markieren(dokument, schritt.Namen);
            if (!lauf.Abbruch.isEmpty())
                break;
            continue;
        }
        // The menu follows the marks when it opens, before the user chooses.
        MarkierungAuswerten(dokument.Liste(), lauf.Angebot);
        // The command must be choosable in the offer just computed from the current marks.
        if (!Waehlbar(lauf.Angebot, *schritt.Befehl)) {
            lauf.Abbruch = nichtVerfuegbar.arg(schritt.Wort);
            break;
        }
        // MStreckung takes its factor from the step's text; every other command runs directly.
        const TBefehlsergebnis ergebnis = *schritt.Befehl == TBefehl::MStreckung
                                              ? StreckungMitZahl(dokument, schritt.Eingabe)
                                              : BefehlAusfuehren(dokument, *schritt.Befehl);
        lauf.Meldungen.insert(lauf.Meldungen.end(), ergebnis.Meldungen.begin(), ergebnis.Meldungen.end());
        auswertung();
    }
    // Recomputed once more so the offer matches the marks after the last step that ran, whether
    // the run finished or stopped early.
    MarkierungAuswerten(dokument.Liste(), lauf.Angebot);
    return lauf;
}

QByteArray AusfuehrungAlsJson(const TDokument& dokument, const TAusfuehrung& ausfuehrung)
{
    QJsonArray elemente;
    TAufloeser aufloeser;
    // Elements are numbered from 1 to Anzahl, the same slots Markieren uses, where 0 means none.
    for (int i = 1; i <= dokument.Liste().Anzahl; ++i) {
        const TDreiDBasisElement& e = *dokument.Liste().Element(i);
        // One TAufloeser is created before the loop and passed to every element's conversion.
        QJsonObject o = ElementAlsJson(aufloeser, e);
        o.insert(QStringLiteral("markiert"), e.markiert);
        elemente.append(o);
    }

    const auto alsJson = [](const std::vector<TBefehlsmeldung>& meldungen) {
        QJsonArray texte;
        for (const TBefehlsmeldung& m : meldungen)
            texte.append(QJsonObject{{QStringLiteral("art"), Artname(m)}, {QStringLiteral("text"), m.Text}});
        return texte;
    };

    const TBefehlsangebot& angebot = ausfuehrung.Angebot;
    // The three signatures of the offer are written under the keys "4", "6" and "7".
    const QJsonObject signaturen{{QStringLiteral("4"), angebot.Signatur4},
                                 {QStringLiteral("6"), angebot.Signatur6},
                                 {QStringLiteral("7"), angebot.Signatur7}};
    QJsonArray angeboten;
    // The Bearbeiten items come first, in the order Rückgängig, Wiederholen, Löschen, each listed
    // only under the same condition that enables it in the step checks.
    if (dokument.RueckgaengigMoeglich())
        angeboten.append(QJsonObject{{QStringLiteral("befehl"), QStringLiteral("Rueckgaengig")},
                                     {QStringLiteral("titel"), dokument.RueckgaengigTitel()}});
    if (dokument.WiederholenMoeglich())
        angeboten.append(QJsonObject{{QStringLiteral("befehl"), QStringLiteral("Wiederholen")},
                                     {QStringLiteral("titel"), dokument.WiederholenTitel()}});
    if (dokument.EtwasMarkiert())
        angeboten.append(QJsonObject{{QStringLiteral("befehl"), QStringLiteral("Loeschen")},
                                     {QStringLiteral("titel"), QStringLiteral("&Löschen (markierte Objekte)")}});
    // Commands are walked by enum value from 0 to AnzahlBefehle minus one, so the list follows the
    // enum order, each with the caption the offer holds for it.
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto befehl = static_cast<TBefehl>(i);
        if (Waehlbar(angebot, befehl))
            angeboten.append(QJsonObject{{QStringLiteral("befehl"), Befehlsname(befehl)},
                                         {QStringLiteral("titel"), angebot[befehl].Titel}});
    }

    QJsonObject wurzel;
    wurzel.insert(QStringLiteral("elemente"), elemente);
    wurzel.insert(QStringLiteral("beim_oeffnen"), alsJson(ausfuehrung.BeimOeffnen));
    wurzel.insert(QStringLiteral("meldungen"), alsJson(ausfuehrung.Meldungen));
    wurzel.insert(QStringLiteral("signaturen"), signaturen);
    wurzel.insert(QStringLiteral("angebot"), angeboten);
    // Undo and redo captions are repeated at the top level, with JSON null when nothing can be
    // taken back or applied again.
    wurzel.insert(QStringLiteral("rueckgaengig"), dokument.RueckgaengigMoeglich()
                                                      ? QJsonValue(dokument.RueckgaengigTitel())
                                                      : QJsonValue(QJsonValue::Null));
    wurzel.insert(QStringLiteral("wiederholen"), dokument.WiederholenMoeglich()
                                                     ? QJsonValue(dokument.WiederholenTitel())
                                                     : QJsonValue(QJsonValue::Null));
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
}
