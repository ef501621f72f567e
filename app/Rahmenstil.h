#pragma once

#include <QProxyStyle>

// The style of the document windows' frames. A maximized document window
// keeps its own title bar: otherwise Qt moves its buttons into the menu bar's
// right corner, which holds the input line, and the line would vanish while
// a document fills the area.
class TRahmenstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* rueckgabe = nullptr) const override;
};
