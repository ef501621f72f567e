#include "app/Einzelinstanz.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Quittung = QByteArrayLiteral("OK");
constexpr int Kopflaenge = 4;
// A start that connects and then says nothing must not hold a connection.
constexpr int Verbindungsfrist = 10000;

// Only paths of the file system: Qt would read ":/..." from its resources.
bool IstDateipfad(const QString& pfad)
{
    return !pfad.isEmpty() && !pfad.startsWith(QLatin1Char(':')) && QDir::isAbsolutePath(pfad);
}

std::optional<QStringList> PfadeLesen(const QByteArray& nutzlast)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(nutzlast);
    if (utf8.hasError()) return std::nullopt;
    const QStringList pfade = text.split(QChar(0));
    if (pfade.size() > TEinzelinstanz::Hoechstzahl) return std::nullopt;
    for (const QString& pfad : pfade)
        if (!IstDateipfad(pfad)) return std::nullopt;
    return pfade;
}

void Abweisen(QLocalSocket* verbindung)
{
    verbindung->abort();
    verbindung->deleteLater();
}

}  // namespace

QStringList Befehlszeilendateien(const QStringList& argumente, const QString& arbeitsordner)
{
    const QDir ordner(arbeitsordner);
    QStringList pfade;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        QString argument = argumente[i];
        if (argument.isEmpty()) continue;
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QUrl url(argument);
            if (url.isLocalFile()) argument = url.toLocalFile();
        }
        // A name beginning with ':' is a file of the working folder here,
        // never one of Qt's resources.
        if (argument.startsWith(QLatin1Char(':'))) argument.prepend(QStringLiteral("./"));
        pfade.append(QDir::cleanPath(ordner.absoluteFilePath(argument)));
    }
    return pfade;
}

QString Instanzname(const QString& laufzeitordner, const QString& anzeige)
{
    if (laufzeitordner.isEmpty()) return {};
    QString name = QStringLiteral("stereon");
    if (!anzeige.isEmpty()) {
        name += QLatin1Char('-');
        for (const QChar c : anzeige) {
            const bool erlaubt = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('-') ||
                                 c == QLatin1Char('_') || c == QLatin1Char('.');
            name.append(erlaubt ? c : QLatin1Char('_'));
        }
    }
    return QDir(laufzeitordner).filePath(name);
}

QString Instanzname()
{
    QString anzeige = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (anzeige.isEmpty()) anzeige = qEnvironmentVariable("DISPLAY");
    // Qt makes the runtime folder when the system has none, owned by the
    // user and closed to everybody else; it gives none when it cannot.
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return PrivaterOrdner(ordner) ? Instanzname(ordner, anzeige) : QString();
}

bool PrivaterOrdner(const QString& pfad)
{
    struct stat info {};
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

qint64 Gegenbenutzer(const QLocalSocket& verbindung)
{
    const qintptr fd = verbindung.socketDescriptor();
    if (fd < 0) return -1;
    ucred wer {};
    socklen_t laenge = sizeof wer;
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &wer, &laenge) != 0 || laenge != sizeof wer) return -1;
    return wer.uid;
}

qint64 EigenerBenutzer()
{
    return ::geteuid();
}

QByteArray Uebergabenachricht(const QStringList& pfade)
{
    if (pfade.isEmpty() || pfade.size() > TEinzelinstanz::Hoechstzahl) return {};
    for (const QString& pfad : pfade)
        if (!IstDateipfad(pfad) || pfad.contains(QChar(0))) return {};
    const QByteArray nutzlast = pfade.join(QChar(0)).toUtf8();
    if (nutzlast.size() > TEinzelinstanz::Hoechstlaenge) return {};
    QByteArray nachricht(Kopflaenge, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(nutzlast.size()), nachricht.data());
    return nachricht + nutzlast;
}

