/*
 * One function-local static holds the program's number-output state, whose decimal separator can
 * be taken from the system locale.
 */
#include "kernel/Zahlenausgabe.h"

#include <QLocale>

TZahlenausgabe& Zahlenausgabe()
{
    static TZahlenausgabe zustand;
    return zustand;
}

void DezimaltrennerVomSystemUebernehmen()
{
    const QString trenner = QLocale::system().decimalPoint();
    Zahlenausgabe().Dezimaltrenner = trenner.isEmpty() ? QLatin1Char('.') : trenner.at(0);
}
