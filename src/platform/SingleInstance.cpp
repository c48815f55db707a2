#include "platform/SingleInstance.h"

#include "platform/PlatformLog.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>
#include <optional>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A message is a 32-bit big-endian length and a body of that length, written
// with QDataStream: the message's version, then the arguments.
constexpr qint64 lengthSize = sizeof(quint32);
/// Raised when the body changes, so that two builds side by side refuse each
/// other's messages instead of misreading them.
constexpr quint16 messageVersion = 1;
/// Pinned, so the layout does not follow the Qt that either side runs on.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;
/// A launcher's or a link's command line is far shorter; a longer message is
/// not a start's, and is not buffered.
constexpr quint32 maxBodySize = 1024 * 1024;
const QByteArray acknowledgement = QByteArrayLiteral("ok");

/// A live instance's connection is accepted at once, even while it is busy:
/// the system's backlog takes it.
constexpr std::chrono::milliseconds probeWait = 500ms;
/// How long a start waits for another's claim on the name, which lasts only
/// a probe and a listen.
constexpr std::chrono::milliseconds claimWait = 2s;

QByteArray messageFor(const QStringList &arguments)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << messageVersion << arguments;
    QByteArray message(lengthSize, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), message.data());
    return message + body;
}

/// The arguments of a body, or nothing when it is not exactly one message of
/// this version.
std::optional<QStringList> argumentsFrom(const QByteArray &body)
{
    QDataStream in(body);
    in.setVersion(streamVersion);
    quint16 version = 0;
    QStringList arguments;
    in >> version >> arguments;
    if (in.status() != QDataStream::Ok || version != messageVersion || !in.atEnd())
        return std::nullopt;
    return arguments;
}

int millisecondsLeft(const QDeadlineTimer &deadline)
{
    return int(deadline.remainingTime());
}

/// Whether an instance listens on `name` now.
bool answers(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(int(probeWait.count()));
}

/// The file of the socket, where QLocalServer puts it.
QString socketPath(const QString &name)
{
    return QDir(QDir::tempPath()).absoluteFilePath(name);
}

/// Closes a connection without an answer; the second start, if it is one,
/// then starts on its own.
void drop(QLocalSocket *client, const char *why)
{
    qCDebug(lcPlatform) << "Dropped a connection to the running instance:" << why;
    client->abort();
    client->deleteLater();
}

} // namespace

QString SingleInstance::nameForCurrentUser()
{
    const QString name = QStringLiteral("vorsai-%1").arg(::getuid());
    // Qt gives the runtime folder only when it belongs to the user and is
    // closed to everyone else: there no other user can take the name first.
    // Without one, the temporary folder is shared, and the user id keeps two
    // users' instances apart.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

bool SingleInstance::handOver(
    const QString &name, const QStringList &arguments, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(millisecondsLeft(deadline)))
        return false;
    socket.write(messageFor(arguments));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(millisecondsLeft(deadline)))
            return false;
    }
    while (socket.bytesAvailable() < acknowledgement.size()) {
        if (!socket.waitForReadyRead(millisecondsLeft(deadline)))
            return false;
    }
    return socket.read(acknowledgement.size()) == acknowledgement;
}

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    // The arguments can carry links of the user's own; no one else may send
    // any, nor read what is sent.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::Listening SingleInstance::listen()
{
    // Two starts at once would each find nobody below and each put its socket
    // over the other's, leaving two instances: they claim the name in turn.
    QLockFile claim(socketPath(m_name) + QStringLiteral(".lock"));
    if (!claim.tryLock(claimWait))
        qCWarning(lcPlatform) << "Could not lock" << claim.fileName() << "- claiming the name without it";
    // With UserAccessOption, QLocalServer moves its socket over whatever is at
    // the path, a live instance's included: only this probe keeps a running
    // instance its name.
    if (answers(m_name)) {
        qCInfo(lcPlatform) << "Another instance listens on" << m_name;
        return Listening::TakenByAnotherInstance;
    }
    // Nobody answers: a socket still there was left by an instance that crashed.
    QLocalServer::removeServer(m_name);
    if (!m_server.listen(m_name)) {
        qCWarning(lcPlatform) << "Could not listen for other starts on" << m_name << ":"
                              << m_server.errorString();
        return Listening::Failed;
    }
    return Listening::Started;
}

void SingleInstance::accept()
{
    // The server parents each connection, so none outlives it.
    while (QLocalSocket *client = m_server.nextPendingConnection()) {
        connect(client, &QLocalSocket::readyRead, this, [this, client] { read(client); });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        QTimer::singleShot(clientPatience, client, [client] { drop(client, "no message in time"); });
    }
}

void SingleInstance::read(QLocalSocket *client)
{
    // Read from the socket's own buffer once the whole message is there.
    if (client->state() != QLocalSocket::ConnectedState || client->bytesAvailable() < lengthSize)
        return;
    const quint32 length = qFromBigEndian<quint32>(client->peek(lengthSize).constData());
    if (length > maxBodySize) {
        drop(client, "message too long");
        return;
    }
    if (client->bytesAvailable() < lengthSize + length)
        return;
    client->skip(lengthSize);
    const std::optional<QStringList> arguments = argumentsFrom(client->read(length));
    if (!arguments) {
        drop(client, "not a message of this version");
        return;
    }
    // Handed to the system before the signal, so that whatever its receivers
    // do (raising the window) the second start need not wait for them: write()
    // alone would leave it queued until the event loop turns again.
    client->write(acknowledgement);
    client->flush();
    client->disconnectFromServer();
    Q_EMIT activated(*arguments);
}
