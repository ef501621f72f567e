/*
 * Tests the help system: that topic keys, menu context numbers, page links and contents entries
 * all resolve to help pages and anchors that exist, that menus and F1 report the expected topics,
 * and that the help window and the About box show what they should. Most tests install the
 * recording object `hilfe` as the main window's help, so requests are collected as topic strings
 * and no window opens. The window tests build their own `TFensterhilfe` instead. `init` clears the
 * recorded topics and opens a fresh frame before each test, and `cleanup` closes it.
 */
#include "Hilfeaufzeichnung.h"
#include "Testhilfen.h"

#include "app/Hilfefenster.h"
#include "dialogs/ElementDLG.h"
#include "app/Elementdialoge.h"
#include "app/Hilfeseiten.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/Hilfethemen.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTabWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Reads a help page from the ":/hilfe/" resources. A page that cannot be opened and an empty page
// both give an empty string, so callers treat both as missing.
QString Seitenquelle(const QString& datei)
{
    QFile f(QStringLiteral(":/hilfe/") + datei);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Empty when the page (and its anchor) exists, else what is missing.
QString Fehlt(const QUrl& seite)
{
    if (seite.isEmpty()) return QStringLiteral("keine Seite");
    // Only the last path segment is kept, so a URL such as
    // "qrc:/hilfe/konstruieren.html#schneiden" is looked up as "konstruieren.html".
    const QString datei = seite.path().section(QLatin1Char('/'), -1);
    const QString quelle = Seitenquelle(datei);
    if (quelle.isEmpty()) return QStringLiteral("Datei ") + datei;
    // The anchor test is a plain text search for id="fragment" in the page source. For
    // "#schneiden" the page must contain id="schneiden" somewhere.
    if (seite.hasFragment() &&
        !quelle.contains(QStringLiteral("id=\"%1\"").arg(seite.fragment())))
        return QStringLiteral("Anker ") + seite.toString();
    return {};
}

}  // namespace

class TestHilfe : public TRahmentest {
    Q_OBJECT

    THilfeaufzeichnung hilfe;

    // Collects a menu's own action first, then the leaves of all its submenus, recursing depth
    // first. Each submenu's own action is included as well, because the recursive call puts it
    // first.
    QList<QAction*> AlleEintraege(QMenu* menue)
    {
        QList<QAction*> liste{menue->menuAction()};
        for (QAction* a : menue->actions())
            liste += a->menu() ? AlleEintraege(a->menu()) : QList<QAction*>{a};
        return liste;
    }

private slots:
    void init()
    {
        // Cleared before each test so that comparisons see only the topics requested by that test.
        hilfe.themen.clear();
        QVERIFY(RahmenOeffnen());
        haupt->HilfeSetzen(&hilfe);
    }
    void cleanup() { RahmenSchliessen(); }

    // Every topic key and every context number of the menus and windows has
    // a page with its anchor.
    void jedesThemaHatEineSeite()
    {
        for (const QString& thema : Hilfethemen())
            QVERIFY2(Fehlt(Hilfeseite(thema)).isEmpty(), qPrintable(thema + QStringLiteral(": ") + Fehlt(Hilfeseite(thema))));
        // These two context numbers are checked along with those found in the menus.
        QList<int> nummern{1200, 1300};
        for (QAction* a : haupt->menuBar()->actions())
            for (QAction* e : AlleEintraege(a->menu()))
                if (Hilfekontext(e) > 0) nummern << Hilfekontext(e);
        // Guards against the menu walk silently finding no context numbers, which would let the
        // loop below pass with nothing checked.
        QVERIFY(nummern.size() > 60);
        for (int n : nummern) {
            // A number must both be registered in Hilfekontexte and lead, through its topic, to an
            // existing page.
            QVERIFY2(Hilfekontexte().contains(n), qPrintable(QString::number(n)));
            QVERIFY2(Fehlt(Hilfeseite(KontextThema(n))).isEmpty(), qPrintable(QString::number(n)));
        }
        // Unknown keys, with or without the dialog form of the name, must give an empty URL rather
        // than some default page.
        QVERIFY(Hilfeseite(QStringLiteral("IDH_Gibt_es_nicht")).isEmpty());
        QVERIFY(Hilfeseite(QStringLiteral("IDH_Dialog_Gibt_es_nicht")).isEmpty());
    }

