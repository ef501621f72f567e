/*
 * Finds, reads and writes the program's settings file. LocateIniFile must run first: it reads a
 * configuration file in the program folder to learn whether settings are saved and where they
 * live, and it sets IniDatei, which LoadSettings and SaveSettings open. Reading takes the defaults
 * of a fresh TEinstellungen, or fixed values, for absent keys and for most out-of-range ones.
 * Enumerations are stored as their display texts and mapped to codes by their position in fixed
 * lists. SaveSettings returns the result of UpdateFile once all keys are set.
 */
#include "persistence/Programmeinstellungen.h"

#include "persistence/Farbtext.h"
#include "persistence/TEnhIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString AlleElemente = QStringLiteral("Alle Elemente");
const QString Punkte = QStringLiteral("Punkte");
const QString Geraden = QStringLiteral("Geraden");
const QString Ebenen = QStringLiteral("Ebenen");
const QString Hilfslinien = QStringLiteral("Hilfslinien");
const QString Koordinatensystem = QStringLiteral("Koordinatensystem");
const QString Konstruieren = QStringLiteral("Konstruieren");
const QString LotMitFusspunktSchluessel = QStringLiteral("Lot mit Fusspunkt");
const QString ZahlenausgabeAbschnitt = QStringLiteral("Zahlenausgabe");
const QString Pfade = QStringLiteral("Pfade");
const QString CustomColors = QStringLiteral("CustomColors");

const QString LaengeSchluessel = QString::fromUtf8("Länge der pos. Achsen");
const QString BruecheSchluessel = QString::fromUtf8("Zahlen als Brüche ausgeben");
const QString WurzelnSchluessel = QStringLiteral("Wurzeln exakt ausgeben");

// Ten default colours fill the first ten of the sixteen CC_ slots whenever those slots are unset.
constexpr int StandardFarbenAnzahl = 10;
constexpr TFarbe StandardFarben[StandardFarbenAnzahl] = {
    FarbeAusRGB(163, 253, 250), FarbeAusRGB(248, 252, 160), FarbeAusRGB(253, 173, 159),
    FarbeAusRGB(200, 251, 162), FarbeAusRGB(162, 251, 210), FarbeAusRGB(253, 225, 159),
    FarbeAusRGB(163, 173, 250), FarbeAusRGB(210, 164, 249), FarbeAusRGB(248, 165, 210),
    FarbeAusRGB(247, 166, 168),
};

// Values outside what the settings dialog can produce would only come from a
// damaged file; they count as unreadable and give the default.
int ImBereich(int wert, int min, int max, int vorgabe)
{
    // Both bounds are inclusive. For example, ImBereich(200, 75, 150, v) gives v, while 150 stays
    // 150.
    return wert >= min && wert <= max ? wert : vorgabe;
}

// The code of a text; anything unknown gives the fallback code.
int CodeAusText(const QStringList& texte, const QString& text, int sonst)
{
    // Matching is exact and case-sensitive, so "Kreuz" gives 1 but "kreuz" gives the fallback.
    const qsizetype code = texte.indexOf(text);
    return code < 0 ? sonst : static_cast<int>(code);
}

QString TextAusCode(const QStringList& texte, int code, int sonst)
{
    // An out-of-range code writes the fallback's text. A point-form code of 7 is stored as
    // "Kreis".
    return texte.value(code >= 0 && code < texte.size() ? code : sonst);
}

// Only a drive letter A: or B: marks a floppy path; a folder name that merely
// begins with A or B is an ordinary path.
bool AufDiskettenlaufwerk(const QString& pfad)
{
    // For example, "a:/x" counts as a floppy path, while "Archiv/x" and "C:/x" do not.
    if (pfad.size() < 2 || pfad.at(1) != QLatin1Char(':'))
        return false;
    const QChar laufwerk = pfad.at(0).toUpper();
    return laufwerk == QLatin1Char('A') || laufwerk == QLatin1Char('B');
}

void PfadSchreiben(TEnhIniFile& ini, const QString& schluessel, const QString& pfad)
{
    // Empty paths and floppy paths are skipped, so no key is written for them.
    if (!pfad.isEmpty() && !AufDiskettenlaufwerk(pfad))
        ini.WriteString(Pfade, schluessel, pfad);
}

QString MitTrenner(const QString& ordner)
{
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

QString StandardIniOrdner(const QString& programmVerzeichnis)
{
    // writableLocation gives an empty string when a location cannot be determined. The first
    // non-empty location wins, and the program folder is used only if both are empty.
    for (auto ort : {QStandardPaths::AppConfigLocation, QStandardPaths::GenericConfigLocation}) {
        const QString ordner = QStandardPaths::writableLocation(ort);
        if (!ordner.isEmpty())
            return MitTrenner(ordner);
    }
    return MitTrenner(programmVerzeichnis);
}

} // namespace

