// Every form of the input line as a table: the line typed into a fixed
// figure, and what "stereon-cli ausfuehren" then lists of the new elements
// (as "liste --json" shows them) and of the messages; then every refusal the
// dialogs and commands give for the forms, and the lines that stop a run.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Writes a QString between double quotes as UTF-8 text, in the signature googletest uses for
// printing a value, so a failed comparison of QStrings can show the strings themselves.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The figure every line is typed into: points, vectors, lines and planes in
// general and in special position to each other, and one of each body.
const char* const Blatt[] = {
    "A(4|0|0)",
    "B(0|4|0)",
    "C(0|0|4)",
    "S(4|4|4)",
    "O(0|0|0)",
    "u = (1|0|0)",
    "w = (0|1|0)",
    "n = (1|1|1)",
    "o = (0|0|0)",
    "p = (2|0|0)",
    "m = (0|0|2)",
    "g: X = (0|0|0) + t·(0|0|1)",
    "h: X = (1|0|0) + t·(0|0|1)",
    "k: X = (0|1|0) + t·(1|0|0)",
    "F: z = 0",
    "G: z = 4",
    "D = Dreieck(A, B, C)",
    "M = Mitte(A, B)",
    "S1 = Strecke(A, B)",
    "P = Pyramide(D, S)",
};

// The outcome of one run of the command-line program; a run that never finishes keeps all three
// defaults.
struct TLauf {
    // Stays -1 when the process does not finish within the wait or ends by a crash, so no test
    // that expects 0 or 2 can pass with such a run.
    int status = -1;
    // The run's standard output read as one JSON object; output that is not a JSON object leaves
    // it empty, so its "elemente" and "meldungen" arrays count as size 0.
    QJsonObject json;
    // Standard error, trimmed, so a trailing newline from the program does not take part in the
    // exact comparison of the third test.
    QString fehler;
};

// Runs the figure and then each line in a fresh run of its own, a few at a
// time (the runs start a process each).
std::vector<TLauf> Laeufe(const std::vector<QString>& zeilen)
{
    // One result per line, at the same index, so the callers can pair laeufe[i] with faelle[i]
    // after all runs are done.
    std::vector<TLauf> laeufe(zeilen.size());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("LC_ALL", "C");   // "." as the system's decimal separator
    // At most this many processes run at once: with 10 lines the batches start at 0, 4 and 8, and
    // the last one holds only two runs.
    constexpr std::size_t gleichzeitig = 4;
    for (std::size_t anfang = 0; anfang < zeilen.size(); anfang += gleichzeitig) {
        std::vector<std::unique_ptr<QProcess>> prozesse;
        // std::min keeps the last, shorter batch from reading past the end of zeilen.
        for (std::size_t i = anfang; i < std::min(zeilen.size(), anfang + gleichzeitig); ++i) {
            // Every run starts from the same file and retypes the whole figure in Blatt order, so
            // each tested line sees every named element of Blatt and nothing left over from
            // another line.
            QStringList argumente{"ausfuehren", QStringLiteral(CLI_DATEN "/leer.orx")};
            for (const char* z : Blatt) argumente << QStringLiteral("eingabe=") + QString::fromUtf8(z);
            // A null QString adds no line; SetUpTestSuite relies on this to run the figure alone.
            // An empty but non-null string would still add a bare "eingabe=". For "Mitte(A, B)"
            // the list is ausfuehren, the file, the 20 figure lines and the tested line: 23
            // arguments.
            if (!zeilen[i].isNull()) argumente << QStringLiteral("eingabe=") + zeilen[i];
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(umgebung);
            // start does not wait, so the whole batch is started before the loop below waits on
            // any of them.
            p->start(QStringLiteral(STEREON_CLI), argumente);
            // Held by unique_ptr because QProcess is a QObject and cannot be copied or moved into
            // the vector.
            prozesse.push_back(std::move(p));
        }
        // Waits in start order; k is the position in the batch, and anfang + k is the line's index
        // in zeilen and in laeufe.
        for (std::size_t k = 0; k < prozesse.size(); ++k) {
            QProcess& p = *prozesse[k];
            TLauf& lauf = laeufe[anfang + k];
            // Waits up to 60 seconds per process; on timeout the entry keeps status -1 and an
            // empty json, and the next process of the batch is still waited for.
            if (!p.waitForFinished(60000)) continue;
            // A crash is mapped to -1 rather than to its exit code, which would otherwise be taken
            // as a normal status.
            lauf.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            // The whole output must be a single JSON document; anything printed beside it makes
            // fromJson fail and the object empty.
            lauf.json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
            lauf.fehler = QString::fromUtf8(p.readAllStandardError()).trimmed();
        }
    }
    return laeufe;
}