    // Every link of every page and every contents entry leads to a page
    // (and anchor) that exists; every page is reachable from the contents.
    void keinToterVerweis()
    {
        const QStringList dateien = Hilfedateien();
        QVERIFY(dateien.size() >= 40);
        const QRegularExpression verweis(QStringLiteral("href=\"([^\"]+)\""));
        for (const QString& datei : dateien) {
            const QString quelle = Seitenquelle(datei);
            QVERIFY2(quelle.contains(QStringLiteral("<title>")), qPrintable(datei));
            for (const auto& m : verweis.globalMatch(quelle)) {
                const QString ziel = m.captured(1);
                // External links are not checked.
                if (ziel.startsWith(QStringLiteral("http"))) continue;
                // Links are resolved against the page's own qrc URL, so "#anker" on "a.html"
                // becomes "qrc:/hilfe/a.html#anker" and Fehlt then looks for that anchor in a.html
                // itself.
                const QUrl url = QUrl(QStringLiteral("qrc:/hilfe/") + datei).resolved(QUrl(ziel));
                // Stylesheets are only checked to exist. The resolved path "/hilfe/stil.css" is
                // turned back into the resource path ":/hilfe/stil.css".
                if (ziel.endsWith(QStringLiteral(".css"))) {
                    QVERIFY2(QFile::exists(QStringLiteral(":") + url.path()), qPrintable(ziel));
                    continue;
                }
                QVERIFY2(Fehlt(url).isEmpty(), qPrintable(datei + QStringLiteral(" -> ") + ziel));
            }
        }
        QSet<QString> imInhalt;
        for (const THilfeinhalt& e : Hilfeinhalt()) {
            const QUrl url(QStringLiteral("qrc:/hilfe/") + e.Seite);
            QVERIFY2(Fehlt(url).isEmpty(), qPrintable(e.Seite));
            // Only file names are collected, without fragments, so a page counts as reachable if
            // any contents entry points into it.
            imInhalt << url.path().section(QLatin1Char('/'), -1);
        }
        for (const QString& datei : dateien) QVERIFY2(imInhalt.contains(datei), qPrintable(datei));
    }

    void menueOeffnetThemen()
    {
        haupt->Menue().HilfeInhalt->trigger();
        haupt->Menue().Hilfeverwenden->trigger();
        // Topics are recorded in the order the actions were triggered.
        QCOMPARE(hilfe.themen, (QStringList{QStringLiteral("IDH_Inhalt"), QStringLiteral("IDH_Hilfe_verwenden")}));
    }

    void f1AufMenueeintragUndFenster()
    {
        QMenu* datei = haupt->Menue().Datei;
        // The menu must really be shown and exposed before the key press, so that F1 is handled by
        // the open menu with an active entry.
        datei->popup(haupt->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(datei));
        datei->setActiveAction(haupt->Menue().Oeffnen);
        QTest::keyClick(datei, Qt::Key_F1);
        datei->hide();
        QCOMPARE(hilfe.themen, QStringList{QStringLiteral("IDH_Datei_Oeffnen")});

        haupt->NeuClick();
        haupt->AktivesDokument()->setFocus();
        // Focus changes arrive asynchronously, so the test waits until the document window has
        // focus before pressing F1.
        QTRY_VERIFY(haupt->AktivesDokument()->hasFocus());
        QTest::keyClick(haupt->AktivesDokument(), Qt::Key_F1);
        // Only the last topic is compared, because the menu part above already recorded one.
        QCOMPARE(hilfe.themen.last(), QStringLiteral("IDH_Dokumentfenster"));
    }

    // The help window fits the free part of the screen, its buttons
    // included, and its contents mark the page shown.
    void hilfefensterPasstAufDenSchirmUndMarkiertDieSeite()
    {
        // Uses the real help window rather than the recorder, so the geometry and contents tree
        // can be inspected.
        TFensterhilfe echt;
        echt.ThemaZeigen(QStringLiteral("IDH_Dialog_Einstellungen_KSystem"));
        THilfefenster* f = echt.Fenster();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const QRect frei = f->screen()->availableGeometry();
        // frameGeometry includes the window frame, so title bar and borders must also fit inside
        // the available area. The message prints x, y, width and height.
        QVERIFY2(frei.contains(f->frameGeometry()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(f->frameGeometry().x()).arg(f->frameGeometry().y())
                                .arg(f->frameGeometry().width()).arg(f->frameGeometry().height())));
        QTreeWidgetItem* markiert = f->Inhalt()->currentItem();
        QVERIFY(markiert);
        // The contents item stores the page URL without a fragment in Qt::UserRole. The page shown
        // for IDH_Schneiden carries "#schneiden", yet the item compared below is plain
        // "konstruieren.html".
        QCOMPARE(markiert->data(0, Qt::UserRole).toString(), QStringLiteral("qrc:/hilfe/dlg_einst_ksystem.html"));
        echt.ThemaZeigen(QStringLiteral("IDH_Schneiden"));
        QVERIFY(f->Inhalt()->currentItem());
        QCOMPARE(f->Inhalt()->currentItem()->data(0, Qt::UserRole).toString(),
                 QStringLiteral("qrc:/hilfe/konstruieren.html"));
    }

