#include "platform/SingleInstance.h"

#include <QDataStream>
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
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

Q_DECLARE_METATYPE(std::optional<milliseconds>)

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
        QVERIFY2(second.took < 500ms, qPrintable(QString::number(second.took.count())));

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
    // the timeout, which is two seconds unless the caller says otherwise.
    void aHungInstanceIsGivenUpOn_data()
    {
        QTest::addColumn<std::optional<milliseconds>>("timeout");
        QTest::addColumn<milliseconds>("expected");
        QTest::newRow("300 ms") << std::optional<milliseconds>(300ms) << milliseconds(300ms);
        QTest::newRow("the default") << std::optional<milliseconds>() << milliseconds(2s);
    }
    void aHungInstanceIsGivenUpOn()
    {
        QFETCH(std::optional<milliseconds>, timeout);
        QFETCH(milliseconds, expected);
        const QString name = freshName();
        QLocalServer hung;
        QVERIFY(hung.listen(name));

        const HandOver second = handOverFromElsewhere(name, { "vorsai" }, timeout);
        QVERIFY(!second.acknowledged);
        QVERIFY(hung.hasPendingConnections());
        const QString took = QString::number(second.took.count());
        QVERIFY2(second.took >= expected - 20ms, qPrintable(took));
        QVERIFY2(second.took < expected + 700ms, qPrintable(took));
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

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