// One expected message as written in a table: art is the kind of box (Frage, Warnung or
// Information) and text its exact text, line breaks as \r\n included.
struct TMeldung {
    const char* art;
    const char* text;
};

// The messages from index ab onward as (art, text) pairs in their order, so a comparison checks
// the count, the order, the kinds and the texts together; ab skips the messages the figure itself
// produced.
std::vector<std::pair<QString, QString>> Meldungen(const QJsonArray& meldungen, qsizetype ab)
{
    std::vector<std::pair<QString, QString>> m;
    // A missing key reads as an empty string, so a message without "art" or "text" still yields a
    // pair, which then differs from any expected one.
    for (qsizetype i = ab; i < meldungen.size(); ++i)
        m.emplace_back(meldungen[i].toObject().value("art").toString(), meldungen[i].toObject().value("text").toString());
    return m;
}

// Brings the expected table into the same pair form as the JSON side; an empty table gives an
// empty vector, which matches a run that showed no new message.
std::vector<std::pair<QString, QString>> Meldungen(const std::vector<TMeldung>& meldungen)
{
    std::vector<std::pair<QString, QString>> m;
    for (const TMeldung& x : meldungen) m.emplace_back(QString::fromUtf8(x.art), QString::fromUtf8(x.text));
    return m;
}

// The elements after the figure's, as the listing shows them, without the marks.
QString NeueElemente(const QJsonArray& elemente, qsizetype ab)
{
    // Only elements at index ab or later go in: the tests take the new elements to be appended
    // after the figure's in the listing.
    QJsonArray neu;
    for (qsizetype i = ab; i < elemente.size(); ++i) {
        QJsonObject e = elemente[i].toObject();
        // Dropping this key means the expected strings do not depend on which element is marked.
        e.remove("markiert");
        neu.append(e);
    }
    // Compact output has no spaces, and QJsonObject writes its keys in sorted order, which is why
    // each expected string lists art, code, entstehungsart and so on alphabetically and must match
    // character for character, numbers such as 1.3333333333333333 included.
    return QString::fromUtf8(QJsonDocument(neu).toJson(QJsonDocument::Compact));
}

// Runs the figure once for the whole suite and keeps its counts of elements and messages as
// offsets for the three tests.
class EingabezeilenTabelle : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A one-element vector holding a null string: the figure alone, with no tested line added.
        const TLauf lauf = Laeufe({QString()}).front();
        // If the figure alone does not run cleanly, the counts below stay 0 and the comparisons of
        // every test would be shifted.
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        // The number of elements the figure leaves; each test counts or lists the elements from
        // this index on as the tested line's.
        blattElemente = lauf.json.value("elemente").toArray().size();
        blattMeldungen = lauf.json.value("meldungen").toArray().size();
    }

    // Static so the counts measured in SetUpTestSuite are shared by every test of the suite
    // without running the figure again.
    static inline qsizetype blattElemente = 0;
    static inline qsizetype blattMeldungen = 0;
};