const QStringList& PunktFormTexte()
{
    static const QStringList texte{QStringLiteral("Kreis"), QStringLiteral("Kreuz"),
                                   QStringLiteral("Dreibein"), QStringLiteral("DreibeinXYZ"),
                                   QStringLiteral("Zickzack")};
    return texte;
}

const QStringList& StrichartTexte()
{
    static const QStringList texte{QStringLiteral("durchgezogen"), QStringLiteral("gestrichelt"),
                                   QStringLiteral("punktiert")};
    return texte;
}

const QStringList& SkalierungsTexte()
{
    static const QStringList texte{QStringLiteral("keine"),    QStringLiteral("nur bei 1"),
                                   QStringLiteral("alle 0,5"), QStringLiteral("alle 1"),
                                   QStringLiteral("alle 2"),   QStringLiteral("alle 5")};
    return texte;
}

void LocateIniFile(TEinstellungen& einstellungen, const QString& programmVerzeichnis)
{
    const TEnhIniFile cfg(QDir(programmVerzeichnis).filePath(KonfigurationsDateiname));
    const QString abschnitt = QStringLiteral("Ini-Datei");
    einstellungen.SaveIniDatei = cfg.ReadBool(abschnitt, QStringLiteral("SaveIniDatei"), true);
    QString pfad = cfg.ReadString(abschnitt, QStringLiteral("INIPATH"), QString());
    // "HOME" in any letter case means the program folder, and an empty INIPATH means the standard
    // folder. IniPfad keeps the value as read, so SaveSettings can tell whether the folder was
    // chosen in the configuration.
    if (pfad.toUpper() == QLatin1String("HOME"))
        pfad = MitTrenner(programmVerzeichnis);
    einstellungen.IniPfad = pfad;
    einstellungen.IniDatei =
        (pfad.isEmpty() ? StandardIniOrdner(programmVerzeichnis) : pfad) + IniDateiname;
}

QStringList EigeneFarbenLesen(const TEnhIniFile& ini)
{
    // Slots CC_0..CC_15 are read in order. A value counts as set if it is longer than eight
    // characters and does not end in the unbelegt marker. An unset slot 0..9 gets a default line,
    // while an unset slot 10..15 is left out, so the list may hold fewer than sixteen entries.
    const QString unbelegt = QStringLiteral("FFFFFFFF");
    QStringList liste;
    for (int n = 0; n < 16; ++n) {
        const QString wert = ini.ReadString(CustomColors, QStringLiteral("CC_%1").arg(n), QString());
        if (wert.size() > 8 && !wert.endsWith(unbelegt)) {
            liste.append(wert);
        } else if (n < StandardFarbenAnzahl) {
            // The dialog's layout is blue, green, red: the colour value itself in hex.
            const QString hex = QStringLiteral("%1").arg(StandardFarben[n], 6, 16, QLatin1Char('0'));
            // Slot n gets the letter A plus n, so slots 0..9 are named A..J, followed by six
            // upper-case hex digits of the colour.
            liste.append(QStringLiteral("Farbe%1=%2").arg(QChar(u'A' + n), hex.toUpper()));
        }
    }
    return liste;
}

