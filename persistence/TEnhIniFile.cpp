/*
 * Holds an INI file as a preamble of lines before the first section, followed by an ordered list
 * of sections, each an ordered list of key lines and kept lines. Two hash indexes map trimmed,
 * case-folded names to positions. Loading decodes the bytes, parses line by line and rebuilds the
 * indexes. Writes go through FindenOderAnlegen and extend the indexes in place, while deletions
 * rebuild them from scratch. ToText joins everything with CR LF, and SaveToFile encodes that text
 * with m_kodierung and passes it to DateiErsetzen.
 */
#include "persistence/TEnhIniFile.h"

#include "kernel/Dateizugriff.h"

#include <QFile>
#include <QStringView>

namespace {

// The key of both indexes. Outer blanks are removed and case is folded, so " Farben " and "FARBEN"
// find the same entry.
QString Suchform(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

// A line break inside a name or value would split it into lines of its own
// and could forge keys or sections; it is written as a blank instead.
QString Einzeilig(const QString& text)
{
    QString ergebnis = text;
    ergebnis.replace(QLatin1Char('\r'), QLatin1Char(' '));
    ergebnis.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Trimmed too, so a written name matches what parsing, which also trims, would produce.
    return ergebnis.trimmed();
}

// Clips to MaxWertLaenge code units. If the last kept unit is the first half of a surrogate pair,
// it is dropped as well, so no half character is returned. Example: 1200 units with a high
// surrogate at index 1022 give 1022 units.
QString Gekuerzt(const QString& wert)
{
    if (wert.size() <= TEnhIniFile::MaxWertLaenge)
        return wert;
    qsizetype laenge = TEnhIniFile::MaxWertLaenge;
    if (wert.at(laenge - 1).isHighSurrogate())
        --laenge;
    return wert.left(laenge);
}

} // namespace

TEnhIniFile::TEnhIniFile(const QString& dateiname)
{
    // The result is ignored: a failed load leaves empty content but keeps the name for UpdateFile.
    LoadFromFile(dateiname);
}

void TEnhIniFile::Clear()
{
    m_vorspann.clear();
    m_abschnitte.clear();
    m_abschnittIndex.clear();
}

bool TEnhIniFile::InhaltLesen(const QString& dateiname, QByteArray& bytes, qint64 hoechstgroesse)
{
    // Cleared first, so a refused or unopenable file hands back no bytes.
    bytes.clear();
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, dateiname))
        return false;
    // Measured first, so that a file too large is refused unread and only
    // what the file holds is allocated.
    const qint64 groesse = datei.size();
    if (groesse > hoechstgroesse)
        return false;
    bytes = datei.read(groesse);
    // A failed read makes the result false even if some bytes were read.
    return datei.error() == QFileDevice::NoError;
}

bool TEnhIniFile::LoadFromFile(const QString& dateiname, qint64 hoechstgroesse)
{
    // Clear and the name come before reading, so a failed load still leaves empty content and a
    // target for UpdateFile.
    Clear();
    m_dateiname = dateiname;
    QByteArray bytes;
    if (!InhaltLesen(dateiname, bytes, hoechstgroesse))
        return false;
    LoadFromBytes(bytes);
    return true;
}

void TEnhIniFile::LoadFromBytes(const QByteArray& bytes)
{
    LoadFromText(TextDekodieren(bytes));
}

void TEnhIniFile::LoadFromText(const QString& text)
{
    Clear();
    Abschnitt* aktuell = nullptr;
    // Splitting on LF and dropping one trailing CR accepts both LF and CR LF line ends.
    for (QStringView zeile : QStringView(text).split(QLatin1Char('\n'))) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const QStringView rein = zeile.trimmed();
        if (rein.isEmpty())
            continue;
        if (rein.startsWith(QLatin1Char('['))) {
            const qsizetype ende = rein.indexOf(QLatin1Char(']'));
            // A heading needs a "]" somewhere after the "["; text after it is dropped, and "[]"
            // gives a section with an empty name. Without "]" the line falls through and is
            // treated like any other line.
            if (ende > 0) {
                m_abschnitte.append(Abschnitt{rein.mid(1, ende - 1).trimmed().toString(), {}, {}});
                aktuell = &m_abschnitte.last();
                continue;
            }
        }
        const qsizetype gleich = rein.indexOf(QLatin1Char('='));
        // A key line needs "=" after the first character and must not start with ";". Comments and
        // other lines are kept word for word.
        const bool istWert = gleich > 0 && !rein.startsWith(QLatin1Char(';'))
                             && !rein.left(gleich).trimmed().isEmpty();
        if (aktuell == nullptr) {
            // Everything before the first heading goes to the preamble untrimmed, even "key=value"
            // lines, so no lookup ever finds them.
            m_vorspann.append(zeile.toString());
        } else if (istWert) {
            aktuell->zeilen.append(Zeile{rein.left(gleich).trimmed().toString(),
                                         rein.mid(gleich + 1).trimmed().toString()});
        } else {
            // Blank lines never get here, so a file's own blank lines are lost; ToText only adds
            // its own separators.
            aktuell->zeilen.append(Zeile{QString(), zeile.toString()});
        }
    }
    IndexNeuAufbauen();
}

