// The conversations page: its rows, the unread total it reports for the
// shell's badge, the time of the last message, and the reload after a
// thread has closed.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "TestWindow.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/messages/MessageTimes.h"
#include "ui/messages/MessagesPageState.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <ctime>

namespace {

// The user's id is the conversation's plus 100, so the two cannot be mixed up unnoticed:
// conversation 7 is with user 107, "Friend 107".
Json conversation(qint64 id, qint64 unread, const QString &lastMessage = QStringLiteral("See you there."))
{
    return { { "id", id }, { "unread_count", unread },
        { "user", samples::artist(id + 100, QStringLiteral("Friend %1").arg(id + 100)) },
        { "last_message", lastMessage.toStdString() }, { "last_message_at", "2024-07-03 09:05:00" } };
}

const QByteArray pageQml = R"(
    MessagesPage {
        anchors.fill: parent
    }
)";

} // namespace

// Shows the page in a test window, or runs a MessagesPageState alone through load(). Both fetch
// from the fake service, so a test scripts messages.php first; the page starts its own load when
// shown.
class MessagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<Api> m_api;
    std::unique_ptr<VorPlayer> m_player;
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<QmlHarness> m_qml;

    QQuickItem *showPage()
    {
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(TestWindow::wrap(pageQml),
            m_window->properties({ { QStringLiteral("api"), QVariant::fromValue(m_api.get()) },
                { QStringLiteral("player"), QVariant::fromValue(m_player.get()) } }),
            { 1000, 700 });
    }
    /// The visible item named `name`, or null.
    [[nodiscard]] QQuickItem *shown(const QString &name) const
    {
        const auto found = itemsearch::allNamed<QQuickItem>(m_qml->root(), name, true);
        return found.isEmpty() ? nullptr : found.first();
    }
    [[nodiscard]] int requests(const char *endpoint) const
    {
        return int(m_service->apiRequests(QString::fromLatin1(endpoint)).size());
    }

    /// The unread totals one load of the conversations reports.
    struct Loaded
    {
        // Handed out with the totals, so a test can still look at the error, the list and the
        // loading flag after the load.
        std::unique_ptr<MessagesPageState> state;
        // Stays empty when the load fails before the total is read.
        QList<int> reported;
    };
    // Runs one load to its end without a page. The spy is connected before loadAsync() so that no
    // report is missed, and each of its entries holds the arguments of one signal, the total being
    // the first.
    Loaded load(const Json &answer)
    {
        m_service->onApi("messages.php", ScriptedAnswer::json(200, answer));
        Loaded loaded { std::make_unique<MessagesPageState>(), {} };
        m_window->context.setApi(m_api.get());
        loaded.state->setContext(&m_window->context);
        QSignalSpy counts(loaded.state.get(), &MessagesPageState::unreadCounted);
        testing::wait(loaded.state->loadAsync());
        for (const QList<QVariant> &count : counts)
            loaded.reported << count.value(0).toInt();
        return loaded;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Far from UTC, so that a date taken in the wrong zone shows.
        qputenv("TZ", "Pacific/Kiritimati");
        // Makes the C library read the changed TZ. This runs once, before the first test, so the
        // dates below are handled in the new zone, 14 hours ahead of UTC.
        tzset();
    }
    void init()
    {
        m_service = std::make_unique<FakeService>();
        m_api = std::make_unique<Api>(m_service->baseUrl());
        m_player = std::make_unique<VorPlayer>(new FakeAudioEngine);
        m_window = std::make_unique<TestWindow>();
    }
    void cleanup()
    {
        // Taken down in the reverse of the order in init(): the page uses the window, the player
        // and the api, and the api was made for the service's address.
        m_qml.reset();
        m_window.reset();
        m_player.reset();
        m_api.reset();
        m_service.reset();
    }

    // One unread message is enough to highlight a row, and an empty last message is replaced by an
    // invitation text.
    void rowsShowWhatIsUnread_data()
    {
        QTest::addColumn<qint64>("unread");
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QString>("preview");
        QTest::newRow("read") << qint64(0) << "See you there." << false << "See you there.";
        QTest::newRow("one unread") << qint64(1) << "See you there." << true << "See you there.";
        QTest::newRow("many unread") << qint64(12) << "Hey" << true << "Hey";
        QTest::newRow("nothing written yet") << qint64(0) << "" << false << "Start a conversation";
    }
    void rowsShowWhatIsUnread()
    {
        QFETCH(qint64, unread);
        QFETCH(QString, lastMessage);
        QFETCH(bool, highlighted);
        QFETCH(QString, preview);
        m_service->onApi("messages.php",
            ScriptedAnswer::json(
                200, { { "conversations", Json::array({ conversation(1, unread, lastMessage) }) } }));
        QVERIFY(showPage());
        // The page hands the total to the shell's badge.
        QSignalSpy counts(m_qml->root()->findChild<QObject *>("messagesPage"), SIGNAL(countReported(int)));
        QTRY_VERIFY(shown("conversationRow"));
        // The answer carries no total of its own, so the one report is the sum over the single
        // row, that is, its unread value.
        QTRY_COMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toLongLong(), unread);

        const QColor surface = shown("conversationSurface")->property("color").value<QColor>();
        // Unread shows in four places that must agree: the surface colour, the weight of the name,
        // the weight of the preview and the badge, which is missing at zero.
        QCOMPARE(surface, highlighted ? QColor(0x14, 0x24, 0x3A) : QColor(0x10, 0x17, 0x20));
        QCOMPARE(shown("conversationName")->property("text").toString(), QStringLiteral("Friend 101"));
        const int nameWeight = shown("conversationName")->property("font").value<QFont>().weight();
        QCOMPARE(nameWeight, highlighted ? int(QFont::ExtraBold) : int(QFont::DemiBold));
        QQuickItem *previewLabel = shown("conversationPreview");
        QCOMPARE(previewLabel->property("text").toString(), preview);
        QCOMPARE(previewLabel->property("font").value<QFont>().weight(),
            highlighted ? int(QFont::DemiBold) : int(QFont::Normal));
        QCOMPARE(bool(shown("unreadBadge")), highlighted);
        if (highlighted)
            QCOMPARE(shown("unreadBadgeText")->property("text").toString(), QString::number(unread));
        // The last message is more than seven days old, so the row shows a date, day first, in
        // place of an age.
        QCOMPARE(shown("conversationTime")->property("text").toString(), QStringLiteral("3/7/2024"));
    }

    void totalIsTheServicesOrTheSum_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<int>("total");
        // 2 + 0 + 3 = 5 is the sum used when the service gives no total or null. A total of its
        // own wins even when it differs, such as 9, and a real is cut: 2.9 gives 2.
        const Json three = Json::array({ conversation(1, 2), conversation(2, 0), conversation(3, 3) });
        QTest::newRow("absent: the sum") << Json { { "conversations", three } } << 5;
        QTest::newRow("null: the sum")
            << Json { { "conversations", three }, { "unread_count", nullptr } } << 5;
        QTest::newRow("the service's own") << Json { { "conversations", three }, { "unread_count", 9 } } << 9;
        QTest::newRow("a real is cut") << Json { { "conversations", three }, { "unread_count", 2.9 } } << 2;
        QTest::newRow("no list, no total") << Json::object() << 0;
    }
    void totalIsTheServicesOrTheSum()
    {
        QFETCH(Json, answer);
        QFETCH(int, total);
        const Loaded loaded = load(answer);
        QCOMPARE(loaded.reported, QList<int> { total });
        QCOMPARE(loaded.state->error(), QString());
        QVERIFY(!loaded.state->loading());
    }

    // A total sent as text is refused even though "3" looks like a number: the load ends with an
    // error and nothing is reported.
    void totalInWordsFailsTheLoad()
    {
        const Loaded loaded
            = load({ { "conversations", Json::array({ conversation(1, 1) }) }, { "unread_count", "3" } });
        QCOMPARE(loaded.reported, QList<int>());
        QCOMPARE(loaded.state->error(), QStringLiteral("unread_count is not a number."));
        // What was decoded before the total stays.
        QCOMPARE(loaded.state->conversations()->count(), 1);
    }

    void sinceText_data()
    {
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("text");
        const QDateTime now(QDate(2024, 7, 10), QTime(12, 0));
        // A negative argument lies in the future: before(-3600) is 13:00, an hour after now.
        const auto before = [&now](qint64 seconds) {
            return now.addSecs(-seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        QTest::newRow("30 s") << before(30) << "Now";
        QTest::newRow("in the future") << before(-3600) << "Now";
        QTest::newRow("1 min") << before(60) << "1m";
        // Ages are cut, not rounded: 3599 seconds are still 59m, and 86340 seconds are 23h.
        QTest::newRow("59 min 59 s") << before(59 * 60 + 59) << "59m";
        QTest::newRow("23 h 59 min") << before(23 * 3600 + 59 * 60) << "23h";
        QTest::newRow("6 d 23 h") << before(6 * 86400 + 23 * 3600) << "6d";
        // At 604800 seconds the age gives way to the date. One hour less than that, as in the row
        // above, still counts as 6d.
        QTest::newRow("exactly 7 days") << before(7 * 86400) << "3/7/2024";
        QTest::newRow("with a T") << now.addDays(-30).toString(Qt::ISODate) << "10/6/2024";
        // 23:30 UTC is already the next day in this test's zone: the date is the one written.
        QTest::newRow("UTC keeps its date") << "2024-06-30T23:30:00Z"
                                            << "30/6/2024";
        // This moment is 04:30 UTC on 1 July and 18:30 on 1 July in the test's zone, so either
        // conversion would give the wrong date.
        QTest::newRow("offset keeps its date") << "2024-06-30 23:30:00-05:00"
                                               << "30/6/2024";
        // Unlike stampText(), which returns such text unchanged, sinceText() gives an empty text.
        QTest::newRow("unreadable") << "yesterday"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void sinceText()
    {
        QFETCH(QString, timestamp);
        QFETCH(QString, text);
        QCOMPARE(messagetimes::sinceText(timestamp, QDateTime(QDate(2024, 7, 10), QTime(12, 0))), text);
    }

    void closingTheThreadReloads()
    {
        m_service->onApi("messages.php",
            ScriptedAnswer::json(200, { { "conversations", Json::array({ conversation(7, 2) }) } }));
        m_service->onApi("conversation.php",
            ScriptedAnswer::json(200, { { "messages", Json::array({ { { "body", "Hello" } } }) } }));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("conversationRow"));
        m_qml->click(shown("conversationRow"));

        // The thread of that conversation with that user.
        QTRY_VERIFY(shown("messageThreadPage"));
        QTRY_COMPARE(requests("conversation.php"), 1);
        QCOMPARE(m_service->apiRequests("conversation.php").first().queryValue("id"), QStringLiteral("7"));
        QCOMPARE(shown("threadName")->property("text").toString(), QStringLiteral("Friend 107"));
        // Opening the thread does not load the list; the second request must come from closing it.
        QCOMPARE(requests("messages.php"), 1);

        // Replaces the first answer before the thread is closed. The unread count falls from 2 to
        // 0, and the delay leaves time to see the busy page.
        m_service->onApi("messages.php",
            ScriptedAnswer::json(200, { { "conversations", Json::array({ conversation(7, 0) }) } })
                .after(300));
        // The stack takes no clicks while a page slides in.
        QTRY_VERIFY(!shown("pages")->property("busy").toBool());
        m_qml->click(shown("backButton"));
        QTRY_COMPARE(requests("messages.php"), 2);
        QTRY_VERIFY(shown("pageBusy"));
        QTRY_VERIFY(shown("conversationRow"));
        // Shows that the row comes from the second answer, since the first one had 2 unread.
        QVERIFY(!shown("unreadBadge"));
    }
};

QTEST_MAIN(MessagesTest)
#include "test_messages.moc"
