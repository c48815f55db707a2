#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <sys/types.h>

class QLocalSocket;

/// @brief One running instance per user: a second start hands its command
/// line to the running one and leaves.
///
/// The running instance listens on a local socket in a folder that only its
/// user may enter, and each side checks that the other is a process of the
/// same user before it sends or takes anything. A second start calls handOver() before it builds anything;
/// when the running one acknowledges the arguments, the second exits. When nobody answers in time (no
/// instance, a crashed one's socket, a hung one), the second starts normally. Neither side needs a window,
/// and the listening side never blocks its thread.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    /// What listen() found.
    enum class Listening {
        Started,
        /// A live instance answers on the name and keeps it.
        TakenByAnotherInstance,
        /// The socket could not be opened; the reason is logged.
        Failed,
    };
    Q_ENUM(Listening)

    /// How long a second start waits for the running one by default: long
    /// enough for a busy instance, short enough that a hung one does not
    /// stop the user from starting the application at all.
    static constexpr std::chrono::milliseconds defaultWait = std::chrono::seconds(2);
    /// How long a connection may take to deliver its arguments before the
    /// running instance drops it, so a client that stalls holds nothing open.
    static constexpr std::chrono::milliseconds clientPatience = std::chrono::seconds(3);

    /// At most this many starts are served at once; a connection beyond them
    /// is dropped at once, so that a flood of connections that send nothing
    /// holds nothing.
    static constexpr int maxUnfinished = 4;

    /// The name for the current user, in a folder that only the user can
    /// enter or change; empty when there is none.
    [[nodiscard]] static QString nameForCurrentUser();
    /// The name for `user`: a socket in `runtimeFolder` when that is the
    /// user's alone, else in a folder made for it in `cacheFolder`. Empty when
    /// neither will do: another user could take the name there, and a start
    /// then opens its own window without handing over.
    [[nodiscard]] static QString nameIn(const QString &runtimeFolder, const QString &cacheFolder, uid_t user);

    /// The second start's side: sends `arguments` to the instance listening
    /// on `name`. True only when that instance acknowledged them within
    /// `timeout`; false when nobody listens, the connection is refused or the
    /// acknowledgement does not come in time, and when what listens there is
    /// another user's, which is never told anything. Blocks for at most
    /// `timeout`.
    static bool handOver(
        const QString &name, const QStringList &arguments, std::chrono::milliseconds timeout = defaultWait);

    /// `name` as QLocalServer takes it: a path, or a file name in the
    /// temporary folder. With an empty name it never listens.
    explicit SingleInstance(QString name, QObject *parent = nullptr);

    /// Starts listening, first removing a socket that nobody answers on (left
    /// by an instance that crashed). Never takes the name from a live instance:
    /// when another start took it since this one's handOver() found nobody,
    /// handing over again keeps to one instance.
    Listening listen();
    /// Stops answering, for an instance that is quitting: a start from now on
    /// finds nobody and opens a window of its own instead of handing over to
    /// one that is going away.
    void close() { m_server.close(); }

Q_SIGNALS:
    /// A second start handed over its arguments; they have been acknowledged.
    void activated(const QStringList &arguments);

private:
    void accept();
    void read(QLocalSocket *client);

    QString m_name;
    /// The connections being served; declared before the server, which
    /// deletes the last of them as it goes.
    int m_unfinished = 0;
    QLocalServer m_server;
};
