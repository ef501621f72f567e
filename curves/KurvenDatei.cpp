#include "curves/KurvenDatei.h"

#include "curves/Zahltext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace bogenzeit {

namespace {

// A curve file has at most 1 + 3·5 lines; anything longer in a line is not ours.
constexpr qint64 MaxZeilenlaenge = 256;
// The conditions' section: its degree and at most 20 conditions.
constexpr int MaxSteckbriefzeilen = 21;

DateiErgebnis Fehler(const QString& text)
{
    return DateiErgebnis{false, text};
}

QString Name(const QString& datei)
{
    return QDir::toNativeSeparators(datei);
}

QString KeineKurvendatei(const QString& datei, const QString& grund)
{
    return QStringLiteral("Die Datei \"%1\" ist keine Kurvendatei:\r\n%2").arg(Name(datei), grund);
}

// Reads up to `anzahl` lines; stops early at the end of the file.
// A line longer than MaxZeilenlaenge ends the reading with `zuLang` set.
QStringList LiesZeilen(QFile& datei, int anzahl, bool& zuLang)
{
    QStringList zeilen;
    zuLang = false;
    while (zeilen.size() < anzahl && !datei.atEnd()) {
        const QByteArray zeile = datei.readLine(MaxZeilenlaenge);
        if (!zeile.endsWith('\n') && !datei.atEnd()) {
            zuLang = true;
            break;
        }
        zeilen.append(QString::fromUtf8(zeile).trimmed());
    }
    return zeilen;
}

}  // namespace

DateiErgebnis KurveSpeichern(const Kurve& kurve, const QString& datei, QChar dezimal, const Steckbrief& steckbrief)
{
    QString text = QString::number(kurve.Modus) + QStringLiteral("\r\n");
    const int n = kurve.Punktanzahl();
    for (const auto* feld : {&kurve.Koeff, &kurve.PunktX, &kurve.PunktY})
        for (int i = 0; i < n; ++i)
            text += ZahlKurz((*feld)[i], dezimal) + QStringLiteral("\r\n");
    for (const QString& zeile : SteckbriefZeilen(steckbrief))
        text += zeile + QStringLiteral("\r\n");

    // The old file is replaced only by the complete new one. Unbuffered, a
    // short write (disk full) shows in the count written; through the buffer
    // it would be lost at commit, which would then report success.
    const QByteArray bytes = text.toUtf8();
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || ziel.write(bytes) != bytes.size()
        || !ziel.commit())
        return Fehler(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(Name(datei)));
    return DateiErgebnis{true, QString()};
}

DateiErgebnis KurveLaden(Kurve& kurve, const QString& datei, Steckbrief* steckbrief)
{
    // Only a regular file is opened: a FIFO would block in open() until a
    // writer comes, a device would never end.
    QFile quelle(datei);
    if (!QFileInfo(datei).isFile() || !quelle.open(QIODevice::ReadOnly))
        return Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(Name(datei)));

    bool zuLang = false;
    QStringList zeilen = LiesZeilen(quelle, 1, zuLang);
    bool ok = false;
    const int modus = zeilen.isEmpty() ? -1 : zeilen[0].toInt(&ok);
    if (zuLang || !ok || modus < 0 || modus > 4)
        return Fehler(KeineKurvendatei(datei, QStringLiteral("Die erste Zeile muss eine Zahl von 0 bis 4 sein.")));

    const int n = modus + 1;
    zeilen += LiesZeilen(quelle, 3 * n, zuLang);
    Kurve neu;
    neu.Modus = modus;
    int zeile = 1;
    for (auto* feld : {&neu.Koeff, &neu.PunktX, &neu.PunktY}) {
        for (int i = 0; i < n; ++i) {
            if (zeile >= zeilen.size()) {
                if (zuLang)
                    return Fehler(KeineKurvendatei(datei, QStringLiteral("Zeile %1 ist keine gültige Zahl.").arg(zeile + 1)));
                return Fehler(KeineKurvendatei(datei, QStringLiteral("Die Datei endet vor Zeile %1.").arg(zeile + 1)));
            }
            if (!LiesZahl(zeilen[zeile], (*feld)[i]))
                return Fehler(KeineKurvendatei(datei, QStringLiteral("Zeile %1 ist keine gültige Zahl.").arg(zeile + 1)));
            ++zeile;
        }
    }
    neu.Definiert = true;

    // The conditions follow the numbers in a section of their own.
    Steckbrief bedingungen;
    QStringList rest = LiesZeilen(quelle, MaxSteckbriefzeilen + 2, zuLang);
    int kopfzeile = zeile + 1;  // 1-based line of the section's header
    while (!rest.isEmpty() && rest.front().isEmpty()) {
        rest.removeFirst();
        ++kopfzeile;
    }
    if (!rest.isEmpty() && rest.front() == SteckbriefKopf) {
        rest.removeFirst();
        // A later section of its own ends this one.
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (rest[i].startsWith(QLatin1Char('['))) {
                rest = rest.mid(0, i);
                zuLang = false;
                break;
            }
        int fehler = 0;
        if (zuLang || rest.size() > MaxSteckbriefzeilen || !LiesSteckbrief(rest, bedingungen, fehler))
            return Fehler(KeineKurvendatei(datei, QStringLiteral("Die Bedingungen ab Zeile %1 sind nicht lesbar.").arg(kopfzeile + 1)));
    }
    if (steckbrief)
        *steckbrief = bedingungen;
    kurve = neu;
    return DateiErgebnis{true, QString()};
}

}  // namespace bogenzeit
