// The commands of "durch markierte Objekte": a new element that keeps
// references to the marked elements and follows them.

#include "document/Aufloesung.h"
#include "document/BefehleIntern.h"
#include "kernel/Lage.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

namespace {

// Null references give an empty name, so a message still assembles when a point is missing.
QString NameVon(const TDreiDBasisElement* e)
{
    return e ? e->Name : QString();
}

// What a defining command appends: kind, form and references by position.
struct TFestlegung {
    // -1 marks that no command matched the marked elements; Festlegen then does nothing.
    int Art = -1;
    int Form = 0;
    // Order matters: FestlegungSetzen copies these in turn into the element's reference fields, so
    // each list follows that field order.
    std::vector<TDreiDBasisElement*> Bezuege;
};

// The signature gives one place per kind of marked element, holding its count or '-'. As the
// references taken show, the first place counts points, the second vectors, the third lines, the
// fourth planes and the sixth triangles. For example, ErzEbene with "12----" takes the first point
// and the first two vectors as form fEPVV. Any other command or signature returns the default with
// Art -1. The at() accesses throw std::out_of_range when the marked lists hold fewer elements than
// the signature states.
TFestlegung FestlegungWaehlen(TBefehl befehl, const QString& sig, const TMarkierte& m)
{
    auto P = [&](std::size_t i) { return m.Punkte.at(i); };
    auto V = [&](std::size_t i) { return m.Vektoren.at(i); };
    auto G = [&](std::size_t i) { return m.Geraden.at(i); };
    switch (befehl) {
    case TBefehl::ErzPunkt:
        if (sig == QLatin1String("11----")) return {DfrPunkt, TfrPunkt::fPV, {P(0), V(0)}};
        break;
    case TBefehl::ErzGerade:
        if (sig == QLatin1String("2-----")) return {DGerade, TGerade::fGPP, {P(0), P(1)}};
        if (sig == QLatin1String("11----")) return {DGerade, TGerade::fGPV, {P(0), V(0)}};
        break;
    case TBefehl::ErzEbene:
        if (sig == QLatin1String("3-----")) return {DEbene, TEbene::fEPPP, {P(0), P(1), P(2)}};
        if (sig == QLatin1String("11----")) return {DEbene, TEbene::fEPV, {P(0), V(0)}};
        if (sig == QLatin1String("12----")) return {DEbene, TEbene::fEPVV, {P(0), V(0), V(1)}};
        if (sig == QLatin1String("--2---")) return {DEbene, TEbene::fEGG, {G(0), G(1)}};
        if (sig == QLatin1String("1-1---")) return {DEbene, TEbene::fEPG, {P(0), G(0)}};
        if (sig == QLatin1String("-11---")) return {DEbene, TEbene::fEGV, {G(0), V(0)}};
        break;
    case TBefehl::ErzStrecke:
        if (sig == QLatin1String("2-----")) return {DStrecke, 0, {P(0), P(1)}};
        break;
    case TBefehl::ErzPfeil:
        if (sig == QLatin1String("2-----")) return {DPfeil, TPfeil::fPfPP, {P(0), P(1)}};
        if (sig == QLatin1String("11----")) return {DPfeil, TPfeil::fPfPV, {P(0), V(0)}};
        break;
    case TBefehl::ErzVektor:
        if (sig == QLatin1String("2-----")) return {DVektor, TVektor::fV2P, {P(0), P(1)}};
        if (sig == QLatin1String("--1---")) return {DVektor, TVektor::fVG, {G(0)}};
        if (sig == QLatin1String("---1--")) return {DVektor, TVektor::fVE, {m.Ebenen.at(0)}};
        break;
    case TBefehl::ErzDreieck:
        if (sig == QLatin1String("3-----")) return {DDreieck, 0, {P(0), P(1), P(2)}};
        break;
    case TBefehl::ErzPyramide:
        // The base comes first among a pyramid's references.
        if (sig == QLatin1String("1----1")) return {DPyramide3, 0, {m.Dreiecke.at(0), P(0)}};
        break;
    default: break;
    }
    return {};
}

void FestlegungSetzen(TDreiDBasisElement& e, const TFestlegung& f)
{
    switch (e.Elementart) {
    // Only these five kinds have a form byte; segments, triangles and pyramids get Form 0 and keep
    // only references.
    case DfrPunkt: static_cast<TfrPunkt&>(e).Festlegung = static_cast<std::uint8_t>(f.Form); break;
    case DVektor: static_cast<TVektor&>(e).Festlegung = static_cast<std::uint8_t>(f.Form); break;
    case DPfeil: static_cast<TPfeil&>(e).Festlegung = static_cast<std::uint8_t>(f.Form); break;
    case DGerade: static_cast<TGerade&>(e).Festlegung = static_cast<std::uint8_t>(f.Form); break;
    case DEbene: static_cast<TEbene&>(e).Festlegung = static_cast<std::uint8_t>(f.Form); break;
    default: break;
    }
    // References are written by position up to the shorter of the element's fields and the chosen
    // references, so a form with fewer references leaves later fields untouched.
    const auto felder = Festlegungsfelder(e);
    for (std::size_t i = 0; i < felder.size() && i < f.Bezuege.size(); ++i) *felder[i] = f.Bezuege[i];
}

// The code of the new element's value, or of the command's own check.
TAuflCode Pruefen(const TDreiDBasisElement& e)
{
    TAufloeser a;
    switch (e.Elementart) {
    case DfrPunkt: return a.Punkt(&e).Code;
    case DVektor: return a.Vektor(&e).Code;
    case DPfeil: return a.Pfeil(&e).Code;
    case DStrecke: return a.Strecke(&e).Code;
    case DGerade: return a.Gerade(&e).Code;
    case DEbene: return a.Ebene(&e).Code;
    // Triangles and pyramids have no resolver case here and report rcWertVorhanden; their own
    // check is FlachPruefen.
    default: return rcWertVorhanden;
    }
}

// The new triangle's corners on one line, or the new pyramid's apex in the
// plane of its base: the message, or nothing.
QString FlachPruefen(const TDreiDBasisElement& e)
{
    TAufloeser a;
    if (const auto* d = Als<TDreieck>(&e)) {
        const TAufgeloest A = a.Punkt(d->Punkt1), B = a.Punkt(d->Punkt2), C = a.Punkt(d->Punkt3);
        // If any corner has no value, the check stays silent and the triangle is kept.
        if (A.Code || B.Code || C.Code) return {};
        // The corners are collinear when (B−A)×(C−A) is the null vector. For example, A=(0,0,0),
        // B=(1,1,1) and C=(2,2,2) give (1,1,1)×(2,2,2)=(0,0,0), so the message is returned.
        if (!IstNullvektor(Vektorprodukt(B.Wert.A - A.Wert.A, C.Wert.A - A.Wert.A))) return {};
        return QStringLiteral("Die Punkte ") + NameVon(d->Punkt1) + QStringLiteral(", ") + NameVon(d->Punkt2) +
               QStringLiteral(" und ") + NameVon(d->Punkt3) + QStringLiteral(" liegen auf einer\r\n") +
               QStringLiteral(" Geraden, das neue Dreieck kann nicht erzeugt werden!");
    }
    if (const auto* py = Als<TPyramide3>(&e)) {
        const auto* d = Als<TDreieck>(py->Grundflaeche);
        // A base that is not a triangle skips the check.
        if (!d) return {};
        const TAufgeloest S = a.Punkt(py->Spitze), A = a.Punkt(d->Punkt1), B = a.Punkt(d->Punkt2),
                          C = a.Punkt(d->Punkt3);
        if (S.Code || A.Code || B.Code || C.Code) return {};
        // An apex coplanar with the three base corners encloses no volume, so the pyramid is
        // refused.
        if (!VierPunkteKomplanar(S.Wert.A, A.Wert.A, B.Wert.A, C.Wert.A)) return {};
        return QStringLiteral("Die Spitze ") + NameVon(py->Spitze) +
               QStringLiteral(" liegt in der Grundflächenebene,\r\ndie neue Pyramide kann nicht erzeugt werden!");
    }
    return {};
}

// The message of a refused definition, or nothing when the code is not one
// the command reports.
QString Meldung(const TDreiDBasisElement& e, TAuflCode code)
{
    const auto bezuege = Festlegungsbezuege(e);
    // References are taken in field order; N gives an empty name past their end, so a message
    // never reads beyond them.
    auto N = [&](std::size_t i) { return i < bezuege.size() ? NameVon(bezuege[i]) : QString(); };
    const QString nicht = QStringLiteral(" kann nicht erzeugt werden!");
    switch (e.Elementart) {
    case DGerade: {
        const auto& g = static_cast<const TGerade&>(e);
        if (code == rcGeradePunkteGleich)
            return "Die Punkte " + N(0) + " und " + N(1) + " sind identisch, eine\r\nneue Gerade" + nicht;
        if (code == rcGeradeRichtungNull)
            return "Der Richtungsvektor " + NameVon(g.Vektor) + " ist der Nullvektor, die\r\nneue Gerade" + nicht;
        return {};
    }
    case DEbene: {
        const auto& eb = static_cast<const TEbene&>(e);
        // This is the shared ending for plane messages that state the cause in a sentence of its
        // own.
        const QString ebene = QStringLiteral("Die neue Ebene") + nicht;
        switch (code) {
        case rcEbenePunkteKollinear:
            return "Die drei Punkte " + N(0) + ", " + N(1) + " und " + N(2) + " liegen auf einer\r\neiner Geraden, die neue Ebene" + nicht;
        case rcEbeneVektorenAbhaengig:
            return "Die Vektoren " + NameVon(eb.Vektor1) + " und " + NameVon(eb.Vektor2) +
                   " sind linear abhängig,\r\ndie neue Ebene" + nicht;
        case rcEbenePunktAufGerade:
            return "Der Punkt " + NameVon(eb.Punkt1) + " liegt auf der Geraden " + NameVon(eb.Gerade1) + ".\r\n" + ebene;
        case rcEbenePunktUndGeradenpunkteKollinear: {
            // For a plane by point and line, the collinear case names the line's own two points; a
            // reference that is not a line gives empty names.
            const auto* g = Als<TGerade>(eb.Gerade1);
            return "Die drei Punkte " + NameVon(eb.Punkt1) + ", " + NameVon(g ? g->Punkt1 : nullptr) + " und " +
                   NameVon(g ? g->Punkt2 : nullptr) + " liegen auf einer Geraden,\r\ndie neue Ebene" + nicht;
        }
        case rcEbeneGeradenrichtungNull:
            return "Der Richtungsvektor der Geraden " + NameVon(eb.Gerade1) + " ist der Nullvektor.\r\n" + ebene;
        case rcEbeneGeradenWindschief:
            return "Die Geraden " + NameVon(eb.Gerade1) + " und " + NameVon(eb.Gerade2) + " sind windschief.\r\n" + ebene;
        case rcEbeneGeradenIdentisch:
            return "Die Geraden " + NameVon(eb.Gerade1) + " und " + NameVon(eb.Gerade2) + " sind identisch.\r\n" + ebene;
        case rcEbeneErsteGeradeOhneWert:
        case rcEbeneZweiteGeradeOhneWert:
            return "Die Gerade " + NameVon(code == rcEbeneErsteGeradeOhneWert ? eb.Gerade1 : eb.Gerade2) +
                   " existiert nicht, die neue\r\nEbene" + nicht;
        case rcEbeneNormaleNull:
            return QStringLiteral("Der Normalvektor ist der Nullvektor, die\r\nneue Ebene") + nicht;
        case rcEbeneGeradeVektorAbhaengig:
            return "Der Richtungsvektor der Geraden " + NameVon(eb.Gerade1) + " und der Vektor " + NameVon(eb.Vektor1) +
                   " sind linear abhängig.\r\n" + ebene;
        default: return {};
        }
    }
    case DStrecke:
        if (code == rcStreckePunkteGleich)
            return "Die Punkte " + N(0) + " und " + N(1) + " sind identisch, die\r\nneue Strecke" + nicht;
        return {};
    case DPfeil: {
        const auto& pf = static_cast<const TPfeil&>(e);
        if (code == rcPfeilPunkteGleich)
            return "Die Punkte " + N(0) + " und " + N(1) + " sind identisch, der\r\nneue Pfeil" + nicht;
        if (code == rcPfeilVektorNull)
            return "Der Richtungsvektor " + NameVon(pf.Vektor) + " ist der Nullvektor, der\r\nneue Pfeil" + nicht;
        return {};
    }
    case DVektor: {
        const auto& v = static_cast<const TVektor&>(e);
        // A vector taken from a line receives that line's code when the line has no value, so the
        // message blames the line rather than the vector.
        if (v.Festlegung == TVektor::fVG && (code == rcGeradePunkteGleich || code == rcGeradeRichtungNull))
            return "Die Gerade " + NameVon(v.Gerade) + " existiert nicht, ein neuer\r\nVektor" + nicht;
        // Plane codes are matched by two ranges of code values, so this depends on the order in
        // which those codes are declared.
        const bool ebenencode = (code >= rcEbenePunkteKollinear && code <= rcEbeneGeradenIdentisch) ||
                                (code >= rcEbeneErsteGeradeOhneWert && code <= rcEbeneNormaleNull);
        if (v.Festlegung == TVektor::fVE && ebenencode)
            return "Die Ebene " + NameVon(v.Ebene) + " existiert nicht, ein neuer\r\nVektor" + nicht;
        return {};
    }
    default: return {};
    }
}

}  // namespace

