#include "platform/SingleInstance.h"

#include "platform/OwnUser.h"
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

/// Whether the other end of a connected socket is a process of this user.
bool isOwnUsers(const QLocalSocket &socket)
{
    return ownuser::isOwnUser(ownuser::peerUser(socket.socketDescriptor()), ::getuid());
}

/// Whether an instance of this user listens on `name` now. Another user's
/// socket there is nobody: it is replaced, as a dead one is.
bool answers(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(int(probeWait.count())) && isOwnUsers(probe);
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
    // Not Qt's runtime location: without XDG_RUNTIME_DIR it falls back to a
    // folder in the shared temporary folder, which another user can make first.
    return nameIn(qEnvironmentVariable("XDG_RUNTIME_DIR"),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation), ::getuid());
}

QString SingleInstance::nameIn(const QString &runtimeFolder, const QString &cacheFolder, uid_t user)
{
    const QString name = QStringLiteral("vorsai-%1").arg(user);
    // The session's runtime folder is the user's alone when the login made
    // it so; a cache folder is the user's own, but open to others to read.
    if (!runtimeFolder.isEmpty() && ownuser::isPrivateFolder(runtimeFolder, user))
        return QDir(runtimeFolder).absoluteFilePath(name);
    if (!cacheFolder.isEmpty()) {
        if (const auto folder = ownuser::makePrivateFolder(cacheFolder, QStringLiteral("instance"), user))
            return QDir(*folder).absoluteFilePath(name);
    }
    qCWarning(lcPlatform) << "No folder of this user's alone for the socket of the running instance:"
                             " each start opens a window of its own";
    return {};
}

bool SingleInstance::handOver(
    const QString &name, const QStringList &arguments, std::chrono::milliseconds timeout)
{
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(millisecondsLeft(deadline)))
        return false;
    // The arguments can carry the user's own links, and an answer from
    // another user's process would end this start for nothing.
    if (!isOwnUsers(socket)) {
        qCWarning(lcPlatform) << "Another user listens on" << name << "- not handing over";
        return false;
    }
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
    if (m_name.isEmpty())
        return Listening::Failed;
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
        if (!isOwnUsers(*client)) {
            drop(client, "another user's process");
            continue;
        }
        if (m_unfinished >= maxUnfinished) {
            drop(client, "too many at once");
            continue;
        }
        ++m_unfinished;
        connect(client, &QObject::destroyed, this, [this] { --m_unfinished; });
        // Never more than one message is kept, however much a client sends.
        client->setReadBufferSize(lengthSize + maxBodySize);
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
