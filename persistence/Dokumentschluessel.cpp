/*
 * Converts the value forms that document files share to and from text. These are section names
 * made case-distinct with "@" markers, reals and "|"-separated lists of them, "code|name" pairs,
 * and the style and mapping-role keys of every element. Readers return an empty optional, or
 * false, as soon as a field is malformed, and leave it to their callers what to drop. The style
 * and role writers leave out any key whose value equals the default its reader takes, so the
 * defaults in StilLesen and the conditions in StilSchreiben must change together.
 */
#include "persistence/Dokumentschluessel.h"

#include "kernel/Zahlen.h"
#include "persistence/Farbtext.h"
#include "persistence/TEnhIniFile.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IstKleinbuchstabe(QChar c)
{
    const char16_t u = c.unicode();
    // The umlauts are tested apart because the a..z range covers ASCII letters only. Upper-case
    // letters and every other character get no marker.
    return (u >= u'a' && u <= u'z') || u == u'ä' || u == u'ö' || u == u'ü';
}

}  // namespace

QString NameKodieren(const QString& name)
{
    QString text;
    for (QChar c : name) {
        if (IstKleinbuchstabe(c))
            text += QLatin1Char('@');
        text += c;
    }
    return text;
}

// The inverse of NameKodieren: "P@a" gives "Pa". A trailing "@" with nothing after it is dropped,
// and characters without a preceding "@" are copied as they are.
QString NameDekodieren(const QString& text)
{
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('@')) {
            if (i + 1 < text.size())
                name += text[++i].toLower();
        } else {
            name += text[i];
        }
    }
    return name;
}

QString RealText(Real x)
{
    return FormatG(15, x);
}

std::optional<Real> RealAusText(const QString& text)
{
    QString t = text.trimmed();
    // std::from_chars accepts no leading plus sign, so one is stripped first. Texts longer than 80
    // characters are refused before any parsing.
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    if (t.isEmpty() || t.size() > 80)
        return std::nullopt;
    // With the comma turned into a point, "1,5" and "1.5" both read as 1.5.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // from_chars reads "inf" and "nan" too; only digits, sign, point and exponent pass here.
    for (QChar c : t)
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('e') ||
              c == QLatin1Char('E')))
            return std::nullopt;
    const std::string s = t.toStdString();
    Real wert = 0;
    // std::from_chars parses independently of the system locale. The whole text must be consumed,
    // so "1.5e" or "1-2" fail because parsing stops before the end. An exponent too large for Real
    // fails here with an error code.
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size())
        return std::nullopt;
    // A value can parse yet still be refused. For example, "1e200" is finite but exceeds
    // MaxDateiBetrag.
    if (!std::isfinite(wert) || std::fabs(wert) > MaxDateiBetrag)
        return std::nullopt;
    return wert;
}

QString VektorText(const TKoord3D& v)
{
    return RealText(v.x) + QLatin1Char('|') + RealText(v.y) + QLatin1Char('|') + RealText(v.z);
}

std::optional<TKoord3D> VektorAusText(const QString& text)
{
    const auto werte = RealsAusText(text, 3);
    if (!werte)
        return std::nullopt;
    return TKoord3D{(*werte)[0], (*werte)[1], (*werte)[2]};
}

// Pads but never shortens the list. "5" with anzahl 2 gives "5" and an empty field, while "1|2|3"
// with anzahl 2 keeps all three fields.
QStringList Felder(const QString& wert, int anzahl)
{
    QStringList felder = wert.split(QLatin1Char('|'));
    while (felder.size() < anzahl)
        felder.append(QString());
    return felder;
}

// Only the first anzahl fields are checked, and later ones are ignored. A padded empty field fails
// in RealAusText, so "5" read as two reals gives nothing.
std::optional<std::vector<Real>> RealsAusText(const QString& text, int anzahl)
{
    const QStringList felder = Felder(text, anzahl);
    std::vector<Real> werte;
    for (int i = 0; i < anzahl; ++i) {
        const auto wert = RealAusText(felder[i]);
        if (!wert)
            return std::nullopt;
        werte.push_back(*wert);
    }
    return werte;
}

