// The projector mode: thick lines, large points and text, and reading
// figures painted in strong colours over the picture instead of inverted.
#include "curves/fenster/KurvenForm.h"

#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSettings>

namespace bogenzeit {

namespace {

const QString ProjektorSchluessel = QStringLiteral("Ansicht/Projektor");

// bogenzeit's own settings file, apart from stereon's INI file, named after
// the application ("Bogenzeit"); a test program gets a file of its own name.
QSettings Einstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("stereon"),
                     QCoreApplication::applicationName());
}

}  // namespace

void TKurvenForm::LadeEinstellungen()
{
    SetzeProjektor(Einstellungen().value(ProjektorSchluessel, false).toBool());
}

void TKurvenForm::ProjektorClick(bool an)
{
    SetzeProjektor(an);
    Einstellungen().setValue(ProjektorSchluessel, an);
}

void TKurvenForm::SetzeProjektor(bool an)
{
    if (an == darstellung_.Projektor && Projektor_->isChecked() == an)
        return;
    // The reading figure goes the way it came, before the way changes.
    if (Lesen_ != Lesemodus::Keiner)
        LesefigurEntfernen();
    darstellung_ = an ? Projektordarstellung() : Darstellung();
    Projektor_->setChecked(an);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(an ? 26 : 16);
    Label1_->setFont(schrift);
    FormPaint();
}

// The font of the picture's texts: the window's, half as large again for the
// projector.
QFont TKurvenForm::Bildschrift() const
{
    QFont schrift = font();
    if (!darstellung_.Projektor)
        return schrift;
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(schrift.pixelSize() * 3 / 2);
    else
        schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
    schrift.setBold(true);
    return schrift;
}

// On the screen the figure is inverted into the picture (not-xor), so the
// same drawing takes it off again; the projector paints it as it is and
// keeps the picture from underneath.
void TKurvenForm::LesefigurZeigen()
{
    const bool alterNichtXor = NichtXor_;
    if (darstellung_.Projektor) {
        ohneLesefigur_ = blatt_->Puffer();  // shared; the first stroke below detaches it
        NichtXor_ = false;
    } else {
        NichtXor_ = true;
    }
    Male(lesefigur_);
    NichtXor_ = alterNichtXor;
}

void TKurvenForm::LesefigurEntfernen()
{
    if (!darstellung_.Projektor) {
        const bool alterNichtXor = NichtXor_;
        NichtXor_ = true;
        Male(lesefigur_);
        NichtXor_ = alterNichtXor;
        return;
    }
    if (!ohneLesefigur_.isNull() && ohneLesefigur_.size() == blatt_->Puffer().size())
        blatt_->Puffer() = ohneLesefigur_;
    blatt_->update();
}

}  // namespace bogenzeit
