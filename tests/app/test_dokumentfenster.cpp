/*
 * Qt Test suite that opens the main frame with a fresh document window for each test and drives
 * that window with mouse, wheel, key and menu events. It then checks the painted buffer, the
 * marking, the zoom range, the rotation and the document's state. The helpers build elements
 * through TAufbau on the window's document. Zeigen projects, orders and repaints the scene, and
 * Ort then maps an element's first scene piece to a place in the paint area. Pixel checks scale
 * those places by devicePixelRatioF, because the buffer holds one pixel per device pixel.
 */
#include "Testhilfen.h"
#include "kernel/Einstellungen.h"

#include "app/AnaGraphBox.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "document/Dokument.h"
#include "elements/Element.h"
#include "kernel/Matrix.h"
#include "persistence/Dokumentdatei.h"
#include "tests/testbau/Aufbau.h"

#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

// A document window with elements whose scene objects are placed by hand,
// so that marking and rotation are tried on known positions.
class TestDokumentfenster : public TRahmentest {
    Q_OBJECT

    TGrafChildForm* fenster = nullptr;

    TAnaGraphBox& Box() { return fenster->GraphBox(); }
    // The elements come through the document, whose window rebuilds its
    // scene when told.
    const TListe& Liste() { return fenster->Dokument().Liste(); }
    // The widget that receives the mouse and wheel events; its size equals the buffer's
    // device-independent size.
    QWidget* Flaeche() { return Box().widget(); }

    // A temporary TAufbau adds the point to the window's document; the returned pointer is later
    // used to find its scene object and read its flags.
    TDreiDBasisElement* Punkt(const QString& name, TKoord3D p)
    {
        return TAufbau(fenster->Dokument()).Punkt(p.x, p.y, p.z, name);
    }
    TDreiDBasisElement* Gerade(const QString& name, TKoord3D p, TKoord3D v)
    {
        return TAufbau(fenster->Dokument()).Gerade(p, v, name);
    }
    // The first scene object that draws the element.
    int Objekt(const TDreiDBasisElement* e)
    {
        // The element is first turned into its list slot, then into the first scene object the
        // view assigned to that slot.
        return fenster->Ansicht().Zuordnung().ErstesObjekt(Liste().SlotVon(e));
    }
    // Projection must come before Order and the repaint, since pieces get their Proj coordinates
    // only here; tests call this after they set pens, forms or labels directly on the scene.
    void Zeigen()
    {
        Box().Szene().Project(Box().Abbildung());
        Box().Szene().Order();
        Box().Neuzeichnen();
    }
    // Where the first scene object of the element lies in the paint area.
    QPoint Ort(const TDreiDBasisElement* e)
    {
        // Pieces are scanned from 1 to Stueckzahl, and the device place of the first projected
        // point of the first matching piece is returned; with no match the result is a null
        // QPoint.
        const int objekt = Objekt(e);
        const TGSzene& s = Box().Szene();
        for (int k = 1; k <= s.Stueckzahl(); ++k)
            if (s.Stueck(k).Objekt == objekt) return Box().Geraet(s.Stueck(k).Proj[0]);
        return {};
    }
    QStringList Markiert()
    {
        QStringList namen;
        // The list is 1-based, so names come in list order, and expected lists must use that
        // order.
        for (int i = 1; i <= Liste().Anzahl; ++i)
            if (Liste().Element(i)->markiert) namen << Liste().Element(i)->Name;
        return namen;
    }
    // All sixteen entries must agree within 1e-9.
    static bool Gleich(const TMatrix4& a, const TMatrix4& b)
    {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (std::fabs(static_cast<double>(a.m[i][j] - b.m[i][j])) > 1e-9) return false;
        return true;
    }

    // The world point of the picture plane under a place of the paint area.
    TKoord2D Weltpunkt(const QPoint& ort)
    {
        // The device place goes to logical coordinates first, then each axis is mapped to world
        // coordinates separately.
        const TLogPunkt l = Box().Logisch(ort);
        return {Box().Abbildung().LogicalToWorldX(l.x), Box().Abbildung().LogicalToWorldY(l.y)};
    }
    void Rad(const QPoint& ort, int winkel)
    {
        // angleDelta carries winkel on the y axis, where 120 is one full notch and positive means
        // turned away from the user.
        QWheelEvent e(QPointF(ort), QPointF(Flaeche()->mapToGlobal(ort)), {}, QPoint(0, winkel), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Flaeche(), &e);
    }

private slots:
    void init()
    {
        // Each test gets a 1000x800 frame and a new document, so only the default axes and plane
        // exist at the start.
        QVERIFY(RahmenOeffnen(QSize(1000, 800)));
        haupt->NeuClick();
        fenster = haupt->AktivesDokument();
        QVERIFY(fenster);
        // Pending layout and show events run here, so widget sizes and places are final before
        // tests read them.
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        // Closing the frame after every test keeps state from leaking into the next one.
        RahmenSchliessen();
    }

