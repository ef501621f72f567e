/*
 * Holds one document's 3D view: a projection (abbildung_), the scene built from the document's
 * list, the list-to-scene mapping zuordnung_ and a sphere outline. Einrichten sets the world
 * window, output rectangle, scene range and sphere from the coordinate settings, and Neuaufbau
 * rebuilds the scene and then sets labels and marks through zuordnung_. Turning the view runs
 * Rotate, Project and Order in that order. Drawing paints the background and then the scene in
 * logical units mapped onto a device rectangle, and ElementAmPunkt maps scene hits back to list
 * slots.
 */
#include "scene/Dokumentansicht.h"

#include "document/Auswertung.h"
#include "document/Dokument.h"
#include "document/Koordinatensystem.h"
#include "elements/Element.h"
#include "elements/Liste.h"
#include "kernel/Matrix.h"
#include "kernel/Projektion.h"
#include "scene/Mischart.h"
#include "scene/Umwandlung.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Kinds that carry a name label in the drawing.
bool MitBeschriftung(int art)
{
    // Only these five kinds are labelled; BeschriftungenSetzen skips every other kind.
    return art == DfrPunkt || art == DPfeil || art == DStrecke || art == DGerade || art == DEbene;
}

// An arrow is labelled with the name of its vector.
QString Beschriftungstext(const TDreiDBasisElement& e)
{
    const auto* pfeil = Als<TPfeil>(&e);
    if (!pfeil) return e.Name;
    // An arrow fixed by fPfPP takes the name of Pfeilvektor, any other arrow that of Vektor; with
    // no vector the label is empty.
    const TDreiDBasisElement* vektor = pfeil->Festlegung == TPfeil::fPfPP ? pfeil->Pfeilvektor : pfeil->Vektor;
    return vektor ? vektor->Name : QString();
}

}  // namespace

TDokumentansicht::TDokumentansicht() : szene_(&abbildung_) {}

void TDokumentansicht::Einrichten(const CoordinateSystemSettings& koordinatensystem, Real verschiebungX,
                                  Real verschiebungY)
{
    CoordinateSystemSettings ks = koordinatensystem;
    // A radius of zero is adjusted on the local copy, so the caller's settings stay untouched.
    if (ks.R == 0) Darstellungsbereichanpassen(ks);
    const Real L = ks.R;
    abbildung_.SetWorldWindow(Dokumentweltfenster(L, verschiebungX, verschiebungY), 1, 15, 20);
    abbildung_.SkalierungX = 1;
    abbildung_.SkalierungY = 1;
    // The logical output area is 10000 by 7500 units, a 4:3 page.
    abbildung_.Ausgaberechteck = TLogRechteck{0, 0, 10000, 7500};

    // The range by which the document decided what can be shown.
    const TDarstellungsbereich bereich = Darstellungsbereich(ks);
    szene_.SetRange(bereich.Mitte, bereich.R);

    // These are opposite corners of the cube of half side L; the sphere is fitted to them and then
    // shrunk by the factor sqrt 2.
    const TKoord3D ecken[2] = {{L, -L, -L}, {-L, L, L}};
    sphaere_.FitToPoints(ecken, 2, 1);
    sphaere_.Radius /= std::sqrt(2.0L);
    sphaere_.PlaceOnScreen(abbildung_, 0, Nullvektor, 0);
}

void TDokumentansicht::Startansicht()
{
    szene_.ResetRotation();
    szene_.Rotate(Startdrehung());
    // Without a projected scene only the rotation is stored.
    if (!szene_.Projiziert()) return;
    szene_.Project(abbildung_, 0);
    szene_.Order();
}

void TDokumentansicht::Drehen(const TMatrix4& schritt)
{
    szene_.Rotate(schritt);
    szene_.Project(abbildung_);
    szene_.Order();
}

