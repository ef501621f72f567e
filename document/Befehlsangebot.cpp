/*
 * Decides, from the marked elements of a list, which commands the menus and popups offer and with
 * which captions. The marks are counted per kind into signature strings with one digit or '-' per
 * kind. Each signature is matched exactly against constant tables whose rows carry one flag letter
 * per command column; a flag other than '-' switches that command on, and some letters also choose
 * a special caption. MarkierungAuswerten works in a fixed order on a TBefehlsangebot that lives on
 * between calls: reset, count, match, then the mapping application items from the roles of all
 * elements, marked or not. The same text table maps commands to their menu names and back.
 */
#include "document/Befehlsangebot.h"

#include "elements/Liste.h"

#include <algorithm>

namespace {

// One row per command, indexed by the enum value: the name used by Befehlsname and BefehlNamens
// and the three default captions the constructor copies.
struct TBefehlstexte {
    const char* name;
    const char* titel;
    const char* popup;    // document window popup, nullptr when there is none
    const char* liste;    // list window popup
};

// In the order of TBefehl.
constexpr TBefehlstexte Texte[AnzahlBefehle] = {
    {"ErzPunkt", "&Punkt", "Punkt durch markierte Objekte festlegen", "Punkt festlegen"},
    {"ErzGerade", "&Gerade", "Gerade durch markierte Objekte festlegen", "Gerade festlegen"},
    {"ErzEbene", "&Ebene", "Ebene durch markierte Objekte festlegen", "Ebene festlegen"},
    {"ErzStrecke", "&Strecke", "Strecke durch markierte Objekte festlegen", "Strecke festlegen"},
    {"ErzPfeil", "P&feil", "Pfeil durch markierte Objekte festlegen", "Pfeil festlegen"},
    {"ErzVektor", "&Vektor", "Vektor durch markierte Objekte festlegen", "Vektor festlegen"},
    {"ErzDreieck", "&Dreieck", "Dreieck durch markierte Objekte festlegen", "Dreieck festlegen"},
    {"ErzPyramide", "&Pyramide", "Pyramide durch markierte Objekte festlegen", "Pyramide festlegen"},
    {"Schneiden", "&Schneiden", "Schneiden", "Schneiden"},
    {"Loteerzeugen", "&Lot erzeugen", "Lot erzeugen", "Lot erzeugen"},
    {"Mittebilden", "&Mitte bilden", "Mitte bilden", "Mitte bilden"},
    {"Verknuepfen", "&Verknüpfen", nullptr, nullptr},
    {"VSumme", "&Vektorsumme", nullptr, nullptr},
    {"VGegen", "&Gegenvektor", nullptr, nullptr},
    {"MVProdukt", "Vektor&produkt", nullptr, nullptr},
    {"Spiegelung", "Spiegelung festlegen", nullptr, nullptr},
    {"MStreckung", "Streckung festlegen", nullptr, nullptr},
    {"Projektion", "Projektion festlegen", nullptr, nullptr},
    {"Pspiegeln", "Pspiegeln", nullptr, nullptr},
    {"Gspiegeln", "Gspiegeln", nullptr, nullptr},
    {"Espiegeln", "Espiegeln", nullptr, nullptr},
    {"Strecken", "Strecken", nullptr, nullptr},
    {"Oprojezieren", "Oprojezieren", nullptr, nullptr},
    {"Pprojezieren", "Pprojezieren", nullptr, nullptr},
    {"MessWinkel", "&Winkel", nullptr, nullptr},
    {"MessLaenge", "&Länge", nullptr, nullptr},
    {"MessFlaeche", "&Fläche", nullptr, nullptr},
    {"MessVolumen", "&Volumen", nullptr, nullptr},
};

// A null table entry, as for commands without popup items, becomes an empty caption, so no QString
// is built from a null pointer.
QString Text(const char* t)
{
    return t ? QString::fromUtf8(t) : QString();
}

// A table row: the signature and one flag per column, "-" for not offered.
struct TZeile {
    // Compared as a whole with the signature, so it has exactly as many positions as the signature
    // its table is matched against: six, six, four and seven.
    const char* signatur;
    // One letter per column in the column order named above the table; '-' is off, and any other
    // letter is on and may also choose a caption.
    const char* flaggen;
};

// Columns: Punkt, Gerade, Ebene, Strecke, Pfeil, Vektor, Dreieck, Pyramide.
constexpr TZeile ErzeugenTabelle[] = {
    {"2-----", "-x-xxx--"}, {"3-----", "--x---x-"}, {"4-----", "--------"}, {"11----", "xxx-x---"},
    {"12----", "--x-----"},  {"------", "--------"}, {"--1---", "-----R--"}, {"--2---", "--x-----"},
    {"1-1---", "--x-----"},  {"---1--", "-----N--"}, {"------", "--------"}, {"1----1", "-------x"},
    {"-11---", "--x-----"},
};
// Columns: Schneiden, Lot erzeugen, Mitte bilden, Verknüpfen.
constexpr TZeile KonstruierenTabelle[] = {
    {"2-----", "--M-"}, {"3-----", "--S-"}, {"1-1---", "IL--"}, {"1--1--", "IL--"}, {"1---1-", "I---"},
    {"--2---", "PLw-"}, {"---2--", "g-W-"}, {"--11--", "P---"}, {"-2----", "---x"}, {"-3----", "---+"},
    {"-1----", "---#"}, {"12----", "---p"}, {"13----", "---p"},
};
// Columns: Spiegelung, Streckung, Projektion.
constexpr TZeile AbbildenTabelle[] = {
    {"1---", "SX-"}, {"--1-", "G--"}, {"---1", "E-O"}, {"-1-1", "--P"},
};
// Columns: Winkel, Länge, Fläche, Volumen.
constexpr TZeile MessenTabelle[] = {
    {"2------", "-A--"}, {"3------", "--x-"}, {"4------", "---x"}, {"1-1----", "-A--"}, {"1--1---", "-A--"},
    {"1----1-", "---x"}, {"-1-----", "-B--"}, {"-2-----", "S-v-"}, {"-3-----", "---D"}, {"--2----", "xA--"},
    {"--11---", "x---"}, {"---2---", "x---"}, {"----1--", "-x--"}, {"-----1-", "--x-"}, {"------1", "---x"},
};

// Calls f(column, letter) for every offered flag of every row that equals the signature.
template <std::size_t N, class F>
void Treffer(const TZeile (&tabelle)[N], const QString& signatur, F f)
{
    // Every row is checked, not only the first match, so a signature listed twice would offer the
    // union of its rows; the all-'-' rows offer nothing.
    for (const TZeile& z : tabelle) {
        if (signatur != QLatin1String(z.signatur)) continue;
        // The terminating zero of the flag string ends the loop, so the column number counts the
        // letters written.
        for (int spalte = 0; z.flaggen[spalte]; ++spalte)
            if (z.flaggen[spalte] != '-') f(spalte, z.flaggen[spalte]);
    }
}

// The main menu items of a table's columns start switched off with their
// standard captions; each offered flag of a matching row switches its column
// on, and a letter with a caption of its own sets that caption.
template <std::size_t N>
void SpaltenAnbieten(TBefehlsangebot& a, const TZeile (&tabelle)[N], const QString& signatur,
                     std::initializer_list<std::pair<TBefehl, const char*>> spalten,
                     std::initializer_list<std::pair<char, const char*>> titel)
{
    // Reset first: each column starts off with its standard caption and empty popup and list
    // captions, so an offer from an earlier evaluation does not survive.
    for (const auto& [befehl, standard] : spalten) a[befehl] = {false, QString::fromUtf8(standard), {}, {}};
    Treffer(tabelle, signatur, [&](int spalte, char buchstabe) {
        // The column number indexes spalten, which must name the commands in the table's column
        // order and have at least as many entries as the flag strings have letters.
        TAngebot& b = a[(spalten.begin() + spalte)->first];
        b.An = true;
        // A letter without an entry here keeps the standard caption. For example, Signatur4 "1---"
        // (one point) gives Spiegelung 'S', so "Punktspiegelung festlegen", and Streckung 'X', so
        // "Streckung festlegen".
        for (const auto& [zeichen, text] : titel)
            if (zeichen == buchstabe) b.Titel = QString::fromUtf8(text);
    });
}

QString Signatur(const TMarkiertzahl& zahl, std::initializer_list<int> arten)
{
    QString s;
    for (int art : arten) {
        const int n = zahl[art];
        // Zero or less gives '-', 1 to 9 give the digit, and more is capped at '9': two points and
        // one line give Signatur6 "2-1---", and twelve points give "9-----".
        s += n <= 0 ? QLatin1Char('-') : QChar(QLatin1Char('0' + std::min(n, 9)));
    }
    return s;
}

void VektorTitelSetzen(TBefehlsangebot& a, char buchstabe)
{
    // This is called for every offered flag of a matching defining row, so the row's last offered
    // column decides: row "--1---" ends on 'R' and gives "&Richtungsvektor", and row "11----" ends
    // on 'x' (Pfeil) and gives plain "&Vektor".
    TAngebot& v = a[TBefehl::ErzVektor];
    const QString wort = buchstabe == 'N'   ? QStringLiteral("Normalvektor")
                         : buchstabe == 'R' ? QStringLiteral("Richtungsvektor")
                                            : QStringLiteral("Vektor");
    // Only the main caption carries the accelerator '&'; the popup and list captions are built
    // from the bare word.
    v.Titel = QLatin1Char('&') + wort;
    v.PopupTitel = wort + QStringLiteral(" durch markierte Objekte festlegen");
    v.ListenTitel = wort + QStringLiteral(" festlegen");
}

void KonstruktionsTitelSetzen(TBefehlsangebot& a, TBefehl befehl, const QString& titel)
{
    TAngebot& b = a[befehl];
    b.Titel = titel;
    // The popup and list captions are the main caption without '&'. The copy is needed because
    // titel is const and remove changes its string in place.
    b.PopupTitel = b.ListenTitel = QString(titel).remove(QLatin1Char('&'));
}

}  // namespace