    void neuesDokumentMitAchsenUndStartansicht()
    {
        QCOMPARE(fenster->Dokument().Dateiname(), QStringLiteral("neu1.orx"));
        // The default half range is 11; every zoom below is measured against it.
        QCOMPARE(static_cast<double>(Box().Szene().Halbbereich()), 11.0);
        // x, y, z axis and the xy-plane of the default settings
        QVERIFY(Box().Szene().Objektzahl() >= 4);
        QVERIFY(Box().Szene().Projiziert());
        const TMatrix4& d = Box().Szene().GetRotation();
        // The first row of the start rotation is (cos 20°, sin 20°), about (0.9397, 0.3420).
        QVERIFY(std::fabs(static_cast<double>(d.m[0][0]) - std::cos(20.0 * M_PI / 180)) < 1e-9);
        QVERIFY(std::fabs(static_cast<double>(d.m[0][1]) - std::sin(20.0 * M_PI / 180)) < 1e-9);
        // The sphere of a half range R has the radius R*sqrt(3/2) about the origin.
        QVERIFY(std::fabs(static_cast<double>(Box().Sphaere().Radius) - 11 * std::sqrt(1.5)) < 1e-9);
        QVERIFY(Box().Sphaere().Gueltig);
    }

    void pufferZeigtPunktInSeinerFarbe()
    {
        // Form and pen are set on the scene object directly; the pixel under the point must then
        // be mostly blue.
        auto* p = Punkt(QStringLiteral("P"), {2, 4, 6});
        p->Farbe = FarbeAusRGB(0, 0, 200);
        const int objekt = Objekt(p);
        Box().Szene().SetPointForm(objekt, 0, 3);
        Box().Szene().SetPen(objekt, p->Farbe, 3, 0);
        Zeigen();
        // One buffer pixel per device pixel: sharp on dense screens (this
        // test also runs with a scale factor of 2).
        const qreal dichte = Flaeche()->devicePixelRatioF();
        QCOMPARE(Box().Puffer().deviceIndependentSize().toSize(), Flaeche()->size());
        // For example, a 900x700 area at ratio 2 needs an 1800x1400 buffer.
        QCOMPARE(Box().Puffer().size(), Flaeche()->size() * dichte);
        QCOMPARE(Box().Puffer().devicePixelRatio(), dichte);
        // Ort gives device-independent coordinates, so they are scaled by the ratio to address a
        // buffer pixel.
        const QColor c = Box().Puffer().pixelColor((QPointF(Ort(p)) * dichte).toPoint());
        QVERIFY2(c.blue() > 150 && c.red() < 100, qPrintable(c.name()));
    }

    // Every piece lands on its place, also those drawn after others (this
    // test also runs with a scale factor of 2).
    void zweiPunkteAnIhremOrt()
    {
        auto* p = Punkt(QStringLiteral("P"), {2, 4, 6});
        auto* q = Punkt(QStringLiteral("Q"), {-3, 1, -2});
        // P gets blue and Q gets green, so each colour check shows which piece landed at which
        // place.
        for (auto [e, farbe] : {std::pair{p, FarbeAusRGB(0, 0, 200)}, std::pair{q, FarbeAusRGB(0, 160, 0)}}) {
            const int objekt = Objekt(e);
            Box().Szene().SetPointForm(objekt, 0, 3);
            Box().Szene().SetPen(objekt, farbe, 3, 0);
        }
        Zeigen();
        const qreal dichte = Flaeche()->devicePixelRatioF();
        const QColor cp = Box().Puffer().pixelColor((QPointF(Ort(p)) * dichte).toPoint());
        const QColor cq = Box().Puffer().pixelColor((QPointF(Ort(q)) * dichte).toPoint());
        QVERIFY2(cp.blue() > 150 && cp.red() < 100, qPrintable(cp.name()));
        QVERIFY2(cq.green() > 120 && cq.red() < 100 && cq.blue() < 100, qPrintable(cq.name()));
    }

