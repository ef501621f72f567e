// The view in the document file: the section [Koord-Ansicht], written only
// when the view is not the start view, read back on opening, and left aside
// by readers that take only the sections they know.

#include "test_dokumentdatei_hilfen.h"

#include "document/Listenbedienung.h"
#include "kernel/Matrix.h"
#include "persistence/Ansichtsabschnitt.h"
#include "persistence/Dokumentabschnitte.h"

#include <cmath>

namespace {

class Ansichtsabschnitt : public Dokumentdatei {
protected:
    void SetUp() override
    {
        TAufbau bau(dok);
        auto* A = bau.Punkt(2, 0, 0, "A");
        bau.Punkt(0, 2, 1, "B");
        bau.GeradePP(A, bau.Punkt(1, 1, 1, "S"), "g");
        bau.Fertig();
        dok.GeaendertSetzen(false);
    }

    QByteArray Bytes(const TDokument& d, const QString& name = QStringLiteral("a.orx"))
    {
        EXPECT_TRUE(SaveDocument(d, Pfad(name)).Erfolg);
        return Lesen(name);
    }

    static QStringList Elemente(const TDokument& d)
    {
        QStringList texte;
        for (int i = 1; i <= d.Liste().Anzahl; ++i) {
            const auto* e = d.Liste().Element(i);
            texte << e->Name + QString::number(e->Elementart);
        }
        return texte;
    }

