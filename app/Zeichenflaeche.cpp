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
    if (box_.allesNeu_ || !box_.PufferPasst()) box_.PufferZeichnen();
    QPainter p(this);
    p.drawImage(0, 0, box_.puffer_);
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
    box_.Bewegen(e->position().toPoint());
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
