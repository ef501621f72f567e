/*
 * Answers the workspace fill hint with 1 and leaves every other hint to the base style.
 */
#include "app/Rahmenstil.h"

int TRahmenstil::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* rueckgabe) const
{
    if (hint == SH_Workspace_FillSpaceOnMaximize) return 1;
    return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
}
