#include "persistence/Textkodierung.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// Characters of the bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr char16_t Obere1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a character, or -1 when it has none.
int Windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (Obere1252[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString AusWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        ziel[i] = QChar(b >= 0x80 && b < 0xA0 ? Obere1252[b - 0x80] : char16_t(b));
    }
    return text;
}

QString TextDekodieren(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return AusWindows1252(bytes);
}

bool IstUtf8(QByteArrayView bytes)
{
    constexpr qsizetype Stueck = 64 * 1024;
    qsizetype anfang = 0;
    while (anfang < bytes.size()) {
        qsizetype ende = std::min(bytes.size(), anfang + Stueck);
        // A piece ends before a byte that begins a character, so that no
        // character of valid UTF-8 is split; after more continuation bytes
        // than a character has, the bytes are invalid anyway.
        for (int zurueck = 0; ende < bytes.size() && zurueck < 4 && (bytes[ende] & 0xC0) == 0x80; ++zurueck)
            --ende;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString teil = utf8.decode(bytes.sliced(anfang, ende - anfang));
        if (utf8.hasError())
            return false;
        anfang = ende;
    }
    return true;
}

bool PasstInWindows1252(const QString& text)
{
    for (QChar c : text)
        if (Windows1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray NachWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = Windows1252Byte(text[i].unicode());
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

QByteArray TextKodieren(const QString& text, TTextkodierung kodierung)
{
    switch (kodierung) {
    case TTextkodierung::Windows1252:
        return NachWindows1252(text);
    case TTextkodierung::Utf8:
        return text.toUtf8();
    case TTextkodierung::Automatisch:
        break;
    }
    return PasstInWindows1252(text) ? NachWindows1252(text) : text.toUtf8();
}
