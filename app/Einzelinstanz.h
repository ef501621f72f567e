#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One stereon per user and display: the first start listens on a local
// socket, a later start with files hands their paths over and ends.
//
// The message is a 4-byte big-endian length followed by that many bytes of
// UTF-8: absolute paths separated by NUL bytes, which no path can hold. It
// carries file paths and nothing else; the listener answers "OK" to a
// well-formed message and closes any other connection without an answer.

// The files named on the command line (the program's name first, as
// QCoreApplication::arguments() gives it), as absolute clean paths against
// the working folder; "file:" URLs are taken as their local file.
QStringList Befehlszeilendateien(const QStringList& argumente, const QString& arbeitsordner);

// The socket's name: "stereon" in the user's own runtime folder, with the
// display's name added, so that files open on the screen where they were
// asked for and stereons on separate displays (a second seat, a virtual
// screen) stay apart. Empty without a runtime folder: a bare name would lie
// in the shared temporary folder, where another user could listen first and
// learn the paths of the files this user opens. Without a name stereon runs
// without the single instance.
QString Instanzname(const QString& laufzeitordner, const QString& anzeige);
// The same from the environment; empty also when the runtime folder is not
// private (a folder of this user that nobody else may enter).
QString Instanzname();

// The folder belongs to this user and is closed to everybody else (mode 0700
// or stricter).
bool PrivaterOrdner(const QString& pfad);

// The user id of the process at the other end of a connected local socket;
// -1 when it cannot be told.
qint64 Gegenbenutzer(const QLocalSocket& verbindung);
// This process's user id, the one a peer must have.
qint64 EigenerBenutzer();

// The message for the paths; empty when it would exceed the size or the
// number of paths a listener accepts.
QByteArray Uebergabenachricht(const QStringList& pfade);

// Hands the paths to the stereon listening under the name and waits for its
// answer; true once it confirmed. Nothing is sent to a listener of another
// user than benutzer. Runs a local event loop while it waits.
bool DateienUebergeben(const QString& name, const QStringList& pfade, int wartezeitMs = 5000,
                       qint64 benutzer = EigenerBenutzer());

// The listening side, kept by the first stereon for as long as it runs.
class TEinzelinstanz : public QObject {
    Q_OBJECT
public:
    // The most bytes of paths one message may carry, and the most paths:
    // each may end in a warning the user has to read.
    static constexpr qsizetype Hoechstlaenge = 64 * 1024;
    static constexpr qsizetype Hoechstzahl = 100;

    // Takes connections only from processes of the user benutzer.
    explicit TEinzelinstanz(QString name, QObject* eltern = nullptr, qint64 benutzer = EigenerBenutzer());

    // Starts listening. A socket that a stereon which ended left behind is
    // removed first; false when a running stereon answers under the name
    // (it keeps it), the socket cannot be made or the name is empty.
    bool Lauschen();
    bool Lauscht() const;

signals:
    // Paths of a well-formed message, after it was confirmed.
    void DateienErhalten(const QStringList& pfade);

private:
    void Verbunden();
    void Lesen(QLocalSocket* verbindung);

    QString name_;
    qint64 benutzer_;
    QLocalServer* server_ = nullptr;
};