void Festlegen(TBefehlslauf& lauf, TBefehl befehl, const QString& signatur, const TMarkierte& m)
{
    const TFestlegung f = FestlegungWaehlen(befehl, signatur, m);
    // With no matching definition, nothing is appended and no message is shown.
    if (f.Art < 0) return;
    // An arrow by two points brings its companion vector along.
    const bool mitBegleitvektor = f.Art == DPfeil && f.Form == TPfeil::fPfPP;
    // Room for both elements is checked before anything is appended, so an arrow is never written
    // when its companion vector would not fit.
    if (!lauf.Platz(mitBegleitvektor ? 2 : 1)) return;

    // The setup callback sets form and references while the element is appended; a null result
    // means nothing was appended.
    TDreiDBasisElement* neu = lauf.Anhaengen(f.Art, [&](TDreiDBasisElement& e) { FestlegungSetzen(e, f); });
    if (!neu) return;
    const TAuflCode code = Pruefen(*neu);
    // A resolver code is turned into a message; without a code, the flatness check of triangles
    // and pyramids runs instead.
    QString meldung = code ? Meldung(*neu, code) : FlachPruefen(*neu);
    if (!meldung.isEmpty()) {
        // Refused: the element goes again, the document stays modified.
        lauf.Warnung(meldung);
        lauf.Zuruecknehmen(neu);
        return;
    }
    if (code) return;   // a code passed on from a referenced element: the element stays, silently
    if (mitBegleitvektor) {
        // The companion is appended only after the arrow has passed its checks, so a refused arrow
        // leaves no vector behind; the vector is defined by the arrow (fVPf).
        TDreiDBasisElement* vektor = lauf.Anhaengen(DVektor, [&](TDreiDBasisElement& e) {
            auto& v = static_cast<TVektor&>(e);
            v.Festlegung = TVektor::fVPf;
            v.Pfeil = neu;
        });
        // The arrow keeps a link back to its companion, so the two refer to each other.
        static_cast<TPfeil*>(neu)->Pfeilvektor = vektor;
    }
}
