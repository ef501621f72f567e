/*
 * Turns a document into INI text and writes it as a file: [Version], the coordinate system, one
 * section per element in list order, then the view. Each element section holds its style, origin
 * and mapping roles and, for kinds with an element class, its definition form and value, with
 * references written as names that the reading resolves again. The text is encoded as Windows-1252
 * where that reads back unchanged and as UTF-8 otherwise, and it goes through QSaveFile, so the
 * old file stays until the new one is complete.
 */
#include "persistence/Dokumentdatei.h"

#include "kernel/Dateizugriff.h"
#include "persistence/Ansichtsabschnitt.h"
#include "persistence/Dokumentkoordinaten.h"
#include "persistence/Dokumentschluessel.h"
#include "persistence/TEnhIniFile.h"

#include <QSaveFile>

namespace {

QString NameVon(const TDreiDBasisElement* e)
{
    // A missing reference is written as an empty name, which the reading turns back into no
    // element.
    return e ? e->Name : QString();
}

// E.g. {P1, none} gives "P1|", keeping every field at the position the reading splits by.
QString Namen(std::initializer_list<const TDreiDBasisElement*> elemente)
{
    QStringList namen;
    for (const TDreiDBasisElement* e : elemente)
        namen.append(NameVon(e));
    return namen.join(QLatin1Char('|'));
}

QString Reals(std::initializer_list<Real> werte)
{
    QStringList texte;
    for (Real w : werte)
        texte.append(RealText(w));
    return texte.join(QLatin1Char('|'));
}

// eaKeine writes no keys at all; the reading takes a missing Entstehungsart as eaKeine.
void EntstehungSchreiben(TEnhIniFile& ini, const QString& abschnitt, const TEntstehung& ent)
{
    const int art = ent.Entstehungsart;
    if (art == eaKeine)
        return;
    // Code and name side by side; the reading takes only the leading integer.
    ini.WriteString(abschnitt, QStringLiteral("Entstehungsart"), CodeText(art, EntstehungsartName(art)));
    if (ent.Originalelement)
        ini.WriteString(abschnitt, QStringLiteral("Originalelement"), ent.Originalelement->Name);
    QStringList felder;
    for (int i = 0; i < AnzahlEntstehungselemente(art); ++i)
        felder.append(NameVon(ent.Entstehungselemente[static_cast<std::size_t>(i)]));
    if (HatEntstehungswert(art))
        felder.append(RealText(ent.Entstehungswert));
    // AnzahlEntstehungselemente names, then the value for kinds that have one: the layout
    // EntstehungenLesen splits into n+1 fields.
    ini.WriteString(abschnitt, QStringLiteral("Entstehungselemente"), felder.join(QLatin1Char('|')));
}

// Festlegung when it is not 0, then the key of the form with its value.
void FormSchreiben(TEnhIniFile& ini, const QString& abschnitt, const TDreiDBasisElement& e, const QString& wert)
{
    const int form = FestlegungVon(e);
    // Form 0 is what the reading assumes without a Festlegung key.
    if (form != 0)
        ini.WriteInteger(abschnitt, QStringLiteral("Festlegung"), form);
    ini.WriteString(abschnitt, FestlegungsName(e.Elementart, form), wert);
}

// Numbers for the coordinate forms, element names joined by '|' for the rest; kinds not listed
// give an empty value.
QString FestlegungsWert(const TDreiDBasisElement& e)
{
    if (auto* p = Als<TfrPunkt>(&e))
        return p->Festlegung == TfrPunkt::fKoord ? VektorText(p->Koord) : Namen({p->Anfangspunkt, p->Verschiebung});
    if (auto* v = Als<TVektor>(&e)) {
        switch (v->Festlegung) {
        case TVektor::fV: return VektorText(v->Komponenten);
        case TVektor::fV2P: return Namen({v->VonPunkt, v->BisPunkt});
        case TVektor::fVG: return NameVon(v->Gerade);
        case TVektor::fVE: return NameVon(v->Ebene);
        // Every vector form other than the four above is written as its Pfeil.
        default: return NameVon(v->Pfeil);
        }
    }
    if (auto* pf = Als<TPfeil>(&e))
        return pf->Festlegung == TPfeil::fPfPP ? Namen({pf->Anfangspunkt, pf->Endpunkt, pf->Pfeilvektor})
                                               : Namen({pf->Anfangspunkt, pf->Vektor});
    if (auto* s = Als<TStrecke>(&e))
        return Namen({s->Anfang, s->Ende});
    if (auto* g = Als<TGerade>(&e)) {
        switch (g->Festlegung) {
        case TGerade::fGPAR:
            return Reals({g->Aufpunkt.x, g->Aufpunkt.y, g->Aufpunkt.z, g->Richtung.x, g->Richtung.y, g->Richtung.z});
        case TGerade::fGPP: return Namen({g->Punkt1, g->Punkt2});
        default: return Namen({g->Punkt1, g->Vektor});
        }
    }
    if (auto* d = Als<TDreieck>(&e))
        return Namen({d->Punkt1, d->Punkt2, d->Punkt3});
    if (auto* py = Als<TPyramide3>(&e))
        return Namen({py->Grundflaeche, py->Spitze});
    if (auto* eb = Als<TEbene>(&e)) {
        switch (eb->Festlegung) {
        case TEbene::fEPAR:
            return Reals({eb->Aufpunkt.x, eb->Aufpunkt.y, eb->Aufpunkt.z, eb->Richtung1.x, eb->Richtung1.y,
                          eb->Richtung1.z, eb->Richtung2.x, eb->Richtung2.y, eb->Richtung2.z});
        case TEbene::fENOR: return Reals({eb->Normale.x, eb->Normale.y, eb->Normale.z, eb->d});
        case TEbene::fEPPP: return Namen({eb->Punkt1, eb->Punkt2, eb->Punkt3});
        case TEbene::fEPVV: return Namen({eb->Punkt1, eb->Vektor1, eb->Vektor2});
        case TEbene::fEPG: return Namen({eb->Punkt1, eb->Gerade1});
        case TEbene::fEGG: return Namen({eb->Gerade1, eb->Gerade2});
        case TEbene::fEPV: return Namen({eb->Punkt1, eb->Vektor1});
        default: return NameKodieren(NameVon(eb->Gerade1)) + QLatin1Char('|') + NameKodieren(NameVon(eb->Vektor1));
        }
    }
    return {};
}

void ElementSchreiben(TEnhIniFile& ini, const TDreiDBasisElement& e)
{
    // The reading decodes the section name with NameDekodieren.
    const QString abschnitt = NameKodieren(e.Name);
    StilSchreiben(ini, abschnitt, e);
    EntstehungSchreiben(ini, abschnitt, e.Entstehung);
    RollenSchreiben(ini, abschnitt, e.Abbildungsrollen);
    if (e.Abbildungsrollen.Projektionsvektor)
        ini.WriteString(abschnitt, QStringLiteral("Projektionsvektor"), e.Abbildungsrollen.Projektionsvektor->Name);
    // Kinds without an element class get no Festlegung keys.
    if (!HatElementklasse(e.Elementart))
        return;
    FormSchreiben(ini, abschnitt, e, FestlegungsWert(e));
    if (auto* p = Als<TfrPunkt>(&e))
        ini.WriteInteger(abschnitt, QStringLiteral("Punktform"), p->Punktform);
    else if (auto* g = Als<TGerade>(&e))
        ini.WriteBool(abschnitt, QStringLiteral("mit Rand"), g->mitRand);
}

// Windows-1252 when every character fits and the bytes cannot be taken for
// UTF-8 by a reader (as "ß€" could); UTF-8 otherwise.
QByteArray Dateiinhalt(const TEnhIniFile& ini)
{
    const QString text = ini.ToText();
    if (PasstInWindows1252(text)) {
        const QByteArray bytes = NachWindows1252(text);
        // The bytes are decoded as a reading would decide their encoding; only if that gives the
        // text back unchanged are they used.
        if (TextDekodieren(bytes) == text)
            return bytes;
    }
    return TextKodieren(text, TTextkodierung::Utf8);
}

}  // namespace

