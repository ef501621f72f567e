/*
 * Runs the stereon command-line program as a child process and checks its exit status, standard
 * output and error output for the subcommands "liste", "export" and "ausfuehren". Every run goes
 * through Starten, which forces the C locale, can impose a file-size or address-space limit on the
 * child, and gathers the status and both streams into a TLauf. Helpers in the two anonymous
 * namespaces pick elements out of the JSON output by name, read number arrays, collect names, and
 * pair up fields of message or offer arrays. The cases expect status 0 on success, 1 for files
 * that are missing, unreadable or unwritable, and 2 for calls or steps that cannot run. Input
 * comes from the fixture files under CLI_DATEN or from files written into a QTemporaryDir.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "../testbau/Unsichtbare.h"

namespace {

// Outcome of one program run. The two byte arrays hold standard output and standard error as read
// after the process ended.
struct TLauf {
    // Stays -1 when the run did not finish within the wait or did not exit normally, so neither
    // case can pass as exit code 0.
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// grenze > 0: no file of the program may grow beyond it, as on a full disk.
// speicher > 0: the program's address space is limited to it.
TLauf Starten(const QStringList& argumente, rlim_t grenze = 0, rlim_t speicher = 0)
{
    // One QProcess per run, so no state carries over between calls.
    QProcess p;
    // The modifier is installed only when a limit is asked for. It runs in the child after fork
    // and before exec, so the limits bind the program alone and not the test process.
    if (grenze > 0 || speicher > 0)
        p.setChildProcessModifier([grenze, speicher] {
            // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of
            // killing the child. The program can then report the failure and exit with status 1,
            // as the full-disk case expects.
            std::signal(SIGXFSZ, SIG_IGN);
            if (grenze > 0) {
                // Soft and hard limit are both set to grenze, so the child cannot raise its own
                // limit again.
                rlimit r{grenze, grenze};
                setrlimit(RLIMIT_FSIZE, &r);
            }
            if (speicher > 0) {
                rlimit r{speicher, speicher};
                // RLIMIT_AS caps the virtual address space, so allocations beyond speicher fail
                // inside the child.
                setrlimit(RLIMIT_AS, &r);
            }
        });
    // Measurements write numbers with the system's decimal separator.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the LC_* categories. The C locale makes the point the
    // decimal separator, which expected texts such as "4.24 LE" depend on.
    umgebung.insert("LC_ALL", "C");
    p.setProcessEnvironment(umgebung);
    // STEREON_CLI must expand to a string literal, because QStringLiteral accepts only literals.
    p.start(QStringLiteral(STEREON_CLI), argumente);
    TLauf lauf;
    // Waits at most 60 seconds. On a timeout or a failed start the default TLauf comes back, with
    // status -1 and both streams empty.
    if (!p.waitForFinished(60000))
        return lauf;
    // A crash or a kill by signal becomes -1 rather than whatever exitCode() reports for it.
    lauf.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Both streams are read only after the process has finished, so each read returns everything
    // the program wrote.
    lauf.aus = p.readAllStandardOutput();
    lauf.fehler = p.readAllStandardError();
    return lauf;
}

QString Beispiel()
{
    // CLI_DATEN is joined to the file name by literal concatenation, so it too must be a string
    // literal.
    return QStringLiteral(CLI_DATEN "/beispiel.orx");
}

// Points A(3,0,0), B(0,3,0), C(0,0,3), D(1.5,1.5,0) on AB, P(0,0,0),
// Q(2,2,2), the line g through P and Q, and F(200,0,0) far outside the
// display range.
QString Schnitt()
{
    return QStringLiteral(CLI_DATEN "/schnitt.orx");
}

// Returns the first element whose "name" equals name. When none matches, it returns an empty
// object, whose lookups give undefined values that read as 0, false or an empty string.
QJsonObject ElementNamens(const QJsonArray& elemente, const QString& name)
{
    for (const QJsonValue& e : elemente)
        if (e.toObject().value("name").toString() == name)
            return e.toObject();
    return {};
}

// Converts a JSON array to doubles in order. A value that is not an array gives an empty vector,
// and entries that are not numbers become 0.
std::vector<double> Zahlen(const QJsonValue& v)
{
    std::vector<double> z;
    for (const QJsonValue& x : v.toArray())
        z.push_back(x.toDouble());
    return z;
}

}  // namespace

// Checks the JSON listing of beispiel.orx: element order, kinds and values, derived values
// recomputed from their sources, visibility as on opening, and the three opening messages.
TEST(StereonCli, ListeAlsJsonZeigtNeuBerechneteWerteOhneZeichnung)
{
    const TLauf lauf = Starten({"liste", Beispiel(), "--json"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(lauf.aus, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    // Everything below reads from the "elemente" array. The messages sit beside it under
    // "meldungen".
    const QJsonArray elemente = json.object().value("elemente").toArray();

    QStringList namen;
    for (const QJsonValue& e : elemente)
        namen.append(e.toObject().value("name").toString());
    // The names must come in exactly this order, nine in all.
    EXPECT_EQ(namen, (QStringList{"A", "B", "M", "v", "g", "D", "E", "F", "S"}));

    const QJsonObject b = ElementNamens(elemente, "B");
    // Kind 0 is also what the intersection point P1 reports later, and 8 is what the plane E1
    // reports.
    EXPECT_EQ(b.value("art").toInt(), 0);
    EXPECT_TRUE(b.value("sichtbar").toBool());
    EXPECT_EQ(Zahlen(b.value("wert").toObject().value("punkt")), (std::vector<double>{5, 0.5, -1}));

    // The file holds 0|0|0 for the midpoint; the listing recomputes it.
    const QJsonObject m = ElementNamens(elemente, "M");
    EXPECT_EQ(m.value("entstehungsart").toInt(), 14);
    EXPECT_EQ(m.value("text").toString(), QStringLiteral("M ist der Mittelpunkt von A und B"));
    // With B = (5, 0.5, -1) as the midpoint's other end, M = (3, 1.25, 1) means A = 2·M − B =
    // (6−5, 2.5−0.5, 2+1) = (1, 2, 3).
    EXPECT_EQ(Zahlen(m.value("wert").toObject().value("punkt")), (std::vector<double>{3, 1.25, 1}));

    const QJsonObject g = ElementNamens(elemente, "g");
    // The line g has "festlegung" 1, while the plane E1 through three points has 2.
    EXPECT_EQ(g.value("festlegung").toInt(), 1);
    EXPECT_EQ(Zahlen(g.value("wert").toObject().value("richtung")), (std::vector<double>{4, -1.5, -4}));

    const QJsonObject e = ElementNamens(elemente, "E");
    EXPECT_EQ(e.value("art").toInt(), 8);
    EXPECT_EQ(Zahlen(e.value("wert").toObject().value("punkt")), (std::vector<double>{0, 0, 2}));

    const QJsonObject d = ElementNamens(elemente, "D");
    // D reads with code 0 and still carries its three corners, yet it is not visible.
    EXPECT_EQ(d.value("code").toInt(), 0);
    // The listing reports what opening the document shows: what cannot be
    // drawn is hidden, with the window's messages.
    EXPECT_FALSE(d.value("sichtbar").toBool());
    EXPECT_EQ(d.value("wert").toObject().value("ecken").toArray().size(), 3);

    // F lies outside the display range, so it is hidden as well.
    EXPECT_FALSE(ElementNamens(elemente, "F").value("sichtbar").toBool());

    const QJsonObject s = ElementNamens(elemente, "S");
    // S joins A to itself, so code 29 comes with a null value instead of coordinates.
    EXPECT_EQ(s.value("code").toInt(), 29);
    EXPECT_TRUE(s.value("wert").isNull());

    QStringList meldungen;
    for (const QJsonValue& m : json.object().value("meldungen").toArray()) meldungen << m.toString();
    // The texts are compared exactly, including "\r\n" breaks and leading spaces. Their order D,
    // F, S follows the element list.
    EXPECT_EQ(meldungen,
              (QStringList{"Die Punkte A, B und M liegen auf einer\r\n Geraden, das Dreieck D kann nicht dargestellt werden!",
                           "Das Objekt F kann nicht sichtbar gemacht werden, da\r\nes außerhalb des Darstellungsbereichs "
                           "liegt!\r\n\r\nVergrößern Sie den Darstellungsbereich (Menü Ansicht)\r\nund markieren Sie die "
                           "Spalte s beim Objekt F.",
                           "Die Punkte A und A sind identisch, die\r\n Strecke S kann nicht dargestellt werden!"}));
}

TEST(StereonCli, ListeAlsTextEineZeileJeElement)
{
    const TLauf lauf = Starten({"liste", Beispiel()});
    ASSERT_EQ(lauf.status, 0);
    // SkipEmptyParts drops the empty piece after the final newline, so only real lines are
    // counted.
    const QStringList zeilen = QString::fromUtf8(lauf.aus).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 12);   // nine elements, three messages of opening
    // The fields are tab-separated: name, kind, visibility, text and value. The value is written
    // with fractions, so 1.25 shows as 5/4.
    EXPECT_EQ(zeilen[2], "M\tPunkt\tsichtbar\tM ist der Mittelpunkt von A und B\t(3; 5/4; 1)");
    EXPECT_TRUE(zeilen[9].startsWith("Meldung: Die Punkte A, B und M liegen auf einer"));
}

TEST(StereonCli, ListeZeigtZahlenWieDasProgrammUndJsonVoll)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("rest.orx");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A rounding remainder where the value is 0, as computed points carry them.
    f.write("[P]\r\nElementart=0|DfrPunkt\r\nKoord=-2,16840434497101E-19|0,5|-1,75\r\n");
    f.close();

    const TLauf text = Starten({"liste", datei});
    ASSERT_EQ(text.status, 0) << text.fehler.toStdString();
    // trimmed() removes the final newline, leaving a single line of tab-separated fields for P.
    const QStringList felder = QString::fromUtf8(text.aus).trimmed().split('\t');
    ASSERT_EQ(felder.size(), 5);
    // The text output rounds the values: the remainder shows as 0, 0.5 as 1/2 and −1.75 as −7/4.
    EXPECT_EQ(felder[4], "(0; 1/2; -7/4)");

    const TLauf json = Starten({"liste", datei, "--json"});
    ASSERT_EQ(json.status, 0);
    const QJsonArray elemente = QJsonDocument::fromJson(json.aus).object().value("elemente").toArray();
    // The JSON output keeps the exact double, remainder included.
    EXPECT_EQ(Zahlen(ElementNamens(elemente, "P").value("wert").toObject().value("punkt")),
              (std::vector<double>{-2.16840434497101e-19, 0.5, -1.75}));
}

TEST(StereonCli, FehlendeUnlesbareOderAbgelehnteDateiGibtStatusEins)
{
    QTemporaryDir ordner;
    const QString fehlerhaft = ordner.filePath("fehler.orx");
    QFile f(fehlerhaft);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // M is a reflection whose original element is named Fehlt and whose creation element is M
    // itself. The reader rejects this with "Einlesefehler".
    f.write("[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=3|PSpiegelung\r\nOriginalelement=Fehlt\r\n"
            "Entstehungselemente=M\r\n");
    f.close();
    // Each case pairs the arguments with a fragment that must appear in the error output.
    const struct {
        QStringList argumente;
        const char* meldung;
    } faelle[] = {
        {{"liste", ordner.filePath("fehlt.orx")}, "nicht gefunden"},
        {{"liste", ordner.path()}, "nicht gefunden"},
        {{"liste", fehlerhaft, "--json"}, "Einlesefehler"},
        {{"export", fehlerhaft, ordner.filePath("x.png")}, "Einlesefehler"},
        {{"export", Beispiel(), ordner.filePath("x.bmp")}, "Bildformat"},
        {{"export", Beispiel(), ordner.filePath("fehlt/x.png")}, "nicht nach"},
    };
    // Every failing case must end with status 1, name its cause, and write nothing to standard
    // output.
    for (const auto& fall : faelle) {
        const TLauf lauf = Starten(fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler).contains(QString::fromUtf8(fall.meldung)))
            << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.aus.isEmpty());
    }
    // --help succeeds and prints a usage text containing "Aufruf" on standard output.
    EXPECT_EQ(Starten({"--help"}).status, 0);
    EXPECT_TRUE(Starten({"--help"}).aus.contains("Aufruf"));
    // An unknown subcommand and a width of 0 are call errors, status 2, unlike the file errors
    // above.
    EXPECT_EQ(Starten({"zeichnen", Beispiel()}).status, 2);
    EXPECT_EQ(Starten({"export", Beispiel(), ordner.filePath("x.png"), "--breite", "0"}).status, 2);
}

TEST(StereonCli, ExportHatDieVerlangteGroesseUndIstNichtLeer)
{
    QTemporaryDir ordner;
    const QString png = ordner.filePath("bild.png");
    // The explicit size must carry over to the PNG exactly.
    const TLauf lauf = Starten({"export", Beispiel(), png, "--breite", "320", "--hoehe", "240"});
    ASSERT_EQ(lauf.status, 0);
    // What the window would show as warnings, one line each, in list order.
    QStringList meldungen;
    // Only lines prefixed "stereon-cli: " are counted, so other notes on the error output do not
    // disturb the count.
    for (const QString& zeile : QString::fromUtf8(lauf.fehler).split('\n', Qt::SkipEmptyParts))
        if (zeile.startsWith("stereon-cli: ")) meldungen.append(zeile);
    // The same three elements that the listing hides are the ones warned about here.
    ASSERT_EQ(meldungen.size(), 3);
    EXPECT_TRUE(meldungen[0].contains("Dreieck D"));
    EXPECT_TRUE(meldungen[1].contains("Objekt F"));
    EXPECT_TRUE(meldungen[2].contains("Strecke S"));
    const QImage bild(png);
    ASSERT_EQ(bild.size(), QSize(320, 240));
    // Counts pixels that are not white. More than 500 shows that something was drawn, and a white
    // corner shows a white background.
    int farbig = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farbig += bild.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(farbig, 500);
    EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 255, 255));

    const QString svg = ordner.filePath("bild.svg");
    ASSERT_EQ(Starten({"export", Beispiel(), svg, "--hoehe", "300"}).status, 0);
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray text = s.readAll();
    // Only the height was given. The viewBox "0 0 800 300" shows that the width falls back to 800
    // while the height of 300 is taken.
    EXPECT_TRUE(text.contains("viewBox=\"0 0 800 300\""));
    EXPECT_TRUE(text.contains("<path") || text.contains("<polyline"));

    const QString pdf = ordner.filePath("bild.pdf");
    ASSERT_EQ(Starten({"export", Beispiel(), pdf}).status, 0);
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes "%PDF".
    EXPECT_TRUE(p.readAll().startsWith("%PDF"));
}

TEST(StereonCli, ExportAufVollePlatteLaesstDasAlteBildUndGibtStatusEins)
{
    QTemporaryDir ordner;
    // The same check runs for each of the four export formats.
    for (const char* endung : {"png", "svg", "pdf", "wmf"}) {
        SCOPED_TRACE(endung);
        const QString bild = ordner.filePath(QStringLiteral("bild.") + QLatin1String(endung));
        // The first export runs without a limit and leaves a complete picture to compare against.
        ASSERT_EQ(Starten({"export", Beispiel(), bild}).status, 0);
        QFile f(bild);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray alt = f.readAll();
        f.close();
        // The second export runs with a 512-byte file-size limit. It must fail with status 1 and
        // report that it could not write.
        const TLauf lauf = Starten({"export", Beispiel(), bild, "--breite", "900"}, 512);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_TRUE(lauf.fehler.contains("nicht nach")) << lauf.fehler.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A byte-for-byte match shows that the failed export left the earlier file untouched.
        EXPECT_EQ(f.readAll(), alt);
    }
}

// Files of many short sections once cost 65 to 105 times their size and
// ended the program under a limit of 400 MB.
TEST(StereonCli, VieleKurzeAbschnitteLesenUnterSpeichergrenze)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for its shadow
    // memory and cannot start under an address-space limit at all.
    GTEST_SKIP() << "address-space limit and AddressSanitizer exclude each other";
#endif
    // Writes a document of about 10 MiB made of empty sections after a version header, then lists
    // it under an address-space limit.
    QTemporaryDir ordner;
    const QString dokument = ordner.filePath("abschnitte.orx");
    QFile f(dokument);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray stueck = "[Version]\r\nVersName=Stereon-Analytische Geometrie\r\n";
    // Each section is "[Sn]\r\n", for example "[S12345]\r\n" at 10 bytes, so the file holds close
    // to a million sections. The buffer is written out whenever it passes 1 MiB.
    for (int n = 0; f.size() + stueck.size() < 10 * 1024 * 1024; ++n) {
        stueck += "[S" + QByteArray::number(n) + "]\r\n";
        if (stueck.size() > (1 << 20)) {
            f.write(stueck);
            stueck.clear();
        }
    }
    // Writes what is left in the buffer after the loop.
    f.write(stueck);
    f.close();
    // 400u keeps the product unsigned. At 419430400 bytes it fits rlim_t.
    const TLauf lauf = Starten({"liste", dokument, "--json"}, 0, 400u * 1024 * 1024);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    // The "elemente" key in the output shows that the run finished reading and wrote its JSON.
    EXPECT_TRUE(lauf.aus.contains("\"elemente\"")) << lauf.aus.toStdString();
}

TEST(StereonCli, AchsenOhneGrenzenSprengenDenExportNicht)
{
    QTemporaryDir ordner;
    const QString dokument = ordner.filePath("achsen.orx");
    QFile f(dokument);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The axis section uses bare LF line ends, a scale of 2 and an X range of ±10⁷. The export
    // must still succeed and produce a readable PNG.
    f.write("[Koord-Achsen]\nSkalierung=2\nX=-10000000|10000000\n");
    f.close();
    const TLauf lauf = Starten({"export", dokument, ordner.filePath("achsen.png")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_FALSE(QImage(ordner.filePath("achsen.png")).isNull());
}

namespace {

// Parses standard output as a JSON object. A parse error is recorded with a non-fatal expectation,
// and the caller goes on with the empty object.
QJsonObject AusfuehrungLesen(const TLauf& lauf)
{
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(lauf.aus, &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    return json.object();
}

// With feld null it lists every element's name. Otherwise it lists only the names whose boolean
// field feld is true, and a missing field counts as false.
QStringList Namen(const QJsonArray& elemente, const char* feld = nullptr)
{
    QStringList namen;
    for (const QJsonValue& e : elemente)
        if (!feld || e.toObject().value(feld).toBool())
            namen.append(e.toObject().value("name").toString());
    return namen;
}

using TPaare = std::vector<std::pair<QString, QString>>;

// Takes two string fields from each object, keeping the array's order. A missing field gives an
// empty string.
TPaare Paare(const QJsonArray& liste, const char* erstes, const char* zweites)
{
    TPaare paare;
    for (const QJsonValue& v : liste)
        paare.emplace_back(v.toObject().value(erstes).toString(), v.toObject().value(zweites).toString());
    return paare;
}

// The element names of schnitt.orx, in list order, that every "ausfuehren" run starts with.
// Elements made by steps follow after them.
const QStringList Fixtur{"A", "B", "C", "D", "P", "Q", "g", "F"};

}  // namespace

// Table of step sequences on schnitt.orx. Each checks new elements, marks, the three signatures,
// the offered commands with their captions, and the messages the steps produced.
TEST(StereonCliAusfuehren, MeldetSchritteMarkierungenSignaturenUndAngebot)
{
    // The warning expected when the new point P1 falls outside the display range, built like the
    // one for F in beispiel.orx.
    const QString aussen = QStringLiteral(
        "Das Objekt P1 kann nicht sichtbar gemacht werden, da\r\nes außerhalb des Darstellungsbereichs liegt!\r\n\r\n"
        "Vergrößern Sie den Darstellungsbereich (Menü Ansicht)\r\nund markieren Sie die Spalte s beim Objekt P1.");
    const struct {
        QStringList schritte;
        QStringList neu;        // appended after the fixture's elements
        QStringList markiert;
        // These are compared with the keys "4", "6" and "7" of "signaturen". Each expected string
        // has as many characters as its key says, for example "3---" has four.
        QString signatur4, signatur6, signatur7;
        // Compared as an ordered list, so the order of the offer matters as well as its content.
        TPaare angebot;         // befehl, titel
        TPaare meldungen;       // art, text
    } faelle[] = {
        // Nothing marked: nothing to offer. F cannot be drawn, but that is
        // reported when the document opens, not here.
        {{}, {}, {}, "----", "------", "-------", {}, {}},
        {{"markiere=A,B,C"},
         {},
         {"A", "B", "C"},
         "3---",
         "3-----",
         "3------",
         {{"Loeschen", "&Löschen (markierte Objekte)"}, {"ErzEbene", "&Ebene"}, {"ErzDreieck", "&Dreieck"},
          {"Mittebilden", "&Schwerpunkt bilden"}, {"MessFlaeche", "&Fläche"}},
         {}},
        {{"markiere=A,B", "markiere="}, {}, {}, "----", "------", "-------", {}, {}},
        // The captions follow the marks, in the creation and the mapping menus.
        {{"markiere=g"},
         {},
         {"g"},
         "--1-",
         "--1---",
         "--1----",
         {{"Loeschen", "&Löschen (markierte Objekte)"}, {"ErzVektor", "&Richtungsvektor"}, {"Spiegelung", "Geradenspiegelung festlegen"}},
         {}},
        // The worked example: a plane through three points, cut with a line.
        {{"markiere=A,B,C", "ErzEbene", "markiere=E1,g", "Schneiden"},
         {"E1", "P1"},
         {"g", "E1"},
         "--11",
         "--11--",
         "--11---",
         {{"Rueckgaengig", "Rückgängig: Schnittpunkt bilden"}, {"Loeschen", "&Löschen (markierte Objekte)"}, {"Schneiden", "&Schnittpunkt bilden"}, {"MessWinkel", "&Winkel"}},
         {}},
        // A refused construction is a step that ran: the plane went again,
        // and it left nothing to take back.
        {{"markiere=A,B,D", "ErzEbene"},
         {},
         {"A", "B", "D"},
         "3---",
         "3-----",
         "3------",
         {{"Loeschen", "&Löschen (markierte Objekte)"}, {"ErzEbene", "&Ebene"}, {"ErzDreieck", "&Dreieck"},
          {"Mittebilden", "&Schwerpunkt bilden"}, {"MessFlaeche", "&Fläche"}},
         {{"Warnung",
           "Die drei Punkte A, B und D liegen auf einer\r\neiner Geraden, die neue Ebene kann nicht erzeugt werden!"}}},
        // The midpoint of A and F lies outside: the rebuild after the command
        // warns, then the measurement informs, in the order shown.
        {{"markiere=A,F", "Mittebilden", "markiere=A,B", "MessLaenge"},
         {"P1"},
         {"A", "B"},
         "2---",
         "2-----",
         "2------",
         {{"Rueckgaengig", "Rückgängig: Mittelpunkt bilden"}, {"Loeschen", "&Löschen (markierte Objekte)"}, {"ErzGerade", "&Gerade"}, {"ErzStrecke", "&Strecke"}, {"ErzPfeil", "P&feil"},
          {"ErzVektor", "&Vektor"},
          {"Mittebilden", "&Mittelpunkt bilden"}, {"MessLaenge", "&Abstand"}},
         {{"Warnung", aussen}, {"Information", "\r\nAbstand (A , B) = 4.24 LE\r\n\r\n"}}},
        // The dilation dialog answered with a number and OK: the marked
        // point becomes the centre, which the item that applies it names.
        {{"markiere=A", "MStreckung=-1/2"},
         {},
         {"A"},
         "1---",
         "1-----",
         "1------",
         {{"Rueckgaengig", "Rückgängig: Streckung festlegen"}, {"Loeschen", "&Löschen (markierte Objekte)"}, {"Spiegelung", "Punktspiegelung festlegen"},
          {"MStreckung", "Streckung festlegen"},
          {"Strecken", "Streckung an A"}},
         {}},
        {{"markiere=A", "MStreckung=2", "markiere=B", "MStreckung=3"},
         {},
         {"B"},
         "1---",
         "1-----",
         "1------",
         {{"Rueckgaengig", "Rückgängig: Streckung festlegen"}, {"Loeschen", "&Löschen (markierte Objekte)"}, {"Spiegelung", "Punktspiegelung festlegen"},
          {"MStreckung", "Streckung festlegen"},
          {"Strecken", "Streckung an B"}},
         {}},
        // A refused factor: the warning, then the dialog is cancelled.
        {{"markiere=A", "MStreckung=2", "markiere=B", "MStreckung=0"},
         {},
         {"B"},
         "1---",
         "1-----",
         "1------",
         {{"Rueckgaengig", "Rückgängig: Streckung festlegen"}, {"Loeschen", "&Löschen (markierte Objekte)"}, {"Spiegelung", "Punktspiegelung festlegen"},
          {"MStreckung", "Streckung festlegen"},
          {"Strecken", "Streckung an A"}},
         {{"Warnung", "Streckungsfaktor ist 0!"}}},
        {{"markiere=B", "MStreckung=abc"},
         {},
         {"B"},
         "1---",
         "1-----",
         "1------",
         {{"Loeschen", "&Löschen (markierte Objekte)"}, {"Spiegelung", "Punktspiegelung festlegen"},
          {"MStreckung", "Streckung festlegen"}},
         {{"Warnung", "Falsche Eingabe des Streckungsfaktors!"}}},
    };
    // Each case starts a fresh run on the unchanged schnitt.orx, so no case depends on another.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schritte.join(' ').toStdString());
        // The steps follow the file name and run in the order given.
        const TLauf lauf = Starten(QStringList{"ausfuehren", Schnitt()} + fall.schritte);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        // The error output must stay empty: warnings from steps belong in the JSON "meldungen",
        // not on standard error.
        EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehler.toStdString();
        const QJsonObject json = AusfuehrungLesen(lauf);
        const QJsonArray elemente = json.value("elemente").toArray();
        EXPECT_EQ(Namen(elemente), Fixtur + fall.neu);
        EXPECT_EQ(Namen(elemente, "markiert"), fall.markiert);
        // Every element carries "markiert" as a boolean, including unmarked ones.
        for (const QJsonValue& e : elemente)
            EXPECT_TRUE(e.toObject().value("markiert").isBool());
        const QJsonObject signaturen = json.value("signaturen").toObject();
        EXPECT_EQ(signaturen.value("4").toString(), fall.signatur4);
        EXPECT_EQ(signaturen.value("6").toString(), fall.signatur6);
        EXPECT_EQ(signaturen.value("7").toString(), fall.signatur7);
        EXPECT_EQ(Paare(json.value("angebot").toArray(), "befehl", "titel"), fall.angebot);
        EXPECT_EQ(Paare(json.value("meldungen").toArray(), "art", "text"), fall.meldungen);
    }
}

// Builds the plane through A(3,0,0), B(0,3,0) and C(0,0,3), which is x+y+z=3, and cuts it with g
// through P(0,0,0) and Q(2,2,2).
TEST(StereonCliAusfuehren, EbeneDurchDreiPunkteUndSchnittpunktMitDerGeraden)
{
    const TLauf lauf =
        Starten({"ausfuehren", Schnitt(), "markiere=A,B,C", "ErzEbene", "markiere=E1,g", "Schneiden"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QJsonArray elemente = AusfuehrungLesen(lauf).value("elemente").toArray();

    const QJsonObject e1 = ElementNamens(elemente, "E1");
    EXPECT_EQ(e1.value("art").toInt(), 8);
    EXPECT_EQ(e1.value("festlegung").toInt(), 2);   // through three points
    EXPECT_EQ(e1.value("entstehungsart").toInt(), 0);
    EXPECT_EQ(e1.value("text").toString(), "E1 = Ebene( A , B , C )");
    // The plane's stored point is A, (3, 0, 0).
    EXPECT_EQ(Zahlen(e1.value("wert").toObject().value("punkt")), (std::vector<double>{3, 0, 0}));
    EXPECT_TRUE(e1.value("sichtbar").toBool());

    const QJsonObject p1 = ElementNamens(elemente, "P1");
    EXPECT_EQ(p1.value("art").toInt(), 0);
    EXPECT_EQ(p1.value("entstehungsart").toInt(), 1);   // intersection
    EXPECT_EQ(p1.value("text").toString(), "P1 = g geschnitten mit E1");
    // The new point is not marked, while g and E1 stay marked, as the table above also expects.
    EXPECT_FALSE(p1.value("markiert").toBool());
    const std::vector<double> punkt = Zahlen(p1.value("wert").toObject().value("punkt"));
    ASSERT_EQ(punkt.size(), 3u);
    // g is t·(1,1,1), so 3t = 3 gives t = 1 and the point (1, 1, 1). A tolerance of 1e-12 allows
    // for rounding.
    for (double x : punkt)
        EXPECT_NEAR(x, 1.0, 1e-12);
}

// Typed lines run as the input line runs them: the same elements as the
// menu items, their messages in order, one undo step each.
TEST(StereonCliAusfuehren, EingabezeilenWieImHauptfenster)
{
    // "A(1|1|1)" reuses an existing name and is refused with a warning. The distance from S(4,4,4)
    // to x+y+z=3 is |12−3|/√3 = 9/√3 ≈ 5.196, shown as "5.2".
    const TLauf lauf = Starten({"ausfuehren", Schnitt(), "eingabe=E = Ebene(A, B, C)", "eingabe=Schnitt(g, E)",
                                "eingabe=S(4|4|4)", "eingabe=A(1|1|1)", "eingabe=Abstand(S, E)"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QJsonObject json = AusfuehrungLesen(lauf);
    const QJsonArray elemente = json.value("elemente").toArray();
    EXPECT_EQ(ElementNamens(elemente, "E").value("text").toString(), "E = Ebene( A , B , C )");
    const QJsonObject p1 = ElementNamens(elemente, "P1");
    EXPECT_EQ(p1.value("text").toString(), "P1 = g geschnitten mit E");
    for (double x : Zahlen(p1.value("wert").toObject().value("punkt")))
        EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_EQ(Zahlen(ElementNamens(elemente, "S").value("wert").toObject().value("punkt")),
              (std::vector<double>{4, 4, 4}));
    // Typed lines leave nothing marked.
    EXPECT_EQ(Namen(elemente, "markiert"), QStringList{});
    EXPECT_EQ(Paare(json.value("meldungen").toArray(), "art", "text"),
              (TPaare{{"Warnung", "Name bereits vergeben!"},
                      {"Information", "\r\nAbstand (S , E) = 5.2 LE\r\n\r\n"}}));
    // The undo caption names a point entry, so the distance measurement did not become the step to
    // undo.
    EXPECT_EQ(json.value("rueckgaengig").toString(), "Rückgängig: Punkt");

    // A line that is not understood stops the run like an unknown element.
    const TLauf falsch = Starten({"ausfuehren", Schnitt(), "eingabe=E = Ebene(A, B", "eingabe=Q(1|1|1)"});
    // A line that cannot be parsed gives status 2 and nothing on standard output. The error names
    // the missing ")".
    EXPECT_EQ(falsch.status, 2);
    EXPECT_TRUE(QString::fromUtf8(falsch.fehler)
                    .contains(QStringLiteral("Eingabe nicht verstanden: nach „E = Ebene(A, B“ fehlt „)“.")))
        << falsch.fehler.toStdString();
    EXPECT_TRUE(falsch.aus.isEmpty());
    // A reference to an unknown name is also status 2, with the name given in the message.
    const TLauf unbekannt = Starten({"ausfuehren", Schnitt(), "eingabe=Strecke(A, X)"});
    EXPECT_EQ(unbekannt.status, 2);
    EXPECT_TRUE(QString::fromUtf8(unbekannt.fehler).contains(QStringLiteral("Kein Objekt heißt „X“.")));
}

TEST(StereonCliAusfuehren, FalscherAufrufUndDateifehler)
{
    QTemporaryDir ordner;
    const struct {
        QStringList argumente;
        int status;
        const char* meldung;
    } faelle[] = {
        {{"markiere=A,X"}, 2, "stereon-cli: Das Element X gibt es nicht.\n"},
        // Stops at the first step that cannot run, before saving anything.
        {{"markiere=A", "Schneiden", "--speichern", ordner.filePath("nie.orx")},
         2,
         "stereon-cli: Der Befehl Schneiden ist für die markierten Objekte nicht verfügbar.\n"},
        {{"markiere=A,B,C", "MessLaenge"}, 2, "Der Befehl MessLaenge ist für die markierten Objekte nicht verfügbar."},
        {{"Zeichnen"}, 2, "Unbekannter Schritt: Zeichnen"},
        {{"markiere=g", "Verknuepfen"}, 2, "noch nicht verfügbar"},
        {{"markiere=A", "MStreckung"}, 2, "noch nicht verfügbar"},
        {{"Rueckgaengig"}, 2, "Der Befehl Rueckgaengig ist für die markierten Objekte nicht verfügbar."},
        {{"Loeschen"}, 2, "Der Befehl Loeschen ist für die markierten Objekte nicht verfügbar."},
        {{"markiere=A,B", "MStreckung=2"}, 2, "Der Befehl MStreckung=2 ist für die markierten Objekte nicht verfügbar."},
        {{"markiere=A", "--speichern"}, 2, "--speichern"},
        {{"--speichern", ordner.filePath("fehlt/x.orx")}, 1, "speichern"},
    };
    // Each case must end with its own status and message fragment and write nothing to standard
    // output.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        const TLauf lauf = Starten(QStringList{"ausfuehren", Schnitt()} + fall.argumente);
        EXPECT_EQ(lauf.status, fall.status);
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler).contains(QString::fromUtf8(fall.meldung)))
            << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.aus.isEmpty());
    }
    // The run that failed at "Schneiden" never reached "--speichern", so no file was created.
    EXPECT_FALSE(QFile::exists(ordner.filePath("nie.orx")));

    // A missing document is a file error, status 1, even in "ausfuehren".
    const TLauf fehlt = Starten({"ausfuehren", ordner.filePath("fehlt.orx"), "markiere=A"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(fehlt.fehler.contains("nicht gefunden"));
    // "ausfuehren" without a document is a call error, status 2.
    EXPECT_EQ(Starten({"ausfuehren"}).status, 2);
}

TEST(StereonCliAusfuehren, AbbildenRueckgaengigUndLoeschen)
{
    // Marks A, sets the point reflection at A, marks B and applies the reflection, which creates
    // B'.
    const QStringList spiegeln{"markiere=A", "Spiegelung", "markiere=B", "Pspiegeln"};
    const TLauf gespiegelt = Starten(QStringList{"ausfuehren", Schnitt()} + spiegeln);
    ASSERT_EQ(gespiegelt.status, 0) << gespiegelt.fehler.toStdString();
    QJsonObject json = AusfuehrungLesen(gespiegelt);
    EXPECT_EQ(Namen(json.value("elemente").toArray()), Fixtur + QStringList{"B'"});
    // After the mapping only the image B' is marked.
    EXPECT_EQ(Namen(json.value("elemente").toArray(), "markiert"), QStringList{"B'"});
    EXPECT_EQ(json.value("rueckgaengig").toString(), QStringLiteral("Rückgängig: Punktspiegelung"));
    const TPaare angebot = Paare(json.value("angebot").toArray(), "befehl", "titel");
    ASSERT_GE(angebot.size(), 2u);
    // Undo is offered first, with the caption naming the mapping.
    EXPECT_EQ(angebot[0], (std::pair<QString, QString>{"Rueckgaengig", "Rückgängig: Punktspiegelung"}));
    EXPECT_NE(std::find(angebot.begin(), angebot.end(),
                        std::pair<QString, QString>{"Pspiegeln", "Punktspiegelung an A"}),
              angebot.end());

    // Undo brings back the list and its marks from before the mapping.
    json = AusfuehrungLesen(Starten(QStringList{"ausfuehren", Schnitt()} + spiegeln + QStringList{"Rueckgaengig"}));
    EXPECT_EQ(Namen(json.value("elemente").toArray()), Fixtur);
    // Undo removes B' and restores the mark on B.
    EXPECT_EQ(Namen(json.value("elemente").toArray(), "markiert"), QStringList{"B"});
    // The undo now offered is the step before, setting the reflection, and redo offers the
    // mapping.
    EXPECT_EQ(json.value("rueckgaengig").toString(), QStringLiteral("Rückgängig: Punktspiegelung festlegen"));
    EXPECT_EQ(json.value("wiederholen").toString(), QStringLiteral("Wiederholen: Punktspiegelung"));

    // Undo takes back any step, one at a time; redo applies them again.
    json = AusfuehrungLesen(Starten(QStringList{"ausfuehren", Schnitt()} + spiegeln +
                                    QStringList{"Rueckgaengig", "Rueckgaengig", "Wiederholen", "Wiederholen"}));
    EXPECT_EQ(Namen(json.value("elemente").toArray()), Fixtur + QStringList{"B'"});
    EXPECT_TRUE(json.value("wiederholen").isNull());
    // Redo on a fresh document has nothing to redo and is refused with status 2.
    EXPECT_EQ(Starten(QStringList{"ausfuehren", Schnitt(), "Wiederholen"}).status, 2);

    // Deleting P takes the line through it; the question is answered "Ja".
    json = AusfuehrungLesen(Starten({"ausfuehren", Schnitt(), "markiere=P", "Loeschen"}));
    // g runs through P, so deleting P removes g too, and the other six elements stay in order.
    EXPECT_EQ(Namen(json.value("elemente").toArray()), (QStringList{"A", "B", "C", "D", "Q", "F"}));
    EXPECT_EQ(Paare(json.value("meldungen").toArray(), "art", "text"),
              (TPaare{{"Frage", "Sollen die folgenden Objekte wirklich gelöscht werden?\r\n" +
                                    QString(27, QLatin1Char(' ')) + " P, g"}}));
    EXPECT_EQ(json.value("rueckgaengig").toString(), QStringLiteral("Rückgängig: Löschen"));
}

TEST(StereonCliAusfuehren, SpeichertWieSpeichernUnter)
{
    QTemporaryDir ordner;
    const TLauf lauf = Starten({"ausfuehren", Schnitt(), "markiere=A,B,C", "ErzEbene", "markiere=E1,g", "Schneiden",
                                "--speichern", ordner.filePath("ergebnis.txt")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList mitNeuen = Fixtur + QStringList{"E1", "P1"};
    EXPECT_EQ(Namen(AusfuehrungLesen(lauf).value("elemente").toArray()), mitNeuen);
    // The extension becomes ".orx", as "Speichern unter..." makes it.
    EXPECT_FALSE(QFile::exists(ordner.filePath("ergebnis.txt")));
    const QString gespeichert = ordner.filePath("ergebnis.orx");
    ASSERT_TRUE(QFile::exists(gespeichert));

    // Reading the saved file back with "liste" shows that E1 and P1 survived with their texts and
    // coordinates.
    const TLauf liste = Starten({"liste", gespeichert, "--json"});
    ASSERT_EQ(liste.status, 0) << liste.fehler.toStdString();
    const QJsonArray elemente = QJsonDocument::fromJson(liste.aus).object().value("elemente").toArray();
    EXPECT_EQ(Namen(elemente), mitNeuen);
    EXPECT_EQ(ElementNamens(elemente, "E1").value("text").toString(), "E1 = Ebene( A , B , C )");
    const QJsonObject p1 = ElementNamens(elemente, "P1");
    EXPECT_EQ(p1.value("entstehungsart").toInt(), 1);
    for (double x : Zahlen(p1.value("wert").toObject().value("punkt")))
        EXPECT_NEAR(x, 1.0, 1e-12);

    // The dilation centre and its factor are saved with the document.
    const QString zentrum = ordner.filePath("zentrum.orx");
    // The factor 5/2 is given as a fraction and saved in decimal form as "2.5".
    ASSERT_EQ(Starten({"ausfuehren", Schnitt(), "markiere=Q", "MStreckung=5/2", "--speichern", zentrum}).status, 0);
    QFile z(zentrum);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    const QByteArray text = z.readAll();
    const qsizetype q = text.indexOf("[Q]\r\n");
    ASSERT_GE(q, 0);
    // Cuts Q's section up to the next "\r\n[". If Q were the last section, indexOf would give -1,
    // the length would be negative, and mid() would take the rest of the text.
    const QByteArray abschnittQ = text.mid(q, text.indexOf("\r\n[", q) - q);
    EXPECT_TRUE(abschnittQ.contains("IstStreckungszentrum=1\r\n")) << abschnittQ.toStdString();
    EXPECT_TRUE(abschnittQ.contains("Streckungsfaktor=2.5\r\n")) << abschnittQ.toStdString();
    // Only one element in the whole file carries the centre flag.
    EXPECT_EQ(text.count("IstStreckungszentrum"), 1);

    // The saved marks do not carry over into the next run.
    const TLauf wieder = Starten({"ausfuehren", gespeichert});
    ASSERT_EQ(wieder.status, 0);
    EXPECT_TRUE(Namen(AusfuehrungLesen(wieder).value("elemente").toArray(), "markiert").isEmpty());
}

// One document, one answer: "liste", "ausfuehren" and "export" report the
// same messages and the same visible flags for every element the drawing
// refuses, as the window shows on opening it (tests/app/test_hauptfenster).
TEST(StereonCli, ListeAusfuehrenUndExportSagenDasselbeUeberUnsichtbares)
{
    QTemporaryDir ordner;
    // Each case from Unsichtbare.h gives a file name, the one message expected on opening, and the
    // element that must stay hidden.
    for (const TUnsichtbarFall& fall : UnsichtbarFaelle) {
        SCOPED_TRACE(fall.Name);
        const QString datei = ordner.filePath(QString::fromUtf8(fall.Name) + ".orx");
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(UnsichtbarDatei(fall));
        f.close();
        const QString meldung = QString::fromUtf8(fall.Meldung);

        const TLauf liste = Starten({"liste", datei, "--json"});
        ASSERT_EQ(liste.status, 0) << liste.fehler.toStdString();
        const QJsonObject l = QJsonDocument::fromJson(liste.aus).object();
        // "liste" reports exactly that one message as a plain string.
        EXPECT_EQ(l.value("meldungen").toArray(), QJsonArray{meldung});

        const TLauf lauf = Starten({"ausfuehren", datei});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        const QJsonObject a = QJsonDocument::fromJson(lauf.aus).object();
        // "ausfuehren" reports the opening message under "beim_oeffnen" as a warning and keeps
        // "meldungen" empty for its steps.
        const QJsonArray beimOeffnen{QJsonObject{{"art", "Warnung"}, {"text", meldung}}};
        EXPECT_EQ(a.value("beim_oeffnen").toArray(), beimOeffnen);
        EXPECT_TRUE(a.value("meldungen").toArray().isEmpty());

        const QJsonArray elementeListe = l.value("elemente").toArray();
        const QJsonArray elementeLauf = a.value("elemente").toArray();
        ASSERT_EQ(elementeListe.size(), elementeLauf.size());
        // The visibility flags are compared index by index, so both outputs must list the elements
        // in the same order.
        for (qsizetype i = 0; i < elementeListe.size(); ++i) {
            const QJsonObject e = elementeListe[i].toObject();
            EXPECT_EQ(e.value("sichtbar"), elementeLauf[i].toObject().value("sichtbar")) << e.value("name").toString().toStdString();
        }
        EXPECT_FALSE(ElementNamens(elementeListe, QString::fromUtf8(fall.Element)).value("sichtbar").toBool());

        const TLauf bild = Starten({"export", datei, ordner.filePath("bild.png")});
        ASSERT_EQ(bild.status, 0) << bild.fehler.toStdString();
        QStringList hinweise;   // Qt may add its own notes on the error output
        for (const QString& zeile : QString::fromUtf8(bild.fehler).split('\n', Qt::SkipEmptyParts))
            if (zeile.startsWith("stereon-cli: ")) hinweise << zeile;
        // The export prints the message on a single line, with each "\r\n" replaced by one space.
        EXPECT_EQ(hinweise, QStringList{"stereon-cli: " + QString(meldung).replace("\r\n", " ")});
    }
}

// "Lot mit Fußpunkt" as a step: off by default as in the program, on it
// builds the foot point, also through the input line; "AlleNamen" as the
// menu's check item.
TEST(StereonCliAusfuehren, LotMitFusspunktUndAlleNamen)
{
    // S(4|4|4) and the plane x+y+z=4 are entered, both are marked, and the perpendicular is
    // dropped.
    const QStringList schritte{"eingabe=S(4|4|4)", "eingabe=E: x+y+z=4", "markiere=S,E", "Loteerzeugen"};
    const TLauf ohne = Starten(QStringList{"ausfuehren", Schnitt()} + schritte);
    ASSERT_EQ(ohne.status, 0) << ohne.fehler.toStdString();
    // The element count without the foot point, used as the baseline.
    const qsizetype anzahl = AusfuehrungLesen(ohne).value("elemente").toArray().size();

    const TLauf mit =
        Starten(QStringList{"ausfuehren", Schnitt(), "LotMitFusspunkt=an"} + schritte + QStringList{"AlleNamen=aus"});
    ASSERT_EQ(mit.status, 0) << mit.fehler.toStdString();
    const QJsonObject json = AusfuehrungLesen(mit);
    const QJsonArray elemente = json.value("elemente").toArray();
    // Only one element is added, the foot point, and it comes last.
    ASSERT_EQ(elemente.size(), anzahl + 1);
    const QJsonObject fuss = elemente.last().toObject();
    EXPECT_EQ(fuss.value("art").toInt(), 0);
    EXPECT_EQ(fuss.value("entstehungsart").toInt(), 1);   // intersection of the perpendicular with E
    for (double x : Zahlen(fuss.value("wert").toObject().value("punkt")))
        EXPECT_NEAR(x, 4.0 / 3, 1e-12);
    EXPECT_EQ(json.value("rueckgaengig").toString(), "Rückgängig: Beschriftung");

    // "ja" is not an accepted value for the setting and gives status 2.
    const TLauf falsch = Starten({"ausfuehren", Schnitt(), "LotMitFusspunkt=ja"});
    EXPECT_EQ(falsch.status, 2);
}

// The export draws the view the file keeps: a file turned to another view
// gives another picture, the same file without the view the start view.
TEST(StereonCli, ExportZeigtDieGespeicherteAnsicht)
{
    QTemporaryDir ordner;
    QFile quelle(Beispiel());
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray bytes = quelle.readAll();
    const QString gedreht = ordner.filePath("gedreht.orx");
    QFile g(gedreht);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // Appends a view section: nine rotation values, row by row the identity matrix, and a zero
    // shift. The plain file has no such section.
    g.write(bytes + "\r\n[Koord-Ansicht]\r\nDrehung=1|0|0|0|1|0|0|0|1\r\nVerschiebung=0|0\r\n");
    g.close();
    // Exports a file at 320×240 and loads the resulting PNG for comparison.
    const auto bild = [&](const QString& datei, const QString& name) {
        const QString png = ordner.filePath(name);
        EXPECT_EQ(Starten({"export", datei, png, "--breite", "320", "--hoehe", "240"}).status, 0);
        return QImage(png);
    };
    const QImage start = bild(Beispiel(), "start.png");
    const QImage schraeg = bild(gedreht, "schraeg.png");
    ASSERT_EQ(start.size(), schraeg.size());
    int anders = 0;
    for (int y = 0; y < start.height(); ++y)
        for (int x = 0; x < start.width(); ++x) anders += start.pixel(x, y) != schraeg.pixel(x, y);
    // More than 500 differing pixels shows that the stored view changed the picture.
    EXPECT_GT(anders, 500);
}
