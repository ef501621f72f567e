#pragma once

#include "persistence/Textkodierung.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// INI file of settings and documents, held in memory and written as a whole.
// Sections and keys match without regard to case (the first of equal names
// wins); the order of sections, keys and foreign lines is kept, so a file
// that is read, changed and written back keeps its look. Values are read up
// to 1023 characters. Writing goes through a temporary file beside the
// target, so a failed save leaves the old file as it was.
class TEnhIniFile {
public:
    static constexpr int MaxWertLaenge = 1023;
    // Larger files are not read at all; no settings or document file comes near.
    static constexpr qint64 MaxDateiGroesse = 64 * 1024 * 1024;

    TEnhIniFile() = default;
    // Reads the file when it exists; a missing or unreadable file gives an empty one.
    explicit TEnhIniFile(const QString& dateiname);

    // Replaces the content; false (and empty content) when the file is
    // missing, unreadable, too large or no regular file (a pipe or a device
    // is refused without waiting on it). Remembers the name for UpdateFile.
    bool LoadFromFile(const QString& dateiname, qint64 hoechstgroesse = MaxDateiGroesse);
    // The bytes of a regular file of at most hoechstgroesse bytes.
    static bool InhaltLesen(const QString& dateiname, QByteArray& bytes, qint64 hoechstgroesse = MaxDateiGroesse);
    void LoadFromBytes(const QByteArray& bytes);
    void LoadFromText(const QString& text);
    void Clear();

    // Writes the whole content; a path that is no regular file is refused.
    // On failure the old file stays and
    // Fehlertext() tells "nach <datei> kann nicht geschrieben werden".
    bool SaveToFile(const QString& dateiname);
    bool UpdateFile();
    QString FileName() const { return m_dateiname; }
    QString Fehlertext() const { return m_fehlertext; }
    static QString SchreibFehlertext(const QString& dateiname);

    void SetKodierung(TTextkodierung kodierung) { m_kodierung = kodierung; }
    TTextkodierung Kodierung() const { return m_kodierung; }

    QString ToText() const;   // lines end in CR LF
    QByteArray ToBytes() const;

    // Section names as the file text shows them: every line with "[" and a
    // later "]" with something between gives that text without blanks, in
    // file order. The list is cleared first.
    void ReadSections(QStringList& liste) const;
    QStringList Sections() const;
    // Keys of a section in file order.
    QStringList ReadSection(const QString& abschnitt) const;
    bool SectionExists(const QString& abschnitt) const;
    bool ValueExists(const QString& abschnitt, const QString& schluessel) const;

    QString ReadString(const QString& abschnitt, const QString& schluessel,
                       const QString& vorgabe) const;
    // Decimal, or hexadecimal after "0x"; anything else gives the default.
    int ReadInteger(const QString& abschnitt, const QString& schluessel, int vorgabe) const;
    // Read as an integer; true when it is not 0.
    bool ReadBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const;

    void WriteString(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void WriteInteger(const QString& abschnitt, const QString& schluessel, int wert);
    void WriteBool(const QString& abschnitt, const QString& schluessel, bool wert);
    // Writes "1" when the value is true and nothing otherwise.
    void WriteBoolIfTrue(const QString& abschnitt, const QString& schluessel, bool wert);

    void DeleteKey(const QString& abschnitt, const QString& schluessel);
    void EraseSection(const QString& abschnitt);

private:
    struct Zeile {
        QString schluessel;   // empty for a line that is kept as it stands
        QString wert;         // value, or the whole text of a kept line
    };
    struct Abschnitt {
        QString name;
        QList<Zeile> zeilen;
        QHash<QString, qsizetype> schluesselIndex;   // folded key -> first line
    };

    const Abschnitt* Finden(const QString& abschnitt) const;
    Abschnitt& FindenOderAnlegen(const QString& abschnitt);
    const QString* WertFinden(const QString& abschnitt, const QString& schluessel) const;
    void IndexNeuAufbauen();

    QString m_dateiname;
    QString m_fehlertext;
    TTextkodierung m_kodierung = TTextkodierung::Automatisch;
    QStringList m_vorspann;   // lines before the first section
    QList<Abschnitt> m_abschnitte;
    QHash<QString, qsizetype> m_abschnittIndex;   // folded name -> first section
};
