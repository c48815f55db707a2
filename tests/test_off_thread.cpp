// Work that would hold up the interface thread runs on workers: answers are
// parsed there, lists of records are decoded there, and a failure reads the
// same as ever.
#include "BlockedWorkers.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "api/ApiException.h"
#include "api/BackgroundDecoding.h"
#include "api/Endpoints.h"
#include "core/Background.h"
#include "models/Decoding.h"
#include "models/Track.h"
#include "ui/RecordListModel.h"
#include "ui/feed/FeedPageState.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

/// Notes the thread it is destroyed on; a moved-from probe notes nothing.
class FreedProbe
{
public:
    explicit FreedProbe(std::shared_ptr<std::atomic<QThread *>> where)
        : m_where(std::move(where))
    { }
    FreedProbe(FreedProbe &&other) noexcept
        : m_where(std::exchange(other.m_where, {}))
    { }
    FreedProbe &operator=(FreedProbe &&) = delete;
    ~FreedProbe()
    {
        if (m_where)
            m_where->store(QThread::currentThread());
    }

private:
    std::shared_ptr<std::atomic<QThread *>> m_where;
};

/// A record of a list model that tells where its last copy was freed.
struct ProbedRecord
{
    Q_GADGET

public:
    std::shared_ptr<FreedProbe> probe;
    bool operator==(const ProbedRecord &) const = default;
};

/// A task left to run while the test looks on: whether it has ended, and with what.
template<typename T> class Pending
{
public:
    explicit Pending(QCoro::Task<T> task)
        : m_runner(watch(std::move(task), m_state))
    { }

    [[nodiscard]] bool ended() const { return m_state->ended; }
    [[nodiscard]] const std::optional<T> &value() const { return m_state->value; }
    /// The text and status of the ApiException it ended with; nothing for another end.
    [[nodiscard]] std::optional<std::pair<int, QString>> apiFailure() const
    {
        try {
            if (m_state->failure)
                std::rethrow_exception(m_state->failure);
        } catch (const ApiException &failure) {
            return std::pair(failure.statusCode(), failure.message());
        } catch (...) { }
        return std::nullopt;
    }

private:
    struct State
    {
        std::optional<T> value;
        std::exception_ptr failure;
        bool ended = false;
    };
    // The state is shared with the coroutine, which may outlive a test that failed.
    static QCoro::Task<> watch(QCoro::Task<T> task, std::shared_ptr<State> state)
    {
        try {
            state->value.emplace(co_await std::move(task));
        } catch (...) {
            state->failure = std::current_exception();
        }
        state->ended = true;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
    QCoro::Task<> m_runner;
};

} // namespace

class OffThreadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenWorld> m_world;

    /// Counts the answers the client's network layer has received.
    [[nodiscard]] std::unique_ptr<QSignalSpy> answersReceived() const
    {
        auto *network = m_world->api.findChild<QNetworkAccessManager *>();
        return std::make_unique<QSignalSpy>(network, &QNetworkAccessManager::finished);
    }

