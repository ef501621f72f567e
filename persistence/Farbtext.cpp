/*
 * Turns colours into "r|g|b" text and back, reading leniently so that any text yields a colour.
 */
#include "persistence/Farbtext.h"

#include <QStringList>
#include <algorithm>

QString FarbeAlsText(TFarbe farbe)
{
    return QStringLiteral("%1|%2|%3").arg(RotAnteil(farbe)).arg(GruenAnteil(farbe)).arg(BlauAnteil(farbe));
}

TFarbe FarbeAusText(const QString& text)
{
    const QStringList felder = text.split(QLatin1Char('|'));
    int anteil[3] = {0, 0, 0};
    // Fields after the third are ignored. For example, "300|x" gives 255, 0, 0.
    for (int i = 0; i < 3 && i < felder.size(); ++i) {
        bool ok = false;
        const int wert = felder[i].trimmed().toInt(&ok);
        anteil[i] = ok ? std::clamp(wert, 0, 255) : 0;
    }
    return FarbeAusRGB(anteil[0], anteil[1], anteil[2]);
}
