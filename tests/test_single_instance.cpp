#include "Requirements.h"
#include "platform/OwnUser.h"
#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <latch>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

Q_DECLARE_METATYPE(std::optional<milliseconds>)
Q_DECLARE_METATYPE(std::optional<uid_t>)

namespace {

struct HandOver
{
    bool acknowledged;
    milliseconds took;
};

/// The second start's side, on a worker thread: it blocks there as it would
/// in a second process, while this thread's event loop serves the first
/// instance. Without a timeout, handOver's own default applies.
HandOver handOverFromElsewhere(
    const QString &name, const QStringList &arguments, std::optional<milliseconds> timeout = std::nullopt)
{
    QElapsedTimer clock;
    clock.start();
    QFuture<bool> acknowledged = QtConcurrent::run([=] {
        return timeout ? SingleInstance::handOver(name, arguments, *timeout)
                       : SingleInstance::handOver(name, arguments);
    });
    // handOver gives up by itself; the wait only keeps the event loop turning.
    if (!QTest::qWaitFor([&] { return acknowledged.isFinished(); }, 10'000))
        qFatal("handOver did not give up by itself");
    return { acknowledged.result(), milliseconds(clock.elapsed()) };
}

/// What an instance that crashed leaves behind: a socket file that nobody
/// listens on.
bool leaveDeadSocket(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(file.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, file.constData(), file.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound
        = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return bound && QFileInfo::exists(path);
}

/// The user a process of these tests runs as to be "another user".
constexpr uid_t nobody = 65534;

/// Runs `work` in a child process as another user and gives what it writes
/// to its end of a pipe (a count) once it is done. Only system calls in the
/// child: it is a copy of a process with threads.
struct AnotherUser
{
    pid_t child = -1;
    int fromChild = -1;

    template<typename Work> bool start(Work work)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
            const int result = dropped ? work(ends[1]) : -1;
            [[maybe_unused]] const auto written = ::write(ends[1], &result, sizeof result);
            ::_exit(0);
        }
        ::close(ends[1]);
        fromChild = ends[0];
        return child > 0;
    }

    /// The next number the child wrote; the event loop turns while it works.
    std::optional<int> next()
    {
        int value = 0;
        if (!QTest::qWaitFor([&] {
                pollfd ready { fromChild, POLLIN, 0 };
                return ::poll(&ready, 1, 0) > 0;
            }))
            return std::nullopt;
        return ::read(fromChild, &value, sizeof value) == sizeof value ? std::optional(value) : std::nullopt;
    }

    ~AnotherUser()
    {
        if (fromChild >= 0)
            ::close(fromChild);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
    }
};

/// A folder at `path` with `mode`, of the user who runs the tests.
bool makeFolder(const QString &path, mode_t mode)
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

/// A link at `path` to a folder of the user's alone.
bool makeLinkToPrivateFolder(const QString &path)
{
    const QString target = path + QStringLiteral("-target");
    return makeFolder(target, 0700) && QFile::link(target, path);
}

/// A folder that another user may enter and write in, for their socket.
bool openToAll(const QString &folder)
{
    return ::chmod(QFile::encodeName(folder).constData(), 0777) == 0;
}

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray file = QFile::encodeName(path);
    std::memcpy(
        address.sun_path, file.constData(), std::min(size_t(file.size()), sizeof address.sun_path - 1));
    return address;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// A message framed as a second start frames it, `write` giving its body.
template<typename Write> QByteArray message(Write write)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    write(out);
    return bigEndian(body.size()) + body;
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    int m_names = 0;

    /// A name of its own for each instance, in a folder of this run.
    QString freshName() { return m_folder.filePath(QStringLiteral("instance-%1").arg(++m_names)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void aHandOverReachesTheRunningInstance_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList {};
        QTest::newRow("a link") << QStringList { "vorsai", "https://vorsai.com/tracks/42" };
        // Longer than a socket's buffer, so both sides move it in pieces.
        QTest::newRow("awkward") << QStringList { "vorsai", "", "two words", "line\nbreak",
            QStringLiteral("Ünïcödé – ♫ 音楽"), QString(300'000, QLatin1Char('x')) };
    }
    void aHandOverReachesTheRunningInstance()
    {
        QFETCH(QStringList, arguments);
        const QString name = freshName();
        SingleInstance first(name);
        QCOMPARE(first.listen(), SingleInstance::Listening::Started);
        QSignalSpy activated(&first, &SingleInstance::activated);

        const HandOver second = handOverFromElsewhere(name, arguments);
        QVERIFY(second.acknowledged);
        QVERIFY2(second.took < 1s, qPrintable(QString::number(second.took.count())));
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toStringList(), arguments);
    }

    // Whatever the running instance does on activation (raising a window that
    // takes its time), the second start has its answer first.
    void aSlowReceiverDoesNotKeepTheSecondStartWaiting()
    {
        const QString name = freshName();
        SingleInstance first(name);
        QCOMPARE(first.listen(), SingleInstance::Listening::Started);
        // Slower than the second start waits: it must not wait for this.
        connect(&first, &SingleInstance::activated, this, [] { QThread::msleep(600); });

        QVERIFY(handOverFromElsewhere(name, { "vorsai" }, 300ms).acknowledged);
    }

    // A second start that finds nobody starts at once, and then listens itself
    // whatever was left at the name.
    void nobodyAnswers_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("never started") << "nothing";
        QTest::newRow("quit") << "an instance that quit";
        QTest::newRow("crashed") << "a dead socket";
        QTest::newRow("a plain file") << "a file";
    }
    void nobodyAnswers()
    {
        QFETCH(QString, left);
        const QString name = freshName();
        if (left == "an instance that quit") {
            SingleInstance gone(name);
            QCOMPARE(gone.listen(), SingleInstance::Listening::Started);
        } else if (left == "a dead socket") {
            QVERIFY(leaveDeadSocket(name));
        } else if (left == "a file") {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        const HandOver second = handOverFromElsewhere(name, { "vorsai" });
        QVERIFY(!second.acknowledged);
        // Without waiting for an answer: sooner than the wait for one.
        QVERIFY2(second.took < SingleInstance::defaultWait, qPrintable(QString::number(second.took.count())));

        SingleInstance instance(name);
        QCOMPARE(instance.listen(), SingleInstance::Listening::Started);
        QSignalSpy activated(&instance, &SingleInstance::activated);
        QVERIFY(handOverFromElsewhere(name, { "vorsai", "again" }).acknowledged);
        QTRY_COMPARE(activated.count(), 1);
    }

    void aLiveInstanceKeepsItsName()
    {
        const QString name = freshName();
        SingleInstance first(name);
        QCOMPARE(first.listen(), SingleInstance::Listening::Started);
        SingleInstance late(name);
        QCOMPARE(late.listen(), SingleInstance::Listening::TakenByAnotherInstance);
        QSignalSpy toFirst(&first, &SingleInstance::activated);
        QSignalSpy toLate(&late, &SingleInstance::activated);

        QVERIFY(handOverFromElsewhere(name, { "vorsai" }).acknowledged);
        QTRY_COMPARE(toFirst.count(), 1);
        QCOMPARE(toLate.count(), 0);
    }

    // Two starts at the same moment (a double click): one takes the name, the
    // other sees it taken, rather than each replacing the other's socket.
    void twoStartsAtOnceLeaveOneListening()
    {
        using Listening = SingleInstance::Listening;
        for (int round = 0; round < 20; ++round) {
            const QString name = freshName();
            std::latch ready(2);
            std::latch listened(2);
            std::array<Listening, 2> found {};
            const auto start = [&](int which) {
                return std::unique_ptr<QThread>(QThread::create([&, which] {
                    SingleInstance instance(name);
                    ready.arrive_and_wait();
                    found[which] = instance.listen();
                    listened.arrive_and_wait(); // both stay up until both have looked
                }));
            };
            const std::array threads { start(0), start(1) };
            for (const auto &thread : threads)
                thread->start();
            for (const auto &thread : threads)
                QVERIFY(thread->wait(10'000));
            QCOMPARE(std::ranges::count(found, Listening::Started), 1);
            QCOMPARE(std::ranges::count(found, Listening::TakenByAnotherInstance), 1);
        }
    }

    // An instance that accepts but never answers (hung) is given up on after
    // the timeout, which is two seconds unless the caller says otherwise: not
    // before it, and well before a longer one (a loaded machine may add
    // seconds, so the bound above is the next longer wait, or the hang guard).
    void aHungInstanceIsGivenUpOn_data()
    {
        QTest::addColumn<std::optional<milliseconds>>("timeout");
        QTest::addColumn<milliseconds>("expected");
        QTest::addColumn<milliseconds>("before");
        QTest::newRow("300 ms") << std::optional<milliseconds>(300ms) << milliseconds(300ms)
                                << milliseconds(SingleInstance::defaultWait);
        QTest::newRow("the default") << std::optional<milliseconds>() << milliseconds(2s)
                                     << milliseconds(10s);
    }
    void aHungInstanceIsGivenUpOn()
    {
        QFETCH(std::optional<milliseconds>, timeout);
        QFETCH(milliseconds, expected);
        QFETCH(milliseconds, before);
        const QString name = freshName();
        QLocalServer hung;
        QVERIFY(hung.listen(name));

        const HandOver second = handOverFromElsewhere(name, { "vorsai" }, timeout);
        QVERIFY(!second.acknowledged);
        QVERIFY(hung.hasPendingConnections());
        const QString took = QString::number(second.took.count());
        QVERIFY2(second.took >= expected - 20ms, qPrintable(took));
        QVERIFY2(second.took < before, qPrintable(took));
    }

    // The running instance reads only what a second start sends, a bounded
    // amount, and drops the rest: at once when it cannot be a message, after
    // a few seconds when too little comes. It then still serves others.
    void whatIsNotAMessageIsDropped_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<milliseconds>("within");
        const milliseconds atOnce = 1s;
        const milliseconds patiently = SingleInstance::clientPatience + 1s;
        QTest::newRow("a message") << message([](QDataStream &out) {
            out << quint16(1) << QStringList { "vorsai" };
        }) << true << atOnce;
        QTest::newRow("an HTTP request")
            << QByteArray("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n") << false << atOnce;
        QTest::newRow("a length of 1 GiB") << bigEndian(1u << 30) + QByteArray(64, 'x') << false << atOnce;
        QTest::newRow("another version")
            << message([](QDataStream &out) { out << quint16(2) << QStringList { "vorsai" }; }) << false
            << atOnce;
        QTest::newRow("a count beyond the message")
            << message([](QDataStream &out) { out << quint16(1) << quint32(0xFFFFFFF0); }) << false << atOnce;
        QTest::newRow("a string past the end") << message([](QDataStream &out) {
            out << quint16(1) << quint32(1) << quint32(1000);
            out.writeRawData("ab", 2);
        }) << false << atOnce;
        QTest::newRow("half a length") << QByteArray(2, '\0') << false << patiently;
        QTest::newRow("silence") << QByteArray() << false << patiently;
    }
    void whatIsNotAMessageIsDropped()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, accepted);
        QFETCH(milliseconds, within);
        const QString name = freshName();
        SingleInstance first(name);
        QCOMPARE(first.listen(), SingleInstance::Listening::Started);
        QSignalSpy activated(&first, &SingleInstance::activated);

        QLocalSocket client;
        client.connectToServer(name);
        QVERIFY(client.waitForConnected(1000));
        client.write(sent);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, int(within.count()));
        QCOMPARE(activated.count(), accepted ? 1 : 0);
        QCOMPARE(client.readAll().isEmpty(), !accepted);

        QVERIFY(handOverFromElsewhere(name, { "vorsai", "after" }).acknowledged);
        QTRY_COMPARE(activated.count(), accepted ? 2 : 1);
        QCOMPARE(activated.last().at(0).toStringList(), QStringList({ "vorsai", "after" }));
    }

    // A folder another user made, or may change, is no place for the name:
    // they could listen there first. Someone else's is told by the owner the
    // check is given.
    void aPrivateFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("someoneElses");
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("the user's, closed to others") << "folder" << 0700 << false << true;
        QTest::newRow("open to the group") << "folder" << 0750 << false << false;
        QTest::newRow("open to others") << "folder" << 0705 << false << false;
        QTest::newRow("writable by all") << "folder" << 0777 << false << false;
        QTest::newRow("someone else's") << "folder" << 0700 << true << false;
        QTest::newRow("a link to the user's folder") << "link" << 0700 << false << false;
        QTest::newRow("a file") << "file" << 0600 << false << false;
        QTest::newRow("nothing") << "nothing" << 0 << false << false;
    }
    void aPrivateFolderIsTheUsersAlone()
    {
        QFETCH(QString, made);
        QFETCH(int, mode);
        QFETCH(bool, someoneElses);
        QFETCH(bool, isPrivate);
        const QString path = m_folder.filePath(QStringLiteral("place-%1").arg(++m_names));
        if (made == "folder")
            QVERIFY(makeFolder(path, mode_t(mode)));
        else if (made == "link")
            QVERIFY(makeLinkToPrivateFolder(path));
        else if (made == "file")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        const uid_t user = someoneElses ? ::getuid() + 1 : ::getuid();
        QCOMPARE(ownuser::isPrivateFolder(path, user), isPrivate);
    }