std::optional<int> CodeLesen(const TEnhIniFile& ini, const QString& abschnitt, const QString& schluessel,
                             int vorgabe)
{
    // Distinguishes an absent key (the default) from a present but unreadable one (nothing). For
    // example, "3|Strecke" gives 3, while "x|Strecke" and an empty value give nothing.
    if (!ini.ValueExists(abschnitt, schluessel))
        return vorgabe;
    const QString feld = Felder(ini.ReadString(abschnitt, schluessel, QString()), 1)[0].trimmed();
    bool ok = false;
    const int code = feld.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

QString CodeText(int code, const QString& name)
{
    return QString::number(code) + QLatin1Char('|') + name;
}

void StilSchreiben(TEnhIniFile& ini, const QString& abschnitt, const TDreiDBasisElement& e)
{
    ini.WriteString(abschnitt, QStringLiteral("Elementart"), CodeText(e.Elementart, ElementartName(e.Elementart)));
    if (e.Farbe != 0)
        ini.WriteString(abschnitt, QStringLiteral("RGB"), FarbeAlsText(e.Farbe));
    // Transparenz and Dicke are written only when they differ from 0 and 1, the values StilLesen
    // takes for an absent key.
    if (e.Transparenz != 0)
        ini.WriteInteger(abschnitt, QStringLiteral("Transparenz"), e.Transparenz);
    if (e.Dicke != 1)
        ini.WriteInteger(abschnitt, QStringLiteral("Dicke"), e.Dicke);
    // fest and markiert read as false when absent, so only true is written. sichtbar, Name
    // sichtbar and Hilfslinien read as true when absent, so only false is written.
    ini.WriteBoolIfTrue(abschnitt, QStringLiteral("fest"), e.fest);
    if (!e.sichtbar)
        ini.WriteBool(abschnitt, QStringLiteral("sichtbar"), false);
    ini.WriteBoolIfTrue(abschnitt, QStringLiteral("markiert"), e.markiert);
    if (!e.NameSichtbar)
        ini.WriteBool(abschnitt, QStringLiteral("Name sichtbar"), false);
    if (!e.Hilfslinien)
        ini.WriteBool(abschnitt, QStringLiteral("Hilfslinien"), false);
}

// Elementart is written by StilSchreiben but not read here. On a false return, the fields assigned
// before the failing check have already changed in e.
bool StilLesen(const TEnhIniFile& ini, const QString& abschnitt, TDreiDBasisElement& e)
{
    e.Farbe = FarbeAusText(ini.ReadString(abschnitt, QStringLiteral("RGB"), QStringLiteral("0|0|0")));
    e.Transparenz = ini.ReadInteger(abschnitt, QStringLiteral("Transparenz"), 0);
    const int dicke = ini.ReadInteger(abschnitt, QStringLiteral("Dicke"), 1);
    // The range check keeps the value inside std::uint16_t before the cast, so 70000 is refused
    // instead of wrapping.
    if (dicke < 0 || dicke > 0xFFFF)
        return false;
    e.Dicke = static_cast<std::uint16_t>(dicke);
    e.fest = ini.ReadBool(abschnitt, QStringLiteral("fest"), false);
    e.sichtbar = ini.ReadBool(abschnitt, QStringLiteral("sichtbar"), true);
    e.markiert = ini.ReadBool(abschnitt, QStringLiteral("markiert"), false);
    e.NameSichtbar = ini.ReadBool(abschnitt, QStringLiteral("Name sichtbar"), true);
    e.Hilfslinien = ini.ReadBool(abschnitt, QStringLiteral("Hilfslinien"), true);
    // Only points read Punktform and only lines read "mit Rand"; every other kind ignores both
    // keys.
    if (auto* p = Als<TfrPunkt>(&e)) {
        const int form = ini.ReadInteger(abschnitt, QStringLiteral("Punktform"), 0);
        if (form < 0 || form > 4)
            return false;
        p->Punktform = static_cast<std::uint8_t>(form);
    } else if (auto* g = Als<TGerade>(&e)) {
        g->mitRand = ini.ReadBool(abschnitt, QStringLiteral("mit Rand"), false);
    }
    return true;
}

QString RollenSchluessel(int i)
{
    // The key order is the role index 0..6 and must match the pointer table in Rolle. i must lie
    // in 0..AnzahlRollen-1, which is not checked here.
    static const char* const namen[AnzahlRollen] = {
        "IstSpiegelzentrum",     "IstSpiegelAchse",       "IstSpiegelEbene",         "IstStreckungszentrum",
        "IstO_Projektionsebene", "IstP_Projektionsebene", "IstP_ProjektionsVektor",
    };
    return QString::fromLatin1(namen[i]);
}

bool& Rolle(TAbbildungsrollen& r, int i)
{
    bool* const rollen[AnzahlRollen] = {&r.IstSpiegelzentrum,     &r.IstSpiegelAchse,       &r.IstSpiegelEbene,
                                        &r.IstStreckungszentrum,  &r.IstO_Projektionsebene, &r.IstP_Projektionsebene,
                                        &r.IstP_ProjektionsVektor};
    return *rollen[i];
}

bool Rolle(const TAbbildungsrollen& r, int i)
{
    // Reuses the mutable overload and only reads through the reference it returns.
    return Rolle(const_cast<TAbbildungsrollen&>(r), i);
}

void RollenSchreiben(TEnhIniFile& ini, const QString& abschnitt, const TAbbildungsrollen& r)
{
    // Only roles that are set are written, so an absent role key means false. Streckungsfaktor is
    // written only when it is not 1.
    for (int i = 0; i < AnzahlRollen; ++i)
        ini.WriteBoolIfTrue(abschnitt, RollenSchluessel(i), Rolle(r, i));
    if (r.Streckungsfaktor != 1)
        ini.WriteString(abschnitt, QStringLiteral("Streckungsfaktor"), RealText(r.Streckungsfaktor));
}
