// The notifications page: the unread count and the bell's badge, opening a
// notification (marking it read, then its track or its actor's profile),
// "Mark all read", and how an item writes its time and picks its icon.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "ShellSections.h"
#include "TaskRunner.h"
#include "TestWindow.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/notifications/NotificationsPageState.h"
#include "ui/shell/ShellState.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using World = ScreenWorld;

/// Notification `id` as the service sends it; `extra` members replace or add to these.
Json notification(qint64 id, bool read, Json extra = Json::object())
{
    // Members of `extra` win over these defaults: an `extra` with type "message" replaces "like",
    // while one with only a track leaves the type alone and adds to it.
    Json object = { { "id", id }, { "type", "like" }, { "message", "Someone liked your track" },
        { "read", read }, { "created_at", "2024-11-03 21:15:00" } };
    object.update(extra);
    return object;
}

Json withTrack(qint64 trackId)
{
    return { { "track", { { "id", trackId }, { "title", "Night Drive" } } } };
}

Json withActor(qint64 userId)
{
    return { { "actor", samples::artist(userId, QStringLiteral("Fan %1").arg(userId)) } };
}

QByteArray shellQml()
{
    return TestWindow::wrap(R"(
        Shell {
            anchors.fill: parent
        }
)");
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so scripted
// answers, recorded requests and opened pages never carry over from one to the next.
class NotificationsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;

    /// A state that has loaded `answer` from notifications.php.
    std::unique_ptr<NotificationsPageState> loadedState(const Json &answer)
    {
        // Only GET is scripted here, so a test can give the POST to the same address an answer of
        // its own.
        m_world->service.onApi("GET", "notifications.php", ScriptedAnswer::json(200, answer));
        auto state = std::make_unique<NotificationsPageState>();
        // The state keeps working with the world's context, so it must be gone before cleanup()
        // resets the world. Tests hold it in a local, which sees to that.
        state->setContext(&m_world->context);
        testing::wait(state->loadAsync());
        return state;
    }
    // Loading and marking share one address and differ only in method, so the GETs are filtered
    // out and what remains is the marks sent, in the order the service lists them.
    [[nodiscard]] QList<RecordedRequest> marks() const
    {
        QList<RecordedRequest> posts;
        for (const auto &request : m_world->service.apiRequests("notifications.php")) {
            if (request.method == "POST")
                posts << request;
        }
        return posts;
    }

private Q_SLOTS:
    void init() { m_world = std::make_unique<World>(); }
    void cleanup() { m_world.reset(); }

    // Without unread_count the page counts the unread ones itself, shows
    // that count and puts it on the bell, over the header's own 0.
    void missingCountIsTheUnreadOnesOnThePageAndTheBadge()
    {
        // Two of the three, 1 and 3, are unread, so the page must arrive at 2 without being told.
        const Json answer = { { "notifications",
            Json::array({ notification(1, false), notification(2, true), notification(3, false) }) } };
        m_world->service.onApi("notifications.php", ScriptedAnswer::json(200, answer));
        m_world->service.onApi("me.php", ScriptedAnswer::json(200, { { "user", samples::artist(42) } }));
        m_world->service.onApi("home.php", ScriptedAnswer::json(200, { { "following", Json::array() } }));
        m_world->service.onApi(
            "windows-update.php", ScriptedAnswer::json(200, { { "latest_version", "1.8.0" } }));
        TestWindow window;
        QmlHarness qml;
        QQuickItem *root = qml.create(shellQml(),
            window.properties({ { QStringLiteral("api"), QVariant::fromValue(&m_world->api) },
                { QStringLiteral("player"), QVariant::fromValue(&m_world->player) } }),
            { 1280, 800 });
        QVERIFY(root);
        auto *shell = itemsearch::named<ShellState>(root, QStringLiteral("shellState"));
        // The header's own load finds no count.
        QTRY_VERIFY(shell->signedInUser().has_value());
        // Read before the page opens, this 0 shows that the 2 found on the badge later comes from
        // the page.
        QCOMPARE(shell->badge(QStringLiteral("notifications")), 0);

        shell->go(sections::Notifications);
        // Searches the tree afresh at each call: the item appears only some time after go(), so a
        // pointer taken once could stay null.
        const auto summary
            = [&] { return itemsearch::named<QQuickItem>(root, QStringLiteral("notificationsSummary")); };
        QTRY_VERIFY(summary());
        QCOMPARE(summary()->property("text").toString(), QStringLiteral("2 unread"));
        QCOMPARE(shell->badge(QStringLiteral("notifications")), 2);
        QCOMPARE(itemsearch::allNamed<QQuickItem>(root, QStringLiteral("notificationItem"), true).size(), 3);
        QVERIFY(itemsearch::named<QQuickItem>(root, QStringLiteral("markAllReadButton"))->isEnabled());
    }

    void openingAnUnreadOneMarksItThenOpensWhatItCarries_data()
    {
        QTest::addColumn<Json>("carries");
        // The count is the service's own and need not match the list. The first row says 4
        // although the page holds one unread record, and opening that one gives 4 - 1 = 3.
        QTest::addColumn<int>("unreadBefore");
        QTest::addColumn<int>("unreadAfter");
        QTest::addColumn<QString>("view"); // "" when nothing opens
        QTest::addColumn<QString>("input");
        QTest::addColumn<qint64>("id");
        // Carries track 70 and actor 5 together, so the row shows that the track takes precedence
        // and the actor's profile stays closed.
        Json both = withTrack(70);
        both.update(withActor(5));
        QTest::newRow("track and actor: the track") << both << 4 << 3 << "TrackPage.qml"
                                                    << "trackId" << qint64(70);
        QTest::newRow("track alone") << withTrack(71) << 2 << 1 << "TrackPage.qml"
                                     << "trackId" << qint64(71);
        // A message notification opens its sender: the type plays no part.
        Json message = withActor(6);
        message["type"] = "message";
        QTest::newRow("actor alone: the profile") << message << 1 << 0 << "ProfilePage.qml"
                                                  << "userId" << qint64(6);
        // The count never goes below 0.
        QTest::newRow("neither: nothing") << Json::object() << 0 << 0 << ""
                                          << "" << qint64(0);
    }
    void openingAnUnreadOneMarksItThenOpensWhatItCarries()
    {
        QFETCH(Json, carries);
        QFETCH(int, unreadBefore);
        QFETCH(int, unreadAfter);
        QFETCH(QString, view);
        QFETCH(QString, input);
        QFETCH(qint64, id);
        m_world->service.onApi("POST", "notifications.php", ScriptedAnswer::json(200, { { "ok", true } }));
        // The record to open stands second, behind one already read, so the id 9 in the request
        // body proves that the right one was marked.
        auto state = loadedState({ { "unread_count", unreadBefore },
            { "notifications", Json::array({ notification(8, true), notification(9, false, carries) }) } });
        // Attached after the load, so that only the report caused by opening is counted.
        QSignalSpy counts(state.get(), &NotificationsPageState::countReported);

        testing::wait(state->openAsync(state->notifications()->records().at(1)));

        QCOMPARE(marks().size(), 1);
        QCOMPARE(marks().first().body, R"({"id":9})");
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toInt(), unreadAfter);
        QCOMPARE(state->unreadCount(), unreadAfter);
        QVERIFY(state->notifications()->records().at(1).read());
        // Compares the whole record, so a mark that changed anything besides the read flag would
        // fail here.
        QCOMPARE(state->notifications()->records().at(1),
            VorNotification::fromJson(notification(9, false, carries)).withRead(true));
        if (unreadAfter == 0)
            QCOMPARE(state->summary(), QStringLiteral("You’re all caught up"));
        const auto &pages = m_world->opened.pages;
        // An empty view in the row stands for no page at all, as with a notification that carries
        // neither track nor actor.
        QCOMPARE(pages.size(), view.isEmpty() ? 0 : 1);
        if (!view.isEmpty()) {
            QCOMPARE(pages.first().view, view);
            QCOMPARE(pages.first().inputs.value(input).toLongLong(), id);
            // A track opened from a notification comes without a queue, unlike one opened from a
            // list.
            QVERIFY(pages.first().queueIds.isEmpty());
        }
    }

    void openingAReadOneSendsNothing()
    {
        // The only record is read while the count says 1, so a count lowered by mistake would show
        // as 0 below.
        auto state = loadedState({ { "unread_count", 1 },
            { "notifications", Json::array({ notification(9, true, withTrack(70)) }) } });
        QSignalSpy counts(state.get(), &NotificationsPageState::countReported);
        testing::wait(state->openAsync(state->notifications()->records().at(0)));
        QVERIFY(marks().isEmpty());
        QVERIFY(counts.isEmpty());
        QCOMPARE(state->unreadCount(), 1);
        QCOMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.first().view, QStringLiteral("TrackPage.qml"));
    }

    void failedMarkStillOpens()
    {
        m_world->service.onApi(
            "POST", "notifications.php", ScriptedAnswer::json(500, { { "error", "Database is down" } }));
        auto state = loadedState({ { "unread_count", 3 },
            { "notifications", Json::array({ notification(9, false, withActor(5)) }) } });
        // Nothing may change locally when the mark fails: no count is reported, the 3 stays and
        // the record is still unread. The user gets the service's text as a message, and the
        // profile opens all the same.
        QSignalSpy counts(state.get(), &NotificationsPageState::countReported);
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);

        testing::wait(state->openAsync(state->notifications()->records().at(0)));

        QCOMPARE(marks().size(), 1);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Database is down"));
        QVERIFY(counts.isEmpty());
        QCOMPARE(state->unreadCount(), 3);
        QVERIFY(!state->notifications()->records().at(0).read());
        QCOMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.first().view, QStringLiteral("ProfilePage.qml"));
        QCOMPARE(m_world->opened.pages.first().inputs.value("userId").toLongLong(), 5);
    }

    void markAllThenReload()
    {
        int loads = 0;
        m_world->service.on(
            "GET", FakeService::apiPath("notifications.php"), [&loads](const RecordedRequest &) {
                ++loads;
                // The first load answers with two unread, any later one with both read, so the
                // state can show read records only if it really loaded again.
                const bool read = loads > 1;
                return ScriptedAnswer::json(200,
                    { { "unread_count", read ? 0 : 2 },
                        { "notifications", Json::array({ notification(1, read), notification(2, read) }) } });
            });
        // The answer is held back so that the marking is still under way when the second markAll()
        // comes.
        m_world->service.onApi(
            "POST", "notifications.php", ScriptedAnswer::json(200, { { "message", "Done" } }).after(200));
        NotificationsPageState state;
        state.setContext(&m_world->context);
        testing::wait(state.loadAsync());
        // Made after the first load, so the single report expected below belongs to the marking
        // and its reload together.
        QSignalSpy counts(&state, &NotificationsPageState::countReported);

        state.markAll();
        // The flag must be up as soon as markAll() returns, before any event runs, since the
        // second call relies on it to be turned away.
        QVERIFY(state.markingAll());
        state.markAll(); // a second press while marking sends nothing
        // The flag drops only after the reload as well: the checks below read the reloaded records
        // without waiting further.
        QTRY_VERIFY(!state.markingAll());

        QCOMPARE(marks().size(), 1);
        // An empty object marks everything, where opening a single notification sends its id.
        QCOMPARE(marks().first().body, "{}");
        // The reload came after the mark was answered.
        const auto requests = m_world->service.apiRequests("notifications.php");
        // The first load, the mark and the reload; a reload sent ahead of the mark would leave the
        // POST last.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.last().method, "GET");
        QCOMPARE(loads, 2);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toInt(), 0);
        QCOMPARE(state.summary(), QStringLiteral("You’re all caught up"));
        QVERIFY(state.notifications()->records().at(0).read());

        // Nothing unread: nothing to mark.
        testing::wait(state.markAllAsync());
        // Still the one from before: with a count of 0, markAllAsync() ends without sending a
        // request.
        QCOMPARE(marks().size(), 1);
    }

    void relative_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("shown");
        // A fixed moment keeps the expected texts independent of the clock. relative() below must
        // use the same one, because the times in the rows are counted back from it.
        const QDateTime now(QDate(2024, 11, 10), QTime(12, 0));
        // Writes the time in the form the service uses: 5400 seconds before noon gives "2024-11-10
        // 10:30:00".
        const auto before = [&now](qint64 seconds) {
            return now.addSecs(-seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        // Units are cut off, not rounded: 90 minutes are 1.5 hours and show as 1h, and 47 hours
        // are nearly two days yet show as 1d.
        QTest::newRow("90 minutes") << before(90 * 60) << "1h ago";
        QTest::newRow("47 hours") << before(47 * 3600) << "1d ago";
        // Seven days to the second already count as too old for "ago", so the date is written, day
        // first.
        QTest::newRow("exactly 7 days") << before(7 * 86400) << "03/11/2024";
        // Text that is no date is shown as it came, instead of an empty or invalid time.
        QTest::newRow("unparsable") << "yesterday-ish"
                                    << "yesterday-ish";
    }
    void relative()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, shown);
        const QDateTime now(QDate(2024, 11, 10), QTime(12, 0));
        QCOMPARE(NotificationsPageState::relative(createdAt, now), shown);
    }

    void iconFor_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("like") << "like"
                              << "favorite";
        // The match is case-sensitive, and a type that is not recognised falls back to the bell.
        QTest::newRow("Like: the bell") << "Like"
                                        << "notifications";
    }
    void iconFor()
    {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QCOMPARE(NotificationsPageState::iconFor(type), icon);
    }
};

// The badge test builds a real window from QML, so this needs the full application and not the
// GUI-less one.
QTEST_MAIN(NotificationsTest)
#include "test_notifications.moc"
