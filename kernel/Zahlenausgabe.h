#pragma once

#include <QChar>

// Number-output state of the program: read from the settings file at start
// (section "Zahlenausgabe") and set directly by tests. The decimal separator
// is fixed once from the system locale; tests set it to try both forms.
struct TZahlenausgabe {
    bool AlsBrueche = true;   // "Zahlen als Brüche ausgeben"
    int MaxNenner = 100;      // "Maximaler Nenner"
    int Stellen = 4;          // "Standardstellen": 4 until the settings file is read
    QChar Dezimaltrenner = QLatin1Char(',');
    bool WurzelnExakt = false;  // "Wurzeln exakt ausgeben": measured values also as 8/3·√3

    // "." when the system separator is ",", otherwise ";".
    QChar AltDezimaltaste() const
    {
        return Dezimaltrenner == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(';');
    }
};

// The one number-output state of the running program.
TZahlenausgabe& Zahlenausgabe();

// Takes the decimal separator from the system locale (called once at start).
void DezimaltrennerVomSystemUebernehmen();