void EinstellungenLesen(const TEnhIniFile& ini, TEinstellungen& e, TZahlenausgabe& z)
{
    // A default-constructed TEinstellungen supplies most fallbacks, so changing its initialisers
    // changes what an empty file gives.
    const TEinstellungen vorgabe;

    e.ElementFarbe = FarbeAusText(ini.ReadString(AlleElemente, QStringLiteral("Farbe"),
                                                 FarbeAlsText(vorgabe.ElementFarbe)));
    e.NameSichtbar = ini.ReadBool(AlleElemente, QStringLiteral("Name sichtbar"), vorgabe.NameSichtbar);

    // Falls back to code 0 both when the key is absent and when its text is unknown.
    e.PunktForm = CodeAusText(PunktFormTexte(),
                              ini.ReadString(Punkte, QStringLiteral("Form"), PunktFormTexte()[0]), 0);
    e.DickpunktDicke = ImBereich(ini.ReadInteger(Punkte, QStringLiteral("Dickpunkt-Dicke"), 2), 2, 4,
                                 vorgabe.DickpunktDicke);

    // 75..150 are the widths the dialog's spin values 2..5 produce through SpinwertAlsBreite.
    e.DickgeradenDicke = ImBereich(ini.ReadInteger(Geraden, QStringLiteral("Dickgeraden-Dicke"),
                                                   vorgabe.DickgeradenDicke),
                                   75, 150, vorgabe.DickgeradenDicke);
    e.MitWeissrand = ini.ReadBool(Geraden, QStringLiteral("mit Weissrand"), vorgabe.MitWeissrand);

    e.EbenenRandDicke = ImBereich(ini.ReadInteger(Ebenen, QStringLiteral("Rand-Dicke"),
                                                  vorgabe.EbenenRandDicke),
                                  75, 150, vorgabe.EbenenRandDicke);
    e.EbenenTransparenz = ImBereich(ini.ReadInteger(Ebenen, QStringLiteral("Transparenz"),
                                                    vorgabe.EbenenTransparenz),
                                    0, 4, vorgabe.EbenenTransparenz);

    e.HilfslinienFarbe = FarbeAusText(ini.ReadString(Hilfslinien, QStringLiteral("Farbe"),
                                                     FarbeAlsText(vorgabe.HilfslinienFarbe)));
    e.HilfslinienStrichart = CodeAusText(
        StrichartTexte(), ini.ReadString(Hilfslinien, QStringLiteral("Strichart"), StrichartTexte()[1]), 1);
    e.HilfslinienEinzeichnen =
        ini.ReadBool(Hilfslinien, QStringLiteral("einzeichnen"), vorgabe.HilfslinienEinzeichnen);

    // The default text "alle 2" sits at index 4, so an absent key and an unknown text both give
    // code 4.
    e.Skalierung = CodeAusText(SkalierungsTexte(),
                               ini.ReadString(Koordinatensystem, SkalierungsSchluessel,
                                              SkalierungsTexte()[4]),
                               4);
    e.AchsenLaenge = ImBereich(ini.ReadInteger(Koordinatensystem, LaengeSchluessel, vorgabe.AchsenLaenge),
                               1, 1000, vorgabe.AchsenLaenge);
    e.KoordEbenenTransparenz = ini.ReadInteger(Koordinatensystem,
                                               QStringLiteral("Transparenz der Koord-Ebenen"),
                                               vorgabe.KoordEbenenTransparenz);
    e.ZeichneXYEbene = ini.ReadBool(Koordinatensystem, QStringLiteral("Zeichne xy-Ebene"), vorgabe.ZeichneXYEbene);
    e.ZeichneYZEbene = ini.ReadBool(Koordinatensystem, QStringLiteral("Zeichne yz-Ebene"), vorgabe.ZeichneYZEbene);
    e.ZeichneZXEbene = ini.ReadBool(Koordinatensystem, QStringLiteral("Zeichne xz-Ebene"), vorgabe.ZeichneZXEbene);
    e.LotMitFusspunkt = ini.ReadBool(Konstruieren, LotMitFusspunktSchluessel, vorgabe.LotMitFusspunkt);

    z.AlsBrueche = ini.ReadBool(ZahlenausgabeAbschnitt, BruecheSchluessel, true);
    const int maxNenner = ini.ReadInteger(ZahlenausgabeAbschnitt, QStringLiteral("Maximaler Nenner"), 100);
    // Only a lower bound is enforced: 0 or a negative number gives 100, and there is no upper
    // limit.
    z.MaxNenner = maxNenner >= 1 ? maxNenner : 100;
    // Digits outside 0..6 fall back to 2.
    z.Stellen = ImBereich(ini.ReadInteger(ZahlenausgabeAbschnitt, QStringLiteral("Standardstellen"), 2),
                          0, 6, 2);
    z.WurzelnExakt = ini.ReadBool(ZahlenausgabeAbschnitt, WurzelnSchluessel, false);

    e.PfadSzenen = ini.ReadString(Pfade, QStringLiteral("Szenen"), QString());
    e.PfadEinfuegeSzenen = ini.ReadString(Pfade, QStringLiteral("EinfuegeSzenen"), QString());
    e.PfadGrafiken = ini.ReadString(Pfade, QStringLiteral("Grafiken"), QString());

    e.EigeneFarben = EigeneFarbenLesen(ini);
}

