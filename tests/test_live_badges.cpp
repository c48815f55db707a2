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

#include <QLocale>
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

Json notification(qint64 id, const char *type, const char *message, bool read = false)
{
    return { { "id", id }, { "type", type }, { "message", message }, { "read", read } };
}

QList<VorNotification> notifications(const Json &list)
{
    QList<VorNotification> all;
    for (const Json &one : list)
        all << VorNotification::fromJson(one);
    return all;
}

QList<VorConversation> conversations(const Json &list)
{
    QList<VorConversation> all;
    for (const Json &one : list)
        all << VorConversation::fromJson(one);
    return all;
}

/// The notifications and the messages lists answer what `unread`, `listed`
/// and `threads` hold when each request comes.
void answerLists(FakeService &service, const int &unread, const Json &listed, const Json &threads)
{
    service.onApi("notifications.php", [&](const RecordedRequest &) {
        return ScriptedAnswer::json(200, { { "unread_count", unread }, { "notifications", listed } });
    });
    service.onApi("messages.php", [&](const RecordedRequest &) {
        return ScriptedAnswer::json(200, { { "conversations", threads } });
    });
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
    // As the application sets it: lists of names read "A and B".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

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
            << 0 << Json::array({ conversation(5, 1), conversation(2, 2), conversation(7, 0) })
            << "3 new messages | From Friend 105 and Friend 102";
        QTest::newRow("a message of blanks")
            << 0 << Json::array({ conversation(2, 1, " \n ") })
            << "New message from Friend 102 | Open the conversation to read it.";
        // Nobody to name and nothing to quote: the badge says it.
        QTest::newRow("the service's total, no thread unread") << 0 << Json::array() << QString();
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
        // A click opens the one thread a notice names.
        if (made && !made->summary.contains(u"from"))
            QCOMPARE(made->conversation, std::nullopt);
        else if (made)
            QCOMPARE(made->conversation->user().name(), made->summary.section(QStringLiteral("from "), 1));
    }

    void notificationNotices_data()
    {
        QTest::addColumn<int>("before"); // beside the messages
        QTest::addColumn<int>("unread"); // the service's count, messages' notifications included
        QTest::addColumn<Json>("listed");
        QTest::addColumn<QString>("notice"); // "summary | body"; null: none
        const Json like = notification(7, "like", "Ana liked Night Drive");
        const Json follow = notification(6, "follow", "Bo followed you");
        const Json aMessage = notification(8, "message", "Cy sent you a message");
        QTest::newRow("one") << 2 << 3 << Json::array({ like, follow })
                             << "1 new notification | Ana liked Night Drive";
        QTest::newRow("several") << 0 << 3 << Json::array({ follow, like })
                                 << "3 new notifications | Bo followed you";
        QTest::newRow("none new") << 3 << 3 << Json::array({ like }) << QString();
        QTest::newRow("fewer") << 5 << 1 << Json::array({ like }) << QString();
        // The message's own notification is the message's news.
        QTest::newRow("only a message's") << 2 << 3 << Json::array({ aMessage, like, follow }) << QString();
        QTest::newRow("a message's and another")
            << 1 << 3 << Json::array({ aMessage, follow, like }) << "1 new notification | Bo followed you";
        QTest::newRow("nothing to say")
            << 0 << 1 << Json::array({ notification(9, "like", " ") }) << QString();
        QTest::newRow("not listed") << 0 << 1 << Json::array() << QString();
    }
    void notificationNotices()
    {
        QFETCH(int, before);
        QFETCH(int, unread);
        QFETCH(Json, listed);
        QFETCH(QString, notice);
        const QList<VorNotification> list = notifications(listed);
        const auto made
            = unreadnotices::forNotifications(before, unreadnotices::besideMessages(unread, list), list);
        QCOMPARE(made ? made->summary + QStringLiteral(" | ") + made->body : QString(), notice);
    }

    // What the header's loads show on the desktop: nothing for the counts
    // the first load finds, nothing while the window is in front or notices
    // are off, and what went up otherwise; a failed load is silent and keeps
    // the badges.
    void noticesOfHeaderLoads()
    {
        ScreenWorld world;
        int notifications = 2;
        Json listed = Json::array({ notification(1, "follow", "Bo followed you") });
        Json threads = Json::array({ conversation(1, 1) });
        bool failing = false;
        world.service.onApi("me.php", [&](const RecordedRequest &) {
            return failing
                ? ScriptedAnswer::json(500, { { "error", "Down" } })
                : ScriptedAnswer::json(200, { { "user", samples::artist(42, QStringLiteral("Night Owl")) } });
        });
        answerLists(world.service, notifications, listed, threads);
        RecordedNotices notices;
        world.context.setNotices(&notices);
        ShellState shell;
        shell.setContext(&world.context);
        shell.start();
        QTRY_COMPARE(shell.badge(QStringLiteral("messages")), 1);
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 2);
        QCOMPARE(notices.shown, QStringList {}); // what was there before this run

        shell.setWindowActive(false);
        // A message, which is a notification too, and two other notifications.
        notifications = 5;
        listed = Json::array({ notification(4, "message", "Friend 103 sent you a message"),
            notification(3, "like", "Ana liked Night Drive"), notification(2, "comment", "Cy commented"),
            notification(1, "follow", "Bo followed you") });
        threads = Json::array({ conversation(3, 1, "Hello there"), conversation(1, 1) });
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.badge(QStringLiteral("messages")), 2);
        QCOMPARE(shell.badge(QStringLiteral("notifications")), 5);
        QCOMPARE(notices.shown,
            QStringList({ QStringLiteral("messages: New message from Friend 103 | Hello there"),
                QStringLiteral("notifications: 2 new notifications | Ana liked Night Drive") }));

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

        // A click on the message's notice opens its conversation; on another, its section.
        QSignalSpy opened(&shell, &ShellState::noticeOpened);
        Q_EMIT notices.activated(QStringLiteral("messages"));
        QCOMPARE(opened.size(), 0);
        QCOMPARE(world.opened.pages.size(), 1);
        QCOMPARE(world.opened.pages.first().view, QStringLiteral("MessageThreadPage.qml"));
        QCOMPARE(
            world.opened.pages.first().inputs.value(QStringLiteral("conversationId")), QVariant(qint64(3)));
        QCOMPARE(world.opened.pages.first().inputs.value(QStringLiteral("user")).value<Artist>().name(),
            QStringLiteral("Friend 103"));
        Q_EMIT notices.activated(QStringLiteral("notifications"));
        QCOMPARE(opened.value(0).value(0).toString(), QStringLiteral("notifications"));
    }

    // One message while the window is behind: one notice, though the
    // service counts it as a notification too.
    void aMessageIsOneNotice()
    {
        ScreenWorld world;
        int unread = 0;
        Json listed = Json::array();
        Json threads = Json::array({ conversation(1, 0) });
        world.service.onApi("me.php",
            ScriptedAnswer::json(200, { { "user", samples::artist(42, QStringLiteral("Night Owl")) } }));
        answerLists(world.service, unread, listed, threads);
        RecordedNotices notices;
        world.context.setNotices(&notices);
        ShellState shell;
        shell.setContext(&world.context);
        QSignalSpy rose(&shell, &ShellState::unreadRose);
        testing::wait(shell.loadHeaderAsync());
        shell.setWindowActive(false);
        unread = 1;
        listed = Json::array({ notification(5, "message", "Friend 101 sent you a message") });
        threads = Json::array({ conversation(1, 1, "Are you coming?") });
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(notices.shown,
            QStringList { QStringLiteral("messages: New message from Friend 101 | Are you coming?") });
        // Both badges went up, for the pages that list them.
        QStringList badges;
        for (const QList<QVariant> &arguments : rose)
            badges << arguments.at(0).toString();
        badges.sort();
        QCOMPARE(badges, (QStringList { "messages", "notifications" }));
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
