#include "document/Eingabezeile.h"

#include "document/Befehlsangebot.h"
#include "document/Dokument.h"
#include "document/Ebeneneingabe.h"
#include "document/Elementeingabe.h"
#include "document/Geradeneingabe.h"
#include "document/Punkteingabe.h"
#include "document/Rueckfrage.h"
#include "document/Streckung.h"
#include "elements/Element.h"
#include "elements/Liste.h"
#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlparser.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <set>

namespace {

// --- reading -------------------------------------------------------------------

const QString Unverstanden = QStringLiteral("Eingabe nicht verstanden: ");

bool Namenszeichen(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('\''); }
bool Malzeichen(QChar c) { return c == QChar(0x00B7) || c == QLatin1Char('*'); }
bool Zahlzeichen(QChar c)
{
    return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('/');
}

// A failed read: the error of the first place that did not fit.
struct TAbbruch {
    TEingabefehler Fehler;
};

class TLeser {
public:
    explicit TLeser(const QString& zeile) : z_(zeile) {}

    int Stelle() const { return i_; }
    void Zurueck(int stelle) { i_ = stelle; }

    void Leerzeichen()
    {
        while (i_ < z_.size() && z_[i_].isSpace()) ++i_;
    }
    bool Ende()
    {
        Leerzeichen();
        return i_ >= z_.size();
    }
    QChar Naechstes()
    {
        Leerzeichen();
        return i_ < z_.size() ? z_[i_] : QChar();
    }
    bool Zeichen(QChar c)
    {
        if (Naechstes() != c || Ende()) return false;
        ++i_;
        return true;
    }
    void Muss(QChar c)
    {
        if (!Zeichen(c)) throw Fehlt(QStringLiteral("„") + c + QStringLiteral("“"));
    }
    // A name: a letter, then letters, digits, "_" and "'"; empty when none starts here.
    TZeilenteil Wort()
    {
        Leerzeichen();
        const int anfang = i_;
        if (i_ < z_.size() && z_[i_].isLetter())
            while (i_ < z_.size() && Namenszeichen(z_[i_])) ++i_;
        return {z_.mid(anfang, i_ - anfang), anfang, i_ - anfang};
    }
    // A number as far as the dialogs' entry parser takes it: a sign, then
    // every character up to the next blank or separator; the dialog's check
    // reads it.
    QString Zahl()
    {
        Leerzeichen();
        const int anfang = i_;
        if (i_ < z_.size() && (z_[i_] == QLatin1Char('-') || z_[i_] == QLatin1Char('+'))) {
            ++i_;
            Leerzeichen();
        }
        const int ziffern = i_;
        while (i_ < z_.size() && !z_[i_].isSpace() && z_[i_] != QLatin1Char('|') && z_[i_] != QLatin1Char(')') &&
               z_[i_] != QLatin1Char('('))
            ++i_;
        if (i_ == ziffern) throw Fehlt(QStringLiteral("eine Zahl"));
        return OhneBlanks(z_.mid(anfang, i_ - anfang));
    }
    // The dilation's factor: every character up to the ")".
    QString Faktor()
    {
        Leerzeichen();
        const int anfang = i_;
        while (i_ < z_.size() && z_[i_] != QLatin1Char(')')) ++i_;
        const QString text = OhneBlanks(z_.mid(anfang, i_ - anfang));
        if (text.isEmpty()) {
            i_ = anfang;
            throw Fehlt(QStringLiteral("ein Faktor"));
        }
        return text;
    }
    // "(x|y|z)": the three texts.
    void Koordinaten(std::vector<QString>& werte)
    {
        Muss(QLatin1Char('('));
        werte.push_back(Zahl());
        Muss(QLatin1Char('|'));
        werte.push_back(Zahl());
        Muss(QLatin1Char('|'));
        werte.push_back(Zahl());
        Muss(QLatin1Char(')'));
    }
    // Digits, comma, point and slash: a coefficient of the coordinate form.
    QString Zahlzeichenfolge()
    {
        Leerzeichen();
        const int anfang = i_;
        while (i_ < z_.size() && (Zahlzeichen(z_[i_]) || (z_[i_].isSpace() && i_ > anfang))) {
            // blanks inside a number only when digits follow them
            if (z_[i_].isSpace()) {
                int j = i_;
                while (j < z_.size() && z_[j].isSpace()) ++j;
                if (j >= z_.size() || !Zahlzeichen(z_[j])) break;
                i_ = j;
                continue;
            }
            ++i_;
        }
        return OhneBlanks(z_.mid(anfang, i_ - anfang));
    }

