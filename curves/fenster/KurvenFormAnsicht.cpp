// Moving the picture (right button, arrow keys) and zooming it (menu, wheel).
#include "curves/fenster/KurvenForm.h"

#include "curves/Rasten.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace bogenzeit {

// Figures drawn in not-xor (a drag, a reading figure) hold pixel positions
// of the present mapping; the picture stays put while one is on screen. A
// playback redraws each tick and may go on under a moved picture.
bool TKurvenForm::DarfBildBewegen() const
{
    return !Ziehen_ && Lesen_ == Lesemodus::Keiner;
}

void TKurvenForm::Verschiebe(QPoint schritt)
{
    if (!DarfBildBewegen() || schritt.isNull())
        return;
    abb_.VersatzX += schritt.x();
    abb_.VersatzY += schritt.y();
    FormPaint();
}

// One step of the menu's zoom, with the menu's limits, keeping the world
// point at `fest` where it is.
bool TKurvenForm::Zoome(bool groesser, QPoint fest)
{
    const int massstab = abb_.MassstabX;
    int neu = massstab;
    if (groesser && massstab < blatt_->width() / 3)
        neu = int(Runde(massstab * 1.5));
    else if (!groesser && massstab >= 26)
        neu = int(Runde(massstab * 2.0 / 3.0));
    if (neu == massstab)
        return false;
    const QSize groesse = blatt_->Puffer().size();
    abb_.ZoomeUm(neu, fest.x(), fest.y(), groesse.width(), groesse.height());
    FormPaint();
    return true;
}

void TKurvenForm::RadGedreht(QPoint pos, int stufen)
{
    if (!DarfBildBewegen())
        return;
    for (int i = 0; i < std::abs(stufen); ++i)
        if (!Zoome(stufen > 0, pos))
            break;
}

// The arrow keys move the picture by one grid line (showing what lies in the
// arrow's direction), Home brings the origin back to the centre. Returns
// whether the key was one of these.
bool TKurvenForm::Bildtaste(int taste)
{
    if (Lesen_ != Lesemodus::Keiner)
        return false;
    const int g = Gitterteilung(blatt_->Puffer().width(), abb_);
    const int dx = std::max(1, abb_.MassstabX / g);
    const int dy = std::max(1, abb_.MassstabY / g);
    switch (taste) {
    case Qt::Key_Left: Verschiebe(QPoint(dx, 0)); return true;
    case Qt::Key_Right: Verschiebe(QPoint(-dx, 0)); return true;
    case Qt::Key_Up: Verschiebe(QPoint(0, dy)); return true;
    case Qt::Key_Down: Verschiebe(QPoint(0, -dy)); return true;
    case Qt::Key_Home:
        Verschiebe(QPoint(-abb_.VersatzX, -abb_.VersatzY));
        return true;
    default: return false;
    }
}

}  // namespace bogenzeit