TEST_F(EingabezeilenTabelle, JedeFormGibtIhreElemente)
{
    // Requires the figure to show nothing, so that every message after it can be laid to the
    // tested line alone.
    ASSERT_EQ(blattMeldungen, 0);
    // Each row: the line typed, the compact JSON of the elements it adds (with "markiert"
    // removed), and the messages it adds in order.
    const struct {
        const char* zeile;
        const char* elemente;
        std::vector<TMeldung> meldungen;
    } faelle[] = {
        // point by coordinates
        {"Q(1|-3/4|2,5)",
         R"j([{"art":0,"code":0,"entstehungsart":0,"festlegung":0,"name":"Q","sichtbar":true,"text":"Q = (1  ;  -3/4  ;  5/2)","wert":{"punkt":[1,-0.75,2.5]}}])j",
         {}},
        {"Q = (1|2|3.5)",
         R"j([{"art":0,"code":0,"entstehungsart":0,"festlegung":0,"name":"Q","sichtbar":true,"text":"Q = (1  ;  2  ;  7/2)","wert":{"punkt":[1,2,3.5]}}])j",
         {}},
        {"(1|2|3)",
         R"j([{"art":0,"code":0,"entstehungsart":0,"festlegung":0,"name":"P1","sichtbar":true,"text":"P1 = (1  ;  2  ;  3)","wert":{"punkt":[1,2,3]}}])j",
         {}},
        {"Fern(20|0|0)",
         R"j([{"art":0,"code":0,"entstehungsart":0,"festlegung":0,"name":"Fern","sichtbar":true,"text":"Fern = (20  ;  0  ;  0)","wert":{"punkt":[20,0,0]}}])j",
         {{"Frage", "Der neue Punkt liegt außerhalb des Darstellungsbereichs, \r\nsoll das Koordinatensystem angepasst werden?"}}},
        // vector by components
        {"v = (1|2|3)",
         R"j([{"art":2,"code":0,"entstehungsart":0,"festlegung":0,"name":"v","sichtbar":false,"text":"v = Vektor","wert":{"vektor":[1,2,3]}}])j",
         {}},
        // vector from A to B
        {"v = Vektor(A, B)",
         R"j([{"art":2,"code":0,"entstehungsart":0,"festlegung":1,"name":"v","sichtbar":false,"text":"v = Vektor( A , B )","wert":{"vektor":[-4,4,0]}}])j",
         {}},
        {"Vektor(B, A)",
         R"j([{"art":2,"code":0,"entstehungsart":0,"festlegung":1,"name":"V1","sichtbar":false,"text":"V1 = Vektor( B , A )","wert":{"vektor":[4,-4,0]}}])j",
         {}},
        // line in parametric form
        {"l: X = (0|0|0) + t·(1|2|3)",
         R"j([{"art":5,"code":0,"entstehungsart":0,"festlegung":0,"name":"l","sichtbar":true,"text":"l = Gerade","wert":{"punkt":[0,0,0],"richtung":[1,2,3]}}])j",
         {}},
        {"l: X = (0|0|0) + r*(1|2|3)",
         R"j([{"art":5,"code":0,"entstehungsart":0,"festlegung":0,"name":"l","sichtbar":true,"text":"l = Gerade","wert":{"punkt":[0,0,0],"richtung":[1,2,3]}}])j",
         {}},
        {"l:X=(1|0|0)+λ(0|1|0)",
         R"j([{"art":5,"code":0,"entstehungsart":0,"festlegung":0,"name":"l","sichtbar":true,"text":"l = Gerade","wert":{"punkt":[1,0,0],"richtung":[0,1,0]}}])j",
         {}},
        // line through two points, through a point with a direction
        {"l = Gerade(A, B)",
         R"j([{"art":5,"code":0,"entstehungsart":0,"festlegung":1,"name":"l","sichtbar":true,"text":"l = Gerade( A , B )","wert":{"punkt":[4,0,0],"richtung":[-4,4,0]}}])j",
         {}},
        {"l = Gerade(A, u)",
         R"j([{"art":5,"code":0,"entstehungsart":0,"festlegung":2,"name":"l","sichtbar":true,"text":"l = Gerade( A , u )","wert":{"punkt":[4,0,0],"richtung":[1,0,0]}}])j",
         {}},
        // plane in coordinate form
        {"E: x + y + z = 4",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":1,"name":"E","sichtbar":true,"text":"E = Ebene","wert":{"punkt":[4,0,0],"richtung1":[0,1,-1],"richtung2":[-1,0,1]}}])j",
         {}},
        {"E: 2x - 3,5z = 1",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":1,"name":"E","sichtbar":true,"text":"E = Ebene","wert":{"punkt":[0.5,0,0],"richtung1":[0,-3.5,0],"richtung2":[3.5,0,2]}}])j",
         {}},
        {"E: x = 0",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":1,"name":"E","sichtbar":true,"text":"E = Ebene","wert":{"punkt":[0,0,0],"richtung1":[0,0,1],"richtung2":[0,-1,0]}}])j",
         {}},
        {"E: x1 + 2x2 - x3 = -2",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":1,"name":"E","sichtbar":true,"text":"E = Ebene","wert":{"punkt":[-2,0,0],"richtung1":[0,-1,-2],"richtung2":[1,0,1]}}])j",
         {}},
        // plane in parametric form
        {"E: X = (4|0|0) + r·(-4|4|0) + s·(-4|0|4)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":0,"name":"E","sichtbar":true,"text":"E = Ebene","wert":{"punkt":[4,0,0],"richtung1":[-4,4,0],"richtung2":[-4,0,4]}}])j",
         {}},
        // the plane dialog's other forms
        {"E = Ebene(A, B, C)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":2,"name":"E","sichtbar":true,"text":"E = Ebene( A , B , C )","wert":{"punkt":[4,0,0],"richtung1":[-4,4,0],"richtung2":[-4,0,4]}}])j",
         {}},
        {"Ebene(A, u, w)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":3,"name":"E1","sichtbar":true,"text":"E1 = Ebene( A , u , w )","wert":{"punkt":[4,0,0],"richtung1":[1,0,0],"richtung2":[0,1,0]}}])j",
         {}},
        {"Ebene(g, A)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":4,"name":"E1","sichtbar":true,"text":"E1 = Ebene( A , g )","wert":{"punkt":[4,0,0],"richtung1":[-4,0,0],"richtung2":[0,0,1]}}])j",
         {}},
        {"Ebene(g, h)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":5,"name":"E1","sichtbar":true,"text":"E1 = Ebene( g , h )","wert":{"punkt":[0,0,0],"richtung1":[0,0,1],"richtung2":[1,0,0]}}])j",
         {}},
        {"Ebene(g, u)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":7,"name":"E1","sichtbar":true,"text":"E1 = Ebene( g , u )","wert":{"punkt":[0,0,0],"richtung1":[1,0,0],"richtung2":[0,0,1]}}])j",
         {}},
        {"Normalenebene(A, n)",
         R"j([{"art":8,"code":0,"entstehungsart":0,"festlegung":6,"name":"E1","sichtbar":true,"text":"E1 = Ebene( A , n )","wert":{"punkt":[4,0,0],"richtung1":[0,1,-1],"richtung2":[-1,0,1]}}])j",
         {}},
        // the other kinds
        {"s2 = Strecke(A, B)",
         R"j([{"art":4,"code":0,"entstehungsart":0,"festlegung":0,"name":"s2","sichtbar":true,"text":"s2 = Strecke( A , B )","wert":{"anfang":[4,0,0],"ende":[0,4,0]}}])j",
         {}},
        {"Pf = Pfeil(A, B)",
         R"j([{"art":3,"code":0,"entstehungsart":0,"festlegung":0,"name":"Pf","sichtbar":true,"text":"Pf = Pfeil( A , B )","wert":{"fuss":[4,0,0],"richtung":[-4,4,0]}},{"art":2,"code":0,"entstehungsart":0,"festlegung":4,"name":"V1","sichtbar":false,"text":"V1 = Vektor( Pf )","wert":{"vektor":[-4,4,0]}}])j",
         {}},
        {"Pfeil(A, u)",
         R"j([{"art":3,"code":0,"entstehungsart":0,"festlegung":1,"name":"Pf1","sichtbar":true,"text":"Pf1 = Pfeil( A , u )","wert":{"fuss":[4,0,0],"richtung":[1,0,0]}}])j",
         {}},
        {"Dr = Dreieck(A, B, S)",
         R"j([{"art":6,"code":0,"entstehungsart":0,"festlegung":0,"name":"Dr","sichtbar":true,"text":"Dr = Dreieck( A , B , S )","wert":{"ecken":[[4,0,0],[0,4,0],[4,4,4]]}}])j",
         {}},
        {"Py = Pyramide(D, S)",
         R"j([{"art":7,"code":0,"entstehungsart":0,"festlegung":0,"name":"Py","sichtbar":true,"text":"Py = Pyramide( D , S )","wert":{"ecken":[[4,0,0],[0,4,0],[0,0,4]],"spitze":[4,4,4]}}])j",
         {}},
        // constructions
        {"Schnitt(g, F)",
         R"j([{"art":0,"code":0,"entstehungsart":1,"festlegung":0,"name":"P1","sichtbar":true,"text":"P1 = g geschnitten mit F","wert":{"punkt":[0,0,0]}}])j",
         {}},
        {"Lot(S, F)",
         R"j([{"art":5,"code":0,"entstehungsart":10,"festlegung":0,"name":"g1","sichtbar":true,"text":"g1 ist das Lot von S auf F","wert":{"punkt":[4,4,4],"richtung":[0,0,1]}}])j",
         {}},
        {"Mitte(A, B)",
         R"j([{"art":0,"code":0,"entstehungsart":14,"festlegung":0,"name":"P1","sichtbar":true,"text":"P1 ist der Mittelpunkt von A und B","wert":{"punkt":[2,2,0]}}])j",
         {}},
        {"Schwerpunkt(A, B, C)",
         R"j([{"art":0,"code":0,"entstehungsart":15,"festlegung":0,"name":"P1","sichtbar":true,"text":"P1 ist der Schwerpunkt der Punkte A, B und C","wert":{"punkt":[1.3333333333333333,1.3333333333333333,1.3333333333333333]}}])j",
         {}},
        {"Summe(u, w)",
         R"j([{"art":2,"code":0,"entstehungsart":18,"festlegung":0,"name":"V1","sichtbar":false,"text":"V1 = u + w","wert":{"vektor":[1,1,0]}}])j",
         {}},
        {"Summe(u, w, n)",
         R"j([{"art":2,"code":0,"entstehungsart":19,"festlegung":0,"name":"V1","sichtbar":false,"text":"V1 = u + w + n","wert":{"vektor":[2,2,1]}}])j",
         {}},
        {"Gegenvektor(u)",
         R"j([{"art":2,"code":0,"entstehungsart":20,"festlegung":0,"name":"V1","sichtbar":false,"text":"V1 = -u","wert":{"vektor":[-1,0,0]}}])j",
         {}},
        {"Kreuzprodukt(u, w)",
         R"j([{"art":2,"code":0,"entstehungsart":21,"festlegung":0,"name":"V1","sichtbar":false,"text":"V1 = u x w","wert":{"vektor":[0,0,1]}}])j",
         {}},
        {"Kreuzprodukt(w, u)",
         R"j([{"art":2,"code":0,"entstehungsart":21,"festlegung":0,"name":"V1","sichtbar":false,"text":"V1 = w x u","wert":{"vektor":[0,0,-1]}}])j",
         {}},
        // mappings
        {"Spiegle(S, F)",
         R"j([{"art":0,"code":0,"entstehungsart":4,"festlegung":0,"name":"S'","sichtbar":true,"text":"S' = S gespiegelt an der Ebene F","wert":{"punkt":[4,4,-4]}}])j",
         {}},
        {"Spiegle(S, A)",
         R"j([{"art":0,"code":0,"entstehungsart":3,"festlegung":0,"name":"S'","sichtbar":true,"text":"S' = S gespiegelt am Punkt A","wert":{"punkt":[4,-4,-4]}}])j",
         {}},
        {"Spiegle(S, g)",
         R"j([{"art":0,"code":0,"entstehungsart":2,"festlegung":0,"name":"S'","sichtbar":true,"text":"S' = S gespiegelt an der Achse g","wert":{"punkt":[-4,-4,4]}}])j",
         {}},
        {"Streckung(S, A, 1/2)",
         R"j([{"art":0,"code":0,"entstehungsart":5,"festlegung":0,"name":"S'","sichtbar":true,"text":"S' = S gestreckt vom Punkt A aus mit dem Faktor 0.50","wert":{"punkt":[4,2,2]}}])j",
         {}},
        {"Projiziere(S, F)",
         R"j([{"art":0,"code":0,"entstehungsart":8,"festlegung":0,"name":"S'","sichtbar":true,"text":"S' = S senkrecht projiziert auf die Ebene F","wert":{"punkt":[4,4,0]}}])j",
         {}},
        // several elements at one carrier
        {"Spiegle(A, B, F)",
         R"j([{"art":0,"code":0,"entstehungsart":4,"festlegung":0,"name":"A'","sichtbar":true,"text":"A' = A gespiegelt an der Ebene F","wert":{"punkt":[4,0,0]}},{"art":0,"code":0,"entstehungsart":4,"festlegung":0,"name":"B'","sichtbar":true,"text":"B' = B gespiegelt an der Ebene F","wert":{"punkt":[0,4,0]}}])j",
         {}},
        // outside the display range: the evaluation's warning follows
        {"Streckung(S, O, 3)",
         R"j([{"art":0,"code":0,"entstehungsart":5,"festlegung":0,"name":"S'","sichtbar":false,"text":"S' = S gestreckt vom Punkt O aus mit dem Faktor 3.00","wert":{"punkt":[12,12,12]}}])j",
         {{"Warnung", "Das Objekt S' kann nicht sichtbar gemacht werden, da\r\nes außerhalb des Darstellungsbereichs liegt!\r\n\r\nVergrößern Sie den Darstellungsbereich (Menü Ansicht)\r\nund markieren Sie die Spalte s beim Objekt S'."}}},
        {"Projiziere(S, F, n)",
         R"j([{"art":0,"code":0,"entstehungsart":9,"festlegung":0,"name":"S'","sichtbar":true,"text":"S' = S projiziert auf die Ebene F in Richtung n","wert":{"punkt":[0,0,0]}}])j",
         {}},
        // measurements
        {"Abstand(S, F)",
         R"j([])j",
         {{"Information", "\r\nAbstand (S , F) = 4 LE\r\n\r\n"}}},
        {"Abstand(A, S)",
         R"j([])j",
         {{"Information", "\r\nAbstand (A , S) = 5.66 LE\r\n\r\n"}}},
        {"Winkel(g, F)",
         R"j([])j",
         {{"Information", "\r\nWinkel (g , F) = 90°\r\n\r\n"}}},
        {"Fläche(D)",
         R"j([])j",
         {{"Information", "\r\nFläche (D) = 13.86 FE\r\n\r\n"}}},
        {"Volumen(P)",
         R"j([])j",
         {{"Information", "\r\nVolumen (P) = 21.33 VE\r\n\r\n"}}},
        {"Länge(S1)",
         R"j([])j",
         {{"Information", "\r\nLänge (S1) = 5.66 LE\r\n\r\n"}}},
    };
    // All lines of the table go into one call, so the batches of four run across the whole table
    // instead of one process at a time.
    std::vector<QString> zeilen;
    for (const auto& f : faelle) zeilen.push_back(QString::fromUtf8(f.zeile));
    // laeufe has the same length and order as zeilen and faelle, which the loop below relies on.
    const std::vector<TLauf> laeufe = Laeufe(zeilen);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Puts the typed line into every failure message of this iteration, as the rows carry no
        // other name.
        SCOPED_TRACE(faelle[i].zeile);
        const TLauf& lauf = laeufe[i];
        // ASSERT leaves the whole test at the first run that failed or timed out; the rows after
        // it are then not checked at all.
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        // The elements may be more than one: "Pf = Pfeil(A, B)" expects the arrow and, after it,
        // the vector V1 made from it.
        EXPECT_EQ(NeueElemente(lauf.json.value("elemente").toArray(), blattElemente),
                  QString::fromUtf8(faelle[i].elemente));
        // A row with a message can still add an element: "Fern(20|0|0)" expects the point Fern and
        // one Frage about the display range, with the run ending with status 0.
        EXPECT_EQ(Meldungen(lauf.json.value("meldungen").toArray(), blattMeldungen), Meldungen(faelle[i].meldungen));
    }
}

