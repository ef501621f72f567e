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
    for (int i = 0; i < 3 && i < felder.size(); ++i) {
        bool ok = false;
        const int wert = felder[i].trimmed().toInt(&ok);
        anteil[i] = ok ? std::clamp(wert, 0, 255) : 0;
    }
    return FarbeAusRGB(anteil[0], anteil[1], anteil[2]);
}

std::vector<TFarbe> EigeneFarbenWerte(const QStringList& eintraege)
{
    std::vector<TFarbe> farben;
    for (const QString& eintrag : eintraege) {
        const qsizetype gleich = eintrag.indexOf(QLatin1Char('='));
        bool ok = false;
        const uint wert = eintrag.mid(gleich + 1).trimmed().toUInt(&ok, 16);
        if (gleich > 0 && ok && wert <= 0xFFFFFFu) farben.push_back(wert);
    }
    return farben;
}

QStringList EigeneFarbenEintraege(const std::vector<TFarbe>& farben)
{
    QStringList eintraege;
    for (std::size_t n = 0; n < farben.size() && n < 26; ++n)
        eintraege.append(QStringLiteral("Farbe%1=%2")
                             .arg(QChar(u'A' + static_cast<char16_t>(n)),
                                  QString::number(farben[n] & 0xFFFFFFu, 16).rightJustified(6, QLatin1Char('0')).toUpper()));
    return eintraege;
}
