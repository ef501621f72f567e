// Damaged document files: whatever is left after cutting, flipping, dropping,
// repeating or rewriting parts of a full document must open, insert, rebuild,
// draw and save without a crash and without a reference that leaves its list.
#include "SzenenHilfe.h"
#include "persistence/Dokumentdatei.h"
#include "scene/Dokumentansicht.h"
#include "scene/Drehsphaere.h"
#include "scene/Umwandlung.h"
#include "testbau/Dokumente.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

// Slots run from 1 to Anzahl; a non-null reference whose slot lookup is not positive points at
// something outside this document's list.
void VerweiseBleibenImDokument(const TDokument& d, int runde)
{
    for (int i = 1; i <= d.Liste().Anzahl; ++i) {
        const TDreiDBasisElement& e = *d.Liste().Element(i);
        for (const TDreiDBasisElement* ziel : Verweise(e))
            if (ziel) {
                EXPECT_GT(d.Liste().SlotVon(ziel), 0) << "Runde " << runde << ", Element " << e.Name.toStdString();
            }
    }
}

// Rebuilds and draws the document as a freshly opened window does.
void AufbauenUndZeichnen(TDokument& d)
{
    // The view is set up for the document's coordinate system before the rebuild, as a new window
    // does.
    TDokumentansicht ansicht;
    ansicht.Einrichten(d.Koordinatensystem());
    ansicht.Neuaufbau(d, Startdrehung());
    QImage bild(200, 160, QImage::Format_RGB32);
    QPainter p(&bild);
    // The image content is not checked; only rebuilding and drawing without a crash count.
    ansicht.Zeichnen(p, bild.rect(), TAusgabemedium::Bildschirm, true, true);
}

QByteArray Verstuemmeln(QByteArray text, std::mt19937& zufall)
{
    // Replacement texts for whatever follows the '=' of a line.
    static const char* const werte[] = {"",       "nan",   "1e4000", "-1e4000", "inf",        "|",   "||||||",
                                        "0x7fff", "-2147483649", "P1|P1|P1", "v1", "abc", ",", "1,5|nan|3",
                                        "99999999999999999999", "E|E", "Version", "-1"};
    // zahl(n) gives a number in [0, n), and 0 for n ≤ 0, so an empty text or list never causes a
    // modulo by zero.
    auto zahl = [&](int n) { return n <= 0 ? 0 : static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    QList<QByteArray> zeilen = text.split('\n');
    // One to three damaging steps are applied to the lines in a row, so damage can build on
    // earlier damage.
    const int schritte = 1 + zahl(3);
    for (int s = 0; s < schritte && !zeilen.isEmpty(); ++s) {
        const int z = zahl(zeilen.size());
        switch (zahl(6)) {
        case 0: {  // cut off somewhere
            QByteArray ganz = zeilen.join('\n');
            // Cutting at a random byte can split a line, so the text is rejoined and split again.
            ganz.truncate(zahl(ganz.size()));
            zeilen = ganz.split('\n');
            break;
        }
        case 1:  // one byte of any value
            // An empty line is skipped, since zahl(0) would still pick index 0.
            if (!zeilen[z].isEmpty()) zeilen[z][zahl(zeilen[z].size())] = static_cast<char>(zahl(256));
            break;
        case 2: zeilen.removeAt(z); break;
        case 3: zeilen.insert(zahl(zeilen.size()), zeilen[z]); break;
        case 4: {  // a hostile value behind the key
            const int gleich = zeilen[z].indexOf('=');
            // Lines without '=' stay unchanged.
            if (gleich >= 0) zeilen[z] = zeilen[z].left(gleich + 1) + werte[zahl(std::size(werte))];
            break;
        }
        default: zeilen.swapItemsAt(z, zahl(zeilen.size())); break;
        }
    }
    return zeilen.join('\n');
}

}  // namespace

TEST(BeschaedigteDokumente, VerstuemmelteDateienWerdenGeoeffnetEingefuegtGezeichnetUndGespeichert)
{
    AnwendungSicherstellen();
    QTemporaryDir ordner;
    const QString quelle = ordner.filePath(QStringLiteral("voll.orx"));
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.orx"));
    const QString wieder = ordner.filePath(QStringLiteral("wieder.orx"));
    {
        TDokument voll;
        VollesDokument(voll);
        ASSERT_TRUE(SaveDocument(voll, quelle).Erfolg);
    }
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();

    // A fixed seed makes all 250 rounds the same on every run, so a failing round can be found
    // again by its number.
    std::mt19937 zufall(20261215);
    for (int runde = 0; runde < 250; ++runde) {
        QFile k(kaputt);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
        k.write(Verstuemmeln(original, zufall));
        k.close();

        // Opening may refuse the file and leave Dokument null; only an opened document is checked,
        // rebuilt, saved and reopened.
        TOeffnenErgebnis geoeffnet = DokumentOeffnen(kaputt, 1, TEinstellungen{});
        if (geoeffnet.Dokument) {
            TDokument& d = *geoeffnet.Dokument;
            VerweiseBleibenImDokument(d, runde);
            AufbauenUndZeichnen(d);
            VerweiseBleibenImDokument(d, runde);
            // The saved document must open again and keep the same names, so damage that opening
            // let through must not stop a save and reopen.
            ASSERT_TRUE(SaveDocument(d, wieder).Erfolg) << runde;
            TOeffnenErgebnis nochmal = DokumentOeffnen(wieder, 2, TEinstellungen{});
            ASSERT_NE(nochmal.Dokument, nullptr) << runde;
            EXPECT_EQ(Namen(*nochmal.Dokument), Namen(d)) << "Runde " << runde;
        }

        // Inserting is tried in every round, even when opening failed, into a full document that
        // must keep its references and still draw.
        TDokument ziel(TEinstellungen{}, 3);
        VollesDokument(ziel);
        DokumentEinfuegen(ziel, kaputt);
        VerweiseBleibenImDokument(ziel, runde);
        AufbauenUndZeichnen(ziel);
    }
}