// What the dialogs and commands refuse: their message and no element.
TEST_F(EingabezeilenTabelle, JedeAblehnungMitIhrerMeldung)
{
    // Each row: a line the program refuses, and the messages that refusal shows; no row expects a
    // new element.
    const struct {
        const char* zeile;
        std::vector<TMeldung> meldungen;
    } faelle[] = {
        // names the file keeps for itself
        {"Version(1|2|3)",
         {{"Warnung", "Name nicht zulässig!"}}},
        {"version = (1|2|3)",
         {{"Warnung", "Name nicht zulässig!"}}},
        {"Version = Mitte(A, B)",
         {{"Warnung", "Name nicht zulässig!"}}},
        // point
        {"A(1|2|3)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"A = (1|2|3)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"Q(x|0|0)",
         {{"Warnung", "Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256."}}},
        {"Q(300|0|0)",
         {{"Warnung", "Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256."}}},
        {"Q(1/0|0|0)",
         {{"Warnung", "Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256."}}},
        // vector
        {"u = (1|2|3)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"z = (a|0|0)",
         {{"Warnung", "Koordinaten nicht richtig festgelegt!"}}},
        // vector from A to B
        {"u = Vektor(A, B)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"Vektor(A, A)",
         {{"Warnung", "Vektor ist für diese Objekte nicht möglich."}}},
        {"Vektor(A)",
         {{"Warnung", "Vektor ist für diese Objekte nicht möglich."}}},
        {"Vektor(u, w)",
         {{"Warnung", "Vektor ist für diese Objekte nicht möglich."}}},
        // line in parametric form
        {"h: X = (0|0|0) + t·(1|0|0)",
         {{"Warnung", "Name der Geraden bereits vergeben!"}}},
        {"l: X = (0|0|q) + t·(1|0|0)",
         {{"Warnung", "Koordinaten des Punktes nicht richtig festgelegt!"}}},
        {"l: X = (0|0|0) + t·(1|x|0)",
         {{"Warnung", "Koordinaten des Vektors nicht richtig festgelegt!"}}},
        {"l: X = (0|0|0) + t·(0|0|0)",
         {{"Warnung", "Der Richtungsvektor ist der Nullvektor!"}}},
        // line through two points or a point and a direction
        {"h = Gerade(A, B)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"Gerade(A, A)",
         {{"Warnung", "Gerade ist für diese Objekte nicht möglich."}}},
        {"Gerade(A, B, C)",
         {{"Warnung", "Gerade ist für diese Objekte nicht möglich."}}},
        {"Gerade(u, w)",
         {{"Warnung", "Gerade ist für diese Objekte nicht möglich."}}},
        {"Gerade(A, o)",
         {{"Warnung", "Der Richtungsvektor o ist der Nullvektor, die\r\nneue Gerade kann nicht erzeugt werden!"}}},
        // plane in coordinate form
        {"F: x = 1",
         {{"Warnung", "Name der Ebenen bereits vergeben!"}}},
        {"E: 0x = 1",
         {{"Warnung", "Normalvektor ist der Nullvektor!"}}},
        {"E: x = 1/0",
         {{"Warnung", "Komponenten nicht richtig festgelegt!"}}},
        // plane in parametric form
        {"F: X = (0|0|0) + r·(1|0|0) + s·(0|1|0)",
         {{"Warnung", "Name der Ebenen bereits vergeben!"}}},
        {"E: X = (0|0|q) + r·(1|0|0) + s·(0|1|0)",
         {{"Warnung", "Koordinaten des Punktes nicht richtig festgelegt!"}}},
        {"E: X = (0|0|0) + r·(1|y|0) + s·(0|1|0)",
         {{"Warnung", "Koordinaten des 1. Vektors nicht richtig festgelegt!"}}},
        {"E: X = (0|0|0) + r·(1|0|0) + s·(0|y|0)",
         {{"Warnung", "Koordinaten des 2. Vektors nicht richtig festgelegt!"}}},
        {"E: X = (0|0|0) + r·(1|0|0) + s·(0|0|0)",
         {{"Warnung", "Ein Richtungsvektor ist der Nullvektor!"}}},
        {"E: X = (0|0|0) + r·(1|0|0) + s·(2|0|0)",
         {{"Warnung", "Die Richtungsvektoren sind linear abhängig!"}}},
        // the plane dialog's other forms
        {"F = Ebene(A, B, C)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"Ebene(A, B, M)",
         {{"Warnung", "Die drei Punkte A, B und M liegen auf einer\r\neiner Geraden, die neue Ebene kann nicht erzeugt werden!"}}},
        {"Ebene(g, O)",
         {{"Warnung", "Der Punkt O liegt auf der Geraden g.\r\nDie neue Ebene kann nicht erzeugt werden!"}}},
        {"Ebene(g, k)",
         {{"Warnung", "Die Geraden g und k sind windschief.\r\nDie neue Ebene kann nicht erzeugt werden!"}}},
        {"Ebene(g, m)",
         {{"Warnung", "Der Richtungsvektor der Geraden g und der Vektor m sind linear abhängig.\r\nDie neue Ebene kann nicht erzeugt werden!"}}},
        {"Ebene(A, u, u)",
         {{"Warnung", "Ebene ist für diese Objekte nicht möglich."}}},
        {"Ebene(A, u, p)",
         {{"Warnung", "Die Vektoren u und p sind linear abhängig,\r\ndie neue Ebene kann nicht erzeugt werden!"}}},
        {"Ebene(A, u)",
         {{"Warnung", "Ebene ist für diese Objekte nicht möglich."}}},
        {"Normalenebene(A, o)",
         {{"Warnung", "Der Normalvektor ist der Nullvektor, die\r\nneue Ebene kann nicht erzeugt werden!"}}},
        {"Normalenebene(A, B, C)",
         {{"Warnung", "Normalenebene ist für diese Objekte nicht möglich."}}},
        // the other kinds
        {"S1 = Strecke(A, B)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"Strecke(A, A)",
         {{"Warnung", "Strecke ist für diese Objekte nicht möglich."}}},
        {"Strecke(A, u)",
         {{"Warnung", "Strecke ist für diese Objekte nicht möglich."}}},
        {"Pfeil(A, A)",
         {{"Warnung", "Pfeil ist für diese Objekte nicht möglich."}}},
        {"Pfeil(A, o)",
         {{"Warnung", "Der Richtungsvektor o ist der Nullvektor, der\r\nneue Pfeil kann nicht erzeugt werden!"}}},
        {"Dreieck(A, B, M)",
         {{"Warnung", "Die Punkte A, B und M liegen auf einer\r\n Geraden, das neue Dreieck kann nicht erzeugt werden!"}}},
        {"Dreieck(A, B)",
         {{"Warnung", "Dreieck ist für diese Objekte nicht möglich."}}},
        {"Pyramide(D, M)",
         {{"Warnung", "Die Spitze M liegt in der Grundflächenebene,\r\ndie neue Pyramide kann nicht erzeugt werden!"}}},
        {"Pyramide(A, B)",
         {{"Warnung", "Pyramide ist für diese Objekte nicht möglich."}}},
        // constructions
        {"A = Schnitt(g, F)",
         {{"Warnung", "Name bereits vergeben!"}}},
        {"Schnitt(g, h)",
         {{"Information", "Die Geraden g und h sind parallel!"}}},
        {"Schnitt(g, k)",
         {{"Information", "Die Geraden g und k sind windschief!"}}},
        {"Schnitt(F, G)",
         {{"Information", "Die Elemente F und G besitzen\r\nkeinen Schnitt!"}}},
        {"Schnitt(k, G)",
         {{"Information", "Die Elemente k und G besitzen\r\nkeinen Schnitt!"}}},
        {"Schnitt(A, B)",
         {{"Warnung", "Schnitt ist für diese Objekte nicht möglich."}}},
        {"Lot(O, g)",
         {{"Information", "Der Punkt O liegt auf der Geraden g!"}}},
        {"Lot(A, B)",
         {{"Warnung", "Lot ist für diese Objekte nicht möglich."}}},
        {"Mitte(A, A)",
         {{"Warnung", "Mitte ist für diese Objekte nicht möglich."}}},
        {"Mitte(A, u)",
         {{"Warnung", "Mitte ist für diese Objekte nicht möglich."}}},
        {"Schwerpunkt(A, B)",
         {{"Warnung", "Schwerpunkt ist für diese Objekte nicht möglich."}}},
        {"Summe(u)",
         {{"Warnung", "Summe ist für diese Objekte nicht möglich."}}},
        {"Gegenvektor(A)",
         {{"Warnung", "Gegenvektor ist für diese Objekte nicht möglich."}}},
        {"Kreuzprodukt(u, u)",
         {{"Warnung", "Kreuzprodukt ist für diese Objekte nicht möglich."}}},
        {"Kreuzprodukt(u, w, n)",
         {{"Warnung", "Kreuzprodukt ist für diese Objekte nicht möglich."}}},
        // mappings
        {"Spiegle(S, D)",
         {{"Warnung", "Spiegle ist für diese Objekte nicht möglich."}}},
        {"Spiegle(F)",
         {{"Warnung", "Spiegle ist für diese Objekte nicht möglich."}}},
        {"Streckung(S, A, 0)",
         {{"Warnung", "Streckungsfaktor ist 0!"}}},
        {"Streckung(S, A, 2x)",
         {{"Warnung", "Falsche Eingabe des Streckungsfaktors!"}}},
        {"Streckung(S, h, 2)",
         {{"Warnung", "Streckung ist für diese Objekte nicht möglich."}}},
        {"Projiziere(S, F, u)",
         {{"Warnung", "Der Vektor u ist parallel zur Ebene, die\r\nAbbildung kann nicht festgelegt werden!"}}},
        {"Projiziere(S, u)",
         {{"Warnung", "Projiziere ist für diese Objekte nicht möglich."}}},
        // measurements
        {"Abstand(D)",
         {{"Warnung", "Abstand ist für diese Objekte nicht möglich."}}},
        {"Winkel(A, B)",
         {{"Warnung", "Winkel ist für diese Objekte nicht möglich."}}},
        {"Fläche(A, B)",
         {{"Warnung", "Fläche ist für diese Objekte nicht möglich."}}},
        {"Volumen(A)",
         {{"Warnung", "Volumen ist für diese Objekte nicht möglich."}}},
        {"Länge(A)",
         {{"Warnung", "Länge ist für diese Objekte nicht möglich."}}},
        // refused before anything runs
    };
    // Built and run as in the first test, so laeufe[i] again belongs to faelle[i].
    std::vector<QString> zeilen;
    for (const auto& f : faelle) zeilen.push_back(QString::fromUtf8(f.zeile));
    const std::vector<TLauf> laeufe = Laeufe(zeilen);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(faelle[i].zeile);
        const TLauf& lauf = laeufe[i];
        // A refusal does not stop the run: it must still end with status 0 and print its listing.
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        // Only the count is checked: a refused line must leave exactly as many elements as the
        // figure alone.
        EXPECT_EQ(lauf.json.value("elemente").toArray().size(), blattElemente);
        // Both Warnung and Information count here, as "Schnitt(g, h)" shows; the kind must match
        // as well as the text.
        EXPECT_EQ(Meldungen(lauf.json.value("meldungen").toArray(), blattMeldungen), Meldungen(faelle[i].meldungen));
    }
}

