/*
 * Tests the single-instance handover: a first start listens on a local socket through
 * TEinzelinstanz::Lauschen, and a later start hands it absolute file paths through
 * DateienUebergeben, which arrive as the DateienErhalten signal. Each test gets a fresh temporary
 * folder with the socket name "stereon" inside it, so tests cannot meet a running program or each
 * other. Free helpers turn command-line arguments into absolute paths, derive the socket name from
 * a runtime folder and a display, tell whether a folder is private, and build the message.
 * Table-driven tests check these helpers. Hand-written frames on a QLocalSocket probe how the
 * listener treats malformed or oversized input.
 */
#include "app/Einzelinstanz.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// The first start and a later one as two objects of one process, on a
// socket in a temporary folder.
class TestEinzelinstanz : public QObject {
    Q_OBJECT

    QTemporaryDir* ordner = nullptr;
    QString name;

    // Builds a frame the way a message looks on the wire: a 4-byte big-endian length, then the
    // payload. The length may disagree with the payload. For example, Rahmen(20, "/a.or")
    // announces 20 bytes but sends only 5.
    static QByteArray Rahmen(quint32 laenge, const QByteArray& nutzlast)
    {
        QByteArray kopf(4, '\0');
        // Writes the length into the four header bytes, most significant byte first: a length of 6
        // becomes 00 00 00 06.
        qToBigEndian(laenge, kopf.data());
        return kopf + nutzlast;
    }
    // The honest frame, whose announced length is the payload's real size.
    static QByteArray Rahmen(const QByteArray& nutzlast) { return Rahmen(quint32(nutzlast.size()), nutzlast); }