    TDokument dok;
};

TEST_F(Ansichtsabschnitt, InDerStartansichtBleibenDieBytesWieSie)
{
    const QByteArray vorher = Bytes(dok);
    EXPECT_FALSE(vorher.contains("Koord-Ansicht"));
    // Turned, zoomed, moved, and back: the same bytes.
    dok.DrehungSetzen(DrehmatrixZ(0.7L));
    dok.ZoomenUm(TDokument::Verkleinerung, {2, 1});
    EXPECT_TRUE(Bytes(dok).contains("[Koord-Ansicht]"));
    dok.DarstellungsbereichZuruecksetzen();
    dok.DrehungSetzen(Startdrehung());
    EXPECT_EQ(Bytes(dok), vorher);
    // Nothing of it was a step or a change.
    EXPECT_FALSE(dok.Geaendert());
    EXPECT_FALSE(dok.RueckgaengigMoeglich());
}

TEST_F(Ansichtsabschnitt, DieAnsichtKommtBeimOeffnenZurueck)
{
    const TMatrix4 drehung = MatMult(DrehmatrixZ(0.4L), Drehmatrix(Nullvektor, {1, 0, 0}, 0.9L));
    dok.DrehungSetzen(drehung);
    dok.BereichVergroessern();
    dok.ZoomenUm(TDokument::Verkleinerung, {3, -2});
    const TAnsichtslage lage = dok.Ansichtslage();
    const QByteArray bytes = Bytes(dok);
    // After every element, so that a reader stopping at the elements has them all.
    EXPECT_GT(bytes.indexOf("[Koord-Ansicht]"), bytes.indexOf("[g]"));

    const auto neu = Oeffnen(Pfad(QStringLiteral("a.orx")));
    ASSERT_TRUE(neu);
    const TAnsichtslage& gelesen = neu->Ansichtslage();
    EXPECT_TRUE(GleicheDrehung(gelesen.Drehung, drehung));
    EXPECT_NEAR(static_cast<double>(gelesen.VerschiebungX), static_cast<double>(lage.VerschiebungX), 1e-13);
    EXPECT_NEAR(static_cast<double>(gelesen.VerschiebungY), static_cast<double>(lage.VerschiebungY), 1e-13);
    ASSERT_TRUE(gelesen.Dokumentbereich);
    EXPECT_EQ(*gelesen.Dokumentbereich, *lage.Dokumentbereich);
    EXPECT_FALSE(neu->Geaendert());
    EXPECT_FALSE(neu->RueckgaengigMoeglich());
    // Strg+0 after opening: the range the document had before the zoom.
    neu->DarstellungsbereichZuruecksetzen();
    EXPECT_EQ(neu->Koordinatensystem().Achse[2].Oben, 11);
    EXPECT_EQ(Elemente(*neu), Elemente(dok));
}

TEST_F(Ansichtsabschnitt, OhneAbschnittOeffnetDieStartansicht)
{
    const auto neu = Oeffnen(Schreiben(QStringLiteral("alt.orx"), Bytes(dok)));
    ASSERT_TRUE(neu);
    EXPECT_TRUE(IstStartlage(neu->Ansichtslage()));
}

// Today's reader keeps the fixed sections it knows and the element sections:
// the view's section, anywhere in the file, changes nothing of the elements,
// and a damaged key keeps its start value.
TEST_F(Ansichtsabschnitt, DerAbschnittStoertKeinenLeser)
{
    const QByteArray ohne = Bytes(dok);
    const auto ohneDok = Oeffnen(Pfad(QStringLiteral("a.orx")));
    const struct {
        const char* name;
        const char* abschnitt;
        bool startdrehung, unverschoben, ungezoomt;
    } faelle[] = {
        {"vollständig", "[Koord-Ansicht]\r\nDrehung=1|0|0|0|1|0|0|0|1\r\nVerschiebung=0,5|-1\r\n"
                        "Bereich X=-2|10\r\nBereich Y=-2|10\r\nBereich Z=-2|10\r\n",
         false, false, false},
        {"Spiegelung", "[Koord-Ansicht]\r\nDrehung=1|0|0|0|1|0|0|0|-1\r\nVerschiebung=0|0\r\n", true, true, true},
        {"zu wenige Zahlen", "[Koord-Ansicht]\r\nDrehung=1|0|0|0|1|0|0|0\r\nVerschiebung=x|y\r\n", true, true, true},
        {"weit weg", "[Koord-Ansicht]\r\nVerschiebung=1e9|0\r\nBereich X=-2|10\r\n", true, true, true},
        {"unbekannter Schlüssel", "[Koord-Ansicht]\r\nZukunft=7\r\nVerschiebung=1|1\r\n", true, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const bool vorne : {false, true}) {
            QByteArray bytes = ohne;
            const QByteArray abschnitt = QByteArray(f.abschnitt) + "\r\n";
            if (vorne) bytes.insert(bytes.indexOf("[A]"), abschnitt);
            else bytes += "\r\n" + abschnitt;
            const auto neu = Oeffnen(Schreiben(QStringLiteral("mit.orx"), bytes));
            ASSERT_TRUE(neu);
            EXPECT_EQ(Elemente(*neu), Elemente(*ohneDok));
            const TAnsichtslage& l = neu->Ansichtslage();
            EXPECT_EQ(GleicheDrehung(l.Drehung, Startdrehung()), f.startdrehung);
            EXPECT_EQ(l.VerschiebungX == 0 && l.VerschiebungY == 0, f.unverschoben);
            EXPECT_EQ(!l.Dokumentbereich, f.ungezoomt);
            // The element sections are read as a reader that does not know
            // the view would read them: the view's section is no element.
            const auto abschnitte = DokumentabschnitteLesen(bytes, TListe::MaxElemente);
            ASSERT_TRUE(abschnitte);
            EXPECT_EQ(abschnitte->Elemente, (QStringList{"A", "B", "S", "@g"}));
        }
    }
}

TEST_F(Ansichtsabschnitt, EinfuegenUebernimmtDieAnsichtNicht)
{
    TDokument quelle;
    {
        TAufbau bau(quelle);
        bau.Punkt(5, 5, 5, "Q");
    }
    quelle.DrehungSetzen(Einheitsmatrix);
    Bytes(quelle, QStringLiteral("quelle.orx"));
    ASSERT_TRUE(DokumentEinfuegen(dok, Pfad(QStringLiteral("quelle.orx"))).Erfolg);
    EXPECT_TRUE(IstStartlage(dok.Ansichtslage()));
}

}  // namespace