    // Labels are drawn on dense screens too (this test also runs with a
    // scale factor of 2).
    void beschriftungImPuffer()
    {
        auto* p = Punkt(QStringLiteral("P"), {2, 4, 6});
        const int objekt = Objekt(p);
        // The label is red, so the pixels that count can't come from the default axes.
        Box().Szene().SetLabel(objekt, QStringLiteral("WWWW"), 3, FarbeAusRGB(255, 0, 0));
        Box().Szene().ShowLabel(objekt, true);
        Zeigen();
        const qreal dichte = Flaeche()->devicePixelRatioF();
        const QPoint anker = (QPointF(Box().Geraet(Box().Szene().GetLabelPoint(objekt))) * dichte).toPoint();
        const QImage& bild = Box().Puffer();
        int rot = 0;
        // The red pixels are counted in a box 130 wide and 80 high around the label anchor; the
        // box and the threshold grow with the ratio and its square.
        for (int y = anker.y() - int(40 * dichte); y <= anker.y() + int(40 * dichte); ++y)
            for (int x = anker.x() - int(10 * dichte); x <= anker.x() + int(120 * dichte); ++x) {
                if (!bild.rect().contains(x, y)) continue;
                const QColor c = bild.pixelColor(x, y);
                rot += c.red() > 180 && c.green() < 120 && c.blue() < 120;
            }
        QVERIFY2(rot > 20 * dichte * dichte, qPrintable(QString::number(rot)));
    }

