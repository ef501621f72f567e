#pragma once

#include <QImage>
#include <QWidget>

namespace bogenzeit {

// The drawing area: a raster buffer the window paints the picture into,
// shown as it is. Mouse and key events go out as signals, and so
// does the loss of the mouse to a menu, a dialog or another window.
class Zeichenblatt : public QWidget {
    Q_OBJECT
public:
    explicit Zeichenblatt(QWidget* eltern = nullptr);

    QImage& Puffer() { return puffer_; }

signals:
    void Gedrueckt(QPoint pos, Qt::MouseButton taste);
    void Bewegt(QPoint pos, Qt::MouseButtons tasten);
    void Losgelassen(QPoint pos, Qt::MouseButton taste);
    void Doppelklick(QPoint pos, Qt::MouseButton taste);
    void Taste(int taste, Qt::KeyboardModifiers umschalter);
    // The right button dragged: the pointer moved by `schritt` since the
    // last signal. A right click that did not drag asks for the context
    // menu instead (customContextMenuRequested, when the policy allows it).
    void Rechtsgezogen(QPoint schritt);
    // The wheel turned by `stufen` notches (positive away from the user).
    void Rad(QPoint pos, int stufen);
    // The focus went elsewhere or the window is no longer active: a button
    // held down here may go up where this widget never hears of it.
    void MausVerloren();
    void GroesseGeaendert();

protected:
    bool event(QEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    QImage puffer_;
    bool rechtsGedrueckt_ = false;
    bool rechtsGezogen_ = false;  // moved beyond a click's jitter
    QPoint rechtsLetzte_;
    int radRest_ = 0;  // wheel angle not yet a whole notch (fine wheels, touch pads)
};

}  // namespace bogenzeit
