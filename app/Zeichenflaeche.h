#pragma once

#include <QWidget>

#include "app/Bildzeit.h"

class TAnaGraphBox;

// The paint area inside the graph box: shows the off-screen image and hands
// the mouse to the box.
class TZeichenflaeche : public QWidget {
    Q_OBJECT
public:
    TZeichenflaeche(TAnaGraphBox& box, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TAnaGraphBox& box_;
    TBildzeit bildzeit_;  // STEREON_BILDZEIT=1
};
