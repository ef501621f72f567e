/*
 * Reads a document file into a TDokument in fixed steps over the new slots from w on.
 * ElementeAnlegen creates one element per taken section and settles its name; Umbenennen keeps
 * inserted names apart from those already present. RollenLesen and EntstehungenLesen resolve names
 * to elements and throw TEinlesefehler at an unknown one, which undoes every new element;
 * FestlegungenLesen then reads each definition and drops the elements it cannot complete, and a
 * last pass drops whatever became unresolvable. References are resolved only once all elements
 * exist, so a section may name elements further down the file, and abschnitte stays in step with
 * the new slots because every removal goes through Entfernen.
 */
#include "persistence/Dokumentdatei.h"

#include "document/Elementeingabe.h"
#include "persistence/Ansichtsabschnitt.h"
#include "persistence/Dokumentabschnitte.h"
#include "persistence/Dokumentkoordinaten.h"
#include "persistence/Dokumentschluessel.h"
#include "persistence/Dokumentverweise.h"
#include "persistence/TEnhIniFile.h"

#include <QList>
#include <QPair>

#include <array>
#include <new>
#include <vector>

namespace {

// Index r is used together with RollenSchluessel(r) in RollenLesen, so this order has to follow
// the role keys.
std::array<bool*, AnzahlRollen> GeladeneRolle(TGeladeneRollen& g)
{
    return {&g.Spiegelzentrum,     &g.SpiegelAchse,       &g.SpiegelEbene,       &g.Streckungszentrum,
            &g.O_Projektionsebene, &g.P_Projektionsebene, &g.P_ProjektionsVektor};
}

// The role a mapping origin uses, as index of the role keys; -1 for other origins.
int RolleDerAbbildung(int entstehungsart)
{
    // eaP_Projektion gives 5, the P_Projektionsebene flag; index 6, P_ProjektionsVektor, is the
    // role of no origin here.
    switch (entstehungsart) {
    case eaPSpiegelung: return 0;
    case eaASpiegelung: return 1;
    case eaESpiegelung: return 2;
    case eaStreckung: return 3;
    case eaO_Projektion: return 4;
    case eaP_Projektion: return 5;
    default: return -1;
    }
}

// Names are kept to 12 characters, cut between characters: half a character
// would be written as "?" and lose every reference to the element.
QString NameGekuerzt(const QString& name)
{
    // E.g. a 13-character name whose 12th character is the first half of a pair keeps 11.
    constexpr qsizetype laenge = 12;
    if (name.size() <= laenge)
        return name;
    return name.left(name.at(laenge - 1).isHighSurrogate() ? laenge - 1 : laenge);
}

// Thrown inside the reader only, at a reference that names no element in
// the steps that end the whole reading.
struct TEinlesefehler {};

// One reading, run once through Lesen; its fields carry what each step leaves for the next.
class TDokumentleser {
public:
    TDokumentleser(TDokument& dokument, const TDokumentabschnitte& inhalt, bool einfuegen)
        : dok(dokument), liste(dokument.Liste()), ini(inhalt.Ini), elementabschnitte(inhalt.Elemente),
          einfuegen(einfuegen)
    {
    }

    TLadeErgebnis Lesen();

private:
    void ElementeAnlegen();
    void Speicherbarmachen(const std::vector<int>& unspeicherbar);
    void Umbenennen();
    void RollenLesen();
    void EntstehungenLesen();
    void FestlegungenLesen();

    // Removes the new element in slot i together with its section entry.
    void Entfernen(int i);
    // i must be w or above: slot w is entry 0.
    const QString& Abschnitt(int i) const { return abschnitte[static_cast<std::size_t>(i - w)]; }
    // Name -> element; an empty name gives nullptr, an unknown name throws.
    TDreiDBasisElement* Aufloesen(const QString& name) const;
    // As Aufloesen, but false for an unknown name.
    bool AufloesenOhneFehler(const QString& name, TDreiDBasisElement*& ziel) const;
    bool FestlegungLesen(TDreiDBasisElement& e, const QString& abschnitt);
    bool BezuegeLesen(TDreiDBasisElement& e, const QString& wert);