    // The session's runtime folder when it is the user's alone, else one
    // made for the user in the cache folder; else none, and no name.
    void theNameIsOnlyInAFolderOfTheUsersAlone_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("instanceFolder");
        QTest::addColumn<bool>("someoneElses");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a private runtime folder") << "private"
                                                  << "not made" << false << "runtime";
        QTest::newRow("no runtime folder") << "unset"
                                           << "not made" << false << "cache";
        QTest::newRow("a runtime folder open to others") << "open"
                                                         << "not made" << false << "cache";
        QTest::newRow("a runtime folder that is a link") << "link"
                                                         << "not made" << false << "cache";
        QTest::newRow("a runtime folder that is missing") << "missing"
                                                          << "not made" << false << "cache";
        QTest::newRow("the cache's folder made before") << "unset"
                                                        << "private" << false << "cache";
        QTest::newRow("the cache's folder open to others") << "unset"
                                                           << "open" << false << "none";
        QTest::newRow("the cache's folder a link") << "unset"
                                                   << "link" << false << "none";
        QTest::newRow("another user's folders") << "private"
                                                << "not made" << true << "none";
    }
    void theNameIsOnlyInAFolderOfTheUsersAlone()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, instanceFolder);
        QFETCH(bool, someoneElses);
        QFETCH(QString, expected);
        const QDir base(m_folder.filePath(QStringLiteral("places-%1").arg(++m_names)));
        QVERIFY(QDir().mkpath(base.path()));
        const auto make = [](const QString &path, const QString &how) {
            return how == "link" ? makeLinkToPrivateFolder(path)
                                 : makeFolder(path, how == "open" ? 0755 : 0700);
        };
        const QString runtimeFolder
            = runtime == "unset" ? QString() : base.filePath(QStringLiteral("runtime"));
        QVERIFY(runtime == "unset" || runtime == "missing" || make(runtimeFolder, runtime));
        const QString cacheFolder = base.filePath(QStringLiteral("cache"));
        const QString madeFolder = cacheFolder + QStringLiteral("/instance");
        QVERIFY(instanceFolder == "not made" || make(madeFolder, instanceFolder));
        const uid_t user = someoneElses ? ::getuid() + 1 : ::getuid();

        const QString name = SingleInstance::nameIn(runtimeFolder, cacheFolder, user);
        const QString expectedFolder = expected == "runtime" ? runtimeFolder
            : expected == "cache"                            ? madeFolder
                                                             : QString();
        QCOMPARE(QFileInfo(name).absolutePath(),
            expected == "none" ? QFileInfo(QString()).absolutePath() : expectedFolder);
        QCOMPARE(name.isEmpty(), expected == "none");
        if (expected == "cache")
            QVERIFY(ownuser::isPrivateFolder(madeFolder, user));
        // A folder that will not do is left as it was found.
        if (instanceFolder == "open")
            QCOMPARE(QFileInfo(madeFolder).permissions() & QFile::ReadOther, QFile::ReadOther);
    }

    // Without a name a start neither hands over nor listens: it opens a
    // window of its own.
    void withoutANameEachStartIsOnItsOwn()
    {
        SingleInstance instance { QString() };
        QCOMPARE(instance.listen(), SingleInstance::Listening::Failed);
        QVERIFY(!handOverFromElsewhere(QString(), { "vorsai" }).acknowledged);
    }

    void onlyTheSameUserIsSpokenTo_data()
    {
        QTest::addColumn<std::optional<uid_t>>("peer");
        QTest::addColumn<uid_t>("user");
        QTest::addColumn<bool>("spokenTo");
        QTest::newRow("the same user") << std::optional<uid_t>(1000) << uid_t(1000) << true;
        QTest::newRow("another user") << std::optional<uid_t>(1001) << uid_t(1000) << false;
        QTest::newRow("the administrator") << std::optional<uid_t>(0) << uid_t(1000) << false;
        QTest::newRow("nobody") << std::optional<uid_t>(nobody) << uid_t(1000) << false;
        QTest::newRow("unknown") << std::optional<uid_t>() << uid_t(1000) << false;
    }
    void onlyTheSameUserIsSpokenTo()
    {
        QFETCH(std::optional<uid_t>, peer);
        QFETCH(uid_t, user);
        QFETCH(bool, spokenTo);
        QCOMPARE(ownuser::isOwnUser(peer, user), spokenTo);
    }

    // The probe: another user listens on the name and answers "ok".
    // The start is not handed to it, tells it nothing, and starts itself.
    void anotherUsersListenerIsNotHandedOver()
    {
        if (::getuid() != 0)
            VORSAI_SKIP_ON_THIS_MACHINE("the administrator, to run a process as another user");
        QTemporaryDir shared;
        QVERIFY(shared.isValid() && openToAll(shared.path()));
        const QString name = shared.filePath(QStringLiteral("vorsai"));
        const sockaddr_un address = addressOf(name);
        AnotherUser other;
        QVERIFY(other.start([&](int toParent) {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
                || ::listen(listener, 4) != 0)
                return -1;
            const int ready = 1;
            [[maybe_unused]] const auto told = ::write(toParent, &ready, sizeof ready);
            const int client = ::accept(listener, nullptr, nullptr);
            char buffer[4096];
            int received = 0;
            for (ssize_t got; (got = ::read(client, buffer, sizeof buffer)) > 0;) {
                received += int(got);
                [[maybe_unused]] const auto answered = ::write(client, "ok", 2);
            }
            return received;
        }));
        QCOMPARE(other.next(), std::optional(1));

        const HandOver second = handOverFromElsewhere(name, { "vorsai", "https://vorsai.com/tracks/42" });
        QVERIFY(!second.acknowledged);
        QCOMPARE(other.next(), std::optional(0));
    }

    // The listening side: a start by another user (who reaches the socket
    // through a mode that does not keep them out) gets no answer, and
    // nothing is taken from it.
    void anotherUsersStartIsNotServed()
    {
        if (::getuid() != 0)
            VORSAI_SKIP_ON_THIS_MACHINE("the administrator, to run a process as another user");
        QTemporaryDir shared;
        QVERIFY(shared.isValid() && openToAll(shared.path()));
        const QString name = shared.filePath(QStringLiteral("vorsai"));
        SingleInstance first(name);
        QCOMPARE(first.listen(), SingleInstance::Listening::Started);
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0777) == 0);
        QSignalSpy activated(&first, &SingleInstance::activated);
        const sockaddr_un address = addressOf(name);
        const QByteArray sent
            = message([](QDataStream &out) { out << quint16(1) << QStringList { "vorsai" }; });
        AnotherUser other;
        QVERIFY(other.start([&](int) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                return -1;
            if (::write(socket, sent.constData(), size_t(sent.size())) != sent.size())
                return -2;
            char buffer[16];
            int answered = 0;
            for (ssize_t got; (got = ::read(socket, buffer, sizeof buffer)) > 0;)
                answered += int(got);
            return answered;
        }));

        QCOMPARE(other.next(), std::optional(0));
        QCOMPARE(activated.count(), 0);
        QVERIFY(handOverFromElsewhere(name, { "vorsai", "mine" }).acknowledged);
        QTRY_COMPARE(activated.count(), 1);
    }

    // Connections that send a little and then nothing are each held for a
    // while; beyond a few at once they are dropped at once, so that a flood
    // of them holds nothing. Once they go, starts are served again.
    void aFloodOfConnectionsHoldsOnlyAFew()
    {
        const QString name = freshName();
        SingleInstance first(name);
        QCOMPARE(first.listen(), SingleInstance::Listening::Started);
        QSignalSpy activated(&first, &SingleInstance::activated);
        constexpr int beyond = 6;
        std::vector<std::unique_ptr<QLocalSocket>> clients;
        for (int index = 0; index < SingleInstance::maxUnfinished + beyond; ++index) {
            auto &client = clients.emplace_back(std::make_unique<QLocalSocket>());
            client->connectToServer(name);
            QVERIFY(client->waitForConnected(1000));
            client->write(bigEndian(1000) + QByteArray(10, 'x')); // a tenth of a message
            client->flush();
        }
        const auto held = [&](int index) { return clients[index]->state() == QLocalSocket::ConnectedState; };
        // The first ones held, the rest dropped: before their time runs out,
        // which would drop the first ones as well.
        QTRY_VERIFY(std::ranges::none_of(clients.begin() + SingleInstance::maxUnfinished, clients.end(),
            [](const auto &client) { return client->state() == QLocalSocket::ConnectedState; }));
        for (int index = 0; index < SingleInstance::maxUnfinished; ++index)
            QVERIFY2(held(index), qPrintable(QString::number(index)));
        QVERIFY(!handOverFromElsewhere(name, { "vorsai", "while flooded" }).acknowledged);

        for (int index = 0; index < SingleInstance::maxUnfinished; ++index)
            clients[index]->abort();
        // Served once the instance has seen them go: until then a start is
        // dropped as one too many, and tries again.
        QVERIFY(QTest::qWaitFor([&] {
            return handOverFromElsewhere(name, { "vorsai", "after" }).acknowledged;
        }));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.last().at(0).toStringList(), QStringList({ "vorsai", "after" }));
    }

    void theUsersNameIsInAFolderOnlyTheUserEnters()
    {
        const QFileInfo socket(SingleInstance::nameForCurrentUser());
        QVERIFY2(socket.isAbsolute(), qPrintable(socket.filePath()));
        QVERIFY(socket.fileName().contains(QString::number(::getuid())));
        const QFileInfo folder(socket.absolutePath());
        QCOMPARE(folder.ownerId(), ::getuid());
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(folder.permissions() & others, QFile::Permissions());
    }
};

VORSAI_TEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