    // Every item the "Eigenschaften" help page of a dialog names is a control
    // of that page, and nothing the page does not have is promised.
    void eigenschaftsseitenNennenWasDerDialogHat_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("seite");
        // Dialog kinds go in as int because the column is declared with that type.
        QTest::newRow("Punkt") << int(DfrPunkt) << QStringLiteral("dlg_punkt_eigenschaften.html");
        QTest::newRow("Gerade") << int(DGerade) << QStringLiteral("dlg_gerade_eigenschaften.html");
        QTest::newRow("Ebene") << int(DEbene) << QStringLiteral("dlg_ebene_eigenschaften.html");
        QTest::newRow("Strecke") << int(DStrecke) << QStringLiteral("dlg_strecke_eigenschaften.html");
        QTest::newRow("Pfeil") << int(DPfeil) << QStringLiteral("dlg_pfeil_eigenschaften.html");
        QTest::newRow("Dreieck") << int(DDreieck) << QStringLiteral("dlg_dreieck_eigenschaften.html");
        QTest::newRow("Pyramide") << int(DPyramide3) << QStringLiteral("dlg_pyramide_eigenschaften.html");
    }
    void eigenschaftsseitenNennenWasDerDialogHat()
    {
        QFETCH(int, art);
        QFETCH(QString, seite);
        TElementDLG* dlg = haupt->Elementdialoge().Dialog(art);
        QVERIFY(dlg);
        auto* seiten = dlg->findChild<QTabWidget*>(QStringLiteral("Seiten"));
        // Exactly two tabs are expected. The second, at index 1, is the properties page whose
        // texts are collected below.
        QVERIFY(seiten && seiten->count() == 2);
        QStringList texte;
        for (auto* g : seiten->widget(1)->findChildren<QGroupBox*>()) texte << g->title();
        for (auto* b : seiten->widget(1)->findChildren<QAbstractButton*>()) texte << b->text();
        for (auto* l : seiten->widget(1)->findChildren<QLabel*>()) texte << l->text();
        QFile f(QStringLiteral(":/hilfe/") + seite);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        // Only the bold text at the very start of a list item counts as a named control.
        static const QRegularExpression punkt(QStringLiteral("<li><b>([^<]+)</b>"));
        int genannt = 0;
        // genannt is counted in the loop's step, so it ends as the number of names checked.
        for (auto it = punkt.globalMatch(html); it.hasNext(); ++genannt) {
            const QString name = it.next().captured(1);
            bool da = false;
            // Mnemonic markers are removed and the text trimmed, so "&Farbe" matches the name
            // "Farbe". A match is by containment, so the name may be part of a longer control
            // text.
            for (const QString& t : texte) da |= QString(t).remove(QLatin1Char('&')).trimmed().contains(name);
            QVERIFY2(da, qPrintable(seite + ": " + name + " | " + texte.join(QLatin1Char('|'))));
        }
        // At least two names are required, so a page whose list the pattern no longer matches
        // cannot pass without checking anything.
        QVERIFY(genannt >= 2);
    }

    void hilfefensterZeigtSeiteMitVerlaufUndSuche()
    {
        TFensterhilfe echt;
        echt.ThemaZeigen(QStringLiteral("IDH_Dialog_Einstellungen_KSystem"));
        THilfefenster* f = echt.Fenster();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Browser()->source(), QUrl(QStringLiteral("qrc:/hilfe/dlg_einst_ksystem.html")));
        QVERIFY(f->Browser()->toPlainText().contains(QStringLiteral("Länge der positiven Achsen")));
        echt.ThemaZeigen(QStringLiteral("IDH_Schneiden"));
        QCOMPARE(f->Browser()->source(), QUrl(QStringLiteral("qrc:/hilfe/konstruieren.html#schneiden")));
        // Going back skips over the fragment page to the previous page, showing the window keeps
        // its own history.
        f->Browser()->backward();
        QCOMPARE(f->Browser()->source(), QUrl(QStringLiteral("qrc:/hilfe/dlg_einst_ksystem.html")));
        echt.ThemaZeigen(QStringLiteral("IDH_Unbekannt"));
        // An unknown topic falls back to the contents page instead of leaving the previous page
        // shown.
        QCOMPARE(f->Browser()->source(), QUrl(QStringLiteral("qrc:/hilfe/inhalt.html")));
        QVERIFY(f->Inhalt()->topLevelItemCount() > 10);

        // The mixed case shows the search ignores case.
        QVERIFY(HilfeSuchen(QStringLiteral("schnittpunkt WINDSCHIEF")).contains(QStringLiteral("konstruieren.html")));
        // Adding a word that matches nothing empties the result, so every word must be found. A
        // blank query finds nothing.
        QVERIFY(HilfeSuchen(QStringLiteral("Schnittpunkt Quaternion")).isEmpty());
        QVERIFY(HilfeSuchen(QStringLiteral("  ")).isEmpty());
        f->Suchfeld()->setText(QStringLiteral("Transparenz"));
        // Suchen reads the text of the search field and fills the hit list.
        f->Suchen();
        QVERIFY(f->Treffer()->count() >= 3);
    }

    void programmInfo()
    {
        TAboutDlg box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Programm-Info"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Comments"))->text(),
                 QStringLiteral("Ein Programm zur Analytischen Geometrie"));
        QVERIFY(box.findChild<QLabel*>(QStringLiteral("Version"))->text().contains(QStringLiteral(STEREON_VERSION_TEST)));
        const QString zeilen = Infozeilen().join(QLatin1Char('\n'));
        QVERIFY(zeilen.contains(QStringLiteral("LGPL-3.0")));
        // The info lines must name the Qt version that is running, as reported by qVersion().
        QVERIFY(zeilen.contains(QString::fromLatin1(qVersion())));
    }
};

QTEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
