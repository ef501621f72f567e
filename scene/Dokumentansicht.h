#pragma once

#include "document/Ansichtslage.h"
#include "kernel/Typen.h"
#include "scene/Ausgabeoptionen.h"
#include "scene/Drehsphaere.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"

#include <QColor>
#include <QPen>
#include <QStringList>

#include <optional>

struct CoordinateSystemSettings;
class QPainter;
class QRect;
class TDokument;
class TListe;
struct TEinstellungen;

// Where a drawing goes. Only the set-up differs between them; the drawing
// itself is the same for all.
enum class TAusgabemedium {
    Bildschirm = 1,   // the document window's buffer: white page, outlined when asked
    Drucker = 2,      // paper: nothing filled
    Datei = 5,        // graphic files and the clipboard: white background
};


// The view of one document: the graph box mapping, the scene and the
// rotation sphere. The document window owns one; the command-line export
// and every printout or graphic file draw through the same class, so they
// all show the same drawing.
class TDokumentansicht {
public:
    TDokumentansicht();
    TDokumentansicht(const TDokumentansicht&) = delete;
    TDokumentansicht& operator=(const TDokumentansicht&) = delete;

    TGraphBoxAbbildung& Abbildung() { return abbildung_; }
    const TGraphBoxAbbildung& Abbildung() const { return abbildung_; }
    TGSzene& Szene() { return szene_; }
    const TGSzene& Szene() const { return szene_; }
    TDrehSphaere& Sphaere() { return sphaere_; }
    const TDrehSphaere& Sphaere() const { return sphaere_; }

    // World window, display range and rotation sphere for the coordinate
    // system's display cube (derived from the axes when not yet set); the
    // picture's centre moved by the shift of the view (in units of R).
    void Einrichten(const CoordinateSystemSettings& ks, Real verschiebungX = 0, Real verschiebungY = 0);
    // Turns a projected scene back to the start view.
    void Startansicht();
    // One step of a drag: the scene turned further, projected and ordered.
    void Drehen(const TMatrix4& schritt);
    // The scene turned to the rotation (a frame of an animated turn),
    // projected and ordered.
    void DrehenAuf(const TMatrix4& drehung);

    // Builds the scene anew from the evaluated document: axes, coordinate
    // planes and visible elements converted, name labels set, then brought
    // to the rotation, projected and ordered. The document is not touched.
    void Neuaufbau(const TDokument& dokument, const TMatrix4& drehung);
    // The same, keeping the rotation the scene has now.
    void Neuaufbau(const TDokument& dokument);
    // The marks of the elements passed on to their scene objects: a new
    // drawing shows them, without building the scene anew.
    void MarkierungenUebernehmen(const TListe& liste);
    // The colour marked elements stand out in on the screen; without one
    // the selection colour of the application's palette.
    void MarkierfarbeSetzen(const QColor& farbe) { markierfarbe_ = farbe; }
    QColor Markierfarbe() const;

    // Which scene objects draw which element since the last rebuild.
    const TSzenenzuordnung& Zuordnung() const { return zuordnung_; }
    // The element under a logical point of the drawing: among the visible
    // elements that a picked scene object draws, the one of the smallest
    // kind code (the first of equals); 0 when there is none.
    int ElementAmPunkt(const TListe& liste, const TLogPunkt& punkt) const;

    // The transform from logical units onto a device rectangle: the page
    // scaled to fit and centred.
    QTransform Transformation(const QRect& geraet) const;

    // The one paint routine: set-up by medium (background, page outline when
    // rahmen), then the sphere circle when asked, labels and scene. Marked
    // elements stand out on the screen only, never on paper or in a file.
    void Zeichnen(QPainter& p, const QRect& geraet, TAusgabemedium medium, bool rahmen, bool mitSphaere) const;
    // Its two parts: what stays while the view turns (background, frame,
    // sphere circle), which a window may keep as an image during a drag,
    // and the labels and scene on top.
    void ZeichnenHintergrund(QPainter& p, const QRect& geraet, TAusgabemedium medium, bool rahmen,
                             bool mitSphaere) const;
    void ZeichnenSzene(QPainter& p, const QRect& geraet, TAusgabemedium medium) const;

private:
    TGraphBoxAbbildung abbildung_;
    TGSzene szene_;
    TDrehSphaere sphaere_;
    TSzenenzuordnung zuordnung_;
    std::optional<QColor> markierfarbe_;
};

// A black pen of one device unit (at least 0.2 mm) for the page outline and
// the sphere circle, in the painter's present units.
QPen Haarlinie(const QPainter& p, Qt::PenStyle stil);

// The world window of a document's drawing for the half range R: the oblique
// picture of the corners (R, -R, -R) and (-R, R, R), widened by half about
// its centre, which is moved by (verschiebungX, verschiebungY) * R.
TWeltRechteck Dokumentweltfenster(Real R, Real verschiebungX = 0, Real verschiebungY = 0);


// Name labels of the visible elements on the first scene object of each.
void BeschriftungenSetzen(const TListe& liste, const TSzenenzuordnung& zuordnung, TGSzene& szene);