void TEnhIniFile::IndexNeuAufbauen()
{
    // The first of equal names wins: walking backwards inserts it last.
    m_abschnittIndex.clear();
    // Every section gets a key index, but lookups only reach the first of equal names. This must
    // run after any change that shifts positions.
    for (qsizetype i = m_abschnitte.size() - 1; i >= 0; --i) {
        Abschnitt& abschnitt = m_abschnitte[i];
        m_abschnittIndex.insert(Suchform(abschnitt.name), i);
        abschnitt.schluesselIndex.clear();
        for (qsizetype j = abschnitt.zeilen.size() - 1; j >= 0; --j)
            if (!abschnitt.zeilen[j].schluessel.isEmpty())
                abschnitt.schluesselIndex.insert(Suchform(abschnitt.zeilen[j].schluessel), j);
    }
}

const TEnhIniFile::Abschnitt* TEnhIniFile::Finden(const QString& abschnitt) const
{
    const auto it = m_abschnittIndex.constFind(Suchform(abschnitt));
    // The pointer points into m_abschnitte and is only valid until the list is next changed.
    return it == m_abschnittIndex.cend() ? nullptr : &m_abschnitte[*it];
}

TEnhIniFile::Abschnitt& TEnhIniFile::FindenOderAnlegen(const QString& abschnitt)
{
    // The name is made single-line before the lookup, so a new heading can hold no line break. A
    // new section is appended and indexed directly, with no rebuild.
    const QString name = Einzeilig(abschnitt);
    const QString suchform = Suchform(name);
    const auto it = m_abschnittIndex.constFind(suchform);
    if (it != m_abschnittIndex.cend())
        return m_abschnitte[*it];
    m_abschnitte.append(Abschnitt{name, {}, {}});
    m_abschnittIndex.insert(suchform, m_abschnitte.size() - 1);
    return m_abschnitte.last();
}

const QString* TEnhIniFile::WertFinden(const QString& abschnitt, const QString& schluessel) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (a == nullptr)
        return nullptr;
    const auto it = a->schluesselIndex.constFind(Suchform(schluessel));
    // Only the first section and, within it, the first line of a key are ever consulted.
    return it == a->schluesselIndex.cend() ? nullptr : &a->zeilen[*it].wert;
}

QString TEnhIniFile::SchreibFehlertext(const QString& dateiname)
{
    return QStringLiteral("nach %1 kann nicht geschrieben werden").arg(dateiname);
}

bool TEnhIniFile::SaveToFile(const QString& dateiname)
{
    // Cleared first, so Fehlertext describes only the latest save. The remembered file name is not
    // changed by saving elsewhere.
    m_fehlertext.clear();
    const bool ok = DateiErsetzen(dateiname, ToBytes());
    if (!ok)
        m_fehlertext = SchreibFehlertext(dateiname);
    return ok;
}

bool TEnhIniFile::UpdateFile()
{
    return SaveToFile(m_dateiname);
}

QString TEnhIniFile::ToText() const
{
    const QString zeilenende = QStringLiteral("\r\n");
    QString text;
    for (const QString& zeile : m_vorspann)
        text += zeile + zeilenende;
    for (const Abschnitt& abschnitt : m_abschnitte) {
        // A blank line goes before each heading unless nothing precedes it. Example: no preamble
        // and sections A (k=1) and B give "[A]\r\nk=1\r\n\r\n[B]\r\n".
        if (!text.isEmpty())
            text += zeilenende;
        text += QLatin1Char('[') + abschnitt.name + QLatin1Char(']') + zeilenende;
        for (const Zeile& zeile : abschnitt.zeilen) {
            if (zeile.schluessel.isEmpty())
                text += zeile.wert + zeilenende;
            else
                text += zeile.schluessel + QLatin1Char('=') + zeile.wert + zeilenende;
        }
    }
    return text;
}

QByteArray TEnhIniFile::ToBytes() const
{
    return TextKodieren(ToText(), m_kodierung);
}

void TEnhIniFile::ReadSections(QStringList& liste) const
{
    QStringList gefunden;
    // Works on the rendered text, not on the section list, so any line with brackets counts,
    // including kept lines and values such as "a=[x]". Duplicate sections appear once each.
    const QString text = ToText();
    for (QStringView zeile : QStringView(text).split(QLatin1Char('\n'))) {
        const qsizetype auf = zeile.indexOf(QLatin1Char('['));
        if (auf < 0)
            continue;
        const qsizetype zu = zeile.indexOf(QLatin1Char(']'), auf + 1);
        // Skips "[]" and lines whose "]" comes before "[".
        if (zu <= auf + 1)
            continue;
        QString name = zeile.mid(auf + 1, zu - auf - 1).toString();
        name.remove(QLatin1Char(' '));
        gefunden.append(name);
    }
    liste = gefunden;   // one assignment: the caller sees the old or the new list
}

