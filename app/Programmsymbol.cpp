/*
 * Paints the start picture into a 128-pixel square pixmap and makes the icon from it.
 */
#include "app/Programmsymbol.h"

#include "app/SplashBild.h"

#include <QPixmap>

QIcon Programmsymbol()
{
    TSplashBild bild;
    bild.resize(128, 128);
    QPixmap pixmap(128, 128);
    bild.render(&pixmap);
    return QIcon(pixmap);
}