    // The socket file a process leaves when it ends without closing its
    // listener: bound, never listened on.
    static bool VerwaistenSocketAnlegen(const QString& pfad)
    {
        const QByteArray datei = QFile::encodeName(pfad);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // sun_path must hold the name plus its terminating NUL, so a name as long as the array or
        // longer is refused rather than cut short.
        if (size_t(datei.size()) >= sizeof(adresse.sun_path)) return false;
        // The +1 copies the terminating NUL that QByteArray keeps after its data.
        std::memcpy(adresse.sun_path, datei.constData(), size_t(datei.size()) + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        // bind creates the socket file. Closing without listen leaves the file on disk with nobody
        // accepting on it, so later connections to that name fail.
        const bool gebunden = ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
        ::close(fd);
        return gebunden;
    }

private slots:
    void init()
    {
        // A new folder for every test; deleting it in cleanup removes it together with any socket
        // file left inside.
        ordner = new QTemporaryDir;
        QVERIFY(ordner->isValid());
        name = ordner->filePath(QStringLiteral("stereon"));
    }
    void cleanup() { delete ordner; }

    void befehlszeilendateien_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("pfade");
        // Only the program name, so no paths.
        QTest::newRow("keine") << QStringList{"stereon"} << QStringList{};
        // Relative arguments are resolved against the folder passed as the second argument, with
        // "." and ".." removed.
        QTest::newRow("relativ") << QStringList{"stereon", "a.orx", "../b/./c.orx"}
                                 << QStringList{"/home/anna/d/a.orx", "/home/anna/b/c.orx"};
        // Empty arguments are skipped, and doubled slashes collapse.
        QTest::newRow("absolut, leeres übergangen") << QStringList{"stereon", "", "/tmp//x.orx"}
                                                    << QStringList{"/tmp/x.orx"};
        // A file URL becomes a local path with its percent escapes decoded, as the expected path
        // shows.
        QTest::newRow("URL") << QStringList{"stereon", "file:///tmp/H%C3%A4user.orx"}
                             << QStringList{QStringLiteral("/tmp/Häuser.orx")};
        // A leading colon gets no special treatment; the argument is resolved like any other
        // relative name.
        QTest::newRow("Doppelpunkt ist keine Ressource") << QStringList{"stereon", ":/x.orx"}
                                                         << QStringList{"/home/anna/d/:/x.orx"};
    }
    void befehlszeilendateien()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, pfade);
        QCOMPARE(Befehlszeilendateien(argumente, QStringLiteral("/home/anna/d")), pfade);
    }

    void instanzname_data()
    {
        QTest::addColumn<QString>("laufzeitordner");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("name");
        // From these rows: ASCII letters, digits and '-' are kept, and every other character
        // becomes '_'. So ":0" gives "stereon-_0", and "a b/ö" gives "stereon-a_b__".
        QTest::newRow("Laufzeitordner") << "/run/user/1000" << ":0" << "/run/user/1000/stereon-_0";
        // An empty display adds no suffix at all.
        QTest::newRow("ohne Anzeige") << "/run/user/1000" << "" << "/run/user/1000/stereon";
        QTest::newRow("fremde Zeichen") << "/run/user/1000" << QStringLiteral("a b/ö") << "/run/user/1000/stereon-a_b__";
        QTest::newRow("zweite Anzeige") << "/run/user/1000" << ":99" << "/run/user/1000/stereon-_99";
        QTest::newRow("Wayland") << "/run/user/1000" << "wayland-0" << "/run/user/1000/stereon-wayland-0";
        // Never a bare name in the shared temporary folder.
        QTest::newRow("ohne Laufzeitordner") << "" << ":0" << "";
    }
    void instanzname()
    {
        QFETCH(QString, laufzeitordner);
        QFETCH(QString, anzeige);
        QFETCH(QString, name);
        QCOMPARE(Instanzname(laufzeitordner, anzeige), name);
    }

    void nurEinPrivaterOrdnerTraegtDenSocket()
    {
        // Owner-only rights (0700) make the folder private.
        QVERIFY(QFile::setPermissions(ordner->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner));
        QVERIFY(PrivaterOrdner(ordner->path()));
        // Read and search rights for others make it non-private.
        QVERIFY(QFile::setPermissions(ordner->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                           QFileDevice::ExeOther));
        QVERIFY(!PrivaterOrdner(ordner->path()));
        // A shared folder such as /tmp is not private; neither is a missing path or an empty one.
        QVERIFY(!PrivaterOrdner(QStringLiteral("/tmp")));
        QVERIFY(!PrivaterOrdner(ordner->filePath(QStringLiteral("fehlt"))));
        QVERIFY(!PrivaterOrdner(QString()));
        // Without a name nothing is handed over and nobody listens.
        QVERIFY(!DateienUebergeben(QString(), {QStringLiteral("/tmp/a.orx")}));
        // An instance without a name refuses to listen.
        TEinzelinstanz ohne{QString()};
        QVERIFY(!ohne.Lauschen());
    }

    void nurDerEigeneBenutzerSprichtMitDemSocket()
    {
        // Adding a constant to the own user id gives an id that is certain to differ from it.
        const qint64 fremd = EigenerBenutzer() + 4711;
        // A listener of another user gets no paths.
        TEinzelinstanz erste(name);
        QVERIFY(erste.Lauschen());
        QSignalSpy erhalten(&erste, &TEinzelinstanz::DateienErhalten);
        // The sender is told to expect a listener owned by fremd. The real listener belongs to
        // this process's user, so the handover fails.
        QVERIFY(!DateienUebergeben(name, {QStringLiteral("/tmp/a.orx")}, 5000, fremd));
        // Lets any pending connection be handled before the spy is counted, so a wrongly delivered
        // message would show up.
        QCoreApplication::processEvents();
        QCOMPARE(erhalten.size(), 0);

        // A listener takes no paths from another user.
        TEinzelinstanz nurFremde(ordner->filePath(QStringLiteral("fremd")), nullptr, fremd);
        QVERIFY(nurFremde.Lauschen());
        QSignalSpy vonFremden(&nurFremde, &TEinzelinstanz::DateienErhalten);
        QVERIFY(!DateienUebergeben(ordner->filePath(QStringLiteral("fremd")), {QStringLiteral("/tmp/a.orx")}, 2000));
        QCoreApplication::processEvents();
        QCOMPARE(vonFremden.size(), 0);

        // With owner and sender matching, the handover succeeds. QTRY_COMPARE spins the event loop
        // until the signal arrives.
        QVERIFY(DateienUebergeben(name, {QStringLiteral("/tmp/a.orx")}));
        QTRY_COMPARE(erhalten.size(), 1);
    }

    void hoechstensHundertPfadeJeNachricht()
    {
        QStringList hundert;
        // Exactly Hoechstzahl paths still give a message; one path more gives an empty one.
        for (int i = 0; i < TEinzelinstanz::Hoechstzahl; ++i) hundert.append(QStringLiteral("/tmp/%1.orx").arg(i));
        QVERIFY(!Uebergabenachricht(hundert).isEmpty());
        QVERIFY(Uebergabenachricht(hundert + QStringList{QStringLiteral("/tmp/x.orx")}).isEmpty());

        TEinzelinstanz erste(name);
        QVERIFY(erste.Lauschen());
        QSignalSpy erhalten(&erste, &TEinzelinstanz::DateienErhalten);
        QLocalSocket spaetere;
        spaetere.connectToServer(name);
        QVERIFY(spaetere.waitForConnected(1000));
        // The frame is built by hand, which bypasses Uebergabenachricht's limit, so the listener's
        // own count check is what gets tested: it must hang up without emitting.
        spaetere.write(Rahmen((hundert + QStringList{QStringLiteral("/tmp/x.orx")}).join(QChar(0)).toUtf8()));
        QTRY_COMPARE(spaetere.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(erhalten.size(), 0);
        // The same listener keeps serving after rejecting the oversized message.
        QVERIFY(DateienUebergeben(name, hundert));
        QTRY_COMPARE(erhalten.size(), 1);
    }

    void pfadeKommenAn()
    {
        TEinzelinstanz erste(name);
        QVERIFY(erste.Lauschen());
        QSignalSpy erhalten(&erste, &TEinzelinstanz::DateienErhalten);
        const QStringList pfade{QStringLiteral("/tmp/a.orx"), QStringLiteral("/tmp/mit Leerzeichen/Würfel.orx")};
        QVERIFY(DateienUebergeben(name, pfade));
        QTRY_COMPARE(erhalten.size(), 1);
        // The signal's first argument carries the list; paths with spaces and non-ASCII letters
        // arrive unchanged.
        QCOMPARE(erhalten[0][0].toStringList(), pfade);
    }

    void nachrichtNurMitAbsolutenPfadenUndInDerGrenze()
    {
        const qsizetype grenze = TEinzelinstanz::Hoechstlaenge;
        // passt is exactly Hoechstlaenge characters long: '/' plus grenze - 1 letters. Being
        // ASCII, it takes as many UTF-8 bytes, so the message is the 4-byte header plus grenze
        // bytes. The limit therefore counts payload bytes, not the header.
        const QString passt = QLatin1Char('/') + QString(grenze - 1, QLatin1Char('a'));
        QCOMPARE(Uebergabenachricht({passt}).size(), 4 + grenze);
        QVERIFY(Uebergabenachricht({passt + QLatin1Char('b')}).isEmpty());
        // One relative path makes the whole message empty, even next to a valid absolute one.
        QVERIFY(Uebergabenachricht({QStringLiteral("/a.orx"), QStringLiteral("b.orx")}).isEmpty());
        // An empty list gives no message either.
        QVERIFY(Uebergabenachricht({}).isEmpty());

        // Too much is not sent at all: this start then opens the files itself.
        TEinzelinstanz erste(name);
        QVERIFY(erste.Lauschen());
        QSignalSpy erhalten(&erste, &TEinzelinstanz::DateienErhalten);
        QVERIFY(!DateienUebergeben(name, {passt + QLatin1Char('b')}));
        QVERIFY(!DateienUebergeben(name, {}));
        QCoreApplication::processEvents();
        QCOMPARE(erhalten.size(), 0);
    }

    void fehlerhafteNachrichtWirdIgnoriert_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("trennt");   // the listener hangs up without an answer
        const quint32 grenze = TEinzelinstanz::Hoechstlaenge;
        // An announced length of zero is rejected.
        QTest::newRow("leer") << Rahmen(QByteArray()) << true;
        // The announced length alone exceeds the limit, so the frame is rejected before any
        // payload is read.
        QTest::newRow("zu lang angekündigt") << Rahmen(grenze + 1, "/a.orx") << true;
        QTest::newRow("zu lang") << Rahmen(QByteArray(grenze + 10, '/')) << true;
        QTest::newRow("relativer Pfad") << Rahmen("a/b.orx") << true;
        QTest::newRow("Befehl statt Pfad") << Rahmen("beenden") << true;
        // Two NUL bytes in a row make an empty path between the separators.
        QTest::newRow("leerer Pfad") << Rahmen(QByteArray("/a.orx\0\0/b.orx", 14)) << true;
        // The byte 0xff can never occur in UTF-8.
        QTest::newRow("kein UTF-8") << Rahmen("/a\xff.orx") << true;
        QTest::newRow("Ressource") << Rahmen(":/a.orx") << true;
        // Announces 20 bytes but sends 5. The listener waits for the rest instead of hanging up,
        // so the client has to disconnect by itself.
        QTest::newRow("abgebrochen") << Rahmen(20, "/a.or") << false;
    }
    void fehlerhafteNachrichtWirdIgnoriert()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, trennt);
        TEinzelinstanz erste(name);
        QVERIFY(erste.Lauschen());
        QSignalSpy erhalten(&erste, &TEinzelinstanz::DateienErhalten);

        QLocalSocket spaetere;
        spaetere.connectToServer(name);
        QVERIFY(spaetere.waitForConnected(1000));
        spaetere.write(daten);
        if (trennt) {
            // On a rejected frame, the listener closes the connection and writes nothing back.
            QTRY_COMPARE(spaetere.state(), QLocalSocket::UnconnectedState);
            QVERIFY(spaetere.readAll().isEmpty());
        } else {
            // Waits until every byte has left the client's buffer, so the listener really receives
            // the partial frame before the disconnect.
            QTRY_COMPARE(spaetere.bytesToWrite(), 0);
            spaetere.disconnectFromServer();
        }

        // The listener goes on serving, and only the good message arrives.
        const QStringList gut{QStringLiteral("/tmp/gut.orx")};
        QVERIFY(DateienUebergeben(name, gut));
        QTRY_COMPARE(erhalten.size(), 1);
        QCOMPARE(erhalten[0][0].toStringList(), gut);
    }

    void laufendeInstanzBehaeltIhrenNamen()
    {
        TEinzelinstanz erste(name);
        QVERIFY(erste.Lauschen());
        // A second instance on a live name must fail without disturbing the first one's listener.
        TEinzelinstanz zweite(name);
        QVERIFY(!zweite.Lauschen());
        QVERIFY(!zweite.Lauscht());
        QSignalSpy beiErster(&erste, &TEinzelinstanz::DateienErhalten);
        QSignalSpy beiZweiter(&zweite, &TEinzelinstanz::DateienErhalten);
        QVERIFY(DateienUebergeben(name, {QStringLiteral("/tmp/a.orx")}));
        QTRY_COMPARE(beiErster.size(), 1);
        QCOMPARE(beiZweiter.size(), 0);
    }

    void verwaisterNameWirdUebernommen()
    {
        // No socket file exists yet.
        QVERIFY(!DateienUebergeben(name, {QStringLiteral("/tmp/a.orx")}));   // nobody there
        QVERIFY(VerwaistenSocketAnlegen(name));
        QVERIFY(QFile::exists(name));
        QVERIFY(!DateienUebergeben(name, {QStringLiteral("/tmp/a.orx")}));   // nobody answers

        TEinzelinstanz neue(name);
        // Lauschen succeeds even though the stale file exists, so a name nobody answers on does
        // not block a new first start. The live listener in laufendeInstanzBehaeltIhrenNamen, by
        // contrast, keeps its name.
        QVERIFY(neue.Lauschen());
        QSignalSpy erhalten(&neue, &TEinzelinstanz::DateienErhalten);
        QVERIFY(DateienUebergeben(name, {QStringLiteral("/tmp/a.orx")}));
        QTRY_COMPARE(erhalten.size(), 1);
    }
};

QTEST_MAIN(TestEinzelinstanz)
#include "test_einzelinstanz.moc"
