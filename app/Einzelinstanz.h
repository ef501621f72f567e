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

// The socket's name: "stereon" in the user's own runtime folder (private to
// the user, so nobody else can listen there or reach it); without one
// "stereon-<user name>" in the temporary folder. The display's name is
// added, so that files open on the screen where they were asked for and
// stereons on separate displays (a second seat, a virtual screen) stay apart.
QString Instanzname(const QString& laufzeitordner, const QString& benutzer, const QString& anzeige);
// The same from the environment.
QString Instanzname();

// The message for the paths; empty when it would exceed the size a listener
// accepts.
QByteArray Uebergabenachricht(const QStringList& pfade);

// Hands the paths to the stereon listening under the name and waits for its
// answer; true once it confirmed. Runs a local event loop while it waits.
bool DateienUebergeben(const QString& name, const QStringList& pfade, int wartezeitMs = 5000);

// The listening side, kept by the first stereon for as long as it runs.
class TEinzelinstanz : public QObject {
    Q_OBJECT
public:
    // The most bytes of paths one message may carry.
    static constexpr qsizetype Hoechstlaenge = 64 * 1024;

    explicit TEinzelinstanz(QString name, QObject* eltern = nullptr);

    // Starts listening. A socket that a stereon which ended left behind is
    // removed first; false when a running stereon answers under the name
    // (it keeps it) or the socket cannot be made.
    bool Lauschen();
    bool Lauscht() const;

signals:
    // Paths of a well-formed message, after it was confirmed.
    void DateienErhalten(const QStringList& pfade);

private:
    void Verbunden();
    void Lesen(QLocalSocket* verbindung);

    QString name_;
    QLocalServer* server_ = nullptr;
};
