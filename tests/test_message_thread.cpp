// The message thread: a new conversation from a profile, what a send adds
// and what it leaves, one send at a time, and the line under each bubble.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/messages/MessageThreadPageState.h"
#include "ui/messages/MessageTimes.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using World = ScreenWorld;

// Every message built here has id 1, so the tests tell messages apart by body, owner and read
// flag. The default time is the one that the footers show as "03/07 09:05".
Json message(const QString &body, bool mine, bool read,
    const QString &createdAt = QStringLiteral("2024-07-03 09:05:00"))
{
    return { { "id", 1 }, { "body", body.toStdString() }, { "created_at", createdAt.toStdString() },
        { "mine", mine }, { "read", read } };
}

const QByteArray pageQml = R"(
import QtQuick
import Vorsai

MessageThreadPage {
    anchors.fill: parent
}
)";

/// The other participant of every thread here.
Artist friendOf()
{
    return Artist::fromJson(samples::artist(55, QStringLiteral("Nadia Voss"), true));
}

} // namespace

// Tests work on two levels. Some show the real page through the harness and click it, others drive
// a MessageThreadPageState alone, and both use the fake service held by the world. A test scripts
// the service's answer before it acts, then looks at the recorded requests and at the items or the
// state.
class MessageThreadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    std::unique_ptr<QmlHarness> m_qml;

    // An invalid conversationId, the default, stands for a thread that has not started; a valid
    // one such as 31 opens an existing conversation. Each call replaces the harness and with it
    // the page shown before.
    QQuickItem *showPage(const QVariant &conversationId = {})
    {
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(pageQml,
            m_world->inputs({ { QStringLiteral("user"), QVariant::fromValue(friendOf()) },
                { QStringLiteral("conversationId"), conversationId } }),
            { 1000, 700 });
    }
    [[nodiscard]] MessageThreadPageState *pageState() const
    {
        return m_qml->root()->findChild<MessageThreadPageState *>("threadState");
    }
    [[nodiscard]] QList<QQuickItem *> all(const QString &name) const
    {
        return itemsearch::allNamed<QQuickItem>(m_qml->root(), name, true);
    }
    // Null means that no visible item has this name, so QVERIFY(shown(...)) serves as a check for
    // visibility. Reading a property through it needs the item to be there already, hence the
    // waits before such reads.
    [[nodiscard]] QQuickItem *shown(const QString &name) const
    {
        const auto found = all(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    [[nodiscard]] int sends() const { return int(m_world->service.apiRequests("send-message.php").size()); }

    /// A state for a thread not yet started, with `draft` written.
    std::unique_ptr<MessageThreadPageState> newThread(const QString &draft)
    {
        // No page and no conversation id here: the id stays unset until an answer supplies one.
        // The state gets a pointer to the world's context, so it must be gone before cleanup()
        // frees the world.
        auto state = std::make_unique<MessageThreadPageState>();
        state->setContext(&m_world->context);
        state->setUser(friendOf());
        state->setDraft(draft);
        return state;
    }

private Q_SLOTS:
    // Qt Test calls this before every test and every data row, so the recorded requests start from
    // none and the counts below are exact.
    void init() { m_world = std::make_unique<World>(); }
    void cleanup()
    {
        m_qml.reset();
        m_world.reset();
    }

    void newConversationSaysHelloAndSendsToTheUser()
    {
        m_world->service.onApi("send-message.php",
            ScriptedAnswer::json(
                201, { { "conversation_id", 31 }, { "message", message("Hi Nadia", true, false) } }));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("pageEmpty"));
        QCOMPARE(
            shown("pageEmpty")->property("text").toString(), QStringLiteral("No messages yet. Say hello!"));
        QCOMPARE(shown("threadName")->property("text").toString(), QStringLiteral("Nadia Voss"));
        QVERIFY(shown("threadVerified"));
        QVERIFY(m_world->service.apiRequests("conversation.php").isEmpty());

        MessageThreadPageState *state = pageState();
        // The field keeps the blanks as typed; the request checked below has them cut, so "  Hi
        // Nadia \n" is sent as "Hi Nadia".
        state->setDraft(QStringLiteral("  Hi Nadia \n"));
        QCOMPARE(shown("messageField")->property("text").toString(), QStringLiteral("  Hi Nadia \n"));
        m_qml->click(shown("sendButton"));

        QTRY_VERIFY(shown("messageList"));
        // value(0) gives an empty request when none was recorded, so the comparison fails instead
        // of reading past the list. The body is compared as exact text, and the order of its keys
        // counts.
        QCOMPARE(m_world->service.apiRequests("send-message.php").value(0).body,
            R"({"user_id":55,"body":"Hi Nadia"})");
        // The new thread takes its id from the answer, and the draft is emptied because a message
        // came back.
        QCOMPARE(state->conversationId(), std::optional<qint64>(31));
        QCOMPARE(shown("messageField")->property("text").toString(), QString());
        QTRY_COMPARE(all("messageBubble").size(), 1);
        QCOMPARE(shown("messageBody")->property("text").toString(), QStringLiteral("Hi Nadia"));
        // The user's own message sits at the right edge of the list.
        QQuickItem *box = shown("messageBox");
        QQuickItem *list = shown("messageList");
        // The right edge of the box, in the list's coordinates, must lie 24 inside the list: in a
        // list 1000 wide that is x = 976.
        QCOMPARE(box->mapToItem(list, QPointF(box->width(), 0)).x(), list->width() - 24);
    }

    // An invalid conversationAfter means that the thread still has no id, and an empty
    // shownMessage that nothing is put in the message queue.
    void sendThatAddsNothingKeepsTheDraft_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QVariant>("conversationAfter");
        QTest::addColumn<QString>("shownMessage");
        const ScriptedAnswer unused = ScriptedAnswer::json(201, Json::object());
        QTest::newRow("blanks") << " \n\t " << unused << 0 << QVariant() << QString();
        // The id is taken even though no message came, with 31.7 cut to 31, and no error is
        // queued.
        QTest::newRow("answer without the message")
            << "Hi" << ScriptedAnswer::json(201, { { "conversation_id", 31.7 } }) << 1 << QVariant(qint64(31))
            << QString();
        // An id sent as text is refused, and the valid message beside it is not added either.
        QTest::newRow("id in words") << "Hi"
                                     << ScriptedAnswer::json(201,
                                            { { "conversation_id", "31" },
                                                { "message", message("Hi", true, false) } })
                                     << 1 << QVariant() << QStringLiteral("conversation_id is not a number.");
        QTest::newRow("refused") << "Hi"
                                 << ScriptedAnswer::json(
                                        403, { { "error", "You cannot message this user." } })
                                 << 1 << QVariant() << QStringLiteral("You cannot message this user.");
    }
    void sendThatAddsNothingKeepsTheDraft()
    {
        QFETCH(QString, draft);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, sent);
        QFETCH(QVariant, conversationAfter);
        QFETCH(QString, shownMessage);
        m_world->service.onApi("send-message.php", answer);
        auto state = newThread(draft);
        // The spy has to exist before the send, or an error queued during it would be missed.
        // Inside this test the name hides the shown() method.
        QSignalSpy shown(&m_world->messages, &MessageQueue::enqueued);

        testing::wait(state->sendAsync());

        QCOMPARE(sends(), sent);
        QCOMPARE(state->draft(), draft);
        QCOMPARE(state->messages()->count(), 0);
        QCOMPARE(state->property("conversationId"), conversationAfter);
        QCOMPARE(shown.size(), shownMessage.isEmpty() ? 0 : 1);
        if (!shownMessage.isEmpty())
            QCOMPARE(shown.first().first().toString(), shownMessage);
        QVERIFY(!state->sending());
    }

    void secondPressWhileSendingSendsNothing()
    {
        m_world->service.onApi("send-message.php",
            ScriptedAnswer::json(
                201, { { "conversation_id", 31 }, { "message", message("Hi", true, false) } })
                .after(300));
        QVERIFY(showPage());
        pageState()->setDraft(QStringLiteral("Hi"));
        m_qml->click(shown("sendButton"));
        QTRY_VERIFY(pageState()->sending());
        QVERIFY(!shown("sendButton")->isEnabled());
        QVERIFY(shown("sendingIndicator"));
        // Two separate barriers are tried: the click meets the disabled button, and the direct
        // call to send() goes around the button and meets the state's own check.
        m_qml->click(shown("sendButton"));
        pageState()->send();
        QTRY_VERIFY(!pageState()->sending());
        QCOMPARE(sends(), 1);
        QTRY_COMPARE(all("messageBubble").size(), 1);
        QVERIFY(shown("sendButton")->isEnabled());
    }

    // The stamp is day/month hour:minute. Year and seconds are dropped, a zone or offset in the
    // text does not shift the time, and text that is no date comes back unchanged.
    void stamp_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("service's form") << "2024-07-03 09:05:00"
                                        << "03/07 09:05";
        QTest::newRow("with a T") << "2024-12-25T18:30:59"
                                  << "25/12 18:30";
        QTest::newRow("UTC as written") << "2024-07-03 23:30:00Z"
                                        << "03/07 23:30";
        QTest::newRow("offset as written") << "2024-07-03T01:02:00+09:00"
                                           << "03/07 01:02";
        QTest::newRow("unreadable") << "yesterday at noon"
                                    << "yesterday at noon";
        QTest::newRow("empty") << ""
                               << "";
    }
    void stamp()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, stamp);
        QCOMPARE(messagetimes::stampText(createdAt), stamp);
    }

    // The four messages cover each pairing of owner and read flag. Being read adds the mark to the
    // user's own message and leaves the other participant's alone.
    void readOnlyOnOwnReadMessages()
    {
        m_world->service.onApi("conversation.php",
            ScriptedAnswer::json(200,
                { { "messages",
                    Json::array({ message("theirs, read", false, true), message("theirs", false, false),
                        message("mine, read", true, true), message("mine", true, false) }) } }));
        QVERIFY(showPage(31));
        QTRY_COMPARE(all("messageBubble").size(), 4);
        QCOMPARE(
            m_world->service.apiRequests("conversation.php").value(0).queryValue("id"), QStringLiteral("31"));
        QStringList footers;
        QList<bool> atTheRight;
        QQuickItem *list = shown("messageList");
        for (QQuickItem *bubble : all("messageBubble")) {
            footers
                << itemsearch::named(bubble, QStringLiteral("messageFooter"))->property("text").toString();
            QQuickItem *box = itemsearch::named(bubble, QStringLiteral("messageBox"));
            atTheRight << (box->mapToItem(list, QPointF(box->width(), 0)).x() == list->width() - 24);
        }
        // The list makes its rows in order.
        std::sort(footers.begin(), footers.end());
        // After sorting, the plain stamps come before the longer text that begins with them, so
        // the list checks how many footers have the mark: one out of four.
        QCOMPARE(
            footers, QStringList({ "03/07 09:05", "03/07 09:05", "03/07 09:05", "03/07 09:05  •  Read" }));
        QCOMPARE(std::count(atTheRight.cbegin(), atTheRight.cend(), true), 2);
    }
};

QTEST_MAIN(MessageThreadTest)
#include "test_message_thread.moc"