    TDokument& dok;
    // Read access; every change goes through the document, which tells
    // about the whole reading once.
    const TListe& liste;
    const TEnhIniFile& ini;
    const QStringList& elementabschnitte;
    const bool einfuegen;
    // First slot of the new elements, set in Lesen: 1 when opening, after the present elements
    // when inserting.
    int w = 1;
    std::vector<QString> abschnitte;                // section of every new element, from slot w on
    // Consulted by AufloesenOhneFehler so that names used in the file follow renamed elements; the
    // first pair for a name wins.
    QList<QPair<QString, QString>> umbenennungen;   // name in the file, new name
    QStringList unspeicherbareNamen;                // "name in the file → new name", for the message
    // Roles the file gives that the document already holds, in insert mode only; EntstehungenLesen
    // drops the elements made by mappings that need them.
    std::array<bool, AnzahlRollen> konflikt = {};
};

// The entry is erased while i still indexes it; dok.Entfernen moves the following slots down by
// one, as erase does, so both stay aligned.
void TDokumentleser::Entfernen(int i)
{
    abschnitte.erase(abschnitte.begin() + (i - w));
    dok.Entfernen(i);
}

// Searches every slot, present elements included, and takes the first with the name, so a name the
// file does not define but a present element holds resolves to that element.
bool TDokumentleser::AufloesenOhneFehler(const QString& name, TDreiDBasisElement*& ziel) const
{
    ziel = nullptr;
    if (name.isEmpty())
        return true;
    QString gesucht = name;
    for (const auto& paar : umbenennungen) {
        if (paar.first == name) {
            gesucht = paar.second;
            break;
        }
    }
    for (int i = 1; i <= liste.Anzahl; ++i) {
        if (liste.Element(i)->Name == gesucht) {
            ziel = dok.Bearbeitbar(i);
            return true;
        }
    }
    return false;
}

TDreiDBasisElement* TDokumentleser::Aufloesen(const QString& name) const
{
    TDreiDBasisElement* ziel = nullptr;
    if (!AufloesenOhneFehler(name, ziel))
        throw TEinlesefehler{};
    return ziel;
}

// Within this loop only the element just appended is ever removed, so the slots noted in
// unspeicherbar stay valid.
void TDokumentleser::ElementeAnlegen()
{
    std::vector<int> unspeicherbar;   // slots of names the file cannot keep
    for (const QString& abschnitt : elementabschnitte) {
        const auto art = CodeLesen(ini, abschnitt, QStringLiteral("Elementart"), -1);
        if (!art || *art < 0)
            continue;
        TDreiDBasisElement* e = dok.Anhaengen(*art);
        if (!e) {
            // The sections were taken up to the free slots: only a kind
            // without elements ends here.
            continue;
        }
        e->Name = NameGekuerzt(abschnitt);
        abschnitte.push_back(abschnitt);
        // An element whose style cannot be read goes at once, before its name counts in the
        // duplicate check.
        if (!StilLesen(ini, abschnitt, *e)) {
            Entfernen(liste.Anzahl);
            continue;
        }
        e->Name = NameGekuerzt(NameDekodieren(abschnitt));
        // A repeated section would give a second element of the same name;
        // the INI lookup finds only the first section's keys anyway.
        bool doppelt = false;
        // Compared only among new elements, slots w up to the one before this one; clashes with
        // present elements are left to Umbenennen. Two sections whose decoded names agree in their
        // first 12 characters end up with the same name here, and the later one is removed.
        for (int j = w; j < liste.Anzahl && !doppelt; ++j)
            doppelt = liste.Element(j)->Name == e->Name;
        if (doppelt) {
            Entfernen(liste.Anzahl);
            continue;
        }
        // Noted only; the names are replaced in Speicherbarmachen once every element has its own.
        if (e->Name.isEmpty() || !NameSpeicherbar(e->Name))
            unspeicherbar.push_back(liste.Anzahl);
    }
    Speicherbarmachen(unspeicherbar);
}

void TDokumentleser::Speicherbarmachen(const std::vector<int>& unspeicherbar)
{
    // Only after every element has its name, so that a new name never takes
    // the one of an element further down the file.
    for (const int i : unspeicherbar) {
        TDreiDBasisElement* e = dok.Bearbeitbar(i);
        const QString alt = e->Name;
        // Emptied before NeuerName is asked, so the element's own unstorable name is no longer in
        // the list while a name is chosen.
        e->Name = QString();
        e->Name = liste.NeuerName(e->Elementart);
        // Lets references in the file that use the old name reach the element.
        umbenennungen.append({alt, e->Name});
        unspeicherbareNamen.append(QStringLiteral("\"%1\" → %2").arg(alt, e->Name));
    }
}

// Only names of present elements (slots 1 to w-1) count as taken. Each round puts '_' in front and
// cuts to 12 characters, e.g. "P1" held by a present element becomes "_P1", then "__P1" if that is
// held too; a 12-character name loses its last character each round.
void TDokumentleser::Umbenennen()
{
    if (w == 1)
        return;
    auto belegt = [this](const QString& name) {
        for (int j = 1; j < w; ++j)
            if (liste.Element(j)->Name == name)
                return true;
        return false;
    };
    for (int i = w; i <= liste.Anzahl;) {
        TDreiDBasisElement* e = dok.Bearbeitbar(i);
        const QString alt = e->Name;
        bool entfernt = false;
        while (belegt(e->Name)) {
            const QString neu = NameGekuerzt(QLatin1Char('_') + e->Name);
            if (neu == e->Name) {
                // Twelve underscores stay the same name: no free name exists.
                Entfernen(i);
                entfernt = true;
                break;
            }
            e->Name = neu;
        }
        if (entfernt)
            continue;
        // Recorded so that references in the file follow the element to its new name.
        if (e->Name != alt)
            umbenennungen.append({alt, e->Name});
        ++i;
    }
}

// When opening, every role read is set and noted in GeladeneRollen; when inserting, a role the
// document already holds is not given to the new element but noted in konflikt. The
// Projektionsvektor goes through Aufloesen, so an unknown name there ends the whole reading.
void TDokumentleser::RollenLesen()
{
    auto geladen = GeladeneRolle(dok.GeladeneRollen);
    for (int i = w; i <= liste.Anzahl; ++i) {
        TDreiDBasisElement* e = dok.Bearbeitbar(i);
        const QString& abschnitt = Abschnitt(i);
        TAbbildungsrollen& rollen = e->Abbildungsrollen;
        for (int r = 0; r < AnzahlRollen; ++r) {
            if (!ini.ReadBool(abschnitt, RollenSchluessel(r), false))
                continue;
            if (!einfuegen) {
                Rolle(rollen, r) = true;
                *geladen[r] = true;
            } else if (*geladen[r]) {
                konflikt[r] = true;
            } else {
                Rolle(rollen, r) = true;
            }
        }
        // A missing or unreadable factor gives 1.
        const auto faktor = RealAusText(ini.ReadString(abschnitt, QStringLiteral("Streckungsfaktor"), QStringLiteral("1")));
        rollen.Streckungsfaktor = faktor ? *faktor : 1;
        rollen.Projektionsvektor =
            Aufloesen(NameDekodieren(ini.ReadString(abschnitt, QStringLiteral("Projektionsvektor"), QString())));
    }
}

void TDokumentleser::EntstehungenLesen()
{
    // An out-of-range origin code removes the element, and eaKeine leaves it free. Originalelement
    // and the origin elements go through Aufloesen, so any unknown name ends the whole reading,
    // whereas a bad value, an incomplete origin or a conflicting role only removes this element.
    for (int i = w; i <= liste.Anzahl;) {
        TDreiDBasisElement* e = dok.Bearbeitbar(i);
        const QString& abschnitt = Abschnitt(i);
        const auto art = CodeLesen(ini, abschnitt, QStringLiteral("Entstehungsart"), eaKeine);
        if (!art || *art < 0 || *art >= AnzahlEntstehungsarten) {
            Entfernen(i);
            continue;
        }
        TEntstehung ent;
        ent.Entstehungsart = static_cast<std::uint8_t>(*art);
        if (ent.Entstehungsart == eaKeine) {
            ++i;
            continue;
        }
        ent.Originalelement =
            Aufloesen(NameDekodieren(ini.ReadString(abschnitt, QStringLiteral("Originalelement"), QString())));
        const QString wert =
            NameDekodieren(ini.ReadString(abschnitt, QStringLiteral("Entstehungselemente"), QString()));
        // An origin code with an empty element list leaves the element free instead of removing
        // it.
        if (wert.isEmpty()) {
            e->Entstehung = TEntstehung{};
            ++i;
            continue;
        }
        const int n = AnzahlEntstehungselemente(*art);
        // n names, then the value for kinds that have one, as EntstehungSchreiben writes them,
        // e.g. "A|B|2.5" for two elements and a value.
        const QStringList felder = Felder(wert, n + 1);
        for (int k = 0; k < n; ++k)
            ent.Entstehungselemente[static_cast<std::size_t>(k)] = Aufloesen(felder[k]);
        bool entfernen = false;
        if (HatEntstehungswert(*art)) {
            const auto zahl = RealAusText(felder[n]);
            entfernen = !zahl;
            ent.Entstehungswert = zahl ? *zahl : 0;
        }
        entfernen = entfernen || !EntstehungVollstaendig(ent);
        const int rolle = RolleDerAbbildung(*art);
        // Insert mode only: the mapping would need a role that stays with a present element.
        if (einfuegen && rolle >= 0 && konflikt[static_cast<std::size_t>(rolle)])
            entfernen = true;
        if (entfernen) {
            Entfernen(i);
            continue;
        }
        e->Entstehung = ent;
        ++i;
    }
}

// Unlike Aufloesen, an unknown name here removes only this element, since false makes
// FestlegungenLesen drop it; an empty name leaves its field null and FestlegungVollstaendig
// decides.
bool TDokumentleser::BezuegeLesen(TDreiDBasisElement& e, const QString& wert)
{
    const std::vector<TDreiDBasisElement**> felder = Festlegungsfelder(e);
    const QStringList namen = Felder(NameDekodieren(wert), static_cast<int>(felder.size()));
    for (std::size_t k = 0; k < felder.size(); ++k)
        if (!AufloesenOhneFehler(namen[static_cast<qsizetype>(k)], *felder[k]))
            return false;
    return FestlegungVollstaendig(e);
}

bool TDokumentleser::FestlegungLesen(TDreiDBasisElement& e, const QString& abschnitt)
{
    const int form = ini.ReadInteger(abschnitt, QStringLiteral("Festlegung"), 0);
    const int art = e.Elementart;
    // Only these five kinds read Festlegung; every other kind uses form 0 whatever the file says,
    // and a form without a key name drops the element.
    const bool mehrereFormen = art == DfrPunkt || art == DVektor || art == DPfeil || art == DGerade || art == DEbene;
    const int festlegung = mehrereFormen ? form : 0;
    const QString schluessel = FestlegungsName(art, festlegung);
    if (schluessel.isEmpty())
        return false;
    // A free point whose key is missing reads "0|0|0"; other kinds read an empty value.
    const QString wert = ini.ReadString(abschnitt, schluessel, art == DfrPunkt ? QStringLiteral("0|0|0") : QString());
    const auto form8 = static_cast<std::uint8_t>(festlegung);

    // Forms given by numbers are read here and return at once; forms given by other elements, and
    // the kinds not listed, fall through to BezuegeLesen.
    if (auto* p = Als<TfrPunkt>(&e)) {
        p->Festlegung = form8;
        if (festlegung == TfrPunkt::fKoord) {
            const auto v = VektorAusText(wert);
            if (v)
                p->Koord = *v;
            return v.has_value();
        }
    } else if (auto* v = Als<TVektor>(&e)) {
        v->Festlegung = form8;
        if (festlegung == TVektor::fV) {
            const auto k = VektorAusText(wert);
            if (k)
                v->Komponenten = *k;
            return k.has_value();
        }
    } else if (auto* pf = Als<TPfeil>(&e)) {
        pf->Festlegung = form8;
    } else if (auto* g = Als<TGerade>(&e)) {
        g->Festlegung = form8;
        if (festlegung == TGerade::fGPAR) {
            const auto r = RealsAusText(wert, 6);
            if (!r)
                return false;
            g->Aufpunkt = {(*r)[0], (*r)[1], (*r)[2]};
            g->Richtung = {(*r)[3], (*r)[4], (*r)[5]};
            return true;
        }
    } else if (auto* eb = Als<TEbene>(&e)) {
        eb->Festlegung = form8;
        if (festlegung == TEbene::fEPAR) {
            const auto r = RealsAusText(wert, 9);
            if (!r)
                return false;
            eb->Aufpunkt = {(*r)[0], (*r)[1], (*r)[2]};
            eb->Richtung1 = {(*r)[3], (*r)[4], (*r)[5]};
            eb->Richtung2 = {(*r)[6], (*r)[7], (*r)[8]};
            return true;
        }
        if (festlegung == TEbene::fENOR) {
            const auto r = RealsAusText(wert, 4);
            if (!r)
                return false;
            eb->Normale = {(*r)[0], (*r)[1], (*r)[2]};
            eb->d = (*r)[3];
            return true;
        }
    }
    return BezuegeLesen(e, wert);
}

void TDokumentleser::FestlegungenLesen()
{
    // After a removal i stays, since the next element has moved into slot i.
    for (int i = w; i <= liste.Anzahl;) {
        if (FestlegungLesen(*dok.Bearbeitbar(i), Abschnitt(i)))
            ++i;
        else
            Entfernen(i);
    }
}

TLadeErgebnis TDokumentleser::Lesen()
{
    TLadeErgebnis ergebnis;
    ini.ReadString(QStringLiteral("Version"), QStringLiteral("VersName"), QString());
    ini.ReadString(QStringLiteral("Version"), QStringLiteral("VersNummer"), QString());
    // Opening only: the present content goes, and the file's coordinate system and view replace
    // the document's; ks starts from the document's current settings before the file's keys are
    // read into it.
    if (!einfuegen) {
        dok.Leeren();
        dok.GeladeneRollen = TGeladeneRollen{};
        CoordinateSystemSettings ks = dok.Koordinatensystem();
        KoordinatensystemLesen(ini, ks);
        dok.KoordinatensystemSetzen(ks);
        dok.AnsichtslageSetzen(AnsichtslageLesen(ini));
    }
    // 1 when opening, since the list was just emptied.
    w = liste.Anzahl + 1;
    // Resolves no reference, so it stays outside the try.
    ElementeAnlegen();
    try {
        Umbenennen();
        RollenLesen();
        EntstehungenLesen();
    } catch (const TEinlesefehler&) {
        // No definition has been read yet; elements without one must not stay.
        while (liste.Anzahl >= w)
            Entfernen(liste.Anzahl);
        // Erfolg stays false and NeueElemente 0; when opening, the document keeps the coordinate
        // system and view read from the file.
        ergebnis.Einlesefehler = true;
        ergebnis.Meldung = EinlesefehlerText;
        return ergebnis;
    }
    FestlegungenLesen();
    // Removing an element clears the references to it; whatever now lacks a
    // reference it needs, or can only be computed from itself, goes too.
    for (int i = w; i <= liste.Anzahl;) {
        // Starts again at w after each removal, since removing an element can leave an element
        // earlier in the list without a reference it needs.
        if (Unaufloesbar(liste, i)) {
            Entfernen(i);
            i = w;
        } else {
            ++i;
        }
    }
    ergebnis.Erfolg = true;
    // Counts what is left after every removal.
    ergebnis.NeueElemente = liste.Anzahl - w + 1;
    // Lists only the names the file could not keep; renamings from Umbenennen are not reported.
    if (!unspeicherbareNamen.isEmpty())
        ergebnis.Hinweis = QStringLiteral("Diese Namen kann eine Datei nicht aufnehmen, die Elemente wurden umbenannt:\r\n") +
                           unspeicherbareNamen.join(QStringLiteral("\r\n"));
    return ergebnis;
}

}  // namespace