QString Befehlsname(TBefehl befehl)
{
    // befehl must be a valid TBefehl, since its value indexes the text table directly.
    return QString::fromLatin1(Texte[static_cast<int>(befehl)].name);
}

std::optional<TBefehl> BefehlNamens(const QString& name)
{
    // An exact, case-sensitive linear search; an unknown name gives no command.
    for (int i = 0; i < AnzahlBefehle; ++i)
        if (name == QLatin1String(Texte[i].name)) return static_cast<TBefehl>(i);
    return std::nullopt;
}

TDreiDBasisElement* VektorDesPfeils(const TDreiDBasisElement& e)
{
    // Only arrows stand for a vector; anything that Als does not give as a TPfeil returns nullptr.
    const auto* pf = Als<TPfeil>(&e);
    if (!pf) return nullptr;
    // Only these two forms carry a vector; any other arrow form falls through to nullptr.
    if (pf->Festlegung == TPfeil::fPfPP) return pf->Pfeilvektor;
    if (pf->Festlegung == TPfeil::fPfPV) return pf->Vektor;
    return nullptr;
}

bool Waehlbar(const TBefehlsangebot& angebot, TBefehl befehl)
{
    // The three linking items also need Verknüpfen, because MarkierungAuswerten sets them only
    // when a linking row matches and otherwise leaves their old state, while Verknüpfen itself is
    // reset on every evaluation.
    const bool verknuepfen = befehl == TBefehl::VSumme || befehl == TBefehl::VGegen || befehl == TBefehl::MVProdukt;
    return angebot[befehl].An && (!verknuepfen || angebot[TBefehl::Verknuepfen].An);
}