private Q_SLOTS:
    void init() { m_world = std::make_unique<ScreenWorld>(); }
    void cleanup() { m_world.reset(); }

    void workRunsOnAWorkerAndIsFreedThere()
    {
        auto freedOn = std::make_shared<std::atomic<QThread *>>(nullptr);
        std::atomic<QThread *> ranOn = nullptr;
        auto work = [probe = FreedProbe(freedOn), &ranOn] {
            ranOn = QThread::currentThread();
            return QStringLiteral("done");
        };
        QCOMPARE(testing::wait(background::run(std::move(work))), QStringLiteral("done"));
        QVERIFY(ranOn.load());
        QVERIFY(ranOn.load() != QThread::currentThread());
        // What the work held (a parsed answer, in use) is freed where it ran.
        QTRY_VERIFY(freedOn->load());
        QVERIFY(freedOn->load() != QThread::currentThread());
    }

    // What a model replaces is freed on a worker (thousands of records took
    // the interface thread up to 20 ms to free); the new list shows at once,
    // without waiting for that worker.
    void replacedListIsFreedOnAWorker()
    {
        auto freedOn = std::make_shared<std::atomic<QThread *>>(nullptr);
        // Built without a temporary: an initializer list's own copy would be
        // freed here, after the call, and could be the last one.
        QList<std::shared_ptr<FreedProbe>> replaced;
        replaced.append(std::make_shared<FreedProbe>(freedOn));
        background::release(std::move(replaced));
        QTRY_VERIFY(freedOn->load());
        QVERIFY(freedOn->load() != QThread::currentThread());

        RecordList<Track> model;
        model.setRecords(samples::trackRecords(3));
        BlockedWorkers workers;
        model.setRecords(samples::trackRecords(5));
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.records(), samples::trackRecords(5));

        // The model holds the last copy of its old list: it waits for a worker.
        const auto oldFreedOn = std::make_shared<std::atomic<QThread *>>(nullptr);
        RecordList<ProbedRecord> probed;
        QList<ProbedRecord> first;
        first.append(ProbedRecord { std::make_shared<FreedProbe>(oldFreedOn) });
        probed.setRecords(std::move(first));
        probed.setRecords(QList<ProbedRecord>(2));
        QCOMPARE(probed.rowCount(), 2);
        QCOMPARE(oldFreedOn->load(), nullptr);
        workers.release();
        QTRY_VERIFY(oldFreedOn->load());
        QVERIFY(oldFreedOn->load() != QThread::currentThread());
    }

    void failureOfWorkReachesTheAwaiterUnchanged()
    {
        auto refused = [] {
            throw models::DecodeError("Play count is not a number.");
            return 0;
        };
        try {
            testing::wait(background::run(std::move(refused)));
            QFAIL("the failure did not reach the awaiting side");
        } catch (const models::DecodeError &failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), QStringLiteral("Play count is not a number."));
        }
    }

    void recordsAreDecodedOnAWorker()
    {
        std::atomic<QThread *> decodedOn = nullptr;
        auto decode = [&decodedOn](const Json &answer) {
            decodedOn = QThread::currentThread();
            return models::listOf<Track>(json::member(answer, "tracks"));
        };
        Json answer = { { "tracks", samples::tracks(3) } };
        const QList<Track> tracks = testing::wait(decodeInBackground(std::move(answer), std::move(decode)));
        QCOMPARE(tracks, samples::trackRecords(3));
        QVERIFY(decodedOn.load());
        QVERIFY(decodedOn.load() != QThread::currentThread());
    }

    // With every worker held, an answer that has arrived stays unread: it is
    // not parsed on the interface thread. Released, it reads as it always has.
    void answersAreReadOnAWorker_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("status"); // of the failure; 0: success
        QTest::addColumn<QString>("message");

        QTest::newRow("object") << ScriptedAnswer::jsonText(200, R"({"user":{"id":7}})") << 0 << QString();
        QTest::newRow("service's error") << ScriptedAnswer::jsonText(422, R"({"error":"Title is too long."})")
                                         << 422 << QStringLiteral("Title is too long.");
        QTest::newRow("error status without a text")
            << ScriptedAnswer::jsonText(503, R"({"detail":"x"})") << 503 << QStringLiteral("HTTP 503");
        QTest::newRow("not an object") << ScriptedAnswer::jsonText(200, "[1,2]") << 200
                                       << QStringLiteral("The server returned an invalid response.");
        QTest::newRow("broken UTF-8") << ScriptedAnswer::jsonText(200, QByteArray("{\"a\":\"\xC3\x28\"}"))
                                      << 200 << QStringLiteral("The server returned an invalid response.");
    }
    void answersAreReadOnAWorker()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        m_world->service.onApi("me.php", answer);
        const auto received = answersReceived();
        BlockedWorkers workers;
        Pending<SignedInUser> me(endpoints::me(&m_world->api));
        QVERIFY(received->wait());
        // Time for a fault to show: with the workers held, an answer decoded here would end the request now.
        QTest::qWait(100);
        QVERIFY(!me.ended());

        workers.release();
        QTRY_VERIFY(me.ended());
        if (status == 0) {
            QVERIFY(me.value().has_value());
            QCOMPARE(me.value()->id.value(), std::optional<qint64>(7));
        } else {
            QCOMPARE(me.apiFailure(), std::optional(std::pair(status, message)));
        }
    }

    // The client may go away (sign-out, a closed window) while an answer it
    // received is still read on a worker; the reading ends without touching it.
    void clientGoingAwayWhileAnAnswerIsReadIsHarmless()
    {
        m_world->service.onApi("me.php", ScriptedAnswer::jsonText(200, R"({"user":{"id":7}})"));
        auto client = std::make_unique<Api>(m_world->service.baseUrl());
        QSignalSpy received(client->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
        BlockedWorkers workers;
        Pending<SignedInUser> me(endpoints::me(client.get()));
        QVERIFY(received.wait());
        client.reset();

        workers.release();
        QTRY_VERIFY(me.ended());
        QVERIFY(me.value().has_value());
    }

    // A long feed is parsed and decoded while the page still shows itself
    // loading; its tracks, or its failure, arrive once workers are free.
    void feedIsReadAndDecodedOnWorkers_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QString>("error");

        QTest::newRow("2,000 tracks")
            << ScriptedAnswer::json(200, { { "tracks", samples::tracks(2000) } }) << 2000 << QString();
        QTest::newRow("service's error")
            << ScriptedAnswer::jsonText(500, R"({"error":"The feed is resting."})") << 0
            << QStringLiteral("The feed is resting.");
    }
    void feedIsReadAndDecodedOnWorkers()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, tracks);
        QFETCH(QString, error);
        m_world->service.onApi("feed.php", answer);
        FeedPageState feed;
        feed.setContext(&m_world->context);
        feed.setKind(QStringLiteral("discover"));
        const auto received = answersReceived();
        BlockedWorkers workers;
        feed.load();
        QVERIFY(received->wait());
        // Time for a fault to show: with the workers held, an answer decoded here would fill the list now.
        QTest::qWait(100);
        QVERIFY(feed.loading());
        QCOMPARE(feed.tracks()->count(), 0);

        workers.release();
        QTRY_VERIFY(!feed.loading());
        QCOMPARE(feed.error(), error);
        QCOMPARE(feed.tracks()->count(), tracks);
        if (tracks > 0)
            QCOMPARE(feed.tracks()->records().constLast(), Track::fromJson(samples::track(tracks)));
    }
};

QTEST_MAIN(OffThreadTest)
#include "test_off_thread.moc"
