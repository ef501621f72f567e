/*
 * Stores and restores the coordinate-system part of a document as two INI sections. The axes
 * section holds the axis colour, the scale code, labelling, and each axis's limits and visibility.
 * The planes section holds each plane's transparency, visibility and colour. Writing and reading
 * share the section names and the key builder, so every key KoordinatensystemSchreiben writes is
 * looked up under the same name by KoordinatensystemLesen. Reading corrects each axis range before
 * the display range is recomputed from the axes.
 */
#include "persistence/Dokumentkoordinaten.h"

#include "persistence/Dokumentschluessel.h"
#include "persistence/Farbtext.h"
#include "persistence/TEnhIniFile.h"

namespace {

const QString achsen = QStringLiteral("Koord-Achsen");
const QString ebenen = QStringLiteral("Koord-Ebenen");
const char* const achsenNamen[3] = {"X", "Y", "Z"};
// Prefixes in the order of TKoordEbenenIndex: xy, yz, zx.
const char* const ebenenNamen[3] = {"XY", "YZ", "XZ"};

// Joins a prefix and a suffix into a key with no separator. For example, "X" and "Zeichnen" give
// "XZeichnen", and "XY" and "Transparenz" give "XYTransparenz".
QString Schluessel(const char* vorsilbe, const char* rest)
{
    return QString::fromLatin1(vorsilbe) + QString::fromLatin1(rest);
}

}  // namespace

void KoordinatensystemSchreiben(TEnhIniFile& ini, const CoordinateSystemSettings& ks)
{
    ini.WriteString(achsen, QStringLiteral("Farbe"), FarbeAlsText(ks.AchsenFarbe));
    ini.WriteInteger(achsen, QStringLiteral("Skalierung"), ks.Skalierung);
    ini.WriteBool(achsen, QStringLiteral("beschriften"), ks.Achsenbeschriftung);
    for (int i = 0; i < 3; ++i) {
        const TAchse& a = ks.Achse[i];
        // Both limits share one value, "unten|oben", each written with up to 15 significant
        // digits. For example, -1 and 7 give "-1|7".
        ini.WriteString(achsen, QString::fromLatin1(achsenNamen[i]),
                        RealText(a.Unten) + QLatin1Char('|') + RealText(a.Oben));
        ini.WriteBool(achsen, Schluessel(achsenNamen[i], "Zeichnen"), a.Zeichnen);
    }

    ini.WriteBool(ebenen, QStringLiteral("Gleiche Grenzen"), ks.GleicheGrenzen);
    for (int i = 0; i < 3; ++i) {
        const TKoordEbene& e = ks.Ebene[i];
        ini.WriteInteger(ebenen, Schluessel(ebenenNamen[i], "Transparenz"), e.Transparenz);
        ini.WriteBool(ebenen, Schluessel(ebenenNamen[i], "Zeichnen"), e.Zeichnen);
        ini.WriteString(ebenen, Schluessel(ebenenNamen[i], "Farbe"), FarbeAlsText(e.Farbe));
    }
}

void KoordinatensystemLesen(const TEnhIniFile& ini, CoordinateSystemSettings& ks)
{
    ks.AchsenFarbe = FarbeAusText(ini.ReadString(achsen, QStringLiteral("Farbe"), QStringLiteral("255|0|0")));
    const int skalierung = ini.ReadInteger(achsen, QStringLiteral("Skalierung"), 4);
    // The scale code selects a tick step; an unknown code takes the default.
    ks.Skalierung = static_cast<unsigned char>(skalierung >= 0 && skalierung <= 5 ? skalierung : 4);
    ks.Achsenbeschriftung = ini.ReadBool(achsen, QStringLiteral("beschriften"), true);
    for (int i = 0; i < 3; ++i) {
        TAchse& a = ks.Achse[i];
        // RealsAusText accepts the value only if both fields are readable. If either one fails,
        // both limits fall back together: "-2|abc" gives -1 and 7, not -2 and 7.
        const auto grenzen = RealsAusText(
            ini.ReadString(achsen, QString::fromLatin1(achsenNamen[i]), QStringLiteral("-1|7")), 2);
        a.Unten = grenzen ? (*grenzen)[0] : -1;
        a.Oben = grenzen ? (*grenzen)[1] : 7;
        // A file may hold any range; the dialog's bounds keep the drawing
        // (one tick per step along each axis) at a size it can hold.
        CorrectAxisRange(a.Unten, a.Oben);
        a.Zeichnen = ini.ReadBool(achsen, Schluessel(achsenNamen[i], "Zeichnen"), true);
    }
    // Runs only after all three axes hold their corrected limits, so it sees the final ranges.
    Darstellungsbereichanpassen(ks);

    ks.GleicheGrenzen = ini.ReadBool(ebenen, QStringLiteral("Gleiche Grenzen"), true);
    for (int i = 0; i < 3; ++i) {
        TKoordEbene& e = ks.Ebene[i];
        e.Transparenz = ini.ReadInteger(ebenen, Schluessel(ebenenNamen[i], "Transparenz"), 1);
        e.Zeichnen = ini.ReadBool(ebenen, Schluessel(ebenenNamen[i], "Zeichnen"), false);
        e.Farbe = FarbeAusText(ini.ReadString(ebenen, Schluessel(ebenenNamen[i], "Farbe"), QStringLiteral("255|128|128")));
    }
}
