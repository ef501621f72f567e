#include "curves/fenster/KurvenForm.h"
#include "curves/fenster/Zeichenblatt.h"
#include "Drehbuch.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

using namespace bogenzeit;

using bogenzeit_test::Drehbuch;

class TestKurvenForm : public QObject {
    Q_OBJECT

private:
    TKurvenForm* form = nullptr;
    Drehbuch* buch = nullptr;

    Zeichenblatt* blatt() const { return form->Blatt(); }
    const Abbildung& abb() const { return form->Bildabbildung(); }
    QPoint Bild(double x, double y) const { return QPoint(abb().BildX(x), abb().BildY(y)); }

    void Ausloesen(const char* name)
    {
        QAction* a = form->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(a, name);
        a->trigger();
    }

    void Klick(QPoint p) { QTest::mouseClick(blatt(), Qt::LeftButton, Qt::NoModifier, p); }
    void Bewege(QPoint p) { QTest::mouseMove(blatt(), p); }

private slots:
    // The window reads its settings; the user's own must not reach the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto skript = std::make_unique<Drehbuch>();
        buch = skript.get();
        form = new TKurvenForm(std::move(skript));
        form->resize(800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Neuzeichnen();
        // QTest only reports a move when the pointer really changes place;
        // park it where no test hovers, so each test's first move counts.
        Bewege(QPoint(2, 2));
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void thirdClickInModeTwoCompletesTheCurve()
    {
        Ausloesen("ParabelDreiPunkte");
        QCOMPARE(form->Statustext(), QStringLiteral("drei Punkte mit der Maus setzen"));
        QCOMPARE(blatt()->cursor().shape(), Qt::CrossCursor);
        QVERIFY(!form->KurveGueltig());

        Klick(Bild(0, 0));
        QCOMPARE(form->Statustext(), QStringLiteral("... und nun einen weiteren Punkt mit der Maus setzen"));
        Klick(Bild(1, 1));
        QVERIFY(!form->KurveGueltig());
        Klick(Bild(-1, 1));

        QVERIFY(form->KurveGueltig());
        QCOMPARE(form->Statustext(), QString());
        QCOMPARE(blatt()->cursor().shape(), Qt::ArrowCursor);
        const Kurve& k = form->AktuelleKurve();
        QCOMPARE(k.Modus, 2);
        QVERIFY(qAbs(k.Koeff[2] - 1) < 1e-9 && qAbs(k.Koeff[1]) < 1e-9 && qAbs(k.Koeff[0]) < 1e-9);
        // The graph is drawn: the pixel of (1.5, 2.25) is black.
        QCOMPARE(blatt()->Puffer().pixel(Bild(1.5, 2.25)) & 0xffffff, 0u);
    }

    // The button can go up where the drawing never hears of it: over a menu
    // opened meanwhile, over the exit question, or over another window.
    void aDragEndsWhenTheWindowLosesTheMouse_data()
    {
        QTest::addColumn<QString>("unterbrechung");
        QTest::newRow("menu opened with Alt+D") << "menu";
        QTest::newRow("exit question with Alt+X") << "frage";
        QTest::newRow("release missed") << "";
    }
    void aDragEndsWhenTheWindowLosesTheMouse()
    {
        QFETCH(QString, unterbrechung);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        Ausloesen("Normalparabel");
        Ausloesen("Deformieren1");
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        // QTest and the application keep the button down until some release;
        // the next tests need it up.
        const auto tasteHoch = qScopeGuard([this] { QTest::mouseRelease(blatt(), Qt::LeftButton); });
        Bewege(Bild(1.5, 2));

        if (unterbrechung == QLatin1String("menu")) {
            QTest::keyClick(form, Qt::Key_D, Qt::AltModifier);
            QMenu* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            menue->close();
        } else if (unterbrechung == QLatin1String("frage")) {
            buch->waehrendFrage = [this] {
                QEvent inaktiv(QEvent::WindowDeactivate);
                QApplication::sendEvent(form, &inaktiv);
            };
            QTest::keyClick(form, Qt::Key_X, Qt::AltModifier);
            QCOMPARE(buch->fragen.size(), 1);
        }
        // Losing the mouse to the menu or the box ends the drag at once.
        if (!unterbrechung.isEmpty())
            QCOMPARE(blatt()->contextMenuPolicy(), Qt::CustomContextMenu);
        // The button went up over the menu, the box or another window; the
        // drawing only sees the pointer come back without it.
        const QPoint weiter = Bild(-2, 3);
        QMouseEvent ohneTaste(QEvent::MouseMove, weiter, blatt()->mapToGlobal(weiter), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(blatt(), &ohneTaste);

        const Kurve& k = form->AktuelleKurve();
        QCOMPARE(k.PunktX[1], 1.5);
        QCOMPARE(k.PunktY[1], 2.0);
        QCOMPARE(blatt()->contextMenuPolicy(), Qt::CustomContextMenu);
        // A clean picture of the curve where the drag left it: no grey start.
        const QImage nachher = blatt()->Puffer().copy();
        form->Neuzeichnen();
        QCOMPARE(nachher, blatt()->Puffer());
    }

    void cancellingTheSaveDialogWritesNoFile()
    {
        QTemporaryDir ordner;
        Ausloesen("Normalparabel");
        buch->speichern.clear();
        Ausloesen("Speichern");
        QCOMPARE(buch->speichernGefragt, 1);
        QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());

        // Answering "No" to the exit question runs the save command instead.
        buch->speichern = ordner.filePath(QStringLiteral("kurve"));
        Ausloesen("Beenden");
        QCOMPARE(buch->fragen, QStringList{QStringLiteral("Beenden ohne zu speichern ?")});
        QVERIFY(form->isVisible());
        QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("kurve.kur"))));
    }

    void failedSaveOnExitIsReportedAndKeepsTheWindow()
    {
        // The chosen name is a folder: the save fails, the user reads why,
        // and the window with its curve stays.
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.kur")));
        buch->speichern = ordner.filePath(QStringLiteral("ordner.kur"));
        QVERIFY(!form->close());
        QCOMPARE(buch->fehler, QStringList{QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                                               .arg(QDir::toNativeSeparators(buch->speichern))});
        QVERIFY(form->isVisible());
    }

    void closingFromTheTitleBarAsksLikeExit()
    {
        // "No" keeps the window open and offers to save (cancelled here).
        buch->speichern.clear();
        QVERIFY(!form->close());
        QCOMPARE(buch->fragen, QStringList{QStringLiteral("Beenden ohne zu speichern ?")});
        QCOMPARE(buch->speichernGefragt, 1);
        QVERIFY(form->isVisible());

        buch->antwortJa = true;
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
    }

    // The menu asks for the file; a file named at the start is loaded the same way.
    void openingTakesTheCurveOrRejectsTheFile_data()
    {
        QTest::addColumn<bool>("ausDemMenue");
        QTest::newRow("menu") << true;
        QTest::newRow("command line") << false;
    }
    void openingTakesTheCurveOrRejectsTheFile()
    {
        QFETCH(bool, ausDemMenue);
        QTemporaryDir ordner;
        const QString gut = ordner.filePath(QStringLiteral("gut.kur"));
        const QString schlecht = ordner.filePath(QStringLiteral("schlecht.kur"));
        QFile f(gut);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("3\r\n1\r\n0\r\n0\r\n1\r\n-1\r\n0\r\n1\r\n2\r\n0\r\n1\r\n1\r\n9\r\n");
        f.close();
        QFile g(schlecht);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("7\r\n");
        g.close();
        const auto oeffnen = [&](const QString& datei) {
            if (!ausDemMenue)
                return form->DateiOeffnen(datei);
            buch->oeffnen = datei;
            Ausloesen("Oeffnen");
        };

        oeffnen(gut);
        QVERIFY(buch->fehler.isEmpty());
        QVERIFY(form->KurveGueltig());
        QCOMPARE(form->AktuelleKurve().Modus, 3);
        QVERIFY(form->findChild<QAction*>(QStringLiteral("KurveGrad3"))->isChecked());

        oeffnen(schlecht);
        QCOMPARE(buch->fehler.size(), 1);
        QVERIFY(buch->fehler[0].contains(QStringLiteral("schlecht.kur")));
        QCOMPARE(form->AktuelleKurve().Modus, 3);

        // A FIFO is refused with the message of an unreadable file; the
        // window does not wait for a writer that never comes.
        const QString fifo = ordner.filePath(QStringLiteral("warte.kur"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        oeffnen(fifo);
        QCOMPARE(buch->fehler.size(), 2);
        QCOMPARE(buch->fehler[1], QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.")
                                      .arg(QDir::toNativeSeparators(fifo)));
        QCOMPARE(form->AktuelleKurve().Modus, 3);
        QCOMPARE(buch->oeffnenGefragt, ausDemMenue ? 3 : 0);
    }

    void equationLabelFollowsTheLocale()
    {
        Ausloesen("ParabelScheitel");
        Klick(Bild(1, 2));
        Klick(Bild(2, 4));
        Ausloesen("GleichungAnzeigen2");
        QVERIFY(form->findChild<QAction*>(QStringLiteral("GleichungKnopf"))->isChecked());
        QVERIFY(form->findChild<QAction*>(QStringLiteral("GleichungAnzeigen1"))->isChecked());
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = 2,00 ( x - 1,00 ) ² + 2,00"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Ausloesen("NeuZeichnen");
        QCOMPARE(form->Gleichungslabel(), QStringLiteral("f(x) = 2.00 ( x - 1.00 ) ² + 2.00"));
        Ausloesen("GleichungKnopf");
        QCOMPARE(form->Gleichungslabel(), QString());
    }

    // The equation goes to the clipboard as text, from the menu, its short
    // cut or the label's own menu, whether the label shows it or not.
    void copyingTheEquation_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("gleichungZeigen");
        QTest::newRow("menu") << "menu" << false;
        QTest::newRow("short cut") << "taste" << false;
        QTest::newRow("label menu") << "label" << true;
    }

    void copyingTheEquation()
    {
        QFETCH(QString, weg);
        QFETCH(bool, gleichungZeigen);
        QAction* kopieren = form->findChild<QAction*>(QStringLiteral("GleichungKopieren"));
        QLabel* label = form->findChild<QLabel*>(QStringLiteral("Gleichungslabel"));
        QVERIFY(kopieren && label);
        auto ausfuehren = [&] {
            if (weg == QLatin1String("menu")) {
                kopieren->trigger();
            } else if (weg == QLatin1String("taste")) {
                QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                QCOMPARE(label->contextMenuPolicy(), Qt::ActionsContextMenu);
                QVERIFY(label->actions().contains(kopieren));
                kopieren->trigger();
            }
        };
        const QString vorher = QStringLiteral("vorher");

        // No curve yet, points still being set, or points that admit none.
        QApplication::clipboard()->setText(vorher);
        QVERIFY(!kopieren->isEnabled());
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), vorher);
        Ausloesen("ParabelDreiPunkte");
        Klick(Bild(1, 0));
        Klick(Bild(2, 1));
        QVERIFY(!kopieren->isEnabled());
        Klick(Bild(1, 2));
        QVERIFY(!form->AktuelleKurve().Definiert);
        QVERIFY(!kopieren->isEnabled());
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), vorher);

        if (gleichungZeigen)
            Ausloesen("GleichungKnopf");
        Ausloesen("KurveGrad4");
        const double xs[] = {-2, -1, 0, 1, 2};
        for (double x : xs)
            Klick(Bild(x, 0.5 * x * x * x * x - 2 * x * x));
        QVERIFY(kopieren->isEnabled());
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f(x) = 0,50 x⁴ - 2,00 x²"));
        QCOMPARE(form->Gleichungslabel(), gleichungZeigen ? QApplication::clipboard()->text() : QString());

        Ausloesen("Normalparabel");
        ausfuehren();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f(x) = x²"));
    }

    // Each curve type is in the "Kurve" menu with its short cut; menu and
    // tool bar show the same choice whichever way it was made.
    void curveMenuKeepsInStepWithTheToolBar_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modus");
        QTest::newRow("Ctrl+1") << 1 << "Normalparabel" << "&Normal-Parabel" << 1;
        QTest::newRow("Ctrl+2") << 2 << "ParabelScheitel" << "Parabel : &Scheitel und einen Punkt setzen" << 1;
        QTest::newRow("Ctrl+3") << 3 << "ParabelDreiPunkte" << "Parabel : &3 Punkte setzen" << 2;
        QTest::newRow("Ctrl+4") << 4 << "KurveGrad3" << "Kurve &dritten Grades : 4 Punkte setzen" << 3;
        QTest::newRow("Ctrl+5") << 5 << "KurveGrad4" << "Kurve &vierten Grades : 5 Punkte setzen" << 4;
    }

    void curveMenuKeepsInStepWithTheToolBar()
    {
        QFETCH(int, nummer);
        QFETCH(QString, knopf);
        QFETCH(QString, text);
        QFETCH(int, modus);
        QMenu* menu = form->findChild<QMenu*>(QStringLiteral("Kurvenmenue"));
        QVERIFY(menu);
        QVERIFY(form->menuBar()->actions().contains(menu->menuAction()));
        QCOMPARE(menu->title(), QStringLiteral("&Kurve"));
        // The five curve buttons, then a separator, "Gleichung eingeben..."
        // and "Aus Bedingungen...".
        QCOMPARE(menu->actions().size(), 8);
        QVERIFY(menu->actions().at(5)->isSeparator());
        QCOMPARE(menu->actions().at(7)->text(), QStringLiteral("Aus &Bedingungen..."));
        QAction* eintrag = menu->actions().at(nummer - 1);
        QCOMPARE(eintrag->objectName(), knopf);
        QCOMPARE(eintrag->text(), text);
        QCOMPARE(eintrag->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + nummer)));
        QToolBar* leiste = form->findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        auto* knopfWidget = qobject_cast<QToolButton*>(leiste->widgetForAction(eintrag));
        QVERIFY(knopfWidget);
        QVERIFY(knopfWidget->toolTip() != text);  // the button keeps its hint

        QTest::keyClick(form, Qt::Key(Qt::Key_0 + nummer), Qt::ControlModifier);
        QCOMPARE(form->AktuelleKurve().Modus, modus);
        QCOMPARE(form->KurveGueltig(), nummer == 1);
        QVERIFY(eintrag->isChecked());
        QVERIFY(knopfWidget->isChecked());
        for (QAction* anderer : menu->actions())
            if (anderer != eintrag)
                QVERIFY(!anderer->isChecked());

        // A click on another button of the tool bar takes the check away.
        QAction* naechster = menu->actions().at(nummer % 5);
        QTest::mouseClick(leiste->widgetForAction(naechster), Qt::LeftButton);
        QVERIFY(naechster->isChecked());
        QVERIFY(!eintrag->isChecked());
        QVERIFY(!knopfWidget->isChecked());
    }

    // Tab leads from the drawing to the tool bar's buttons, and Space there
    // chooses the curve type.
    void tabReachesTheToolBar()
    {
        QVERIFY(QTest::qWaitForWindowActive(form));
        blatt()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), blatt());
        QToolBar* leiste = form->findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        QWidget* norm = leiste->widgetForAction(form->findChild<QAction*>(QStringLiteral("Normalparabel")));
        for (int i = 0; i < 20 && QApplication::focusWidget() != norm; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), norm);
        QTest::keyClick(norm, Qt::Key_Space);
        QVERIFY(form->KurveGueltig());
        QCOMPARE(form->AktuelleKurve().Modus, 1);
    }

    void escapeRemovesTheReadingFigure_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("Koordinaten") << "Ablesen" << "Punkt auf der Kurve : (0,50|0,25) ...";
        QTest::newRow("Tangente") << "Tangente" << "Punkt auf der Kurve : (0,50|0,25)   Steigung = 1,00";
        QTest::newRow("Kruemmung") << "Kruemmungskreis" << "Punkt auf der Kurve : (0,50|0,25)   Krümmung = 0,71";
    }

    void escapeRemovesTheReadingFigure()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, anfang);
        Ausloesen("Normalparabel");
        Ausloesen("Ableitung1");
        const QImage ruhe = blatt()->Puffer().copy();
        Ausloesen(befehl.toLatin1().constData());
        Bewege(Bild(0.5, 3));
        QVERIFY2(form->Statustext().startsWith(anfang), qPrintable(form->Statustext()));
        QVERIFY(form->Statustext().endsWith(QStringLiteral(" ... ablesen mit Esc beenden")));
        QCOMPARE(blatt()->cursor().shape(), Qt::BlankCursor);
        QVERIFY(blatt()->Puffer() != ruhe);
        // A click meanwhile must not start a drag over the figure; in the
        // tangent mode it fixes the tangent, which the first Esc leaves on
        // the picture and the second takes away.
        Klick(Bild(1, 1));
        Bewege(Bild(-1.2, 0));
        QTest::keyClick(blatt(), Qt::Key_Escape);
        if (befehl == QLatin1String("Tangente")) {
            QVERIFY(form->Modell().TangenteFest());
            QVERIFY(blatt()->Puffer() != ruhe);
            QTest::keyClick(blatt(), Qt::Key_Escape);
        }
        QCOMPARE(blatt()->Puffer(), ruhe);
        QCOMPARE(form->Statustext(), QString());
        QCOMPARE(blatt()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.0);
    }

    // Undo and redo from the menu and with their short cuts; a drag with the
    // mouse is one step, and the commands are enabled when there is a step.
    void undoAndRedoFromTheMenuAndTheKeyboard_data()
    {
        QTest::addColumn<QKeySequence>("zurueck");
        QTest::addColumn<QKeySequence>("vor");
        QTest::newRow("menu") << QKeySequence() << QKeySequence();
        QTest::newRow("Ctrl+Z, Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z)
                                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    }
    void undoAndRedoFromTheMenuAndTheKeyboard()
    {
        QFETCH(QKeySequence, zurueck);
        QFETCH(QKeySequence, vor);
        QAction* rueckgaengig = form->findChild<QAction*>(QStringLiteral("Rueckgaengig"));
        QAction* wiederholen = form->findChild<QAction*>(QStringLiteral("Wiederholen"));
        QVERIFY(rueckgaengig && wiederholen);
        QCOMPARE(rueckgaengig->text(), QStringLiteral("&Rückgängig"));
        QCOMPARE(wiederholen->text(), QStringLiteral("&Wiederholen"));
        QVERIFY(form->menuBar()->actions().at(1)->menu()->actions().contains(rueckgaengig));
        QVERIFY(!rueckgaengig->isEnabled());
        const auto ausfuehren = [&](QAction* aktion, const QKeySequence& taste) {
            if (taste.isEmpty())
                aktion->trigger();
            else
                QTest::keySequence(form, taste);
        };
        Ausloesen("Normalparabel");
        Ausloesen("Deformieren1");
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        for (int i = 1; i <= 8; ++i)
            Bewege(Bild(1 + 0.1 * i, 1 + 0.2 * i));
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1.8, 2.6));
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.8);
        QVERIFY(rueckgaengig->isEnabled());
        QVERIFY(!wiederholen->isEnabled());
        const QImage gezogen = blatt()->Puffer().copy();

        ausfuehren(rueckgaengig, zurueck);
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.0);
        QCOMPARE(form->AktuelleKurve().PunktY[1], 1.0);
        QVERIFY(wiederholen->isEnabled());
        QCOMPARE(blatt()->Puffer().pixel(Bild(1.8, 2.6)) & 0xffffff, qRgb(192, 192, 192) & 0xffffff);
        ausfuehren(wiederholen, vor);
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.8);
        QCOMPARE(blatt()->Puffer(), gezogen);
        ausfuehren(rueckgaengig, zurueck);
        ausfuehren(rueckgaengig, zurueck);
        QVERIFY(!form->KurveGueltig());
        QVERIFY(!form->findChild<QAction*>(QStringLiteral("Normalparabel"))->isChecked());
        QVERIFY(!rueckgaengig->isEnabled());
        // Back at the start the window holds no change.
        QCOMPARE(form->windowTitle(), QStringLiteral("Unbenannt – Bogenzeit"));
        ausfuehren(wiederholen, vor);
        QCOMPARE(form->windowTitle(), QStringLiteral("Unbenannt* – Bogenzeit"));
    }

    // The title names the file, or "Unbenannt", with a star while changed.
    void theTitleNamesTheFile()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Unbenannt – Bogenzeit"));
        Ausloesen("Normalparabel");
        QCOMPARE(form->windowTitle(), QStringLiteral("Unbenannt* – Bogenzeit"));
        QTemporaryDir ordner;
        buch->speichern = ordner.filePath(QStringLiteral("kurve"));
        Ausloesen("Speichern");
        QCOMPARE(form->windowTitle(), QStringLiteral("kurve.kur – Bogenzeit"));
    }

    // During a drag the status line reads the point in hand, also when the
    // pointer passes a menu item or a button with a hint.
    void duringADragTheStatusLineReadsThePoint()
    {
        auto* zeile = form->findChild<QLabel*>(QStringLiteral("Statuszeile"));
        QVERIFY(zeile);
        Ausloesen("Normalparabel");
        Ausloesen("Deformieren1");
        Bewege(Bild(1, 1));
        QCOMPARE(zeile->text(), QStringLiteral("Punkt mit der Maus bewegen"));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        Bewege(Bild(1.5, 2));
        QCOMPARE(zeile->text(), QStringLiteral("Punkt : (1,50|2,00)"));
        QStatusTipEvent hinweis(QStringLiteral("Datei öffnen"));
        QApplication::sendEvent(form, &hinweis);
        QCOMPARE(zeile->text(), QStringLiteral("Punkt : (1,50|2,00)"));
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1.5, 2));
        QApplication::sendEvent(form, &hinweis);
        QCOMPARE(zeile->text(), QStringLiteral("Datei öffnen"));
    }

    // The tool bar's context menu names it in German; the window has the
    // program's icon.
    void theToolBarHasAGermanNameAndSharpSymbols()
    {
        auto* leiste = form->findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        QVERIFY(leiste);
        QCOMPARE(leiste->windowTitle(), QStringLiteral("Werkzeugleiste"));
        QMenu* menue = form->createPopupMenu();
        QVERIFY(menue);
        for (QAction* a : menue->actions())
            QVERIFY2(!a->text().contains(QStringLiteral("Speed")), qPrintable(a->text()));
        delete menue;
        // Its symbols are drawn for a device pixel ratio of 2 as well.
        for (const char* name : {"Normalparabel", "KurveGrad4", "GleichungKnopf"}) {
            const QIcon symbol = form->findChild<QAction*>(QString::fromLatin1(name))->icon();
            QVERIFY2(symbol.availableSizes().contains(QSize(48, 48)), name);
            QCOMPARE(symbol.pixmap(QSize(24, 24), 2.0).deviceIndependentSize(), QSizeF(24, 24));
        }
        QVERIFY(!form->windowIcon().pixmap(QSize(32, 32)).isNull());
    }

    // The playback runs on the model's timer and shows the speed arrows
    // while it runs.
    void playbackRunsAndShowsItsArrows()
    {
        Ausloesen("Normalparabel");
        Ausloesen("Deformieren1");
        Ausloesen("Aufnahme");
        QAction* wiedergabe = form->findChild<QAction*>(QStringLiteral("Wiedergabe"));
        QVERIFY(!wiedergabe->isEnabled());
        Bewege(Bild(1, 1));
        QTest::mousePress(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1, 1));
        Bewege(Bild(1.2, 1.5));
        Bewege(Bild(1.4, 2));
        QTest::mouseRelease(blatt(), Qt::LeftButton, Qt::NoModifier, Bild(1.4, 2));
        QVERIFY(wiedergabe->isEnabled());
        QWidget* pfeile = form->findChild<QWidget*>(QStringLiteral("Tempoknoepfe"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("Schneller")), Qt::LeftButton);
        wiedergabe->trigger();
        QVERIFY(pfeile->isVisible());
        QVERIFY(!wiedergabe->isEnabled());
        QCOMPARE(form->Modell().Tempo(), 50);
        QTRY_VERIFY(!form->Modell().WiedergabeLaeuft());
        QVERIFY(!pfeile->isVisible());
        QCOMPARE(form->AktuelleKurve().PunktX[1], 1.4);
    }

    // In a reading mode the arrow keys step the reading position.
    void readingModesStepWithTheArrowKeys()
    {
        Ausloesen("Normalparabel");
        Ausloesen("Ablesen");
        Bewege(Bild(0.5, 3));
        QTest::keyClick(blatt(), Qt::Key_Right);
        QVERIFY2(form->Statustext().startsWith(QStringLiteral("Punkt auf der Kurve : (0,60|0,36)")),
                 qPrintable(form->Statustext()));
        QTest::keyClick(blatt(), Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(form->Statustext().startsWith(QStringLiteral("Punkt auf der Kurve : (1,00|1,00)")));
        QCOMPARE(abb().UrsprungX, blatt()->width() / 2);  // the picture stayed
    }

    void f1OpensTheGermanHelp()
    {
        QTest::keyClick(form, Qt::Key_F1);
        QWidget* hilfe = form->findChild<QWidget*>(QStringLiteral("Hilfefenster"));
        QVERIFY(hilfe);
        QVERIFY(hilfe->isVisible());
        QTextBrowser* browser = hilfe->findChild<QTextBrowser*>();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Krümmungskreis")));
        // Beside the picture: below the menu and tool bar, at the right.
        const QPoint blattOben = blatt()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(hilfe->frameGeometry().top(), blattOben.y());
        QVERIFY(hilfe->geometry().left() > blattOben.x() + blatt()->width() / 3);
        QCOMPARE(hilfe->windowTitle().count(QStringLiteral("Bogenzeit")), 1);
    }

    // The help's contents list the page's sections; a click shows one.
    void theHelpHasATableOfContents()
    {
        Ausloesen("Hilfe");
        auto* inhalt = form->findChild<QListWidget*>(QStringLiteral("Inhaltsverzeichnis"));
        QVERIFY(inhalt);
        QVERIFY(inhalt->count() >= 10);
        QStringList titel;
        for (int i = 0; i < inhalt->count(); ++i)
            titel << inhalt->item(i)->text();
        QVERIFY(titel.contains(QStringLiteral("Rückgängig und Wiederholen")));
        QVERIFY(titel.contains(QStringLiteral("Animation")));
        QTextBrowser* browser = form->findChild<QTextBrowser*>();
        QWidget* hilfe = form->findChild<QWidget*>(QStringLiteral("Hilfefenster"));
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        browser->verticalScrollBar()->setValue(0);
        QListWidgetItem* animation = inhalt->findItems(QStringLiteral("Animation"), Qt::MatchExactly).first();
        QTest::mouseClick(inhalt->viewport(), Qt::LeftButton, Qt::NoModifier, inhalt->visualItemRect(animation).center());
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }

    // "Info" names the version and the terms of use.
    void theInfoBoxShowsVersionAndTerms()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
        Ausloesen("Info");
        QCOMPARE(buch->infos.size(), 1);
        QVERIFY(buch->infos[0].startsWith(QStringLiteral("Bogenzeit 9.8.7")));
        QVERIFY(buch->infos[0].contains(QStringLiteral("Nutzungsbedingungen")));
        QVERIFY(buch->infos[0].contains(QStringLiteral("LGPL-3.0")));
    }

    void theHelpWindowCloses_data()
    {
        QTest::addColumn<bool>("mitEsc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Schließen") << false;
    }

    void theHelpWindowCloses()
    {
        QFETCH(bool, mitEsc);
        Ausloesen("Hilfe");
        QWidget* hilfe = form->findChild<QWidget*>(QStringLiteral("Hilfefenster"));
        QVERIFY(hilfe);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        auto* schliessen = hilfe->findChild<QPushButton*>(QStringLiteral("Schliessen"));
        QVERIFY(schliessen);
        QCOMPARE(schliessen->text(), QStringLiteral("Schließen"));
        if (mitEsc)  // pressed where the focus is, on the page
            QTest::keyClick(hilfe->findChild<QTextBrowser*>(), Qt::Key_Escape);
        else
            QTest::mouseClick(schliessen, Qt::LeftButton);
        QVERIFY(!hilfe->isVisible());
        QVERIFY(form->isVisible());
        // It opens again, with its text.
        Ausloesen("Hilfe");
        QVERIFY(hilfe->isVisible());
        QVERIFY(hilfe->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Krümmungskreis")));
    }
};

QTEST_MAIN(TestKurvenForm)
#include "test_kurvenform.moc"
