/*
 * Maps the settings and the number output onto the values the settings dialog's controls show, and
 * back. Yes/no choices become radio indices with 0 for yes, and widths become spin values in steps
 * of 25. The maximal denominator travels as text and is checked before anything is written back,
 * so a refused entry changes nothing.
 */
#include "persistence/Einstellungswerte.h"

#include <algorithm>

namespace {

// 0 means yes and 1 means no. Reading back, any index other than 0 counts as no.
int JaNeinEintrag(bool wert) { return wert ? 0 : 1; }
bool JaNeinWert(int eintrag) { return eintrag == 0; }

}  // namespace

int BreiteAlsSpinwert(int breite)
{
    // Integer division: 75 gives 2 and 150 gives 5. A width between steps, such as 80, also gives
    // 2 and comes back from SpinwertAlsBreite as 75.
    return breite / 25 - 1;
}

int SpinwertAlsBreite(int wert)
{
    return wert * 25 + 25;
}

TEinstellungswerte EinstellungswerteZeigen(const TEinstellungen& e, const TZahlenausgabe& z)
{
    TEinstellungswerte w;
    w.NameSichtbarEintrag = JaNeinEintrag(e.NameSichtbar);
    w.PunktForm = e.PunktForm;
    w.PunktDicke = e.DickpunktDicke;
    w.GeradenDicke = BreiteAlsSpinwert(e.DickgeradenDicke);
    w.WeisslinieEintrag = JaNeinEintrag(e.MitWeissrand);
    w.EbenenRand = BreiteAlsSpinwert(e.EbenenRandDicke);
    w.EbenenTransparenz = e.EbenenTransparenz;
    w.HilfslinienStil = e.HilfslinienStrichart;
    w.HilfslinienEintrag = JaNeinEintrag(e.HilfslinienEinzeichnen);
    w.Skalierung = e.Skalierung;
    w.Halbseite = e.AchsenLaenge;
    // For example, a stored -3 shows as 0 and 9 as 4. Once the dialog's values are taken back, the
    // settings hold the clamped value.
    w.KoordTransparenz = std::clamp(e.KoordEbenenTransparenz, 0, 4);
    w.XYEbene = e.ZeichneXYEbene;
    w.YZEbene = e.ZeichneYZEbene;
    w.XZEbene = e.ZeichneZXEbene;
    w.Brueche = z.AlsBrueche;
    w.MaxNenner = QString::number(z.MaxNenner);
    w.Stellen = z.Stellen;
    w.WurzelnExakt = z.WurzelnExakt;
    return w;
}

QString EinstellungswerteUebernehmen(const TEinstellungswerte& w, TEinstellungen& e, TZahlenausgabe& z)
{
    // Checked before anything is taken, so that a refused entry leaves the
    // settings as they were.
    bool zahl = false;
    // Trimmed, so " 50 " is accepted. "0", "abc" and an empty entry are refused.
    const int maxNenner = w.MaxNenner.trimmed().toInt(&zahl);
    if (!zahl || maxNenner < 1)
        return QStringLiteral("Maximaler Nenner: \"%1\" ist keine ganze Zahl größer als 0.").arg(w.MaxNenner);

    e.NameSichtbar = JaNeinWert(w.NameSichtbarEintrag);
    e.PunktForm = w.PunktForm;
    e.DickpunktDicke = w.PunktDicke;
    e.DickgeradenDicke = SpinwertAlsBreite(w.GeradenDicke);
    e.MitWeissrand = JaNeinWert(w.WeisslinieEintrag);
    e.EbenenRandDicke = SpinwertAlsBreite(w.EbenenRand);
    e.EbenenTransparenz = w.EbenenTransparenz;
    e.HilfslinienStrichart = w.HilfslinienStil;
    e.HilfslinienEinzeichnen = JaNeinWert(w.HilfslinienEintrag);
    e.Skalierung = w.Skalierung;
    e.AchsenLaenge = w.Halbseite;
    e.KoordEbenenTransparenz = w.KoordTransparenz;
    e.ZeichneXYEbene = w.XYEbene;
    e.ZeichneYZEbene = w.YZEbene;
    e.ZeichneZXEbene = w.XZEbene;
    z.AlsBrueche = w.Brueche;
    z.MaxNenner = maxNenner;
    z.Stellen = w.Stellen;
    z.WurzelnExakt = w.WurzelnExakt;
    return {};
}
