/*
 * Splits a document file's bytes into lines and keeps only the sections a reading needs, as INI
 * text. DokumentabschnitteLesen picks the encoding, then hands each line from TZeilenleser, which
 * decodes the bytes one piece at a time, to TSammler. TSammler appends every section as it comes
 * and cuts it off again at its end unless it is the first fixed section of its name or the first
 * element section of its name with a valid kind. Only the kept text is parsed into the
 * TEnhIniFile, after the bytes have been freed, and reading stops at the first header after the
 * element limit was passed.
 */
#include "persistence/Dokumentabschnitte.h"

#include "persistence/Textkodierung.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <cstring>

namespace {

// Bytes decoded at once; the memory a line takes is bounded by this, whatever the size of the
// file.
constexpr qsizetype Stueck = 64 * 1024;

// Matched without regard to case; these are kept even without an Elementart, but only one with at
// least one key makes the file count as a document.
const QString Feste[] = {QStringLiteral("Version"), QStringLiteral("Koord-Achsen"), QStringLiteral("Koord-Ebenen"),
                         QStringLiteral("Koord-Ansicht")};

// The lines of the bytes one after the other, decoded a piece at a time; a
// line longer than a piece keeps its first piece only.
class TZeilenleser {
public:
    // bytes_ is only a view: the bytes must stay alive for as long as lines are read.
    TZeilenleser(QByteArrayView bytes, bool utf8) : bytes_(bytes), utf8_(utf8) {}

    // The view handed out points into puffer_ and stays valid only until the next call, which may
    // reload it; a piece's last line without '\n' sets lesepos_ past the end, so the next call
    // reloads.
    bool Naechste(QStringView& zeile)
    {
        while (lesepos_ >= puffer_.size())
            if (!Nachladen())
                return false;
        const qsizetype ende = puffer_.indexOf(QLatin1Char('\n'), lesepos_);
        const qsizetype bis = ende < 0 ? puffer_.size() : ende;
        zeile = QStringView(puffer_).sliced(lesepos_, bis - lesepos_);
        lesepos_ = bis + 1;
        return true;
    }

private:
    // Decodes the next piece, from pos_ to just after the last '\n' within Stueck bytes, so a
    // piece never ends inside a line; '\n' is a single byte in both encodings, so no character is
    // split either. False once every byte has been taken.
    bool Nachladen()
    {
        if (pos_ >= bytes_.size())
            return false;
        const qsizetype fenster = std::min(bytes_.size(), pos_ + Stueck);
        const char* anfang = bytes_.data() + pos_;
        const char* letzte = nullptr;
        for (const char* p = bytes_.data() + fenster; p > anfang;)
            if (*--p == '\n') {
                letzte = p;
                break;
            }
        qsizetype ende = 0;
        qsizetype weiter = 0;
        if (letzte) {
            ende = weiter = letzte - bytes_.data() + 1;
        } else if (fenster == bytes_.size()) {
            ende = weiter = fenster;
        } else {
            // A line longer than a piece: its first piece (ending before a
            // character's first byte), then on after its end.
            ende = fenster;
            // Backs off while the byte at ende is a UTF-8 continuation byte (10xxxxxx), so the
            // piece ends before a character's first byte, e.g. two steps back when ende falls on
            // the third byte of a three-byte character; at least one byte stays. Windows-1252 has
            // one byte per character and needs no back-off.
            while (utf8_ && ende > pos_ + 1 && (bytes_[ende] & 0xC0) == 0x80)
                --ende;
            // The rest of the long line is skipped: reading goes on after its '\n', or ends when
            // there is none.
            const void* umbruch = std::memchr(bytes_.data() + fenster, '\n', static_cast<std::size_t>(bytes_.size() - fenster));
            weiter = umbruch ? static_cast<const char*>(umbruch) - bytes_.data() + 1 : bytes_.size();
        }
        const QByteArrayView teil = bytes_.sliced(pos_, ende - pos_);
        puffer_ = utf8_ ? QString::fromUtf8(teil) : AusWindows1252(teil);
        // The cut piece gets a '\n' of its own, so Naechste returns it as one whole line; the last
        // piece of the bytes without a break needs none, since it ends the input anyway.
        if (!letzte && ende < weiter)
            puffer_.append(QLatin1Char('\n'));
        lesepos_ = 0;
        pos_ = weiter;
        return true;
    }

