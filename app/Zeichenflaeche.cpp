#include "app/Zeichenflaeche.h"

#include "app/AnaGraphBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TZeichenflaeche::TZeichenflaeche(TAnaGraphBox& box, QWidget* eltern) : QWidget(eltern), box_(box)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

void TZeichenflaeche::paintEvent(QPaintEvent*)
{
    bildzeit_.ArbeitBeginnt();
    if (box_.allesNeu_ || !box_.PufferPasst()) box_.PufferZeichnen();
    QPainter p(this);
    p.drawImage(0, 0, box_.Puffer());
    p.end();
    bildzeit_.ArbeitEndet();
    // The window system gets the frame when the paint events of this update
    // are done: right after them, the queue comes to this call.
    if (bildzeit_.Aktiv()) QMetaObject::invokeMethod(this, [this] { bildzeit_.BildGezeigt(); }, Qt::QueuedConnection);
}

void TZeichenflaeche::resizeEvent(QResizeEvent*)
{
    box_.allesNeu_ = true;
}

void TZeichenflaeche::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) box_.Druecken(e->position().toPoint(), false);
}

void TZeichenflaeche::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) box_.Druecken(e->position().toPoint(), true);
}

void TZeichenflaeche::mouseMoveEvent(QMouseEvent* e)
{
    if (box_.Zieht()) bildzeit_.MausBewegt();
    bildzeit_.ArbeitBeginnt();
    box_.Bewegen(e->position().toPoint());
    bildzeit_.ArbeitEndet();
}

void TZeichenflaeche::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        // Any other button ends a drag all the same.
        box_.ziehen_ = false;
        return;
    }
    const bool vorher = box_.Mehrfachwahl;
    box_.Mehrfachwahl = vorher || (e->modifiers() & Qt::ControlModifier);
    box_.Loslassen(e->position().toPoint());
    box_.Mehrfachwahl = vorher;
}

void TZeichenflaeche::wheelEvent(QWheelEvent* e)
{
    // The wheel zooms the drawing; the scroll box does not scroll on it.
    box_.Rad(e->position().toPoint(), e->angleDelta().y());
    e->accept();
}
