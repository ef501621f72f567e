/*
 * Provides the widgets and helpers that give the dialogs their school-book notation. Zahlfeld
 * builds coordinate edits with a key filter that swaps the alternate decimal key, and Sperren
 * recolours them when locked. TSpalte puts three such edits in a column between two painted
 * TKlammer brackets. TPfeilname paints a name with an arrow above it, and Zeichenlabel sets
 * symbols in a type 1.5 times larger.
 */
#include "dialogs/Schulschrift.h"

#include "kernel/Zahlparser.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Replaces the alternate decimal key by the system separator before the
// edit sees it.
class TZahlfilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Passes every event except key presses. Only keys typing one character are examined. When
    // ZahlTastenfilter maps the character to another, the replacement is inserted and the original
    // key is consumed. A read-only edit gets neither.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress) return false;
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        const QString text = static_cast<QKeyEvent*>(ereignis)->text();
        if (!feld || text.size() != 1) return false;
        const QChar ersatz = ZahlTastenfilter(text[0]);
        if (ersatz == text[0]) return false;
        if (!feld->isReadOnly()) feld->insert(QString(ersatz));
        return true;
    }
};

// Scales the point size by 1.5, so a 10 pt font becomes 15 pt.
QFont Grosseschrift(const QFont& basis)
{
    QFont f = basis;
    f.setPointSizeF(basis.pointSizeF() * 1.5);
    return f;
}

}  // namespace

TKlammer::TKlammer(bool links, QWidget* eltern) : QWidget(eltern), links_(links)
{
    // Fixed width, but free height, so the bracket stretches with the column beside it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// For a font 16 px high: 10 px wide and 48 px tall, three lines of edits.
QSize TKlammer::sizeHint() const
{
    const int em = fontMetrics().height();
    return {em / 2 + 2, 3 * em};
}

// The pen grows with the font but stays at least 1.2 px. A font 24 px high gives a 2 px stroke.
void TKlammer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen stift(palette().color(QPalette::WindowText), std::max(1.2, fontMetrics().height() / 12.0));
    stift.setCapStyle(Qt::RoundCap);
    p.setPen(stift);
    const qreal rand = 2, b = width() - 2 * rand, h = height() - 2 * rand;
    // A flat arc: the ends curve in towards the edits, the middle stays out.
    QPainterPath bogen;
    // For a left bracket the outer side is the left margin, for a right one the right edge. Both
    // ends start on the inner side.
    const qreal aussen = links_ ? rand : rand + b, innen = links_ ? rand + b : rand;
    bogen.moveTo(innen, rand);
    bogen.cubicTo(aussen, rand + h * 0.2, aussen, rand + h * 0.8, innen, rand + h);
    p.drawPath(bogen);
}

TPfeilname::TPfeilname(const QString& name, QWidget* eltern) : QWidget(eltern), name_(name)
{
    setFont(Grosseschrift(font()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The size hint depends on the name's width, so the layout must be told whenever the name changes.
void TPfeilname::setText(const QString& name)
{
    if (name == name_) return;
    name_ = name;
    updateGeometry();
    update();
}

// Width is the text plus 2 px on each side. Height is 1.5 lines, leaving half a line above the
// text for the arrow. A font 20 px high gives a height of 30.
QSize TPfeilname::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.horizontalAdvance(name_) + 4, fm.height() + fm.height() / 2};
}

// The text sits in the bottom line of the widget. For a font 20 px high at height 30: oben = 10,
// spitze = 4, y = max(3.4, 5.5) = 5.5.
void TPfeilname::paintEvent(QPaintEvent*)
{
    if (name_.trimmed().isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const int oben = height() - fm.height();
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(2, oben, width() - 4, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, name_);
    // The arrow spans the name (without the " =" that the vector echo ends with).
    const QString ohneZeichen = name_.endsWith(QLatin1String(" =")) ? name_.chopped(2) : name_.trimmed();
    // At least half a line wide, so a one-letter name still carries a visible arrow.
    const qreal breite = std::max(fm.horizontalAdvance(ohneZeichen), fm.height() / 2);
    const qreal spitze = fm.height() / 5.0;
    // Above the text's box, clear of capitals and digits.
    const qreal y = std::max(spitze * 0.6 + 1, oben * 0.55);
    QPen stift(palette().color(QPalette::WindowText), std::max(1.0, fm.height() / 16.0));
    p.setPen(stift);
    p.drawLine(QPointF(2, y), QPointF(2 + breite, y));
    p.drawLine(QPointF(2 + breite, y), QPointF(2 + breite - spitze, y - spitze * 0.6));
    p.drawLine(QPointF(2 + breite, y), QPointF(2 + breite - spitze, y + spitze * 0.6));
}

// Right-aligned and limited to 40 characters. Its width lies between room for "-256,125" and room
// for "-0,0000001234", each plus 12 px.
QLineEdit* Zahlfeld(const QString& objektname, QWidget* eltern)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(objektname);
    feld->setMaxLength(40);
    feld->setAlignment(Qt::AlignRight);
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("-256,125")) + 12);
    feld->setMaximumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("-0,0000001234")) + 12);
    // The filter is a child of the edit, so it is destroyed with it.
    feld->installEventFilter(new TZahlfilter(feld));
    return feld;
}

// Starts from the application palette every time, so unlocking brings back the normal base colour.
void Sperren(QLineEdit* feld, bool gesperrt)
{
    feld->setReadOnly(gesperrt);
    QPalette pal = QApplication::palette(feld);
    pal.setColor(QPalette::Base, pal.color(gesperrt ? QPalette::Button : QPalette::Base));
    feld->setPalette(pal);
}

// The three edits take the given names in order and stand in a vertical column between a left and
// a right bracket.
TSpalte::TSpalte(const std::array<QString, 3>& namen, QWidget* eltern) : QWidget(eltern)
{
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(2);
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        felder_[static_cast<std::size_t>(i)] = Zahlfeld(namen[static_cast<std::size_t>(i)]);
        spalte->addWidget(felder_[static_cast<std::size_t>(i)]);
    }
    reihe->addWidget(new TKlammer(true));
    reihe->addLayout(spalte);
    reihe->addWidget(new TKlammer(false));
}

// Centred and in the larger notation type, so symbols line up with the edits between them.
QLabel* Zeichenlabel(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setFont(Grosseschrift(l->font()));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