void TDokumentansicht::DrehenAuf(const TMatrix4& drehung)
{
    // The step from the present rotation: the target times its inverse, the
    // transposed rotation.
    const TMatrix4& jetzt = szene_.GetRotation();
    // Only the upper 3x3 block is transposed; the rest stays that of the identity, so nothing but
    // the rotation of jetzt is undone.
    TMatrix4 zurueck = Einheitsmatrix;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) zurueck.m[i][j] = jetzt.m[j][i];
    Drehen(MatMult(drehung, zurueck));
}

void TDokumentansicht::Neuaufbau(const TDokument& dokument, const TMatrix4& drehung)
{
    // zuordnung_ must be assigned first, because the labels and marks below look objects up
    // through it.
    zuordnung_ = SzeneAufbauen(dokument.Liste(), dokument.Koordinatensystem(), dokument.Vorgaben(), szene_,
                               abbildung_, drehung);
    BeschriftungenSetzen(dokument.Liste(), zuordnung_, szene_);
    MarkierungenUebernehmen(dokument.Liste());
}

void TDokumentansicht::MarkierungenUebernehmen(const TListe& liste)
{
    // Slots run from 1 to Anzahl; an empty slot counts as unmarked, so its objects lose any mark.
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        const bool markiert = e && e->markiert;
        for (const int objekt : zuordnung_.Objekte(i)) szene_.SetMarked(objekt, markiert);
    }
}

