#pragma once

#include <QIcon>
#include <QString>

namespace bogenzeit {

// Tool bar icons, drawn here so the program needs no image files; for the
// file buttons the desktop theme's icon is preferred when there is one.
// Names: oeffnen, speichern, beenden, neu, norm, scheitel, drei, grad3,
// grad4, gleichung.
QIcon Symbol(const QString& name);

}  // namespace bogenzeit
