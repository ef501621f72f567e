#pragma once

#include <QImage>
#include <QWidget>

namespace bogenzeit {

// The drawing area: a raster buffer the window paints into (copy or
// not-xor), shown as it is. Mouse and key events go out as signals.
class Zeichenblatt : public QWidget {
    Q_OBJECT
public:
    explicit Zeichenblatt(QWidget* eltern = nullptr);

    QImage& Puffer() { return puffer_; }

signals:
    void Gedrueckt(QPoint pos, Qt::MouseButton taste);
    void Bewegt(QPoint pos);
    void Losgelassen(QPoint pos, Qt::MouseButton taste);
    void Taste(int taste);
    void GroesseGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QImage puffer_;
};

}  // namespace bogenzeit