TLadeErgebnis LoadDocument(TDokument& dokument, const QString& dateiname, bool einfuegen)
{
    TLadeErgebnis ergebnis;
    // When inserting, only the room the present elements leave; when opening, all of MaxElemente,
    // since the list is emptied.
    const int frei = TListe::MaxElemente - (einfuegen ? dokument.Liste().Anzahl : 0);
    std::optional<TDokumentabschnitte> inhalt;
    try {
        QByteArray bytes;
        if (TEnhIniFile::InhaltLesen(dateiname, bytes))
            inhalt = DokumentabschnitteLesen(std::move(bytes), frei);
    } catch (const std::bad_alloc&) {
        inhalt.reset();
    }
    if (!inhalt) {
        ergebnis.Meldung = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(dateiname);
        return ergebnis;
    }
    {
        const TDokument::Sammeln einLesen(dokument);
        ergebnis = TDokumentleser(dokument, *inhalt, einfuegen).Lesen();
    }
    // The limit message comes first, separated from any renaming notice by a blank line; it names
    // MaxElemente even when inserting.
    if (inhalt->Abgeschnitten) {
        const QString abgeschnitten =
            QStringLiteral("Ein Dokument fasst höchstens %1 Elemente. Die weiteren Elemente der Datei %2 "
                           "wurden nicht gelesen.")
                .arg(TListe::MaxElemente)
                .arg(dateiname);
        ergebnis.Hinweis = ergebnis.Hinweis.isEmpty() ? abgeschnitten
                                                      : abgeschnitten + QStringLiteral("\r\n\r\n") + ergebnis.Hinweis;
    }
    return ergebnis;
}

