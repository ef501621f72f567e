#include "curves/fenster/Zeichenblatt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QPainter>
#include <QWheelEvent>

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
    // The right button also drags the picture, so its menu waits for the
    // release (mouseReleaseEvent); the menu key still opens it at once.
    if (ereignis->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(ereignis)->reason() == QContextMenuEvent::Mouse) {
        ereignis->accept();
        return true;
    }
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
    if (ereignis->button() == Qt::RightButton) {
        rechtsGedrueckt_ = true;
        rechtsGezogen_ = false;
        rechtsLetzte_ = ereignis->position().toPoint();
    }
    emit Gedrueckt(ereignis->position().toPoint(), ereignis->button());
}

void Zeichenblatt::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPoint pos = ereignis->position().toPoint();
    if (rechtsGedrueckt_ && (ereignis->buttons() & Qt::RightButton)) {
        const QPoint schritt = pos - rechtsLetzte_;
        if (rechtsGezogen_ || schritt.manhattanLength() > 3) {
            rechtsGezogen_ = true;
            rechtsLetzte_ = pos;
            emit Rechtsgezogen(schritt);
        }
    }
    emit Bewegt(pos, ereignis->buttons());
}

void Zeichenblatt::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const QPoint pos = ereignis->position().toPoint();
    if (ereignis->button() == Qt::RightButton && rechtsGedrueckt_) {
        rechtsGedrueckt_ = false;
        if (!rechtsGezogen_ && contextMenuPolicy() == Qt::CustomContextMenu)
            emit customContextMenuRequested(pos);
    }
    emit Losgelassen(pos, ereignis->button());
}

void Zeichenblatt::wheelEvent(QWheelEvent* ereignis)
{
    radRest_ += ereignis->angleDelta().y();
    const int stufen = radRest_ / 120;
    radRest_ -= stufen * 120;
    if (stufen != 0)
        emit Rad(ereignis->position().toPoint(), stufen);
    ereignis->accept();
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