TMarkiertzahl MarkiertzahlFuerBefehle(const TListe& liste)
{
    TMarkiertzahl zahl{};
    // Slots run from 1 to Anzahl.
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        // Unmarked elements and kinds beyond the count array are skipped.
        if (!e->markiert || e->Elementart >= AnzahlElementarten) continue;
        // An arrow is never counted as an arrow. It adds one vector only when its vector exists
        // and is unmarked, so a marked arrow with its marked vector counts once, and an arrow
        // without a vector adds nothing.
        if (e->Elementart == DPfeil) {
            const TDreiDBasisElement* v = VektorDesPfeils(*e);
            if (v && !v->markiert) ++zahl[DVektor];
        } else {
            ++zahl[e->Elementart];
        }
    }
    return zahl;
}

QString Signatur6(const TMarkiertzahl& zahl)
{
    return Signatur(zahl, {DfrPunkt, DVektor, DGerade, DEbene, DStrecke, DDreieck});
}

QString Signatur4(const TMarkiertzahl& zahl)
{
    return Signatur(zahl, {DfrPunkt, DVektor, DGerade, DEbene});
}

QString Signatur7(const TMarkiertzahl& zahl)
{
    return Signatur(zahl, {DfrPunkt, DVektor, DGerade, DEbene, DStrecke, DDreieck, DPyramide3});
}

TBefehlsangebot::TBefehlsangebot()
{
    // Every command starts switched off with the captions of the text table; only
    // MarkierungAuswerten changes them later.
    for (int i = 0; i < AnzahlBefehle; ++i) {
        angebote_[i].Titel = Text(Texte[i].titel);
        angebote_[i].PopupTitel = Text(Texte[i].popup);
        angebote_[i].ListenTitel = Text(Texte[i].liste);
    }
}