QColor TDokumentansicht::Markierfarbe() const
{
    // An explicitly set colour wins over the palette's active highlight.
    if (markierfarbe_) return *markierfarbe_;
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

void TDokumentansicht::Neuaufbau(const TDokument& dokument)
{
    // A copy: SzeneAufbauen works on szene_ itself, so the rotation passed alongside must not
    // refer into it.
    const TMatrix4 drehung = szene_.GetRotation();
    Neuaufbau(dokument, drehung);
}

QTransform TDokumentansicht::Transformation(const QRect& geraet) const
{
    QTransform t = abbildung_.LogischZuGeraet(geraet.width(), geraet.height());
    // The translation is applied after the logical mapping; for a rectangle at (10, 20) every
    // mapped point moves 10 right and 20 down.
    if (geraet.topLeft() != QPoint(0, 0)) t *= QTransform::fromTranslate(geraet.left(), geraet.top());
    return t;
}

void TDokumentansicht::Zeichnen(QPainter& p, const QRect& geraet, TAusgabemedium medium, bool rahmen,
                                bool mitSphaere) const
{
    ZeichnenHintergrund(p, geraet, medium, rahmen, mitSphaere);
    ZeichnenSzene(p, geraet, medium);
}

void TDokumentansicht::ZeichnenHintergrund(QPainter& p, const QRect& geraet, TAusgabemedium medium, bool rahmen,
                                           bool mitSphaere) const
{
    p.save();
    // Printers get no fill, so the paper stays as it is.
    if (medium != TAusgabemedium::Drucker) p.fillRect(geraet, Qt::white);
    if (rahmen && medium != TAusgabemedium::Bildschirm) {
        // Printouts and files: the frame is the edge of the output, inside it.
        const QPen stift = Haarlinie(p, Qt::SolidLine);
        // Inset by half the pen width, so the whole line lies inside geraet.
        const double halb = stift.widthF() / 2;
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(geraet).adjusted(halb, halb, -halb, -halb));
    }
    // Combined with the painter's existing transform, not replacing it.
    p.setTransform(Transformation(geraet), true);
    if (rahmen && medium == TAusgabemedium::Bildschirm) {
        const TLogRechteck& seite = abbildung_.Seitenrechteck();
        p.setPen(Haarlinie(p, Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        // Normalized because the mapping may flip top and bottom.
        p.drawRect(QRectF(QPointF(seite.links, seite.oben), QPointF(seite.rechts, seite.unten)).normalized());
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (mitSphaere) sphaere_.DrawSphere(p, Haarlinie(p, Qt::DotLine));
    p.restore();
}

void TDokumentansicht::ZeichnenSzene(QPainter& p, const QRect& geraet, TAusgabemedium medium) const
{
    p.save();
    p.setTransform(Transformation(geraet), true);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    // The screen places the labels for its floor of readable texts; paper
    // and files drawn from the same view keep that placement.
    const bool schirm = medium == TAusgabemedium::Bildschirm;
    if (szene_.Projiziert())
        szene_.Draw(p, schirm ? std::optional<QColor>(Markierfarbe()) : std::nullopt,
                    schirm ? std::optional<std::int32_t>(MindestTexthoehe(p)) : std::nullopt);
    p.restore();
}

QPen Haarlinie(const QPainter& p, Qt::PenStyle stil)
{
    // One device unit, but at least a fifth of a millimetre where the device
    // is finer (printers, files of high resolution); the width is given in
    // the painter's units, so vector files keep it when scaled.
    const QPaintDevice* d = p.device();
    // At 600 dpi: 23.6 units per mm, so 0.2 mm gives 4.72 device units; at 96 dpi, 0.76 is raised
    // to 1.
    const double proMillimeter = d && d->logicalDpiX() > 0 ? d->logicalDpiX() / 25.4 : 96 / 25.4;
    const double geraetBreite = std::max(1.0, 0.2 * proMillimeter);
    const double det = std::fabs(p.transform().determinant());
    // The square root of |det| is the transform's mean scale, which turns device width into
    // painter units; a singular transform uses 1.
    const double skala = det > 0 ? std::sqrt(det) : 1.0;
    QPen pen(Qt::black, geraetBreite / skala, stil);
    pen.setCosmetic(false);
    pen.setCapStyle(Qt::FlatCap);  // dots as long as the pattern says, in every format
    return pen;
}

TWeltRechteck Dokumentweltfenster(Real R, Real verschiebungX, Real verschiebungY)
{
    const TKoord2D a = Schraegbild({R, -R, -R});
    const TKoord2D b = Schraegbild({-R, R, R});
    // The centre is the midpoint of the oblique images of two opposite cube corners, moved by the
    // shift times R.
    const Real mx = (a.x + b.x) / 2 + verschiebungX * R, my = (a.y + b.y) / 2 + verschiebungY * R;
    // Half extents of 0.75 times the span make the window 1.5 times the projected cube in each
    // direction.
    const Real hx = std::fabs(b.x - a.x) * 0.75L, hy = std::fabs(b.y - a.y) * 0.75L;
    return TWeltRechteck{mx - hx, my - hy, mx + hx, my + hy};
}


void BeschriftungenSetzen(const TListe& liste, const TSzenenzuordnung& zuordnung, TGSzene& szene)
{
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TDreiDBasisElement* e = liste.Element(i);
        if (!e || !e->sichtbar || !e->NameSichtbar || !MitBeschriftung(e->Elementart)) continue;
        const int objekt = zuordnung.ErstesObjekt(i);
        // Only an element's first object carries the label; a missing object or an index outside
        // 1..Objektzahl is skipped.
        if (objekt < 1 || objekt > szene.Objektzahl()) continue;
        // Planes are labelled in colour 0, all other kinds in their own colour.
        szene.SetLabel(objekt, Beschriftungstext(*e), 1, e->Elementart == DEbene ? 0 : e->Farbe);
        szene.ShowLabel(objekt, true);
    }
}

int TDokumentansicht::ElementAmPunkt(const TListe& liste, const TLogPunkt& punkt) const
{
    if (!szene_.Projiziert()) return 0;
    int treffer[5] = {};
    // At most five hits are examined.
    const int anzahl = szene_.HitTest(punkt, 5, treffer);
    int gewaehlt = 0;
    for (int h = 0; h < anzahl; ++h) {
        const int slot = zuordnung_.ElementVon(treffer[h]);
        const TDreiDBasisElement* e = liste.Element(slot);
        if (!e || !e->sichtbar) continue;
        // Among visible hits the lowest Elementart wins, and on equal kinds the earlier hit stays;
        // gewaehlt only ever holds a slot with an element. The result is 0 when no visible element
        // was hit.
        if (!gewaehlt || e->Elementart < liste.Element(gewaehlt)->Elementart) gewaehlt = slot;
    }
    return gewaehlt;
}