    QByteArrayView bytes_;
    bool utf8_;
    qsizetype pos_ = 0;
    QString puffer_;
    qsizetype lesepos_ = 0;
};

// Keeps MaxZeilenlaenge characters, or one fewer when the last kept one would be the first half of
// a surrogate pair, e.g. 4095 when a pair starts at index 4095.
QStringView Gekuerzt(QStringView zeile)
{
    if (zeile.size() <= TDokumentabschnitte::MaxZeilenlaenge)
        return zeile;
    qsizetype laenge = TDokumentabschnitte::MaxZeilenlaenge;
    if (zeile[laenge - 1].isHighSurrogate())
        --laenge;
    return zeile.first(laenge);
}

// The leading integer of a "code|name" value, as CodeLesen reads it.
std::optional<int> Code(QStringView wert)
{
    // E.g. " 7 |Punkt" gives 7, "-2" gives -2 (which Behalten rejects), and "x|7" or "" give
    // nothing.
    const qsizetype strich = wert.indexOf(QLatin1Char('|'));
    bool ok = false;
    const int code = (strich < 0 ? wert : wert.first(strich)).trimmed().toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

// Gathers the sections while the lines come: each section's header and keys
// go into the text as they are read and are taken back at the section's end
// unless it is kept.
class TSammler {
public:
    explicit TSammler(int hoechstzahl) : hoechstzahl_(hoechstzahl) {}

    // False once no further section can be taken.
    bool Zeile(QStringView zeile)
    {
        // The lines arrive split at '\n' only, so a file with "\r\n" line ends leaves a '\r' here.
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const QStringView rein = Gekuerzt(zeile).trimmed();
        if (rein.isEmpty())
            return true;
        // A '[' without a later ']' is no header and is looked at as a key line; "[]" starts a
        // section with an empty name, which Behalten drops unless that name were fixed.
        if (rein.startsWith(QLatin1Char('['))) {
            const qsizetype ende = rein.indexOf(QLatin1Char(']'));
            if (ende > 0) {
                if (!AbschnittBeenden())
                    return false;
                Anfangen(rein.sliced(1, ende - 1).trimmed());
                return true;
            }
        }
        const qsizetype gleich = rein.indexOf(QLatin1Char('='));
        // A key needs a non-blank name before '='; comment lines starting with ';', lines outside
        // a section and keys beyond MaxSchluessel in one section are left out of the text.
        const bool istWert = gleich > 0 && !rein.startsWith(QLatin1Char(';')) && !rein.first(gleich).trimmed().isEmpty();
        if (!imAbschnitt_ || !istWert || schluessel_ >= TDokumentabschnitte::MaxSchluessel)
            return true;
        ++schluessel_;
        // Only the first Elementart key counts: one whose value holds no integer sets -1, so a
        // later key cannot turn the section into an element.
        if (!elementart_ && rein.first(gleich).trimmed().compare(QLatin1String("Elementart"), Qt::CaseInsensitive) == 0)
            elementart_ = Code(rein.sliced(gleich + 1)).value_or(-1);
        text_ += rein;
        text_ += QLatin1Char('\n');
        return true;
    }

    // Ends the last section; false when more sections of elements followed
    // than were taken.
    bool AbschnittBeenden()
    {
        if (!imAbschnitt_)
            return true;
        imAbschnitt_ = false;
        if (!Behalten())
            text_.truncate(anfang_);
        // Once Abgeschnitten is set this returns false, so Zeile stops the whole reading at the
        // next header; no later section could be taken.
        return !ergebnis_.Abgeschnitten;
    }

    std::optional<TDokumentabschnitte> Ergebnis()
    {
        AbschnittBeenden();
        // E.g. a text without a single "[...]" line, or one whose sections all lack a valid
        // Elementart, gives nothing.
        if (ergebnis_.Elemente.isEmpty() && !festeMitWert_ && !ergebnis_.Abgeschnitten)
            return std::nullopt;
        ergebnis_.Ini.LoadFromText(text_);
        text_.clear();
        return std::move(ergebnis_);
    }

private:
    void Anfangen(QStringView name)
    {
        imAbschnitt_ = true;
        schluessel_ = 0;
        elementart_.reset();
        anfang_ = text_.size();
        namenlaenge_ = name.size();
        text_ += QLatin1Char('[');
        text_ += name;
        text_ += QStringLiteral("]\n");
    }

    QStringView Name() const { return QStringView(text_).sliced(anfang_ + 1, namenlaenge_); }

    // Runs before the section's text is truncated, since Name() reads from text_. Names are
    // compared case-folded, so "[p1]" after "[P1]" is dropped; only kept sections enter genommen_,
    // so a later section may still be taken under the name of one that was dropped.
    bool Behalten()
    {
        const QStringView name = Name();
        const bool fest = std::any_of(std::begin(Feste), std::end(Feste), [&](const QString& f) {
            return name.compare(f, Qt::CaseInsensitive) == 0;
        });
        // Most sections of a hostile file end here, before anything is built.
        if (!fest && (name.isEmpty() || !elementart_ || *elementart_ < 0))
            return false;
        const QString suchform = name.toString().toCaseFolded();
        if (genommen_.contains(suchform))
            return false;
        if (fest) {
            festeMitWert_ = festeMitWert_ || schluessel_ > 0;
        } else {
            // Passing the limit flags Abgeschnitten and drops this section; with hoechstzahl 0 the
            // very first element section already does.
            if (ergebnis_.Elemente.size() >= hoechstzahl_) {
                ergebnis_.Abgeschnitten = true;
                return false;
            }
            ergebnis_.Elemente.append(name.toString());
        }
        genommen_.insert(suchform);
        return true;
    }

    const int hoechstzahl_;
    TDokumentabschnitte ergebnis_;
    QString text_;
    QSet<QString> genommen_;
    bool festeMitWert_ = false;
    bool imAbschnitt_ = false;
    qsizetype anfang_ = 0;
    qsizetype namenlaenge_ = 0;
    int schluessel_ = 0;
    std::optional<int> elementart_;
};

}  // namespace

std::optional<TDokumentabschnitte> DokumentabschnitteLesen(QByteArray bytes, int hoechstzahl)
{
    QByteArrayView inhalt(bytes);
    bool utf8 = true;
    // A UTF-8 byte-order mark decides UTF-8 and is skipped; otherwise IstUtf8 chooses between
    // UTF-8 and Windows-1252 for the whole file.
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt = inhalt.sliced(3);
    else
        utf8 = IstUtf8(inhalt);
    // A negative limit counts as 0.
    TSammler sammler(std::max(hoechstzahl, 0));
    TZeilenleser leser(inhalt, utf8);
    QStringView zeile;
    while (leser.Naechste(zeile))
        if (!sammler.Zeile(zeile))
            break;
    // The raw bytes are freed before the kept text is parsed into the INI, so the two are never
    // held at once.
    bytes.clear();
    bytes.squeeze();
    return sammler.Ergebnis();
}