void EinstellungenSchreiben(TEnhIniFile& ini, const TEinstellungen& e, const TZahlenausgabe& z)
{
    ini.WriteString(AlleElemente, QStringLiteral("Farbe"), FarbeAlsText(e.ElementFarbe));
    // The width is always written as 1; EinstellungenLesen does not read it back.
    ini.WriteInteger(AlleElemente, QStringLiteral("Dicke"), 1);
    ini.WriteBool(AlleElemente, QStringLiteral("Name sichtbar"), e.NameSichtbar);

    ini.WriteString(Punkte, QStringLiteral("Form"), TextAusCode(PunktFormTexte(), e.PunktForm, 0));
    ini.WriteInteger(Punkte, QStringLiteral("Dickpunkt-Dicke"), e.DickpunktDicke);

    ini.WriteInteger(Geraden, QStringLiteral("Dickgeraden-Dicke"), e.DickgeradenDicke);
    ini.WriteBool(Geraden, QStringLiteral("mit Weissrand"), e.MitWeissrand);

    ini.WriteInteger(Ebenen, QStringLiteral("Rand-Dicke"), e.EbenenRandDicke);
    ini.WriteInteger(Ebenen, QStringLiteral("Transparenz"), e.EbenenTransparenz);

    ini.WriteString(Hilfslinien, QStringLiteral("Farbe"), FarbeAlsText(e.HilfslinienFarbe));
    ini.WriteString(Hilfslinien, QStringLiteral("Strichart"),
                    TextAusCode(StrichartTexte(), e.HilfslinienStrichart, 1));
    ini.WriteBool(Hilfslinien, QStringLiteral("einzeichnen"), e.HilfslinienEinzeichnen);

    ini.WriteString(Koordinatensystem, SkalierungsSchluessel, TextAusCode(SkalierungsTexte(), e.Skalierung, 4));
    ini.WriteInteger(Koordinatensystem, LaengeSchluessel, e.AchsenLaenge);
    ini.WriteInteger(Koordinatensystem, QStringLiteral("Transparenz der Koord-Ebenen"), e.KoordEbenenTransparenz);
    ini.WriteBool(Koordinatensystem, QStringLiteral("Zeichne xy-Ebene"), e.ZeichneXYEbene);
    ini.WriteBool(Koordinatensystem, QStringLiteral("Zeichne yz-Ebene"), e.ZeichneYZEbene);
    ini.WriteBool(Koordinatensystem, QStringLiteral("Zeichne xz-Ebene"), e.ZeichneZXEbene);
    // A file that never had the setting on stays as it was.
    if (e.LotMitFusspunkt || ini.ValueExists(Konstruieren, LotMitFusspunktSchluessel))
        ini.WriteBool(Konstruieren, LotMitFusspunktSchluessel, e.LotMitFusspunkt);

    ini.WriteBool(ZahlenausgabeAbschnitt, BruecheSchluessel, z.AlsBrueche);
    ini.WriteInteger(ZahlenausgabeAbschnitt, QStringLiteral("Maximaler Nenner"), z.MaxNenner);
    ini.WriteInteger(ZahlenausgabeAbschnitt, QStringLiteral("StandardStellen"), z.Stellen);
    ini.WriteBool(ZahlenausgabeAbschnitt, WurzelnSchluessel, z.WurzelnExakt);

    PfadSchreiben(ini, QStringLiteral("Szenen"), e.PfadSzenen);
    PfadSchreiben(ini, QStringLiteral("EinfuegeSzenen"), e.PfadEinfuegeSzenen);
    PfadSchreiben(ini, QStringLiteral("Grafiken"), e.PfadGrafiken);

    // Writes entry n to CC_n in list order. Slots beyond the list's size get no key here.
    for (qsizetype n = 0; n < e.EigeneFarben.size(); ++n)
        ini.WriteString(CustomColors, QStringLiteral("CC_%1").arg(n), e.EigeneFarben[n]);
}

void LoadSettings(TEinstellungen& einstellungen, TZahlenausgabe& zahlenausgabe)
{
    // Requires LocateIniFile to have set IniDatei beforehand.
    const TEnhIniFile ini(einstellungen.IniDatei);
    EinstellungenLesen(ini, einstellungen, zahlenausgabe);
}

bool SaveSettings(const TEinstellungen& einstellungen, const TZahlenausgabe& zahlenausgabe)
{
    // Returns false without opening the file when saving is switched off or no file was located.
    if (!einstellungen.SaveIniDatei || einstellungen.IniDatei.isEmpty())
        return false;
    // The user's configuration folder may not exist yet on a fresh system.
    if (einstellungen.IniPfad.isEmpty())
        QDir().mkpath(QFileInfo(einstellungen.IniDatei).absolutePath());
    // Opened only after the folder exists. The result of UpdateFile, after every key is set,
    // becomes the return value.
    TEnhIniFile ini(einstellungen.IniDatei);
    EinstellungenSchreiben(ini, einstellungen, zahlenausgabe);
    return ini.UpdateFile();
}
