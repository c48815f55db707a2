// The header's badges move by themselves: when the header loads again (every
// two minutes, when the window comes back after a while, never too often),
// and the desktop notices that say what went up while the window was behind
// others, with what they read and where a click on one leads.
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "ui/shell/HeaderSchedule.h"
#include "ui/shell/ShellState.h"
#include "ui/shell/UnreadNotices.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

namespace {

Json conversation(qint64 id, qint64 unread, const QString &lastMessage = QStringLiteral("See you there."))
{
    return { { "id", id }, { "unread_count", unread },
        { "user", samples::artist(id + 100, QStringLiteral("Friend %1").arg(id + 100)) },
        { "last_message", lastMessage.toStdString() }, { "last_message_at", "2024-07-03 09:05:00" } };
}

QList<VorConversation> conversations(const Json &list)
{
    QList<VorConversation> all;
    for (const Json &one : list)
        all << VorConversation::fromJson(one);
    return all;
}

/// Notices as a desktop would show them, each as "tag: summary | body".
class RecordedNotices final : public DesktopNotifications
{
public:
    QStringList shown;

    void show(const QString &summary, const QString &body, const QString &tag) override
    {
        shown << QStringLiteral("%1: %2 | %3").arg(tag, summary, body);
    }
};

} // namespace

class LiveBadgesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Seconds on a fake clock: a load at 0, then what happens, then whether
    // the header is due at the end.
    void schedule_data()
    {
        QTest::addColumn<int>("otherLoadAt"); // a refresh or a changed profile; -1: none
        QTest::addColumn<int>("leftAt"); // the window went behind others; -1: never
        QTest::addColumn<int>("now"); // it came back, or the timer ticked when it never left
        QTest::addColumn<bool>("due");
        QTest::newRow("two minutes on") << -1 << -1 << 120 << true;
        QTest::newRow("not yet two minutes") << -1 << -1 << 119 << false;
        QTest::newRow("a refresh starts the two minutes again") << 100 << -1 << 120 << false;
        QTest::newRow("back after a minute away") << -1 << 40 << 100 << true;
        QTest::newRow("back after less than a minute") << -1 << 41 << 100 << false;
        QTest::newRow("back a minute later, loaded just before leaving") << 85 << 30 << 110 << false;
        QTest::newRow("back a minute later, loaded 30 s before") << 80 << 30 << 110 << true;
    }
    void schedule()
    {
        QFETCH(int, otherLoadAt);
        QFETCH(int, leftAt);
        QFETCH(int, now);
        QFETCH(bool, due);
        std::chrono::milliseconds clock { 0 };
        HeaderSchedule schedule;
        schedule.setClock([&clock] { return clock; });
        QSignalSpy dues(&schedule, &HeaderSchedule::due);
        schedule.loading();
        // Events in the order of their times.
        QList<std::pair<int, std::function<void()>>> events;
        if (otherLoadAt >= 0)
            events.append({ otherLoadAt, [&] { schedule.loading(); } });
        if (leftAt >= 0)
            events.append({ leftAt, [&] { schedule.setWindowActive(false); } });
        std::sort(
            events.begin(), events.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[at, happen] : events) {
            clock = std::chrono::seconds(at);
            happen();
        }
        clock = std::chrono::seconds(now);
        if (leftAt >= 0)
            schedule.setWindowActive(true);
        else
            schedule.poll();
        QCOMPARE(dues.size(), due ? 1 : 0);
    }

    void messageNotices_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<Json>("threads");
        QTest::addColumn<QString>("notice"); // "summary | body"; null: none
        const Json one = Json::array({ conversation(1, 0), conversation(2, 1, "\n  Running late\nsorry!") });
        QTest::newRow("one new message") << 0 << one << "New message from Friend 102 | Running late";
        QTest::newRow("none new") << 1 << one << QString();
        QTest::newRow("fewer than before") << 4 << one << QString();
        QTest::newRow("several in one thread")
            << 1 << Json::array({ conversation(2, 3, "Three") }) << "2 new messages from Friend 102 | Three";
        QTest::newRow("one new, older ones unread elsewhere")
            << 2 << Json::array({ conversation(5, 1, "Newest"), conversation(2, 2) })
            << "New message from Friend 105 | Newest";
        QTest::newRow("several in several threads")
            << 0 << Json::array({ conversation(5, 1), conversation(2, 2) }) << "3 new messages | ";
        QTest::newRow("the service's total, no thread unread") << 0 << Json::array() << "New message | ";
    }
    void messageNotices()
    {
        QFETCH(int, before);
        QFETCH(Json, threads);
        QFETCH(QString, notice);
        const QList<VorConversation> list = conversations(threads);
        qint64 now = 0;
        for (const VorConversation &thread : list)
            now += thread.unreadCount();
        if (list.isEmpty())
            now = before + 1;
        const auto made = unreadnotices::forMessages(before, now, list);
        QCOMPARE(made ? made->summary + QStringLiteral(" | ") + made->body : QString(), notice);
    }

    void notificationNotices()
    {
        QCOMPARE(unreadnotices::forNotifications(2, 3)->summary, QStringLiteral("1 new notification"));
        QCOMPARE(unreadnotices::forNotifications(0, 3)->summary, QStringLiteral("3 new notifications"));
        QCOMPARE(unreadnotices::forNotifications(3, 3), std::nullopt);
        QCOMPARE(unreadnotices::forNotifications(5, 1), std::nullopt);
    }

    // What the header's loads show on the desktop: nothing for the counts
    // the first load finds, nothing while the window is in front or notices
    // are off, and what went up otherwise; a failed load is silent and keeps
    // the badges.
    void noticesOfHeaderLoads()
    {
        ScreenWorld world;
        int notifications = 2;
        Json threads = Json::array({ conversation(1, 1) });
        bool failing = false;
        world.service.onApi("me.php", [&](const RecordedRequest &) {
            return failing
                ? ScriptedAnswer::json(500, { { "error", "Down" } })
                : ScriptedAnswer::json(200, { { "user", samples::artist(42, QStringLiteral("Night Owl")) } });
        });
        world.service.onApi("notifications.php", [&](const RecordedRequest &) {
            return ScriptedAnswer::json(200, { { "unread_count", notifications } });
        });
        world.service.onApi("messages.php", [&](const RecordedRequest &) {
            return ScriptedAnswer::json(200, { { "conversations", threads } });
        });
        RecordedNotices notices;
        world.context.setNotices(&notices);
        ShellState shell;
        shell.setContext(&world.context);
        shell.start();
        QTRY_COMPARE(shell.badge(QStringLiteral("messages")), 1);
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 2);
        QCOMPARE(notices.shown, QStringList {}); // what was there before this run

        shell.setWindowActive(false);
        notifications = 5;
        threads = Json::array({ conversation(3, 1, "Hello there"), conversation(1, 1) });
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.badge(QStringLiteral("messages")), 2);
        QCOMPARE(notices.shown,
            QStringList({ QStringLiteral("messages: New message from Friend 103 | Hello there"),
                QStringLiteral("notifications: 3 new notifications | ") }));

        notices.shown.clear();
        failing = true;
        notifications = 9;
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 5);
        QCOMPARE(notices.shown, QStringList {});

        failing = false;
        notices.setEnabled(false);
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 9);
        notices.setEnabled(true);
        notifications = 10;
        shell.setWindowActive(true);
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 10);
        QCOMPARE(notices.shown, QStringList {});

        // A click on a notice asks for its section.
        QSignalSpy opened(&shell, &ShellState::noticeOpened);
        Q_EMIT notices.activated(QStringLiteral("messages"));
        QCOMPARE(opened.value(0).value(0).toString(), QStringLiteral("messages"));
    }

    // The messages count fails on its own: the other badge and the user still come.
    void messagesFailOnTheirOwn()
    {
        ScreenWorld world;
        world.service.onApi("me.php",
            ScriptedAnswer::json(200, { { "user", samples::artist(42, QStringLiteral("Night Owl")) } }));
        world.service.onApi("notifications.php", ScriptedAnswer::json(200, { { "unread_count", 4 } }));
        world.service.onApi("messages.php", ScriptedAnswer::json(500, { { "error", "Down" } }));
        ShellState shell;
        shell.setContext(&world.context);
        shell.setBadge(QStringLiteral("messages"), 6);
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 4);
        QCOMPARE(shell.badge(QStringLiteral("messages")), 6);
        QVERIFY(shell.signedInUser().has_value());
    }
};

QTEST_GUILESS_MAIN(LiveBadgesTest)
#include "test_live_badges.moc"
