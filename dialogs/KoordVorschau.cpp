/*
 * A widget that rebuilds a scene of axes and planes from a coordinate system record in
 * Aktualisieren and paints it through its own TDokumentansicht.
 */
#include "dialogs/KoordVorschau.h"

#include "document/Koordinatensystem.h"
#include "scene/Umwandlung.h"

#include <QPainter>

TKoordVorschau::TKoordVorschau(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("KoordVorschau"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKoordVorschau::Aktualisieren(const CoordinateSystemSettings& ks)
{
    // The view is set up from the record before the scene is rebuilt. The rotation is reset to the
    // start turn and the scene is projected and ordered before a repaint is queued.
    ansicht_.Einrichten(ks);
    TGSzene& szene = ansicht_.Szene();
    szene.Clear();
    KoordinatensystemHinzufuegen(szene, ks, false);
    szene.ResetRotation();
    szene.Rotate(Startdrehung());
    szene.Project(ansicht_.Abbildung(), 0);
    szene.Order();
    update();
}

void TKoordVorschau::MitSphaereSetzen(bool mitSphaere)
{
    mitSphaere_ = mitSphaere;
    update();
}

void TKoordVorschau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ansicht_.Zeichnen(p, rect(), TAusgabemedium::Bildschirm, false, mitSphaere_);
}
