// The feed page: its three modes against the FakeService, the four things its
// body can show, and "Try again".
#include "DroppedAnswer.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "ui/feed/FeedPageState.h"

#include <QQuickItem>
#include <QTest>

namespace {

using World = ScreenWorld;

/// Titles of a list, for short comparisons.
QStringList titlesOf(const TrackListModel &tracks)
{
    QStringList titles;
    // Titles keep the model's order, so comparing two lists checks the order of the tracks as well
    // as their names.
    for (const Track &track : tracks.records())
        titles << track.title();
    return titles;
}

// The source names no kind: showPage passes it in as an input, so one text serves every mode.
const QByteArray pageQml = R"(
import QtQuick
import Vorsai

FeedPage {
    anchors.fill: parent
}
)";

} // namespace

// The tests work at two levels. modes and errorThenTryAgain build the QML page in a window and
// read what it displays; the others drive a bare FeedPageState against a World on the stack. In
// both cases the service's answer is scripted before the load that should receive it.
class FeedTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after m_world, so it is destroyed first: the page is built on inputs that come from
    // the world.
    std::unique_ptr<QmlHarness> m_qml;

    // Replaces any earlier harness with a new one. m_world must exist and its answers be scripted
    // before the call, because the page loads by itself: modes never calls load, yet finds one
    // request.
    QQuickItem *showPage(const QString &kind)
    {
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(pageQml, m_world->inputs({ { QStringLiteral("kind"), kind } }));
    }
    // Looks the state up by object name inside the page, so it can be used only after showPage has
    // succeeded.
    [[nodiscard]] FeedPageState *state() const
    {
        return m_qml->root()->findChild<FeedPageState *>("feedState");
    }
    /// What the body shows: "busy", "error", "grid" or "empty".
    [[nodiscard]] QString body() const
    {
        // The loader's item changes as the page moves from one state to the next, so callers
        // mostly poll this method with QTRY_COMPARE.
        const auto *loader = m_qml->find("pageContent");
        const auto *item = loader->property("item").value<QQuickItem *>();
        // With nothing loaded the result is a null string. It equals none of the four words, so a
        // polling caller just tries again.
        if (!item)
            return {};
        if (item->objectName() == u"errorBox")
            return QStringLiteral("error");
        if (item->objectName() == u"trackGrid")
            return QStringLiteral("grid");
        if (item->objectName() == u"pageBusy")
            return QStringLiteral("busy");
        // The empty body is known by something inside it, not by its own object name, so it is
        // tested after the three bodies that can be matched directly.
        if (item->findChild<QQuickItem *>("pageEmpty"))
            return QStringLiteral("empty");
        // A body of an unknown kind shows up in the failure message as "?", distinct from no body
        // at all.
        return QStringLiteral("?");
    }
    // A missing item reads as a null string, so a comparison with the expected text fails cleanly
    // instead of dereferencing null.
    [[nodiscard]] QString text(const char *name) const
    {
        const auto *item = m_qml->find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }

private Q_SLOTS:
    void cleanup()
    {
        // Runs after each test and each data row, also when a check returned early. The page goes
        // before the world it was built on.
        m_qml.reset();
        m_world.reset();
    }

    void modes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("limit"); // null: no limit sent
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("emptyText");
        QTest::newRow("home") << "home"
                              << "home.php" << QString() << "From People You Follow"
                              << "Follow artists in Discover to build your personal feed.";
        QTest::newRow("discover") << "discover"
                                  << "feed.php"
                                  << "50"
                                  << "Discover"
                                  << "Nothing to show yet.";
        QTest::newRow("trending") << "trending"
                                  << "trending.php"
                                  << "50"
                                  << "Trending"
                                  << "Nothing to show yet.";
        // The capital letter matters: "Home" is not "home", so the page falls back to discover,
        // with feed.php and a limit of 50.
        QTest::newRow("anything else is discover") << "Home"
                                                   << "feed.php"
                                                   << "50"
                                                   << "Discover"
                                                   << "Nothing to show yet.";
    }

    void modes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, endpoint);
        QFETCH(QString, limit);
        QFETCH(QString, heading);
        QFETCH(QString, emptyText);
        m_world = std::make_unique<World>();
        // Both members are present and empty, so the same answer gives an empty feed whichever of
        // them the mode reads.
        m_world->service.onApi(endpoint,
            ScriptedAnswer::json(200, { { "following", Json::array() }, { "tracks", Json::array() } }));
        QVERIFY(showPage(kind));
        QCOMPARE(text("pageTitle"), heading);
        QTRY_COMPARE(body(), QStringLiteral("empty"));
        QCOMPARE(text("pageEmpty"), emptyText);
        const QList<RecordedRequest> requests = m_world->service.apiRequests(endpoint);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(0).queryValue(QStringLiteral("limit")), limit);
        // A null QString compares equal to an empty one, so the check above would also accept a
        // limit sent without a value. The size settles it: 0 for home, 1 for the other modes.
        QCOMPARE(requests.at(0).query.size(), limit.isNull() ? 0 : 1);
        // Counts requests to all endpoints, so a page that first loaded another mode and then the
        // right one would fail here.
        QCOMPARE(m_world->service.requests().size(), 1);
    }

    // The list comes from one member of the answer; what is not a list of
    // objects there is an empty feed, not an error.
    void listMember_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QStringList>("titles");
        // The string between the two objects must be skipped without losing the track after it:
        // three entries give "Track 1" and "Track 2".
        const Json two = Json::array({ samples::track(1), "not a track", samples::track(2) });
        QTest::newRow("home reads following")
            << "home" << Json { { "following", two } } << QStringList { "Track 1", "Track 2" };
        QTest::newRow("home ignores tracks") << "home" << Json { { "tracks", two } } << QStringList {};
        QTest::newRow("discover reads tracks")
            << "discover" << Json { { "tracks", two }, { "following", Json::array() } }
            << QStringList { "Track 1", "Track 2" };
        QTest::newRow("tracks missing") << "trending" << Json::object() << QStringList {};
        // Here tracks is an object holding an id, not an array, and must not be taken for a list
        // of one track.
        QTest::newRow("tracks not a list")
            << "trending" << Json { { "tracks", { { "id", 1 } } } } << QStringList {};
    }

    void listMember()
    {
        QFETCH(QString, kind);
        QFETCH(Json, answer);
        QFETCH(QStringList, titles);
        World world;
        world.service.onApi(kind == u"home" ? "home.php"
                : kind == u"trending"       ? "trending.php"
                                            : "feed.php",
            ScriptedAnswer::json(200, answer));
        FeedPageState feed;
        feed.setContext(&world.context);
        feed.setKind(kind);
        // Already true before the test calls loadAsync, so a feed that has not been fetched yet is
        // not mistaken for an empty one.
        QVERIFY(feed.loading());
        // Runs the load to its end, so the checks below need no polling.
        testing::wait(feed.loadAsync());
        QVERIFY(!feed.loading());
        QCOMPARE(feed.error(), QString());
        QCOMPARE(titlesOf(*feed.tracks()), titles);
    }

    // An error hides a list still held from an earlier load; a retry that
    // succeeds shows the grid again.
    void errorThenTryAgain()
    {
        m_world = std::make_unique<World>();
        m_world->service.onApi(
            "trending.php", ScriptedAnswer::json(200, { { "tracks", samples::tracks(3) } }));
        QVERIFY(showPage(QStringLiteral("trending")));
        QTRY_COMPARE(body(), QStringLiteral("grid"));

        m_world->service.onApi(
            "trending.php", ScriptedAnswer::json(503, { { "error", "Trending is resting." } }));
        // Scripting a new answer does not make the page ask again; this call does.
        state()->load();
        // Compared without polling: the body must turn busy before load returns, even though three
        // tracks are still held.
        QCOMPARE(body(), QStringLiteral("busy"));
        QTRY_COMPARE(body(), QStringLiteral("error"));
        QCOMPARE(text("errorMessage"), QStringLiteral("Trending is resting."));
        QCOMPARE(titlesOf(*state()->tracks()),
            QStringList({ "Track 1", "Track 2", "Track 3" })); // held, not shown

        // The delay keeps the busy body up long enough for polling to see it. Without it the page
        // could go from error to grid between two looks.
        m_world->service.onApi("trending.php",
            ScriptedAnswer::json(200, { { "tracks", Json::array({ samples::track(9) }) } }).after(100));
        m_qml->click(m_qml->find("retryButton"));
        QTRY_COMPARE(body(), QStringLiteral("busy"));
        QTRY_COMPARE(body(), QStringLiteral("grid"));
        QCOMPARE(state()->error(), QString());
        QCOMPARE(titlesOf(*state()->tracks()), QStringList({ "Track 9" }));
        // One request each for the first showing, the explicit load and the button, so a click
        // sends exactly one.
        QCOMPARE(m_world->service.apiRequests("trending.php").size(), 3);
    }

    void failureWithoutConnectionShowsTheNetworksText()
    {
        World world;
        world.service.onApi("feed.php", ScriptedAnswer::dropped());
        FeedPageState feed;
        feed.setContext(&world.context);
        feed.setKind(QStringLiteral("discover"));
        testing::wait(feed.loadAsync());
        // A dropped connection brings no JSON with an error member, so the test asks only that
        // there is some text.
        QVERIFY(!feed.error().isEmpty());
        QVERIFY(!feed.loading());
    }

    void answerForAReplacedPageIsDropped()
    {
        World world;
        world.service.onApi(
            "home.php", ScriptedAnswer::json(200, { { "following", samples::tracks(2) } }).after(150));
        // On the heap, so the test can destroy it while its answer is still on the way.
        auto *feed = new FeedPageState;
        feed->setContext(&world.context);
        feed->setKind(QStringLiteral("home"));
        feed->load();
        // The request must have reached the service before the delete; otherwise there might be no
        // answer left to drop.
        QVERIFY(world.service.waitForRequests(1));
        const LogLines log("vorsai.screens");
        delete feed; // with its list: the answer must touch neither
        // The answer is held back, so the log is polled. Comparing the whole list also rejects any
        // further line in that category.
        QTRY_COMPARE(log.lines(), QStringList { droppedAnswer });
    }
};

QTEST_MAIN(FeedTest)
#include "test_feed.moc"
