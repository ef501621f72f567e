#include "SzenenHilfe.h"
#include "document/Dokument.h"
#include "elements/Element.h"
#include "scene/Dokumentansicht.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A document with the big point P above the origin, its view built at the start view.
struct TAnsichtMitPunkt {
    TAnsichtMitPunkt()
    {
        AnwendungSicherstellen();
        auto* p = Als<TfrPunkt>(dok.Anhaengen(DfrPunkt));
        p->Name = "P";
        p->Koord = {0, 0, 5};
        p->Dicke = 3;
        ansicht.Einrichten(dok.Koordinatensystem());
        ansicht.Neuaufbau(dok, Startdrehung());
        meldungen = dok.MeldungenAbholen();
    }
    int ObjektVonP() const { return ansicht.Zuordnung().ErstesObjekt(1); }

    TDokument dok;
    TDokumentansicht ansicht;
    QStringList meldungen;
};

TEST(Dokumentansicht, NeuaufbauSetztDieBeschriftungen)
{
    TAnsichtMitPunkt t;
    EXPECT_TRUE(t.meldungen.isEmpty());
    const int objekt = t.ObjektVonP();
    ASSERT_GE(objekt, 1);
    EXPECT_EQ(t.ansicht.Szene().Objekt(objekt).Beschriftung, "P");
    EXPECT_TRUE(t.ansicht.Szene().Objekt(objekt).BeschriftungSichtbar);

    // A hidden name is gone after the next rebuild, before any drawing.
    t.dok.ElementAendern(1, [](TDreiDBasisElement& e) { e.NameSichtbar = false; });
    t.ansicht.Neuaufbau(t.dok);
    EXPECT_FALSE(t.ansicht.Szene().Objekt(t.ObjektVonP()).BeschriftungSichtbar);
}

TEST(Dokumentansicht, DasMediumBestimmtNurDieEinrichtung)
{
    TAnsichtMitPunkt t;
    const QRect geraet(0, 0, 200, 150);
    const QColor grau(90, 90, 90);
    struct Fall {
        TAusgabemedium medium;
        bool rahmen;
        bool weisserGrund;
    };
    for (const Fall f : {Fall{TAusgabemedium::Bildschirm, true, true}, Fall{TAusgabemedium::Datei, false, true},
                         Fall{TAusgabemedium::Drucker, false, false}}) {
        SCOPED_TRACE(static_cast<int>(f.medium));
        QImage bild(geraet.size(), QImage::Format_RGB32);
        bild.fill(grau);
        {
            QPainter p(&bild);
            t.ansicht.Zeichnen(p, geraet, f.medium, f.rahmen, false);
        }
        EXPECT_EQ(bild.pixelColor(100, 2) == grau, !f.weisserGrund);
        // The point is drawn on every medium.
        int blau = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) blau += bild.pixelColor(x, y).blue() > 150 && bild.pixelColor(x, y).red() < 60;
        EXPECT_GT(blau, 3);
    }
}

TEST(Dokumentansicht, RahmenUmrandetDieSeite)
{
    TAnsichtMitPunkt t;
    const QRect geraet(0, 0, 200, 150);
    auto schwarzAmRand = [&](bool rahmen) {
        QImage bild(geraet.size(), QImage::Format_RGB32);
        QPainter p(&bild);
        t.ansicht.Zeichnen(p, geraet, TAusgabemedium::Datei, rahmen, false);
        p.end();
        // The page is 4:3 like the device, so its outline runs along the edge.
        int schwarz = 0;
        for (int x = 0; x < bild.width(); ++x)
            for (int y : {0, bild.height() - 1}) schwarz += bild.pixelColor(x, y).lightness() < 80;
        return schwarz;
    };
    EXPECT_GT(schwarzAmRand(true), 150);
    EXPECT_EQ(schwarzAmRand(false), 0);
}

}  // namespace

// The page outline and the sphere's circle of the screen drawing grow with
// the pixel density as the lines and labels do: at ratio 2 they cover four
// times the device pixels (twice as long, twice as wide).
TEST(Dokumentansicht, RahmenUndSphaereWachsenMitDerPixeldichte)
{
    AnwendungSicherstellen();
    TDokument dok;
    TDokumentansicht ansicht;
    ansicht.Einrichten(dok.Koordinatensystem());
    const auto dunkel = [&](qreal dichte) {
        QImage bild(int(400 * dichte), int(300 * dichte), QImage::Format_RGB32);
        bild.setDevicePixelRatio(dichte);
        {
            QPainter p(&bild);
            ansicht.Zeichnen(p, QRect(0, 0, 400, 300), TAusgabemedium::Bildschirm, true, true);
        }
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
        return n;
    };
    const int einfach = dunkel(1), doppelt = dunkel(2);
    ASSERT_GT(einfach, 100);
    EXPECT_GE(doppelt, 3.5 * einfach) << einfach << " -> " << doppelt;
}
