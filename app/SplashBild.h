#pragma once

#include <QWidget>

// The picture of the start window: a small spatial figure with axes, a
// tinted plane and a pyramid, drawn to fill the widget.
class TSplashBild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void Geklickt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override { emit Geklickt(); }
};
