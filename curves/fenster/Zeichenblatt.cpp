#include "curves/fenster/Zeichenblatt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace bogenzeit {

Zeichenblatt::Zeichenblatt(QWidget* eltern) : QWidget(eltern)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    puffer_ = QImage(1, 1, QImage::Format_RGB32);
    puffer_.fill(Qt::lightGray);
}

bool Zeichenblatt::event(QEvent* ereignis)
{
    // The window passes its deactivation on to its children (a modal box
    // opened over it, or another window clicked).
    if (ereignis->type() == QEvent::WindowDeactivate)
        emit MausVerloren();
    return QWidget::event(ereignis);
}

void Zeichenblatt::focusOutEvent(QFocusEvent* ereignis)
{
    // A menu opened from the keyboard takes the focus and the mouse.
    emit MausVerloren();
    QWidget::focusOutEvent(ereignis);
}

void Zeichenblatt::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    maler.drawImage(ereignis->rect(), puffer_, ereignis->rect());
}

void Zeichenblatt::resizeEvent(QResizeEvent*)
{
    if (puffer_.size() != size() && !size().isEmpty()) {
        puffer_ = QImage(size(), QImage::Format_RGB32);
        puffer_.fill(Qt::lightGray);
        emit GroesseGeaendert();
    }
}

void Zeichenblatt::mousePressEvent(QMouseEvent* ereignis)
{
    emit Gedrueckt(ereignis->position().toPoint(), ereignis->button());
}

void Zeichenblatt::mouseMoveEvent(QMouseEvent* ereignis)
{
    emit Bewegt(ereignis->position().toPoint(), ereignis->buttons());
}

void Zeichenblatt::mouseReleaseEvent(QMouseEvent* ereignis)
{
    emit Losgelassen(ereignis->position().toPoint(), ereignis->button());
}

// The second press of a double click comes as this event instead of a press.
void Zeichenblatt::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    emit Doppelklick(ereignis->position().toPoint(), ereignis->button());
}

void Zeichenblatt::keyPressEvent(QKeyEvent* ereignis)
{
    emit Taste(ereignis->key(), ereignis->modifiers());
    QWidget::keyPressEvent(ereignis);
}

}  // namespace bogenzeit