    // "nach „…“ fehlt <was>": the part that did not fit is selected.
    TAbbruch Fehlt(const QString& was)
    {
        Leerzeichen();
        const QString davor = z_.left(i_).trimmed();
        const QString wo = davor.isEmpty() ? QStringLiteral("am Anfang")
                                           : QStringLiteral("nach „") + davor + QStringLiteral("“");
        return {{Unverstanden + wo + QStringLiteral(" fehlt ") + was + QLatin1Char('.'), i_, Stueck(i_)}};
    }
    TAbbruch Unbekannt(const TZeilenteil& teil, const QString& text)
    {
        return {{Unverstanden + text, teil.Anfang, teil.Laenge}};
    }
    TAbbruch Zuviel()
    {
        Leerzeichen();
        return {{Unverstanden + QStringLiteral("nach „") + z_.left(i_).trimmed() +
                     QStringLiteral("“ darf nichts mehr folgen."),
                 i_, static_cast<int>(z_.size()) - i_}};
    }

private:
    static QString OhneBlanks(QString s)
    {
        s.remove(QLatin1Char(' '));
        return s;
    }
    // The token at a place: a run of letters and digits, or one character.
    int Stueck(int an) const
    {
        if (an >= z_.size()) return 0;
        int j = an;
        while (j < z_.size() && z_[j].isLetterOrNumber()) ++j;
        return j > an ? j - an : 1;
    }

