/*
 * Drives the plane, segment, arrow, triangle and pyramid dialogs through the main window. Each
 * test queues a callback with `ImModalen` that acts on the modal dialog when it appears, then
 * opens that dialog through a menu entry or `Neueingabe`/`Bearbeiten` and checks the element list
 * afterwards. `init` sets comma decimals and four digits in the global number output before
 * building the sample document, and `cleanup` restores the saved format. Because of this, expected
 * texts such as "36,87°" depend on that setup. Help requests go to the recorder `hilfe`, and
 * messages answered through `MeldungBeantworten` are collected in `meldungen`.
 */
#include "Dialoghilfen.h"
#include "Testhilfen.h"

#include "app/Elementdialoge.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "dialogs/ElementDLG.h"
#include "dialogs/Hilfe.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "kernel/Zahlenausgabe.h"
#include "tests/testbau/Aufbau.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

// The plane, arrow, segment, triangle and pyramid dialogs as the user meets
// them, on a document with the points A(1|2|3), B(4|5|6) and O(0|0|0), the
// vector v and the triangle D1 (0|0|0), (4|0|0), (0|3|0).
class TestKoerperdialoge : public TRahmentest {
    Q_OBJECT

    TZahlenausgabe zahlenausgabe;
    // Records help topics requested by the dialogs instead of opening help.
    THilfeprotokoll hilfe;
    // Texts of message boxes answered during a test, in order.
    QStringList meldungen;

    // Both refer to the active document, which init creates with NeuClick.
    TDokument& Dok() const { return haupt->AktivesDokument()->Dokument(); }
    const TListe& Liste() const { return Dok().Liste(); }

    // A point: name field and its three edits (prefix + "X", "Y", "Z").
    static void Punkt(QWidget* dlg, const char* praefix, const QString& name, const QStringList& werte = {})
    {
        // Only as many axes are typed as values are given. With no values only the name is set,
        // which selects an existing point, and a null QString leaves that edit empty.
        const QByteArray p(praefix);
        Teil<QComboBox>(dlg, p + "Name")->setEditText(name);
        const char* achsen[3] = {"X", "Y", "Z"};
        for (int i = 0; i < werte.size(); ++i) Tippen(dlg, p + achsen[i], werte[i]);
    }
    static QString Text(QWidget* dlg, const char* label) { return Teil<QLabel>(dlg, label)->text(); }

private slots:
    void init()
    {
        // The global format is saved here and put back in cleanup, so changing it cannot leak into
        // other tests.
        zahlenausgabe = Zahlenausgabe();
        Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
        Zahlenausgabe().Stellen = 4;
        meldungen.clear();
        hilfe.themen.clear();
        QVERIFY(RahmenOeffnen());
        haupt->NeuClick();
        haupt->Elementdialoge().HilfeSetzen(&hilfe);
        // The builder adds seven elements: A, B, v, O, the two triangle corners and D1. New
        // elements in the tests therefore start at slot 8, and A, B and O are elements 1, 2 and 4.
        TAufbau bau(Dok());
        bau.Punkt(1, 2, 3, "A");
        bau.Punkt(4, 5, 6, "B");
        bau.Vektor(0, 0, 1, "v");
        TfrPunkt* o = bau.Punkt(0, 0, 0, "O");
        bau.Dreieck(o, bau.Punkt(4, 0, 0, "X4"), bau.Punkt(0, 3, 0, "Y3"), "D1");
    }
    void cleanup()
    {
        RahmenSchliessen();
        Zahlenausgabe() = zahlenausgabe;
    }

    void menueOeffnetJedenDialog()
    {
        const auto& m = haupt->Menue();
        const struct {
            QAction* eintrag;
            QString titel;
        } faelle[] = {
            {m.Ebene, QStringLiteral("Festlegen einer Ebene")},
            {m.Strecke, QStringLiteral("Festlegen einer Strecke")},
            {m.Pfeil, QStringLiteral("Festlegen eines Pfeils")},
            {m.Dreieck, QStringLiteral("Festlegen eines Dreiecks")},
            {m.Pyramide3seitig1, QStringLiteral("Erzeugen einer Pyramide")},
        };
        for (const auto& fall : faelle) {
            QString titel;
            // The callback only records the title, so each dialog is checked for opening and
            // nothing more.
            ImModalen([&titel](QWidget* dlg) { titel = dlg->windowTitle(); });
            fall.eintrag->trigger();
            QCOMPARE(titel, fall.titel);
        }
        // Still seven elements, so none of the opened dialogs added one.
        QCOMPARE(Liste().Anzahl, 7);
    }