// A line not understood, or naming no element, stops the run with the
// message the input line shows.
TEST_F(EingabezeilenTabelle, NichtVerstandeneZeilenBeendenDenLauf)
{
    // Each row: a line the program cannot take, and the error text it prints without the program's
    // name in front.
    const struct {
        const char* zeile;
        const char* fehler;
    } faelle[] = {
        {"E: 2x + 3y = a1", "Eingabe nicht verstanden: nach „E: 2x + 3y =“ fehlt eine Zahl."},
        {"d = Abstand(S, F)", "Eingabe nicht verstanden: „Abstand“ gibt kein Objekt mit einem Namen."},
        {"Sp = Spiegle(S, F)", "Eingabe nicht verstanden: „Spiegle“ gibt kein Objekt mit einem Namen."},
        {"Strecke(A, X)", "Kein Objekt heißt „X“."},
        {"Abcdefghijklm(1|2|3)", "Eingabe nicht verstanden: der Name „Abcdefghijklm“ ist länger als 12 Zeichen."},
        {"E = Ebene(A, B", "Eingabe nicht verstanden: nach „E = Ebene(A, B“ fehlt „)“."},
    };
    std::vector<QString> zeilen;
    for (const auto& f : faelle) zeilen.push_back(QString::fromUtf8(f.zeile));
    // These lines run in the same batches as the others; only the exit status and standard error
    // are used.
    const std::vector<TLauf> laeufe = Laeufe(zeilen);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(faelle[i].zeile);
        // Status 2 marks a line that ends the run; a timeout or crash yields -1 here and fails
        // this check.
        EXPECT_EQ(laeufe[i].status, 2);
        // The program's name and a colon come before the text; stderr was trimmed in Laeufe, so a
        // trailing newline makes no difference.
        EXPECT_EQ(laeufe[i].fehler, QStringLiteral("stereon-cli: ") + QString::fromUtf8(faelle[i].fehler));
    }
}

}  // namespace