    const QString& z_;
    int i_ = 0;
};

struct TAufrufwort {
    const char* Wort;
    TBefehl Befehl;
};
// The calls and the command each runs on its named elements, as if they
// were marked; which selections a word admits beyond the command's own
// offer is decided in Zulaessig.
const std::array<TAufrufwort, 24> Aufrufe = {{
    {"Punkt", TBefehl::ErzPunkt},
    {"Vektor", TBefehl::ErzVektor},
    {"Gerade", TBefehl::ErzGerade},
    {"Ebene", TBefehl::ErzEbene},
    {"Normalenebene", TBefehl::ErzEbene},
    {"Strecke", TBefehl::ErzStrecke},
    {"Pfeil", TBefehl::ErzPfeil},
    {"Dreieck", TBefehl::ErzDreieck},
    {"Pyramide", TBefehl::ErzPyramide},
    {"Schnitt", TBefehl::Schneiden},
    {"Lot", TBefehl::Loteerzeugen},
    {"Mitte", TBefehl::Mittebilden},
    {"Schwerpunkt", TBefehl::Mittebilden},
    {"Summe", TBefehl::VSumme},
    {"Gegenvektor", TBefehl::VGegen},
    {"Kreuzprodukt", TBefehl::MVProdukt},
    {"Abstand", TBefehl::MessLaenge},
    {"Länge", TBefehl::MessLaenge},
    {"Winkel", TBefehl::MessWinkel},
    {"Fläche", TBefehl::MessFlaeche},
    {"Volumen", TBefehl::MessVolumen},
    // Mappings: the last names are the carrier, set as by "… festlegen".
    {"Spiegle", TBefehl::Spiegelung},
    {"Projiziere", TBefehl::Projektion},
    // "Streckung(S, …, Z, k)": the factor k as the dilation dialog reads it.
    {"Streckung", TBefehl::MStreckung},
}};

const TAufrufwort* AufrufNamens(const QString& wort)
{
    for (const TAufrufwort& a : Aufrufe)
        if (wort == QString::fromUtf8(a.Wort)) return &a;
    return nullptr;
}

bool Erzeugend(TBefehl b) { return static_cast<int>(b) <= static_cast<int>(TBefehl::ErzPyramide); }
bool Messend(TBefehl b) { return static_cast<int>(b) >= static_cast<int>(TBefehl::MessWinkel); }
bool Abbildend(TBefehl b)
{
    return b == TBefehl::Spiegelung || b == TBefehl::Projektion || b == TBefehl::MStreckung;
}

// "Name = Art(a, b)" or "Art(a, b)" after the "(". The dilation ends with
// its factor, which may hold a decimal comma: everything up to the ")".
void ArgumenteLesen(TLeser& l, TEingabezeile& z)
{
    const bool mitFaktor = z.Aufruf.Text == QLatin1String("Streckung");
    for (;;) {
        if (mitFaktor && z.Argumente.size() >= 2 && !l.Naechstes().isLetter()) {
            z.Werte.push_back(l.Faktor());
            l.Muss(QLatin1Char(')'));
            return;
        }
        const TZeilenteil w = l.Wort();
        if (w.Text.isEmpty()) throw l.Fehlt(QStringLiteral("ein Name"));
        z.Argumente.push_back(w);
        if (!mitFaktor && l.Zeichen(QLatin1Char(')'))) return;
        if (mitFaktor && l.Naechstes() == QLatin1Char(')')) throw l.Fehlt(QStringLiteral("„,“ und ein Faktor"));
        if (!l.Zeichen(QLatin1Char(',')))
            throw l.Fehlt(l.Ende() ? QStringLiteral("„)“") : QStringLiteral("„,“ oder „)“"));
    }
}

// "X = (…) + t·(…) [+ s·(…)]" after the "X".
void ParameterformLesen(TLeser& l, TEingabezeile& z)
{
    l.Muss(QLatin1Char('='));
    l.Koordinaten(z.Werte);
    int richtungen = 0;
    while (!l.Ende()) {
        if (!l.Zeichen(QLatin1Char('+'))) throw l.Fehlt(QStringLiteral("„+“"));
        if (richtungen == 2) throw l.Zuviel();
        if (l.Wort().Text.isEmpty()) throw l.Fehlt(QStringLiteral("ein Parameter wie „t“"));
        if (Malzeichen(l.Naechstes())) l.Zeichen(l.Naechstes());
        l.Koordinaten(z.Werte);
        ++richtungen;
    }
    if (richtungen == 0) throw l.Fehlt(QStringLiteral("„+“"));
    z.Art = richtungen == 1 ? TZeilenart::GeradeParameter : TZeilenart::EbeneParameter;
}

// The sign turned: the right side d of a·x + b·y + c·z = d becomes the
// plane dialog's constant of a·x + b·y + c·z + d = 0.
QString Gegenzahl(const QString& zahl)
{
    if (zahl.startsWith(QLatin1Char('-'))) return zahl.mid(1);
    if (zahl.startsWith(QLatin1Char('+'))) return QLatin1Char('-') + zahl.mid(1);
    return QLatin1Char('-') + zahl;
}

// "a·x + b·y + c·z = d", each term optional, x1, x2, x3 for x, y, z.
void KoordinatenformLesen(TLeser& l, TEingabezeile& z)
{
    std::array<QString, 3> koeffizient;
    bool erster = true;
    for (;;) {
        QString vorzeichen;
        if (l.Zeichen(QLatin1Char('+'))) vorzeichen = QStringLiteral("+");
        else if (l.Zeichen(QLatin1Char('-'))) vorzeichen = QStringLiteral("-");
        else if (!erster) break;
        const QString zahl = l.Zahlzeichenfolge();
        if (Malzeichen(l.Naechstes())) l.Zeichen(l.Naechstes());
        const TZeilenteil w = l.Wort();
        int achse = -1;
        if (w.Text == QLatin1String("x") || w.Text == QLatin1String("x1")) achse = 0;
        else if (w.Text == QLatin1String("y") || w.Text == QLatin1String("x2")) achse = 1;
        else if (w.Text == QLatin1String("z") || w.Text == QLatin1String("x3")) achse = 2;
        if (achse < 0) {
            l.Zurueck(w.Anfang);
            throw l.Fehlt(QStringLiteral("„x“, „y“ oder „z“"));
        }
        auto& k = koeffizient[static_cast<std::size_t>(achse)];
        if (!k.isEmpty()) throw l.Unbekannt(w, QStringLiteral("„") + w.Text + QStringLiteral("“ kommt zweimal vor."));
        k = (vorzeichen == QLatin1String("-") ? QStringLiteral("-") : QString()) +
            (zahl.isEmpty() ? QStringLiteral("1") : zahl);
        erster = false;
    }
    l.Muss(QLatin1Char('='));
    QString vorzeichen;
    if (l.Zeichen(QLatin1Char('-'))) vorzeichen = QStringLiteral("-");
    else l.Zeichen(QLatin1Char('+'));
    const QString rechts = l.Zahlzeichenfolge();
    if (rechts.isEmpty()) throw l.Fehlt(QStringLiteral("eine Zahl"));
    for (const QString& k : koeffizient) z.Werte.push_back(k.isEmpty() ? QStringLiteral("0") : k);
    z.Werte.push_back(Gegenzahl(vorzeichen + rechts));
    z.Art = TZeilenart::EbeneKoordinaten;
}

void AufrufLesen(TLeser& l, TEingabezeile& z, const TZeilenteil& wort)
{
    if (!AufrufNamens(wort.Text))
        throw l.Unbekannt(wort, QStringLiteral("„") + wort.Text + QStringLiteral("“ ist keine bekannte Form."));
    z.Art = TZeilenart::Aufruf;
    z.Aufruf = wort;
    ArgumenteLesen(l, z);
}

// The dialogs' name edits take at most 12 characters.
constexpr int Namenslaenge = 12;

void NameSetzen(TLeser& l, TEingabezeile& z, const TZeilenteil& name)
{
    if (name.Laenge > Namenslaenge)
        throw l.Unbekannt(name, QStringLiteral("der Name „") + name.Text + QStringLiteral("“ ist länger als ") +
                                    QString::number(Namenslaenge) + QStringLiteral(" Zeichen."));
    z.Name = name;
}

void ZeileLesen(TLeser& l, TEingabezeile& z)
{
    if (l.Naechstes() == QLatin1Char('(')) {
        l.Koordinaten(z.Werte);
        return;
    }
    const TZeilenteil w = l.Wort();
    if (w.Text.isEmpty()) throw l.Fehlt(QStringLiteral("ein Name oder „(“"));
    if (l.Naechstes() == QLatin1Char('(')) {
        if (AufrufNamens(w.Text)) {
            l.Zeichen(QLatin1Char('('));
            AufrufLesen(l, z, w);
        } else {
            NameSetzen(l, z, w);
            l.Koordinaten(z.Werte);
        }
        return;
    }
    NameSetzen(l, z, w);
    if (l.Zeichen(QLatin1Char(':'))) {
        const int stelle = l.Stelle();
        if (l.Wort().Text == QLatin1String("X")) {
            ParameterformLesen(l, z);
        } else {
            l.Zurueck(stelle);
            KoordinatenformLesen(l, z);
        }
        return;
    }
    if (!l.Zeichen(QLatin1Char('='))) throw l.Fehlt(QStringLiteral("„(“, „=“ oder „:“"));
    if (l.Naechstes() == QLatin1Char('(')) {
        l.Koordinaten(z.Werte);
        // Vectors are written with a small first letter, as in school books.
        z.Art = w.Text.at(0).isLower() ? TZeilenart::Vektor : TZeilenart::Punkt;
        return;
    }
    const TZeilenteil art = l.Wort();
    if (art.Text.isEmpty()) throw l.Fehlt(QStringLiteral("„(“ oder eine Form wie „Gerade(“"));
    l.Muss(QLatin1Char('('));
    AufrufLesen(l, z, art);
}

// --- running -------------------------------------------------------------------

TEingabeergebnis Warnung(const QString& text)
{
    TEingabeergebnis r;
    r.Meldungen.push_back({TMeldungsart::Warnung, text});
    return r;
}

TEingabeergebnis Pruefergebnis(const TPruefergebnis& p)
{
    return p.Meldung.isEmpty() ? TEingabeergebnis{} : Warnung(p.Meldung);
}

TEingabeergebnis Geschrieben(int slot)
{
    if (!slot) return Warnung(VolleListeMeldung());
    TEingabeergebnis r;
    r.Neu.push_back(slot);
    return r;
}

// A number as the dialogs read it: a decimal comma and a decimal point both
// become the system's separator, as the dialogs' key filter turns the other
// key into it. In a call's brackets the comma separates; there the reader
// has already told the factor apart.
QString Dialogzahl(QString text)
{
    const QChar trenner = Zahlenausgabe().Dezimaltrenner;
    text.replace(QLatin1Char(','), trenner);
    text.replace(QLatin1Char('.'), trenner);
    return text;
}

QString Name(const TEingabezeile& z, const QString& vorgabe)
{
    return z.Name.Text.isEmpty() ? vorgabe : NameBereinigt(z.Name.Text);
}

TEingabeergebnis PunktAusfuehren(TDokument& dok, const TEingabezeile& z, TRueckfrage* rueckfrage)
{
    const TPunktanzeige neu = PunktNeu(dok.Liste(), dok.Vorgaben());
    TPunkteingabe e;
    e.Name = Name(z, neu.Name);
    e.X = Dialogzahl(z.Werte[0]);
    e.Y = Dialogzahl(z.Werte[1]);
    e.Z = Dialogzahl(z.Werte[2]);
    const TPunktpruefung p = PunktPruefen(dok.Liste(), e);
    if (!p.Gueltig()) return Pruefergebnis(p);
    bool sichtbar = true;
    std::vector<TBefehlsmeldung> frage;
    if (AusserhalbDarstellungsbereich(dok.Koordinatensystem(), p.P)) {
        frage.push_back({TMeldungsart::Frage, DarstellungsbereichFrage()});
        sichtbar = rueckfrage &&
                   rueckfrage->JaNein(QStringLiteral("Stereon"), DarstellungsbereichFrage()) == TRueckfrage::Antwort::Ja;
        if (sichtbar) dok.KoordinatensystemSetzen(DarstellungsbereichErweitert(dok.Koordinatensystem(), p.P));
    }
    TEingabeergebnis r = Geschrieben(PunktSchreiben(dok, 0, e, neu.Eigenschaften, sichtbar));
    r.Meldungen.insert(r.Meldungen.begin(), frage.begin(), frage.end());
    return r;
}

TEingabeergebnis VektorAusfuehren(TDokument& dok, const TEingabezeile& z)
{
    TVektoreingabe e;
    e.Name = Name(z, VektorNeu(dok.Liste()).Name);
    e.X = Dialogzahl(z.Werte[0]);
    e.Y = Dialogzahl(z.Werte[1]);
    e.Z = Dialogzahl(z.Werte[2]);
    const TPruefergebnis p = VektorPruefen(dok.Liste(), e);
    if (!p.Gueltig()) return Pruefergebnis(p);
    return Geschrieben(VektorSchreiben(dok, 0, e));
}

TEingabeergebnis GeradeAusfuehren(TDokument& dok, const TEingabezeile& z)
{
    TGeradenformular f;
    f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    f.Name = Name(z, f.Name);
    for (int i = 0; i < 6; ++i) f.FeldAendern(gParPX + i, Dialogzahl(z.Werte[static_cast<std::size_t>(i)]));
    const TPruefergebnis p = f.Auswerten(dok.Liste());
    if (!p.Gueltig()) return Pruefergebnis(p);
    return Geschrieben(f.Schreiben(dok, 0, f.Eigenschaften));
}

TEingabeergebnis EbeneAusfuehren(TDokument& dok, const TEingabezeile& z)
{
    TEbenenformular f;
    f.Neuvorbereiten(dok.Liste(), dok.Vorgaben());
    f.Name = Name(z, f.Name);
    const bool normale = z.Art == TZeilenart::EbeneKoordinaten;
    if (normale) f.FormWaehlen(dok.Liste(), efNormale);
    const int erstes = normale ? eNorA : eParPX;
    for (std::size_t i = 0; i < z.Werte.size(); ++i) f.FeldAendern(erstes + static_cast<int>(i), Dialogzahl(z.Werte[i]));
    const TPruefergebnis p = f.Auswerten(dok.Liste());
    if (!p.Gueltig()) return Pruefergebnis(p);
    // The dialog's check passes a constant that does not read and stores 0,
    // which would make "E: x = 1/0" the plane x = 0; a typed line is refused
    // as its coefficients would be.
    if (normale && LiesZahl(Dialogzahl(z.Werte[3])).Code != LiesOk) return Warnung(Ebenenpruefmeldung(9));
    return Geschrieben(f.Schreiben(dok, 0, f.Eigenschaften, f.Transparenz));
}

// Selections a word admits beyond the command's own offer: "Ebene" and
// "Normalenebene" share the command and tell a point and one vector apart,
// "Mitte" and "Schwerpunkt" likewise two and three points.
bool Zulaessig(const QString& wort, const QString& signatur6)
{
    const bool punktVektor = signatur6 == QLatin1String("11----");
    if (wort == QLatin1String("Ebene")) return !punktVektor;
    if (wort == QLatin1String("Normalenebene")) return punktVektor;
    const bool dreiPunkte = signatur6 == QLatin1String("3-----");
    if (wort == QLatin1String("Mitte")) return !dreiPunkte;
    if (wort == QLatin1String("Schwerpunkt")) return dreiPunkte;
    return true;
}

// The command took its operands in list order; the new element refers to
// the named ones in the order they were typed (each kind among itself):
// Vektor(B, A) goes from B to A.
void ReihenfolgeSetzen(TDokument& dok, int slot, const std::vector<TDreiDBasisElement*>& getippt)
{
    dok.ElementAendern(slot, [&](TDreiDBasisElement& e) {
        const auto felder = Festlegungsfelder(e);
        std::vector<TDreiDBasisElement*> frei = getippt;
        for (TDreiDBasisElement** feld : felder) {
            if (!*feld) continue;
            const auto gleicheArt = std::find_if(frei.begin(), frei.end(), [&](const TDreiDBasisElement* g) {
                return g->Elementart == (*feld)->Elementart;
            });
            if (gleicheArt == frei.end()) continue;
            *feld = *gleicheArt;
            frei.erase(gleicheArt);
        }
    });
}

// The cross product took its factors in list order; typed in the other
// order it is the opposite vector. The evaluation at the end of the change
// computes it again from the factors.
void FaktorenOrdnen(TDokument& dok, int slot, const std::vector<int>& benannte)
{
    if (benannte.size() != 2 || benannte[0] < benannte[1]) return;
    dok.ElementAendern(slot, [](TDreiDBasisElement& e) {
        std::swap(e.Entstehung.Entstehungselemente[0], e.Entstehung.Entstehungselemente[1]);
    });
}

void NurMarkieren(TDokument& dok, const std::vector<int>& benannte)
{
    dok.AlleDemarkieren();
    for (int slot : benannte) dok.Markieren(slot, true);
}

// "Spiegle(S, …, T)", "Projiziere(S, …, E)", "Projiziere(S, …, E, v)": the
// carrier T (E, or E with the direction v) gets its role as by "…
// festlegen", then the mapping at it is applied to the elements before it.
// The role stays when the mapping is not offered for those elements, as it
// would after the menu item.
void AbbildungAusfuehren(TDokument& dok, TBefehl festlegen, const std::vector<int>& benannte,
                         TEingabeergebnis& r, const QString& wort)
{
    const TListe& liste = dok.Liste();
    const auto art = [&](std::size_t i) { return liste.Element(benannte[i])->Elementart; };
    const std::size_t n = benannte.size();
    std::size_t traeger = n - 1;
    if (festlegen == TBefehl::Projektion && n >= 3 && art(n - 1) == DVektor && art(n - 2) == DEbene) traeger = n - 2;
    const std::vector<int> bild(benannte.begin(), benannte.begin() + static_cast<long>(traeger));
    const std::vector<int> rolle(benannte.begin() + static_cast<long>(traeger), benannte.end());
    const auto nichtMoeglich = [&] {
        r.Meldungen.push_back({TMeldungsart::Warnung, wort + QStringLiteral(" ist für diese Objekte nicht möglich.")});
    };
    NurMarkieren(dok, rolle);
    TBefehlsangebot angebot;
    MarkierungAuswerten(liste, angebot);
    if (bild.empty() || !Waehlbar(angebot, festlegen)) {
        dok.KeinSchritt();
        nichtMoeglich();
        return;
    }
    const TBefehlsergebnis b1 = BefehlAusfuehren(dok, festlegen);
    r.Meldungen = b1.Meldungen;
    if (!r.Meldungen.empty()) return;   // the role was refused
    TBefehl anwenden = TBefehl::Oprojezieren;
    if (festlegen == TBefehl::Spiegelung) {
        const int t = art(traeger);
        anwenden = t == DGerade ? TBefehl::Gspiegeln : t == DEbene ? TBefehl::Espiegeln : TBefehl::Pspiegeln;
    } else if (rolle.size() == 2) {
        anwenden = TBefehl::Pprojezieren;
    }
    NurMarkieren(dok, bild);
    MarkierungAuswerten(liste, angebot);
    if (!Waehlbar(angebot, anwenden)) {
        nichtMoeglich();
        return;
    }
    const TBefehlsergebnis b2 = BefehlAusfuehren(dok, anwenden);
    r.Meldungen.insert(r.Meldungen.end(), b2.Meldungen.begin(), b2.Meldungen.end());
    r.Neu = b2.Neu;
}

// "Streckung(S, …, Z, k)": the dilation dialog answered with Z as the new
// centre and the number k, then "Strecken" on the elements before Z.
void StreckungAusfuehren(TDokument& dok, const std::vector<int>& benannte, const QString& faktortext,
                         TEingabeergebnis& r, const QString& wort)
{
    const TListe& liste = dok.Liste();
    const int zentrum = benannte.back();
    const std::vector<int> bild(benannte.begin(), benannte.end() - 1);
    const auto nichtMoeglich = [&] {
        dok.KeinSchritt();
        r.Meldungen.push_back({TMeldungsart::Warnung, wort + QStringLiteral(" ist für diese Objekte nicht möglich.")});
    };
    NurMarkieren(dok, {zentrum});
    TBefehlsangebot angebot;
    MarkierungAuswerten(liste, angebot);
    if (bild.empty() || !Waehlbar(angebot, TBefehl::MStreckung)) return nichtMoeglich();
    const TStreckungsvorgabe vorgabe = StreckungVorbereiten(liste);
    const TStreckungsfaktor faktor = StreckungsfaktorPruefen(TStreckungsmodus::Zahl, faktortext, vorgabe.Faktor);
    if (!faktor.Warnung.isEmpty()) {
        dok.KeinSchritt();
        r.Meldungen.push_back({TMeldungsart::Warnung, faktor.Warnung});
        return;
    }
    StreckungFestlegen(dok, vorgabe.Zentrum, vorgabe.Punkt, faktor.Wert);
    NurMarkieren(dok, bild);
    MarkierungAuswerten(liste, angebot);
    if (!Waehlbar(angebot, TBefehl::Strecken)) {
        r.Meldungen.push_back({TMeldungsart::Warnung, wort + QStringLiteral(" ist für diese Objekte nicht möglich.")});
        return;
    }
    const TBefehlsergebnis b = BefehlAusfuehren(dok, TBefehl::Strecken);
    r.Meldungen = b.Meldungen;
    r.Neu = b.Neu;
}

TEingabeergebnis AufrufAusfuehren(TDokument& dok, const TEingabezeile& z)
{
    const TAufrufwort& aufruf = *AufrufNamens(z.Aufruf.Text);
    const TListe& liste = dok.Liste();
    std::vector<int> benannte;
    for (const TZeilenteil& a : z.Argumente) {
        const int slot = liste.IndexVon(NameBereinigt(a.Text));
        if (!slot) {
            TEingabeergebnis r;
            r.Fehler = TEingabefehler{QStringLiteral("Kein Objekt heißt „") + a.Text + QStringLiteral("“."), a.Anfang,
                                      a.Laenge};
            return r;
        }
        benannte.push_back(slot);
    }
    if (!z.Name.Text.isEmpty() && (Messend(aufruf.Befehl) || Abbildend(aufruf.Befehl))) {
        TEingabeergebnis r;
        r.Fehler = TEingabefehler{Unverstanden + QStringLiteral("„") + z.Aufruf.Text +
                                      QStringLiteral("“ gibt kein Objekt mit einem Namen."),
                                  z.Name.Anfang, z.Name.Laenge};
        return r;
    }
    const QString name = NameBereinigt(z.Name.Text);
    if (!name.isEmpty()) {
        if (const TNamenbefund b = NamePruefen(liste, name, {}); b != TNamenbefund::Ok) return Warnung(Namenmeldung(b));
    }

    std::vector<int> vorher;
    for (int i = 1; i <= liste.Anzahl; ++i)
        if (liste.Element(i)->markiert) vorher.push_back(i);
    const TDokument::Sammeln einmal(dok);
    NurMarkieren(dok, benannte);
    TBefehlsangebot angebot;
    MarkierungAuswerten(liste, angebot);
    TEingabeergebnis r;
    const bool doppelt = std::set<int>(benannte.begin(), benannte.end()).size() != benannte.size();
    if (aufruf.Befehl == TBefehl::MStreckung && !doppelt) {
        StreckungAusfuehren(dok, benannte, Dialogzahl(z.Werte.at(0)), r, z.Aufruf.Text);
    } else if (Abbildend(aufruf.Befehl) && !doppelt) {
        AbbildungAusfuehren(dok, aufruf.Befehl, benannte, r, z.Aufruf.Text);
    } else if (doppelt || !Waehlbar(angebot, aufruf.Befehl) || !Zulaessig(z.Aufruf.Text, angebot.Signatur6)) {
        dok.KeinSchritt();
        r.Meldungen.push_back(
            {TMeldungsart::Warnung, z.Aufruf.Text + QStringLiteral(" ist für diese Objekte nicht möglich.")});
    } else {
        const TBefehlsergebnis b = BefehlAusfuehren(dok, aufruf.Befehl);
        r.Meldungen = b.Meldungen;
        r.Neu = b.Neu;
        if (Erzeugend(aufruf.Befehl) && !r.Neu.empty()) {
            std::vector<TDreiDBasisElement*> getippt;
            for (int slot : benannte) getippt.push_back(dok.Bearbeitbar(slot));
            ReihenfolgeSetzen(dok, r.Neu.front(), getippt);
        }
        if (aufruf.Befehl == TBefehl::MVProdukt && !r.Neu.empty()) FaktorenOrdnen(dok, r.Neu.front(), benannte);
        if (!name.isEmpty() && !r.Neu.empty())
            dok.ElementAendern(r.Neu.front(), [&](TDreiDBasisElement& e) { e.Name = name; });
    }
    dok.AlleDemarkieren();
    for (int slot : vorher) dok.Markieren(slot, true);
    return r;
}

}  // namespace