    void ebeneFormenWechselnUndNormalenform()
    {
        ImModalen([this](QWidget* dlg) {
            // The plane dialog opens in the parametric form.
            QVERIFY(Teil<QGroupBox>(dlg, "EbenenDLGEPARBox")->isVisible());
            Klick(dlg, "EbenenDLGPPPButton");
            QVERIFY(!Teil<QGroupBox>(dlg, "EbenenDLGEPARBox")->isVisible());
            QVERIFY(Teil<QGroupBox>(dlg, "EbenenDLGPPP3Box")->isVisible());
            Punkt(dlg, "EbenenDLGPPP1", QStringLiteral("A"));
            // Choosing an existing point makes its coordinate edits read-only.
            QVERIFY(Teil<QLineEdit>(dlg, "EbenenDLGPPP1X")->isReadOnly());
            Punkt(dlg, "EbenenDLGPPP2", QStringLiteral("B"));
            QVERIFY(Teil<QRadioButton>(dlg, "EbenenDLGGGButton")->isEnabled());
            // C is a new point with coordinates (0|0|1).
            Punkt(dlg, "EbenenDLGPPP3", QStringLiteral("C"), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")});
            // complete: only its own form and the normal form stay offered
            QVERIFY(!Teil<QRadioButton>(dlg, "EbenenDLGGGButton")->isEnabled());
            QVERIFY(Teil<QRadioButton>(dlg, "EbenenDLGNorButton")->isEnabled());
            Klick(dlg, "EbenenDLGNorButton");
            QVERIFY(Teil<QGroupBox>(dlg, "EbenenDLGNORBox")->isVisible());
            QVERIFY(Teil<QLineEdit>(dlg, "EbenenDLGNorD")->isReadOnly());
            // The normal form is filled from the three points and not typed.
            QVERIFY(!Teil<QLineEdit>(dlg, "EbenenDLGNorX")->text().isEmpty());
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DEbene, Dok()), 1);
        const auto* e = Als<TEbene>(Liste().Element(8));
        QVERIFY(e);
        // Showing the normal form does not change how the plane is defined: it stays defined by
        // three points.
        QCOMPARE(int(e->Festlegung), int(TEbene::fEPPP));
        // The plane takes slot 8 and the new point C the slot after it, and the plane refers to
        // that point.
        QCOMPARE(e->Punkt3, Liste().Element(9));
        QCOMPARE(Liste().Element(9)->Name, QStringLiteral("C"));
    }

    void ebeneHilfethemaUndTransparenz()
    {
        ImModalen([this](QWidget* dlg) {
            Klick(dlg, "HilfeBtn");
            // Point (1|0|0) with direction vectors (0|0|1) and (0|1|0) gives a valid plane in the
            // parametric form.
            Tippen(dlg, "EbenenDLGEparPx", QStringLiteral("1"));
            Tippen(dlg, "EbenenDLGEparPy", QStringLiteral("0"));
            Tippen(dlg, "EbenenDLGEparPz", QStringLiteral("0"));
            for (const char* f : {"EbenenDLGEparV1X", "EbenenDLGEparV1Y", "EbenenDLGEparV2X", "EbenenDLGEparV2Z"})
                Tippen(dlg, f, QStringLiteral("0"));
            Tippen(dlg, "EbenenDLGEparV1Z", QStringLiteral("1"));
            Tippen(dlg, "EbenenDLGEparV2Y", QStringLiteral("1"));
            Teil<QSpinBox>(dlg, "EbenenDLGTransparenz")->setValue(4);
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DEbene, Dok()), 1);
        // Exactly one topic, from the single help click.
        QCOMPARE(hilfe.themen, QStringList{QStringLiteral("IDH_Dialog_Ebene_Bestimmung")});
        QCOMPARE(Liste().Element(Liste().Anzahl)->Transparenz, 4);
    }

    void streckeZeigtLaengeUndUebernehmen()
    {
        ImModalen([this](QWidget* dlg) {
            Punkt(dlg, "StreckenDLGAnfang", QStringLiteral("O"));
            Punkt(dlg, "StreckenDLGEnde", QStringLiteral("E"), {QStringLiteral("3"), QStringLiteral("4"), QString()});
            // With Z still empty no length is shown.
            QVERIFY(Text(dlg, "StreckenDLGLaengeWert").isEmpty());
            Tippen(dlg, "StreckenDLGEndeZ", QStringLiteral("0"));
            // From O to (3|4|0) the length is √(9+16+0) = 5.
            QCOMPARE(Text(dlg, "StreckenDLGLaengeWert"), QStringLiteral("5 LE"));
            // A non-numeric coordinate clears the length instead of showing a stale value.
            Tippen(dlg, "StreckenDLGEndeY", QStringLiteral("x"));
            QVERIFY(Text(dlg, "StreckenDLGLaengeWert").isEmpty());
            Tippen(dlg, "StreckenDLGEndeY", QStringLiteral("4"));
            // Applying stores S1 and E and empties the dialog for the next segment. It then offers
            // the name S2, and E can now be picked as an existing point.
            Klick(dlg, "UebernehmenBtn");
            QCOMPARE(Teil<QLineEdit>(dlg, "Name")->text(), QStringLiteral("S2"));
            QVERIFY(Teil<QLineEdit>(dlg, "StreckenDLGEndeX")->text().isEmpty());
            QVERIFY(Text(dlg, "StreckenDLGLaengeWert").isEmpty());
            QVERIFY(Teil<QComboBox>(dlg, "StreckenDLGEndeName")->findText(QStringLiteral("E")) >= 0);
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DStrecke, Dok()), 1);
        // Only S1 at slot 8 and E at slot 9 were added.
        QCOMPARE(Liste().Anzahl, 9);
        QCOMPARE(Liste().Element(8)->Name, QStringLiteral("S1"));
        QCOMPARE(Liste().Element(9)->Name, QStringLiteral("E"));
    }

    void dreieckMitNeuenPunktenInIhrerReihenfolge()
    {
        ImModalen([this](QWidget* dlg) {
            // The triangle dialog does not offer applying and continuing.
            QVERIFY(!Teil<QPushButton>(dlg, "UebernehmenBtn")->isVisible());
            Punkt(dlg, "DreieckDLGPkt1", QStringLiteral("R"), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
            Punkt(dlg, "DreieckDLGPkt2", QStringLiteral("Q"), {QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0")});
            Punkt(dlg, "DreieckDLGPkt3", QStringLiteral("P"), {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0")});
            // Right angle at R with legs 4 and 3: area 4·3/2 = 6.
            QCOMPARE(Text(dlg, "DreieckDLGFlaecheWert"), QStringLiteral("6 FE"));
            // At Q the vectors QR = (−4|0|0) and QP = (−4|3|0) give cos = 16/(4·5) = 0.8, which is
            // 36.87°.
            QCOMPARE(Text(dlg, "DreieckDLGWinkel2Wert"), QStringLiteral("36,87°"));
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DDreieck, Dok()), 1);
        QCOMPARE(Liste().Anzahl, 11);
        // The triangle comes first, then its new corners in the order they were entered.
        QCOMPARE(Liste().Element(8)->Name, QStringLiteral("D2"));
        QCOMPARE(Liste().Element(9)->Name, QStringLiteral("R"));
        QCOMPARE(Liste().Element(10)->Name, QStringLiteral("Q"));
        QCOMPARE(Liste().Element(11)->Name, QStringLiteral("P"));
    }

    void pyramideZeigtVolumenUndWeistAb()
    {
        ImModalen([this](QWidget* dlg) {
            Teil<QComboBox>(dlg, "Pyramide3DLGDreieckName")->setCurrentText(QStringLiteral("D1"));
            Punkt(dlg, "Pyramide3DLGSpitze", QStringLiteral("S"), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")});
            // Base D1 lies in z = 0, and so does the apex (1|1|0), so the volume is 0.
            QCOMPARE(Text(dlg, "Pyramide3DLGVolumenWert"), QStringLiteral("0 VE"));
            // Registered before OK so that the refusal message gets answered and its text
            // recorded.
            MeldungBeantworten(meldungen);
            Klick(dlg, "OKBtn");
            // A flat pyramid is refused and the dialog stays open.
            QVERIFY(dlg->isVisible());
            Tippen(dlg, "Pyramide3DLGSpitzeZ", QStringLiteral("6"));
            // Apex height 6 over base area 6: 6·6/3 = 12.
            QCOMPARE(Text(dlg, "Pyramide3DLGVolumenWert"), QStringLiteral("12 VE"));
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DPyramide3, Dok()), 1);
        QCOMPARE(meldungen, QStringList{QStringLiteral("Die Spitze liegt in der Grundflächenebene!")});
        const auto* p = Als<TPyramide3>(Liste().Element(8));
        QVERIFY(p);
        QCOMPARE(p->Spitze->Name, QStringLiteral("S"));
    }

    void pfeilAusZweiPunktenBekommtSeinenVektor()
    {
        ImModalen([this](QWidget* dlg) {
            Punkt(dlg, "PfeilDLGPPF", QStringLiteral("A"));
            Punkt(dlg, "PfeilDLGPPS", QStringLiteral("B"));
            // Once both points are given, the point-and-vector form is no longer offered.
            QVERIFY(!Teil<QRadioButton>(dlg, "PfeilDLGPVButton")->isEnabled());
            Klick(dlg, "OKBtn");
        });
        QCOMPARE(haupt->Elementdialoge().Neueingabe(DPfeil, Dok()), 1);
        QCOMPARE(Liste().Anzahl, 9);
        // The arrow is in slot 8, and a new vector V1 is created after it in slot 9, defined by
        // the arrow itself.
        const auto* pf = Als<TPfeil>(Liste().Element(8));
        QVERIFY(pf);
        const auto* vektor = Als<TVektor>(Liste().Element(9));
        QVERIFY(vektor);
        QCOMPARE(vektor->Name, QStringLiteral("V1"));
        QCOMPARE(int(vektor->Festlegung), int(TVektor::fVPf));
        QCOMPARE(pf->Pfeilvektor, vektor);

        // Editing it: the other form stays locked, a name taken by a point is refused.
        ImModalen([this](QWidget* dlg) {
            QVERIFY(!Teil<QRadioButton>(dlg, "PfeilDLGPVButton")->isEnabled());
            QVERIFY(Teil<QLineEdit>(dlg, "PfeilDLGPPSX")->isReadOnly());
            // "A" is already the name of a point, so OK must be refused and the dialog stay open.
            Tippen(dlg, "Name", QStringLiteral("A"));
            MeldungBeantworten(meldungen);
            Klick(dlg, "OKBtn");
            QVERIFY(dlg->isVisible());
        });
        // Bearbeiten reports false when the edit is not accepted.
        QVERIFY(!haupt->Elementdialoge().Bearbeiten(Dok(), 8));
        QCOMPARE(meldungen, QStringList{QStringLiteral("Name des Pfeils bereits vergeben!")});
    }

    void abgeleiteteStreckeNurNameUndEigenschaften()
    {
        TAufbau bau(Dok());
        TStrecke* s = bau.Strecke(bau.Element(1), bau.Element(2), "s");
        // The segment is given an origin so that the dialog treats it as derived: Entstehungsart
        // eaPSpiegelung, original element A, and O as its first source element.
        s->Entstehung.Entstehungsart = eaPSpiegelung;
        s->Entstehung.Originalelement = bau.Element(1);
        s->Entstehung.Entstehungselemente[0] = bau.Element(4);
        const int slot = Liste().SlotVon(s);
        ImModalen([](QWidget* dlg) {
            // For a derived segment the geometry is locked, its origin is shown, and applying is
            // disabled.
            QVERIFY(!Teil<QComboBox>(dlg, "StreckenDLGAnfangName")->isEnabled());
            QVERIFY(Teil<QLineEdit>(dlg, "StreckenDLGEndeX")->isReadOnly());
            QVERIFY(Teil<QGroupBox>(dlg, "GroupBoxEntstehung")->isVisible());
            QVERIFY(!Teil<QPushButton>(dlg, "UebernehmenBtn")->isEnabled());
            Tippen(dlg, "Name", QStringLiteral("s2"));
            Klick(dlg, "OKBtn");
        });
        QVERIFY(haupt->Elementdialoge().Bearbeiten(Dok(), slot));
        QCOMPARE(s->Name, QStringLiteral("s2"));
        // Only the name changed. The start point stays A.
        QCOMPARE(s->Anfang, Liste().Element(1));
        // The count still equals the segment's slot, so editing added no element.
        QCOMPARE(Liste().Anzahl, slot);
    }
};

QTEST_MAIN(TestKoerperdialoge)
#include "test_koerperdialoge.moc"