TSpeicherErgebnis SaveDocument(const TDokument& dokument, const QString& dateiname)
{
    TEnhIniFile ini;
    ini.SetKodierung(TTextkodierung::Automatisch);
    ini.WriteString(QStringLiteral("Version"), QStringLiteral("VersName"), QStringLiteral("Stereon-Analytische Geometrie"));
    ini.WriteString(QStringLiteral("Version"), QStringLiteral("VersNummer"), QStringLiteral("1.1"));
    KoordinatensystemSchreiben(ini, dokument.Koordinatensystem());
    // Written in list order; the reading resolves names only after every element exists, so the
    // order does not decide whether references resolve.
    for (int i = 1; i <= dokument.Liste().Anzahl; ++i)
        ElementSchreiben(ini, *dokument.Liste().Element(i));
    // Last, after every element: only a view that is not the start view.
    AnsichtslageSchreiben(ini, dokument.Ansichtslage());

    // The target is replaced only by the complete new file, so a failure at
    // any point leaves the previous document intact.
    TSpeicherErgebnis ergebnis;
    QSaveFile datei(dateiname);
    // Unbuffered, so that a short write shows in the count written (see
    // TEnhIniFile::SaveToFile).
    // A pipe or a device in the file's place would be replaced by the new
    // file (or, written directly, swallow the document); it is left alone.
    if (IstKeineRegulaereDatei(dateiname) || !datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ergebnis.Meldung = QStringLiteral("Stereon kann diese Datei weder speichern noch erstellen.\r\n"
                                          "Eventuell ist der Datenträger schreibgeschützt. (") +
                           dateiname + QLatin1Char(')');
        return ergebnis;
    }
    const QByteArray bytes = Dateiinhalt(ini);
    // A short count or a failed commit drops the temporary file, so the target stays as it was.
    if (datei.write(bytes) != bytes.size() || !datei.commit()) {
        datei.cancelWriting();
        ergebnis.Meldung = TEnhIniFile::SchreibFehlertext(dateiname);
        return ergebnis;
    }
    ergebnis.Erfolg = true;
    return ergebnis;
}

TSpeicherErgebnis DokumentSpeichern(TDokument& dokument, const QString& dateiname)
{
    TSpeicherErgebnis ergebnis = SaveDocument(dokument, dateiname);
    // Name and modified flag change only after a successful write.
    if (ergebnis.Erfolg) {
        dokument.DateinameSetzen(dateiname);
        dokument.GeaendertSetzen(false);
    }
    return ergebnis;
}
