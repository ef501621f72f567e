#include "document/Dokument.h"
#include "document/Markierung.h"
#include "elements/Element.h"

#include <gtest/gtest.h>

namespace {

QString Markiert(const TListe& liste)
{
    QString s;
    for (int i = 1; i <= liste.Anzahl; ++i) s += liste.Element(i)->markiert ? QLatin1Char('x') : QLatin1Char('-');
    return s;
}

}  // namespace

TEST(Markierung, KlickMarkiertEinesStrgKlickFuegtHinzuOderNimmtWeg)
{
    struct Fall { const char* vorher; int slot; bool strg; const char* nachher; };
    const Fall faelle[] = {
        {"x-x", 2, false, "-x-"},   // a plain click leaves one mark
        {"-x-", 2, false, "---"},   // on the marked element it goes
        {"x--", 3, true, "x-x"},    // Ctrl adds
        {"x-x", 1, true, "--x"},    // Ctrl on a marked element removes it alone
        {"x-x", 0, false, "x-x"},   // no element: nothing changes
    };
    for (const Fall& f : faelle) {
        TDokument d;
        for (int i = 0; i < 3; ++i) d.Anhaengen(DfrPunkt);
        for (int i = 1; i <= 3; ++i) d.Markieren(i, f.vorher[i - 1] == 'x');
        d.Anklicken(f.slot, f.strg);
        EXPECT_EQ(Markiert(d.Liste()), QString::fromLatin1(f.nachher)) << f.vorher << " slot " << f.slot;
    }
}