bool DateienUebergeben(const QString& name, const QStringList& pfade, int wartezeitMs, qint64 benutzer)
{
    const QByteArray nachricht = Uebergabenachricht(pfade);
    if (name.isEmpty() || nachricht.isEmpty()) return false;
    QLocalSocket verbindung;
    verbindung.connectToServer(name);
    if (!verbindung.waitForConnected(wartezeitMs)) return false;
    // The paths tell what the user works on: only to the user's own stereon.
    if (Gegenbenutzer(verbindung) != benutzer) {
        verbindung.abort();
        return false;
    }

    // The answer comes through the event loop: in the tests the listener
    // lives in this very thread.
    QEventLoop schleife;
    QByteArray antwort;
    QObject::connect(&verbindung, &QLocalSocket::readyRead, &schleife, [&] {
        antwort += verbindung.readAll();
        if (antwort.size() >= Quittung.size()) schleife.quit();
    });
    QObject::connect(&verbindung, &QLocalSocket::disconnected, &schleife, &QEventLoop::quit);
    QObject::connect(&verbindung, &QLocalSocket::errorOccurred, &schleife, &QEventLoop::quit);
    QTimer::singleShot(wartezeitMs, &schleife, &QEventLoop::quit);
    verbindung.write(nachricht);
    if (antwort.size() < Quittung.size() && verbindung.state() == QLocalSocket::ConnectedState) schleife.exec();
    antwort += verbindung.readAll();
    return antwort == Quittung;
}

TEinzelinstanz::TEinzelinstanz(QString name, QObject* eltern, qint64 benutzer)
    : QObject(eltern), name_(std::move(name)), benutzer_(benutzer), server_(new QLocalServer(this))
{
    // No access option: Qt then binds elsewhere and renames the socket over
    // the name, which would silently take it from a running stereon. The
    // runtime folder keeps others out instead.
    connect(server_, &QLocalServer::newConnection, this, &TEinzelinstanz::Verbunden);
}

bool TEinzelinstanz::Lauschen()
{
    if (server_->isListening()) return true;
    if (name_.isEmpty()) return false;
    if (server_->listen(name_)) return true;
    if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return false;
    }
    // Nobody answers: the socket is what a stereon that ended left behind.
    QLocalServer::removeServer(name_);
    return server_->listen(name_);
}

bool TEinzelinstanz::Lauscht() const
{
    return server_->isListening();
}

void TEinzelinstanz::Verbunden()
{
    while (QLocalSocket* verbindung = server_->nextPendingConnection()) {
        if (Gegenbenutzer(*verbindung) != benutzer_) {
            Abweisen(verbindung);
            continue;
        }
        verbindung->setReadBufferSize(Kopflaenge + Hoechstlaenge);
        connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        connect(verbindung, &QLocalSocket::readyRead, this, [this, verbindung] { Lesen(verbindung); });
        QTimer::singleShot(Verbindungsfrist, verbindung, [verbindung] { Abweisen(verbindung); });
        Lesen(verbindung);
    }
}

void TEinzelinstanz::Lesen(QLocalSocket* verbindung)
{
    if (verbindung->bytesAvailable() < Kopflaenge) return;
    const QByteArray kopf = verbindung->peek(Kopflaenge);
    const quint32 laenge = qFromBigEndian<quint32>(kopf.constData());
    if (laenge == 0 || laenge > Hoechstlaenge) return Abweisen(verbindung);
    if (verbindung->bytesAvailable() < Kopflaenge + qint64(laenge)) return;
    verbindung->skip(Kopflaenge);
    const std::optional<QStringList> pfade = PfadeLesen(verbindung->read(laenge));
    if (!pfade) return Abweisen(verbindung);

    // One message per connection: whatever follows is not read.
    disconnect(verbindung, &QLocalSocket::readyRead, this, nullptr);
    verbindung->write(Quittung);
    verbindung->disconnectFromServer();
    // The files open after this handler, where a warning's dialog may wait
    // for the user without this connection in the middle.
    QTimer::singleShot(0, this, [this, pfade = *pfade] { emit DateienErhalten(pfade); });
}