// An unreadable file gives no document; after an Einlesefehler the document is still named after
// the file and returned unmodified.
TOeffnenErgebnis DokumentOeffnen(const QString& dateiname, int fensternummer, const TEinstellungen& vorgaben)
{
    TOeffnenErgebnis ergebnis;
    auto dokument = std::make_unique<TDokument>(vorgaben, fensternummer);
    ergebnis.Laden = LoadDocument(*dokument, dateiname, false);
    if (!ergebnis.Laden.Erfolg && !ergebnis.Laden.Einlesefehler)
        return ergebnis;
    dokument->DateinameSetzen(dateiname);
    // A document just read has no history: its first step is the user's.
    dokument->VerlaufLeeren();
    dokument->GeaendertSetzen(false);
    ergebnis.Dokument = std::move(dokument);
    return ergebnis;
}

TLadeErgebnis DokumentEinfuegen(TDokument& dokument, const QString& dateiname)
{
    // The step's name and the whole insertion share one Sammeln scope, with LoadDocument's own
    // scope nested inside it.
    const TDokument::Sammeln einmal(dokument);
    dokument.SchrittBenennen(QStringLiteral("Einfügen"));
    TLadeErgebnis ergebnis = LoadDocument(dokument, dateiname, true);
    // Modified after a success and after an Einlesefehler, not after a file that could not be
    // read.
    if (ergebnis.Erfolg || ergebnis.Einlesefehler)
        dokument.GeaendertSetzen(true);
    return ergebnis;
}