std::variant<TEingabezeile, TEingabefehler> EingabezeileLesen(const QString& zeile)
{
    TLeser l(zeile);
    TEingabezeile z;
    try {
        ZeileLesen(l, z);
        if (!l.Ende()) throw l.Zuviel();
    } catch (const TAbbruch& a) {
        return a.Fehler;
    }
    return z;
}

QStringList Eingabezeilenaufrufe()
{
    QStringList woerter;
    for (const TAufrufwort& a : Aufrufe) woerter << QString::fromUtf8(a.Wort);
    return woerter;
}

TEingabeergebnis EingabezeileAusfuehren(TDokument& dokument, const QString& zeile, TRueckfrage* rueckfrage)
{
    const auto gelesen = EingabezeileLesen(zeile);
    if (const auto* fehler = std::get_if<TEingabefehler>(&gelesen)) {
        TEingabeergebnis r;
        r.Fehler = *fehler;
        return r;
    }
    const TEingabezeile& z = std::get<TEingabezeile>(gelesen);
    // One line is one change: the writers' and commands' own batches nest in it.
    const TDokument::Sammeln einmal(dokument);
    switch (z.Art) {
    case TZeilenart::Punkt: return PunktAusfuehren(dokument, z, rueckfrage);
    case TZeilenart::Vektor: return VektorAusfuehren(dokument, z);
    case TZeilenart::GeradeParameter: return GeradeAusfuehren(dokument, z);
    case TZeilenart::EbeneParameter:
    case TZeilenart::EbeneKoordinaten: return EbeneAusfuehren(dokument, z);
    case TZeilenart::Aufruf: return AufrufAusfuehren(dokument, z);
    }
    return {};
}