    // A point at x = 40 lies outside the half range 11, so it can't be shown; the other point must
    // stay clickable.
    void neuaufbauZeichnetElementeUndMeldetUnsichtbare()
    {
        QSignalSpy liste(&fenster->Dokument(), &TDokument::ElementeGeaendert);
        TfrPunkt* innen = nullptr;
        TfrPunkt* aussen = nullptr;
        {
            // The braces end bau's life before the checks; the spy then expects one
            // ElementeGeaendert for both points together.
            TAufbau bau(fenster->Dokument());
            innen = bau.Punkt(2, 4, 6, QStringLiteral("P1"));
            aussen = bau.Punkt(40, 0, 0, QStringLiteral("P2"));
        }
        QCOMPARE(rueckfrage->warnungen.size(), 1);
        QVERIFY(rueckfrage->warnungen[0].startsWith(QStringLiteral("Das Objekt P2 kann nicht sichtbar gemacht werden")));
        QVERIFY(!aussen->sichtbar);
        QCOMPARE(liste.count(), 1);
        // Clicking the visible point marks only it, because the hidden one has no clickable piece
        // there.
        QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, Ort(innen));
        QCOMPARE(Markiert(), QStringList{"P1"});
    }

    void zoomGrenzen()
    {
        const TMatrix4 drehung = Box().Szene().GetRotation();
        // Nine zoom-out steps multiply R by 1.189 each time: 11·1.189^9 ≈ 11·4.749 ≈ 52.24, with
        // the rotation untouched.
        for (int i = 0; i < 9; ++i) haupt->ZoomoutClick();
        const double L = static_cast<double>(fenster->Dokument().Koordinatensystem().R);
        QVERIFY2(std::fabs(L - 11 * std::pow(1.189, 9)) < 1e-6, qPrintable(QString::number(L)));
        QVERIFY(Gleich(Box().Szene().GetRotation(), drehung));
        Real vorher = 0;
        int schritte = 0;
        // vorher keeps the half range after the last step that was accepted; the loop guard stops
        // a runaway test.
        while (fenster->Dokument().Zoomen(1.189L)) {
            vorher = Box().Szene().Halbbereich();
            ++schritte;
            QVERIFY(schritte < 100);
        }
        // The last accepted step started from at most 256 and ended above it, so a range above 256
        // refuses further zoom-out.
        QVERIFY(vorher > 256 && vorher / 1.189L <= 256);
        QVERIFY(!fenster->Dokument().Zoomen(1.189L));
        QCOMPARE(Box().Szene().Halbbereich(), vorher);
        while (fenster->Dokument().Zoomen(0.84L)) QVERIFY(++schritte < 200);
        QVERIFY(Box().Szene().Halbbereich() < 5);
        QVERIFY(Box().Szene().Halbbereich() / 0.84L >= 5);
        // An axis keeps its share: -0.2 L .. L
        const auto& x = fenster->Dokument().Koordinatensystem().Achse[0];
        // The x axis runs from -0.2·Oben to Oben after all these zoom steps, so Unten + 0.2·Oben
        // must be zero.
        QVERIFY(std::fabs(static_cast<double>(x.Unten + 0.2L * x.Oben)) < 1e-9);
    }

    void bildtastenZoomenTrotzFokusImFenster()
    {
        haupt->activateWindow();
        fenster->setFocus();
        QTRY_VERIFY(fenster->hasFocus());
        // Page Up works like the menu's zoom-out even while the document window has focus: nine
        // presses give the same 11·1.189^9.
        for (int i = 0; i < 9; ++i) QTest::keyClick(fenster, Qt::Key_PageUp);
        const double L = static_cast<double>(Box().Szene().Halbbereich());
        QVERIFY2(std::fabs(L - 11 * std::pow(1.189, 9)) < 1e-6, qPrintable(QString::number(L)));
        // Page Down takes one 0.84 step: about 52.24·0.84 ≈ 43.88.
        QTest::keyClick(fenster, Qt::Key_PageDown);
        QVERIFY(std::fabs(static_cast<double>(Box().Szene().Halbbereich()) - L * 0.84) < 1e-6);
    }

    void radZoomtZurMausUndStrgNullZurueck()
    {
        Punkt(QStringLiteral("P"), {2, 4, 6});
        // The flag is cleared so the later check shows that wheel zoom doesn't mark the document
        // as changed.
        fenster->Dokument().GeaendertSetzen(false);
        // The mouse sits off centre, so a zoom about the centre would move the world point under
        // it.
        const QPoint maus = QPoint(Flaeche()->width() * 3 / 4, Flaeche()->height() / 4);
        const TKoord2D vorher = Weltpunkt(maus);
        const auto achsenVorher = fenster->Dokument().Koordinatensystem().Achse[0];
        // Two world points of the picture plane a unit apart, on the screen.
        const auto einheitAufDemSchirm = [&] {
            const QPoint a = Box().Geraet(Box().Abbildung().WorldToLogical({0, 0}));
            const QPoint b = Box().Geraet(Box().Abbildung().WorldToLogical({10, 0}));
            return (b - a).x() / 10.0;
        };
        const double einheitVorher = einheitAufDemSchirm();
        // One notch away from the user: the picture grows, the range shrinks.
        Rad(maus, 120);
        // One notch in gives 11·0.84 = 9.24, and one screen unit grows by 1/0.84 ≈ 1.19 (within
        // 2%).
        QCOMPARE(static_cast<double>(Box().Szene().Halbbereich()), 11 * 0.84);
        QVERIFY2(std::fabs(einheitAufDemSchirm() * 0.84 / einheitVorher - 1) < 0.02,
                 qPrintable(QString::number(einheitAufDemSchirm() / einheitVorher)));
        TKoord2D nachher = Weltpunkt(maus);
        // Within a logical unit: the point under the mouse stayed.
        const double einheit = static_cast<double>(Box().Abbildung().WeltProLogischX());
        // Rounding through logical coordinates allows up to two logical units of drift.
        QVERIFY(std::fabs(static_cast<double>(nachher.x - vorher.x)) < 2 * einheit);
        QVERIFY(std::fabs(static_cast<double>(nachher.y - vorher.y)) < 2 * einheit);
        // Half notches add up; two back shrink the picture by the menu's steps.
        Rad(maus, -60);
        QCOMPARE(static_cast<double>(Box().Szene().Halbbereich()), 11 * 0.84);
        Rad(maus, -60);
        Rad(maus, -120);
        // The notch and a half out take two 1.189 steps: 9.24·1.189² ≈ 13.06.
        QVERIFY(std::fabs(static_cast<double>(Box().Szene().Halbbereich()) - 11 * 0.84 * 1.189 * 1.189) < 1e-9);
        nachher = Weltpunkt(maus);
        QVERIFY(std::fabs(static_cast<double>(nachher.x - vorher.x)) < 4 * einheit);
        // Wheel zoom adds no undo step and leaves the document unchanged.
        QVERIFY(!fenster->Dokument().Geaendert());
        QVERIFY(!fenster->Dokument().RueckgaengigMoeglich());

        QCOMPARE(haupt->Menue().BereichZuruecksetzen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        // Ctrl+0 restores the half range 11 and the start view, while the axis bounds stay as they
        // were before zooming.
        haupt->Menue().BereichZuruecksetzen->trigger();
        QCOMPARE(static_cast<double>(Box().Szene().Halbbereich()), 11.0);
        QCOMPARE(fenster->Dokument().Koordinatensystem().Achse[0].Oben, achsenVorher.Oben);
        QCOMPARE(fenster->Dokument().Koordinatensystem().Achse[0].Unten, achsenVorher.Unten);
        QVERIFY(IstStartlage(fenster->Dokument().Ansichtslage()));
        // Centred again: the origin's picture in the middle of the window.
        const QPoint mitte = Box().Geraet(Box().Abbildung().WorldToLogical({0, 0}));
        // The origin's picture must lie within 2 pixels (Manhattan distance) of the window centre.
        QVERIFY((mitte - QPoint(Flaeche()->width() / 2, Flaeche()->height() / 2)).manhattanLength() <= 2);
    }

    void standardansichtenDrehenKurzUndSindKeinSchritt()
    {
        Punkt(QStringLiteral("P"), {2, 4, 6});
        fenster->Dokument().GeaendertSetzen(false);
        QVERIFY(!fenster->Dokument().RueckgaengigMoeglich());
        // Entry names and target views are paired by index; each entry is searched in the submenu,
        // then in the view menu, then anywhere in the main window.
        const QStringList eintraege{"Schraegbild", "Draufsicht", "Vorderansicht", "Seitenansicht", "Ausgangszustand"};
        const TStandardansicht ansichten[] = {TStandardansicht::Schraegbild, TStandardansicht::Draufsicht,
                                              TStandardansicht::Vorderansicht, TStandardansicht::Seitenansicht,
                                              TStandardansicht::Ausgangslage};
        QCOMPARE(haupt->Menue().Standardansichten->actions().last(), haupt->Menue().Ausgangszustand);
        for (int i = 0; i < eintraege.size(); ++i) {
            auto* eintrag = haupt->Menue().Standardansichten->findChild<QAction*>(eintraege[i]);
            if (!eintrag) eintrag = haupt->Menue().Ansicht->findChild<QAction*>(eintraege[i]);
            if (!eintrag) eintrag = haupt->findChild<QAction*>(eintraege[i]);
            QVERIFY2(eintrag, qPrintable(eintraege[i]));
            const TMatrix4 ziel = Standarddrehung(ansichten[i]);
            // The document takes the target rotation at once, while the window keeps animating
            // (Dreht) until the scene reaches it.
            eintrag->trigger();
            // The file would keep the target at once, while the turn is shown.
            QVERIFY(GleicheDrehung(fenster->Dokument().Ansichtslage().Drehung, ziel));
            QVERIFY(fenster->Dreht());
            QTRY_VERIFY(!fenster->Dreht());
            QVERIFY(Gleich(Box().Szene().GetRotation(), ziel));
        }
        // Switching views adds no undo step and doesn't mark the document as changed.
        QVERIFY(!fenster->Dokument().RueckgaengigMoeglich());
        QVERIFY(!fenster->Dokument().Geaendert());
        // Asked again for the view it shows: no turn to animate.
        haupt->AusgangszustandClick();
        QVERIFY(!fenster->Dreht());
    }

    void ziehenMerktDieDrehungImDokument()
    {
        const QPoint start(Flaeche()->width() / 2, Flaeche()->height() / 2);
        // A left drag from the centre turns the view; the document's stored rotation follows the
        // scene without marking the document as changed.
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, start);
        QTest::mouseMove(Flaeche(), start + QPoint(50, 20));
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, start + QPoint(50, 20));
        QVERIFY(!GleicheDrehung(Box().Szene().GetRotation(), Startdrehung()));
        QVERIFY(GleicheDrehung(fenster->Dokument().Ansichtslage().Drehung, Box().Szene().GetRotation()));
        QVERIFY(!fenster->Dokument().Geaendert());
    }

    void gespeicherteAnsichtKommtMitDemDokument()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("gedreht.orx"));
        const TMatrix4 drehung = Standarddrehung(TStandardansicht::Draufsicht);
        {
            TDokument d;
            TAufbau(d).Punkt(1, 2, 3, QStringLiteral("A"));
            d.DrehungSetzen(drehung);
            QVERIFY(SaveDocument(d, pfad).Erfolg);
        }
        // A separate window opens, showing the saved top view and marked as unchanged.
        QCOMPARE(haupt->DateienOeffnen({pfad}), 1);
        auto* geoeffnet = haupt->AktivesDokument();
        QVERIFY(geoeffnet && geoeffnet != fenster);
        QVERIFY(Gleich(geoeffnet->GraphBox().Szene().GetRotation(), drehung));
        QVERIFY(!geoeffnet->Dokument().Geaendert());
    }

    void alleNamenAnzeigenImMenue()
    {
        Punkt(QStringLiteral("A"), {1, 2, 3});
        Punkt(QStringLiteral("B"), {3, 2, 1});
        QAction* alle = haupt->Menue().AlleNamen;
        QVERIFY(alle->isCheckable());
        // AnsichtZustand refreshes the check mark: checked while all names show.
        haupt->AnsichtZustand();
        QVERIFY(alle->isChecked());
        // Triggering hides every name as one undoable step titled "Beschriftung".
        alle->trigger();
        QVERIFY(!alle->isChecked());
        QVERIFY(!Liste().Element(1)->NameSichtbar && !Liste().Element(2)->NameSichtbar);
        QCOMPARE(fenster->Dokument().RueckgaengigTitel(), QStringLiteral("Rückgängig: Beschriftung"));
        fenster->Dokument().ElementAendern(1, [](TDreiDBasisElement& e) { e.NameSichtbar = true; });
        // With only one name shown again, the mixed state clears the mark, and the next trigger
        // shows all names.
        haupt->AnsichtZustand();
        QVERIFY(!alle->isChecked());
        alle->trigger();
        QVERIFY(alle->isChecked());
        QVERIFY(Liste().Element(1)->NameSichtbar && Liste().Element(2)->NameSichtbar);
    }

    void lotMitFusspunktIstEineEinstellung()
    {
        QAction* lot = haupt->Menue().LotMitFusspunkt;
        QVERIFY(lot->isCheckable());
        QVERIFY(!lot->isChecked());
        // The action writes the global setting and the active document's defaults; a new document
        // takes the setting over.
        lot->trigger();
        QVERIFY(einstellungen.LotMitFusspunkt);
        QVERIFY(fenster->Dokument().Vorgaben().LotMitFusspunkt);
        haupt->NeuClick();
        QVERIFY(haupt->AktivesDokument()->Dokument().Vorgaben().LotMitFusspunkt);
        // The second trigger runs while the new document is active, yet it also clears the setting
        // in the first window's document.
        lot->trigger();
        QVERIFY(!einstellungen.LotMitFusspunkt);
        QVERIFY(!fenster->Dokument().Vorgaben().LotMitFusspunkt);
    }

    void klickMarkiert_data()
    {
        QTest::addColumn<QStringList>("klicks");   // name, "+" prefix = with Ctrl, "-" = empty place
        QTest::addColumn<QStringList>("markiert");
        // A lies on g, and a click on it marks the point; a plain click replaces the marking, a
        // Ctrl click toggles one element, an empty place leaves the marking as it is, and a second
        // plain click on a marked element unmarks it.
        QTest::newRow("Punkt auf Gerade") << QStringList{"A"} << QStringList{"A"};
        QTest::newRow("Gerade allein") << QStringList{"g"} << QStringList{"g"};
        QTest::newRow("A dann B") << QStringList{"A", "B"} << QStringList{"B"};
        QTest::newRow("Strg A und B") << QStringList{"+A", "+B"} << QStringList{"A", "B"};
        QTest::newRow("Strg A zurück") << QStringList{"+A", "+B", "+A"} << QStringList{"B"};
        QTest::newRow("daneben ändert nichts") << QStringList{"+A", "+B", "-"} << QStringList{"A", "B"};
        QTest::newRow("zweimal A") << QStringList{"A", "A"} << QStringList{};
    }

    void klickMarkiert()
    {
        QFETCH(QStringList, klicks);
        QFETCH(QStringList, markiert);
        // g is element 1; A = (0,0,2) lies on it at parameter 6.
        Gerade(QStringLiteral("g"), {0, -6, 2}, {0, 1, 0});
        Punkt(QStringLiteral("A"), {0, 0, 2});
        Punkt(QStringLiteral("B"), {3, 3, 6});
        Zeigen();
        const QPoint ortG = Box().Geraet(Box().Szene().Stueck(1).Proj[0]);
        Q_UNUSED(ortG);
        QSignalSpy spy(&fenster->Dokument(), &TDokument::MarkierungGeaendert);
        for (QString k : klicks) {
            if (k == "-") {
                QTest::mouseClick(Flaeche(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
                continue;
            }
            const bool strg = k.startsWith('+');
            // The "+" is stripped so the rest can be looked up as a name.
            if (strg) k.remove(0, 1);
            QPoint ort = Ort(Liste().Element(Liste().IndexVon(k)));
            // The line is hit away from the point that lies on it.
            if (k == "g") ort = (ort + Ort(Liste().Element(Liste().IndexVon("A")))) / 2;
            QTest::mouseClick(Flaeche(), Qt::LeftButton, strg ? Qt::ControlModifier : Qt::NoModifier, ort);
        }
        QCOMPARE(Markiert(), markiert);
        // Each click on an element sends one MarkierungGeaendert, including one that unmarks;
        // clicks on an empty place send none.
        QCOMPARE(spy.count(), static_cast<int>(klicks.size() - klicks.count("-")));
    }

    // A click that marks shows the mark at once, in the palette's selection
    // colour around the point, and takes it away again (this test also runs
    // with a scale factor of 2).
    void markierungSofortImPuffer()
    {
        QPalette palette = QGuiApplication::palette();
        const QPalette vorher = palette;
        // A magenta highlight can't come from the default picture, so counting magenta pixels
        // isolates the halo.
        palette.setColor(QPalette::Highlight, QColor(255, 0, 255));
        QGuiApplication::setPalette(palette);
        auto* p = Punkt(QStringLiteral("P"), {2, 4, 6});
        Zeigen();
        const qreal dichte = Flaeche()->devicePixelRatioF();
        auto halo = [&] {
            const QPoint m = (QPointF(Ort(p)) * dichte).toPoint();
            int n = 0;
            // The pixels are counted in a 25x25 square (times the ratio) around the point.
            for (int y = m.y() - int(12 * dichte); y <= m.y() + int(12 * dichte); ++y)
                for (int x = m.x() - int(12 * dichte); x <= m.x() + int(12 * dichte); ++x) {
                    if (!Box().Puffer().rect().contains(x, y)) continue;
                    const QColor c = Box().Puffer().pixelColor(x, y);
                    n += c.red() > 150 && c.blue() > 150 && c.green() < 130;
                }
            return n;
        };
        QCOMPARE(halo(), 0);
        QTest::mouseClick(Flaeche(), Qt::LeftButton, Qt::NoModifier, Ort(p));
        QCOMPARE(Markiert(), QStringList{QStringLiteral("P")});
        QVERIFY2(halo() > 20 * dichte * dichte, qPrintable(QString::number(halo())));
        // A Ctrl click on the marked point unmarks it, and the halo must disappear at once.
        QTest::mouseClick(Flaeche(), Qt::LeftButton, Qt::ControlModifier, Ort(p));
        QVERIFY(Markiert().isEmpty());
        QCOMPARE(halo(), 0);
        // The palette is restored so later tests see the default highlight.
        QGuiApplication::setPalette(vorher);
    }

    void ziehenDrehtOhneMarkierung()
    {
        auto* a = Punkt(QStringLiteral("A"), {0, 0, 2});
        auto* b = Punkt(QStringLiteral("B"), {3, 3, 6});
        Zeigen();
        // The marking is set directly on the element, so the drag must leave it alone.
        a->markiert = true;
        const TMatrix4 vorher = Box().Szene().GetRotation();
        // The press lands 60 pixels right of and below B, on empty space, so the drag starts as a
        // turn.
        const QPoint start = Ort(b) + QPoint(60, 60);
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, start);
        QTest::mouseMove(Flaeche(), start + QPoint(40, 0));
        QVERIFY(Box().Zieht());
        // The drag ends on an element: still no marking.
        QTest::mouseMove(Flaeche(), Ort(b));
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, Ort(b));
        QVERIFY(!Box().Zieht());
        // Releasing over B turns the view but marks nothing, and A stays the only marked element.
        QVERIFY(!Gleich(Box().Szene().GetRotation(), vorher));
        QCOMPARE(Markiert(), QStringList{"A"});

        // After the view is reset, asking for the start view again must give the same rotation and
        // the half range 11.
        haupt->AusgangszustandClick();
        fenster->Ansichtzuruecksetzen();
        const TMatrix4 start20 = Box().Szene().GetRotation();
        haupt->AusgangszustandClick();
        QVERIFY(Gleich(Box().Szene().GetRotation(), start20));
        QCOMPARE(static_cast<double>(Box().Szene().Halbbereich()), 11.0);
    }

    // A drag paints labels and scene on the background it kept from its
    // first frame: every frame must equal the whole picture painted anew.
    void ziehbildGleichVollbild()
    {
        Punkt(QStringLiteral("A"), {0, 0, 2});
        Gerade(QStringLiteral("g"), {0, -6, 2}, {0, 1, 0});
        Zeigen();
        const QPoint start(Flaeche()->width() / 2 + 90, Flaeche()->height() / 2 + 70);
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, start);
        for (const QPoint schritt : {QPoint(40, 0), QPoint(70, 30), QPoint(75, 60)}) {
            QTest::mouseMove(Flaeche(), start + schritt);
            QVERIFY(Box().Zieht());
            // After each move the dragged frame is copied, the whole picture is repainted, and the
            // two must be pixel for pixel the same.
            const QImage ziehbild = Box().Puffer().copy();
            Box().Neuzeichnen();
            QVERIFY(Box().Puffer() == ziehbild);
        }
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, start + QPoint(75, 60));
    }

    void doppelklickOeffnetUndLaesstMarke()
    {
        Gerade(QStringLiteral("g"), {0, -6, 2}, {0, 1, 0});
        Punkt(QStringLiteral("A"), {3, 3, 6});
        // A hidden point marks a place on g; hidden elements are never chosen.
        auto* hilfe = Punkt(QStringLiteral("H"), {0, 1, 2});
        hilfe->sichtbar = false;
        Zeigen();
        QSignalSpy spy(&Box(), &TAnaGraphBox::ElementDoppelklick);
        // Element 2 is A; the Ctrl click marks it alone.
        QTest::mouseClick(Flaeche(), Qt::LeftButton, Qt::ControlModifier, Ort(Liste().Element(2)));
        QCOMPARE(Markiert(), QStringList{"A"});
        const QPoint aufG = Ort(hilfe);
        // A plain click on the line replaces the marking: only g remains.
        QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, aufG);
        QCOMPARE(Markiert(), QStringList{"g"});
        QTest::mouseDClick(Flaeche(), Qt::LeftButton, {}, aufG);
        // The release opens the line's dialog, which is cancelled here.
        QString dialog;
        // The dialog's modal loop blocks the release until it closes, so the timer is armed first;
        // it fires inside that loop, reads the title and cancels.
        QTimer::singleShot(0, [&dialog] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog = d->windowTitle();
                d->reject();
            }
        });
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, aufG);
        QCOMPARE(dialog, QStringLiteral("Festlegen einer Geraden"));
        QCOMPARE(spy.count(), 1);
        // The signal carries the list index of g, which also becomes the document's current
        // element.
        QCOMPARE(spy.first().first().toInt(), 1);
        QCOMPARE(fenster->Dokument().AktuellesElement, 1);
        // First click marked g and unmarked A; the double click toggled g
        // once more, opening the dialog.
        QCOMPARE(Markiert(), QStringList{});
    }

    void popupOhneMarkierung()
    {
        QStringList sichtbar;
        // With nothing marked, only the three "new input" entries are visible, and separators
        // count as "-".
        for (auto* a : fenster->Popup().Menue->actions())
            if (a->isVisible()) sichtbar << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(sichtbar, (QStringList{"Punkt durch Neueingabe festlegen...", "Gerade durch Neueingabe festlegen...",
                                        "Ebene durch Neueingabe festlegen..."}));
        // The popup runs the main menu's commands: the plane dialog opens.
        QSignalSpy ebene(haupt->Menue().Ebene, &QAction::triggered);
        QString titel;
        QTimer::singleShot(0, [&titel] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                titel = d->windowTitle();
                d->reject();
            }
        });
        // The popup entry triggers the main menu's plane action once, which opens the plane dialog
        // that the timer cancels.
        fenster->Popup().PUEbenefestlegen->trigger();
        QCOMPARE(ebene.count(), 1);
        QCOMPARE(titel, QStringLiteral("Festlegen einer Ebene"));
    }

    void tastenAendernNichts()
    {
        auto* a = Punkt(QStringLiteral("A"), {0, 0, 2});
        Zeigen();
        a->markiert = true;
        // The flag is cleared so the later check shows that no key marked the document as changed.
        fenster->Dokument().GeaendertSetzen(false);
        fenster->setFocus();
        const TMatrix4 drehung = Box().Szene().GetRotation();
        const int h = Box().horizontalScrollBar()->value(), v = Box().verticalScrollBar()->value();
        // Letters, arrows, space and Return leave the rotation, scroll position, marking, window
        // count and change flag as they were.
        for (auto taste : {Qt::Key_A, Qt::Key_X, Qt::Key_Left, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(fenster, taste);
        QTest::keyClicks(fenster, QStringLiteral("hallo"));
        QVERIFY(Gleich(Box().Szene().GetRotation(), drehung));
        QCOMPARE(Box().horizontalScrollBar()->value(), h);
        QCOMPARE(Box().verticalScrollBar()->value(), v);
        QCOMPARE(Markiert(), QStringList{"A"});
        QCOMPARE(haupt->Dokumentfenster().size(), 1);
        QVERIFY(!fenster->Dokument().Geaendert());

        // Holding Ctrl switches multiple selection on, and releasing it switches it off.
        QTest::keyPress(fenster, Qt::Key_Control);
        QVERIFY(fenster->Mehrfachwahl());
        QTest::keyRelease(fenster, Qt::Key_Control);
        QVERIFY(!fenster->Mehrfachwahl());
    }
};

QTEST_MAIN(TestDokumentfenster)
#include "test_dokumentfenster.moc"