QStringList TEnhIniFile::Sections() const
{
    QStringList liste;
    ReadSections(liste);
    return liste;
}

QStringList TEnhIniFile::ReadSection(const QString& abschnitt) const
{
    QStringList schluessel;
    // Keys of the first matching section only, in stored order, with duplicate keys listed each
    // time.
    if (const Abschnitt* a = Finden(abschnitt))
        for (const Zeile& zeile : a->zeilen)
            if (!zeile.schluessel.isEmpty())
                schluessel.append(zeile.schluessel);
    return schluessel;
}

bool TEnhIniFile::SectionExists(const QString& abschnitt) const
{
    return Finden(abschnitt) != nullptr;
}

bool TEnhIniFile::ValueExists(const QString& abschnitt, const QString& schluessel) const
{
    return WertFinden(abschnitt, schluessel) != nullptr;
}

QString TEnhIniFile::ReadString(const QString& abschnitt, const QString& schluessel,
                                const QString& vorgabe) const
{
    const QString* wert = WertFinden(abschnitt, schluessel);
    // The default is clipped to MaxWertLaenge as well.
    return Gekuerzt(wert ? *wert : vorgabe);
}

int TEnhIniFile::ReadInteger(const QString& abschnitt, const QString& schluessel, int vorgabe) const
{
    const QString* wert = WertFinden(abschnitt, schluessel);
    if (wert == nullptr)
        return vorgabe;
    const QString text = Gekuerzt(*wert).trimmed();
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QStringView ziffern = QStringView(text).mid(2);
        // A sign or blank after the prefix is no hexadecimal number.
        if (ziffern.isEmpty() || !ziffern.front().isLetterOrNumber())
            return vorgabe;
        // The value is parsed as unsigned and then cast, so "0xFFFFFFFF" gives -1; more than 32
        // bits fails and gives the default.
        const uint zahl = ziffern.toUInt(&ok, 16);
        return ok ? static_cast<int>(zahl) : vorgabe;
    }
    // Any text after the digits, such as "12px", or a value outside int gives the default.
    const int zahl = text.toInt(&ok, 10);
    return ok ? zahl : vorgabe;
}

bool TEnhIniFile::ReadBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const
{
    // Text such as "true" is no integer and gives the default.
    return ReadInteger(abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

void TEnhIniFile::WriteString(const QString& abschnitt, const QString& schluessel,
                              const QString& wert)
{
    Abschnitt& a = FindenOderAnlegen(abschnitt);
    // The key is stored trimmed and on one line. An existing key keeps its first spelling and
    // position, and only its value changes.
    const QString name = Einzeilig(schluessel);
    const QString inhalt = Einzeilig(wert);
    const QString suchform = Suchform(name);
    const auto it = a.schluesselIndex.constFind(suchform);
    if (it != a.schluesselIndex.cend()) {
        a.zeilen[*it].wert = inhalt;
        return;
    }
    // Appending shifts nothing, so extending the index suffices.
    a.zeilen.append(Zeile{name, inhalt});
    a.schluesselIndex.insert(suchform, a.zeilen.size() - 1);
}

void TEnhIniFile::WriteInteger(const QString& abschnitt, const QString& schluessel, int wert)
{
    WriteString(abschnitt, schluessel, QString::number(wert));
}

void TEnhIniFile::WriteBool(const QString& abschnitt, const QString& schluessel, bool wert)
{
    WriteString(abschnitt, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void TEnhIniFile::WriteBoolIfTrue(const QString& abschnitt, const QString& schluessel, bool wert)
{
    // False leaves an existing key alone, so an earlier "1" is still read as true.
    if (wert)
        WriteBool(abschnitt, schluessel, true);
}

void TEnhIniFile::DeleteKey(const QString& abschnitt, const QString& schluessel)
{
    const auto it = m_abschnittIndex.constFind(Suchform(abschnitt));
    if (it == m_abschnittIndex.cend())
        return;
    Abschnitt& a = m_abschnitte[*it];
    const QString suchform = Suchform(schluessel);
    // Removes every line of that key, but only in the first section of the name. The index is then
    // rebuilt because later lines move up.
    a.zeilen.removeIf([&](const Zeile& z) {
        return !z.schluessel.isEmpty() && Suchform(z.schluessel) == suchform;
    });
    IndexNeuAufbauen();
}

void TEnhIniFile::EraseSection(const QString& abschnitt)
{
    const QString suchform = Suchform(abschnitt);
    // Unlike DeleteKey, this removes every section of that name, not only the first.
    m_abschnitte.removeIf([&](const Abschnitt& a) { return Suchform(a.name) == suchform; });
    IndexNeuAufbauen();
}
