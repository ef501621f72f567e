#pragma once

// Shared by the command units of document/; not for other layers.

#include "document/Befehle.h"
#include "document/Dokument.h"

#include <functional>
#include <vector>

class TListe;

// The marked elements of a list in list order, by kind. Vektoren holds the
// marked vectors and, for a marked arrow whose vector is not marked, that
// vector, as the mark counts see them.
struct TMarkierte {
    std::vector<TDreiDBasisElement*> Alle, Punkte, Vektoren, Geraden, Ebenen, Strecken, Dreiecke, Pyramiden;
};
TMarkierte MarkierteSammeln(TDokument& dokument);

// One run of a command: collects its messages and appended elements.
class TBefehlslauf {
public:
    explicit TBefehlslauf(TDokument& dokument) : Dokument(dokument) {}

    TDokument& Dokument;
    TBefehlsergebnis Ergebnis;

    void Warnung(const QString& text) { Ergebnis.Meldungen.push_back({TMeldungsart::Warnung, text}); }
    void Information(const QString& text)
    {
        Ergebnis.Meldungen.push_back({TMeldungsart::Information, text});
    }
    // Room for n more elements; otherwise the warning is given and false returned.
    bool Platz(int n);
    // Appends an element of the kind with the kind's default name, set up by
    // the function; it is counted as new.
    TDreiDBasisElement* Anhaengen(int art, const std::function<void(TDreiDBasisElement&)>& einrichten);
    // Removes an element appended by this run again.
    void Zuruecknehmen(TDreiDBasisElement* e);
};

void Festlegen(TBefehlslauf& lauf, TBefehl befehl, const QString& signatur, const TMarkierte& m);
void Schneiden(TBefehlslauf& lauf, const TMarkierte& m);
void Loteerzeugen(TBefehlslauf& lauf, const QString& signatur, const TMarkierte& m);
void Mittebilden(TBefehlslauf& lauf, const QString& signatur, const TMarkierte& m);
void Verknuepfen(TBefehlslauf& lauf, TBefehl befehl, const QString& signatur, const TMarkierte& m);
void Messbefehl(TBefehlslauf& lauf, TBefehl befehl, const TMarkierte& m);
void AbbildungFestlegen(TBefehlslauf& lauf, TBefehl befehl, const QString& signatur4, const TMarkierte& m);
void Abbilden(TBefehlslauf& lauf, TBefehl befehl);
