/*
 * Sets up and paints one document's view: Aufbauen fits mapping, scene and sphere to the
 * coordinate system, then rotates and rebuilds; Zeichnen paints the list through that mapping.
 */
#include "tools/Ansicht.h"

#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"
#include "scene/Umwandlung.h"

#include <QPainter>

QStringList TAnsicht::Aufbauen(TDokument& dokument)
{
    AnsichtEinrichten(dokument.Koordinatensystem, abbildung, szene, sphaere);
    // Resetting first makes the start rotation absolute, so a second Aufbauen does not add to the
    // first.
    szene.ResetRotation();
    szene.Rotate(Startdrehung());
    return RebuildScene(dokument, szene, abbildung);
}

void TAnsicht::Zeichnen(QPainter& p, const TDokument& dokument, int breite, int hoehe)
{
    // save and restore keep the caller's transform on the painter.
    p.save();
    p.setTransform(abbildung.LogischZuGeraet(breite, hoehe));
    DokumentZeichnen(p, dokument.Liste, szene, sphaere, true);
    p.restore();
}