void MarkierungAuswerten(const TListe& liste, TBefehlsangebot& a)
{
    // 1. Counts and signatures.
    a.Markiertzahl = MarkiertzahlFuerBefehle(liste);
    // All three signatures read the same counts. Signatur4 ignores segments, triangles and
    // pyramids, so one point plus one segment still reads "1---" for the mappings.
    a.Signatur6 = Signatur6(a.Markiertzahl);
    a.Signatur4 = Signatur4(a.Markiertzahl);
    a.Signatur7 = Signatur7(a.Markiertzahl);

    // 2. Defining by marked objects. The last offered column of a row sets
    // the vector captions.
    constexpr TBefehl erzeugen[] = {TBefehl::ErzPunkt, TBefehl::ErzGerade,  TBefehl::ErzEbene,  TBefehl::ErzStrecke,
                                    TBefehl::ErzPfeil, TBefehl::ErzVektor, TBefehl::ErzDreieck, TBefehl::ErzPyramide};
    // Only the on-flags are reset, so the vector captions stay as the last matching row left them.
    for (TBefehl b : erzeugen) a[b].An = false;
    // For example, Signatur6 "1-1---" (one point, one line) matches flags "--x-----" and switches
    // on only Ebene.
    Treffer(ErzeugenTabelle, a.Signatur6, [&](int spalte, char buchstabe) {
        a[erzeugen[spalte]].An = true;
        VektorTitelSetzen(a, buchstabe);
    });
    // The separator appears only when at least one defining item is offered; the list popup
    // follows the document popup.
    a.PUStrich1 = std::any_of(std::begin(erzeugen), std::end(erzeugen), [&](TBefehl b) { return a[b].An; });
    a.LiPUStrich1 = a.PUStrich1;

    // 3. Constructions.
    KonstruktionsTitelSetzen(a, TBefehl::Schneiden, QStringLiteral("&Schneiden"));
    // The standard captions are restored before matching, so a special caption such as
    // "&Schnittpunkt bilden" lasts only while its row matches.
    KonstruktionsTitelSetzen(a, TBefehl::Loteerzeugen, QStringLiteral("&Lot erzeugen"));
    KonstruktionsTitelSetzen(a, TBefehl::Mittebilden, QStringLiteral("&Mitte bilden"));
    constexpr TBefehl konstruieren[] = {TBefehl::Schneiden, TBefehl::Loteerzeugen, TBefehl::Mittebilden,
                                        TBefehl::Verknuepfen};
    for (TBefehl b : konstruieren) a[b].An = false;
    // For example, "--2---" (two lines) has flags "PLw-": the items become "&Schnittpunkt bilden",
    // "&Lotgerade bilden" and "&Mittelgerade bilden".
    Treffer(KonstruierenTabelle, a.Signatur6, [&](int spalte, char buchstabe) {
        a[konstruieren[spalte]].An = true;
        switch (buchstabe) {
        case 'I': KonstruktionsTitelSetzen(a, TBefehl::Schneiden, QStringLiteral("Auf &Inzidenz untersuchen")); break;
        case 'P': KonstruktionsTitelSetzen(a, TBefehl::Schneiden, QStringLiteral("&Schnittpunkt bilden")); break;
        case 'g': KonstruktionsTitelSetzen(a, TBefehl::Schneiden, QStringLiteral("&Schnittgerade bilden")); break;
        case 'L': KonstruktionsTitelSetzen(a, TBefehl::Loteerzeugen, QStringLiteral("&Lotgerade bilden")); break;
        case 'M': KonstruktionsTitelSetzen(a, TBefehl::Mittebilden, QStringLiteral("&Mittelpunkt bilden")); break;
        case 'S': KonstruktionsTitelSetzen(a, TBefehl::Mittebilden, QStringLiteral("&Schwerpunkt bilden")); break;
        case 'w': KonstruktionsTitelSetzen(a, TBefehl::Mittebilden, QStringLiteral("&Mittelgerade bilden")); break;
        case 'W': KonstruktionsTitelSetzen(a, TBefehl::Mittebilden, QStringLiteral("&Mittelebene bilden")); break;
        // These letters stand in the Verknüpfen column and choose its three items. Two vectors
        // ('x') offer the sum and the vector product, three ('+') only the sum, a point with two
        // or three vectors ('p') the arrow sum, and one vector ('#') only the opposite vector.
        case 'x':
            a[TBefehl::VSumme] = {true, QStringLiteral("&Vektorsumme"), {}, {}};
            a[TBefehl::VGegen].An = false;
            a[TBefehl::MVProdukt].An = true;
            break;
        case '+':
            a[TBefehl::VSumme] = {true, QStringLiteral("&Vektorsumme"), {}, {}};
            a[TBefehl::VGegen].An = a[TBefehl::MVProdukt].An = false;
            break;
        case 'p':
            a[TBefehl::VSumme] = {true, QStringLiteral("&Vektorsumme (Pfeil)"), {}, {}};
            a[TBefehl::VGegen].An = a[TBefehl::MVProdukt].An = false;
            break;
        case '#':
            a[TBefehl::VGegen].An = true;
            a[TBefehl::VSumme].An = a[TBefehl::MVProdukt].An = false;
            break;
        default: break;
        }
    });
    // Verknüpfen has no popup items, so it does not count for this separator.
    a.PUStrich2 = a[TBefehl::Schneiden].An || a[TBefehl::Loteerzeugen].An || a[TBefehl::Mittebilden].An;
    a.LiPUStrich2 = a.PUStrich2;

    // 4. Defining mappings.
    SpaltenAnbieten(a, AbbildenTabelle, a.Signatur4,
                    {{TBefehl::Spiegelung, "Spiegelung festlegen"},
                     {TBefehl::MStreckung, "Streckung festlegen"},
                     {TBefehl::Projektion, "Projektion festlegen"}},
                    {{'S', "Punktspiegelung festlegen"}, {'G', "Geradenspiegelung festlegen"},
                     {'E', "Ebenenspiegelung festlegen"}, {'O', "Orthogonalprojektion festlegen"},
                     {'P', "Parallelprojektion festlegen"}, {'X', "Streckung festlegen"},
                     {'x', "Streckung festlegen"}});

    // 5. Measurements.
    SpaltenAnbieten(a, MessenTabelle, a.Signatur7,
                    {{TBefehl::MessWinkel, "&Winkel"},
                     {TBefehl::MessLaenge, "&Länge"},
                     {TBefehl::MessFlaeche, "&Fläche"},
                     {TBefehl::MessVolumen, "&Volumen"}},
                    {{'A', "&Abstand"}, {'B', "&Betrag"}, {'S', "&Winkel/Skalarprodukt"},
                     {'v', "&Betrag des Vektorprodukts"}, {'D', "&Volumen/Determinante"}});

    // 6. Applying a defined mapping: the last carrier of each role names it.
    constexpr TBefehl anwenden[] = {TBefehl::Pspiegeln, TBefehl::Gspiegeln,    TBefehl::Espiegeln,
                                    TBefehl::Strecken,  TBefehl::Oprojezieren, TBefehl::Pprojezieren};
    // Only the on-flags are reset; a caption set earlier stays until a carrier sets it again.
    for (TBefehl b : anwenden) a[b].An = false;
    // This ends up true exactly when some element carries some role.
    a.N12 = false;
    // All elements are scanned, marked or not, because the roles belong to defined mappings and
    // not to the marks.
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        const TAbbildungsrollen& r = e->Abbildungsrollen;
        const struct {
            bool traegt;
            TBefehl befehl;
            const char* praefix;
        } rollen[] = {
            {r.IstSpiegelzentrum, TBefehl::Pspiegeln, "Punktspiegelung an "},
            {r.IstSpiegelAchse, TBefehl::Gspiegeln, "Geradenspiegelung an "},
            {r.IstSpiegelEbene, TBefehl::Espiegeln, "Ebenenspiegelung an "},
            {r.IstStreckungszentrum, TBefehl::Strecken, "Streckung an "},
            {r.IstO_Projektionsebene, TBefehl::Oprojezieren, "Orthogonalprojektion auf "},
            {r.IstP_Projektionsebene, TBefehl::Pprojezieren, "Parallelprojektion auf "},
        };
        // An element may carry several roles, and each switches on its own command. A later
        // carrier overwrites the caption, so with plane carriers E1 then E2 the item reads
        // "Ebenenspiegelung an E2".
        for (const auto& rolle : rollen) {
            if (!rolle.traegt) continue;
            a[rolle.befehl].An = true;
            a[rolle.befehl].Titel = QString::fromUtf8(rolle.praefix) + e->Name;
            a.N12 = true;
        }
    }
}
