// The message thread: a new conversation from a profile, what a send adds
// and what it leaves, one send at a time, the line under each bubble, and
// the updates that bring the other side's replies while the thread is open.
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

#include <QAccessible>
#include <QFont>
#include <QGlyphRun>
#include <QQuickItem>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

namespace {

using World = ScreenWorld;

// The id is 1 for each message built here, so the tests tell messages apart by body, side and read
// mark instead. The default time is the one that readOnlyOnOwnReadMessages() expects in its
// footers as "03/07 09:05".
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

/// A thread's answer from `bodies`: "mine:" before a body marks the user's
/// own message, ":read" after it one the other has read.
Json threadAnswer(const QStringList &bodies)
{
    // Starting from an explicit array makes an empty `bodies` answer with [] instead of null.
    Json messages = Json::array();
    int minute = 0;
    // The loop takes a copy because both markers are cut off it. They are looked for before either
    // cut, so "mine:Hello:read" loses its first five characters and then its last five, leaving
    // "Hello" with mine and read both true.
    for (QString body : bodies) {
        const bool mine = body.startsWith(u"mine:");
        const bool read = body.endsWith(u":read");
        body = body.mid(mine ? 5 : 0);
        body.chop(read ? 5 : 0);
        // Messages are a minute apart, padded to two digits: the first is 09:00, the eleventh
        // 09:10. The minute is not carried into the hour, so a list must stay within 60 bodies to
        // give valid times.
        messages.push_back(message(
            body, mine, read, QStringLiteral("2024-07-03 09:%1:00").arg(minute++, 2, 10, QChar(u'0'))));
    }
    return { { "messages", messages } };
}

/// The thread as the state shows it, in the form threadAnswer() takes.
QStringList shownThread(const MessageThreadPageState &state)
{
    // Ids and times are left out, so comparing with this list checks order, body, side and read
    // mark. In the loop + binds tighter than <<, so the three parts join into a single entry per
    // message.
    QStringList shown;
    for (const VorMessage &message : state.messages()->records())
        shown << (message.mine() ? QStringLiteral("mine:") : QString()) + message.body()
                + (message.read() ? QStringLiteral(":read") : QString());
    return shown;
}

/// The other participant of every thread here.
Artist friendOf()
{
    // The id 55 is what the first test looks for as user_id in the sent body.
    return Artist::fromJson(samples::artist(55, QStringLiteral("Nadia Voss"), true));
}

} // namespace

// Some tests show the real page and work it by clicks, others drive a bare MessageThreadPageState
// and wait for its tasks. Both get their answers from the fake service in m_world, which has to be
// scripted before the request that uses it is made.
class MessageThreadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after m_world so that it is destroyed first: the page is built from the world's
    // inputs and must not outlive them.
    std::unique_ptr<QmlHarness> m_qml;

    // Without an argument conversationId is an invalid QVariant, which opens the page as a
    // conversation not yet started. With an id the page loads the thread by itself, so callers
    // script conversation.php first.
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
    // A null result means that no such item was found, which lets tests assert absence with
    // !shown(...). Where an item appears late, callers wait for it with QTRY_VERIFY before using
    // the pointer.
    [[nodiscard]] QQuickItem *shown(const QString &name) const
    {
        const auto found = all(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Counts the requests the fake service has recorded. Each test has a fresh world, so the count
    // starts at zero.
    [[nodiscard]] int sends() const { return int(m_world->service.apiRequests("send-message.php").size()); }
    [[nodiscard]] int loads() const { return int(m_world->service.apiRequests("conversation.php").size()); }
    // A later call replaces the answer for the loads that follow, which is how a test makes the
    // other side's reply turn up.
    void answerThread(const QStringList &bodies)
    {
        m_world->service.onApi("conversation.php", ScriptedAnswer::json(200, threadAnswer(bodies)));
    }

    /// A state for a thread not yet started, with `draft` written.
    std::unique_ptr<MessageThreadPageState> newThread(const QString &draft)
    {
        // The state has no conversation id yet; tests of an existing thread set one and load it
        // themselves. It holds a pointer to the world's context, so it has to be gone before
        // cleanup() resets m_world, as a local in a test is.
        auto state = std::make_unique<MessageThreadPageState>();
        state->setContext(&m_world->context);
        state->setUser(friendOf());
        state->setDraft(draft);
        return state;
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and around each row of its data,
    // so no scripted answer or recorded request carries over.
    void init() { m_world = std::make_unique<World>(); }
    void cleanup()
    {
        // The page goes before the world whose context it uses.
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
        // With no conversation id there is nothing to load, so opening the page must not ask for a
        // thread.
        QVERIFY(m_world->service.apiRequests("conversation.php").isEmpty());

        MessageThreadPageState *state = pageState();
        // The blanks around the text show that trimming happens on sending: the field keeps them
        // as typed, while the request's body below is "Hi Nadia".
        state->setDraft(QStringLiteral("  Hi Nadia \n"));
        QCOMPARE(shown("messageField")->property("text").toString(), QStringLiteral("  Hi Nadia \n"));
        m_qml->click(shown("sendButton"));

        QTRY_VERIFY(shown("messageList"));
        // A conversation not yet started is addressed by user_id. The text is compared whole, so
        // an extra field or another order of fields would fail too.
        QCOMPARE(m_world->service.apiRequests("send-message.php").value(0).body,
            R"({"user_id":55,"body":"Hi Nadia"})");
        // The id from the answer is taken over, so the state now belongs to the started
        // conversation.
        QCOMPARE(state->conversationId(), std::optional<qint64>(31));
        QCOMPARE(shown("messageField")->property("text").toString(), QString());
        QTRY_COMPARE(all("messageBubble").size(), 1);
        QCOMPARE(shown("messageBody")->property("text").toString(), QStringLiteral("Hi Nadia"));
        // The user's own message sits at the right edge of the list.
        QQuickItem *box = shown("messageBox");
        QQuickItem *list = shown("messageList");
        // Measured in the list's own coordinates: the box's right edge ends 24 short of the list's
        // width.
        QCOMPARE(box->mapToItem(list, QPointF(box->width(), 0)).x(), list->width() - 24);
    }

    void sendThatAddsNothingKeepsTheDraft_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QVariant>("conversationAfter");
        QTest::addColumn<QString>("shownMessage");
        // Fills the answer column for the blank draft, where no request goes out to receive it.
        const ScriptedAnswer unused = ScriptedAnswer::json(201, Json::object());
        QTest::newRow("blanks") << " \n\t " << unused << 0 << QVariant() << QString();
        // The id is taken even though no message came with it, and its fraction is cut off, not
        // rounded: 31.7 becomes 31. Nothing is shown to the user in this case.
        QTest::newRow("answer without the message")
            << "Hi" << ScriptedAnswer::json(201, { { "conversation_id", 31.7 } }) << 1 << QVariant(qint64(31))
            << QString();
        // A number written as a string is refused, so neither the id nor the valid message beside
        // it is taken, and the user is told why.
        QTest::newRow("id in words") << "Hi"
                                     << ScriptedAnswer::json(201,
                                            { { "conversation_id", "31" },
                                                { "message", message("Hi", true, false) } })
                                     << 1 << QVariant() << QStringLiteral("conversation_id is not a number.");
        // The service's own error text is passed on to the user unchanged.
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
        // This local spy hides the helper shown() for the rest of the test. It is made before the
        // send so that a message queued at any point during it is counted.
        QSignalSpy shown(&m_world->messages, &MessageQueue::enqueued);

        testing::wait(state->sendAsync());

        QCOMPARE(sends(), sent);
        QCOMPARE(state->draft(), draft);
        QCOMPARE(state->messages()->count(), 0);
        // Read through the property system so that "no conversation" can be compared as an invalid
        // QVariant in the same column as an id.
        QCOMPARE(state->property("conversationId"), conversationAfter);
        QCOMPARE(shown.size(), shownMessage.isEmpty() ? 0 : 1);
        if (!shownMessage.isEmpty())
            QCOMPARE(shown.first().first().toString(), shownMessage);
        QVERIFY(!state->sending());
    }

    void secondPressWhileSendingSendsNothing()
    {
        // The delay keeps the first send under way long enough for the second press and the direct
        // call to fall within it.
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
        m_qml->click(shown("sendButton"));
        // Calls the state past the disabled button, so the state itself must refuse a second send
        // while one is running.
        pageState()->send();
        QTRY_VERIFY(!pageState()->sending());
        // Checked once sending has ended, so a second request made during the first would be in
        // the count.
        QCOMPARE(sends(), 1);
        QTRY_COMPARE(all("messageBubble").size(), 1);
        QVERIFY(shown("sendButton")->isEnabled());
    }

    // The stamp is day/month and hour:minute, with the seconds dropped. It is cut from the time as
    // written and never moved to the local zone, so the expected values hold whatever zone the
    // test runs in.
    void stamp_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("service's form") << "2024-07-03 09:05:00"
                                        << "03/07 09:05";
        QTest::newRow("with a T") << "2024-12-25T18:30:59"
                                  << "25/12 18:30";
        // Moving this to a zone two hours ahead would give 04/07 01:30; the stamp stays at 03/07
        // 23:30.
        QTest::newRow("UTC as written") << "2024-07-03 23:30:00Z"
                                        << "03/07 23:30";
        // In UTC this moment is 02/07 16:02, so the row fails if the offset is applied.
        QTest::newRow("offset as written") << "2024-07-03T01:02:00+09:00"
                                           << "03/07 01:02";
        // Text that cannot be read as a time comes back unchanged instead of leaving the line
        // blank.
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

    void readOnlyOnOwnReadMessages()
    {
        // Covers the four pairings of side and read mark. A message from the other side that is
        // marked read must still show just its time.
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
        // Sorting makes the check independent of the order in which the bubbles were found. The
        // footer with "Read" comes last because the plain time is its beginning, and a shorter
        // string sorts before a longer one that starts with it.
        QCOMPARE(
            footers, QStringList({ "03/07 09:05", "03/07 09:05", "03/07 09:05", "03/07 09:05  •  Read" }));
        // Two of the four messages are the user's own, so exactly two boxes may touch the right
        // edge.
        QCOMPARE(std::count(atTheRight.cbegin(), atTheRight.cend(), true), 2);
    }

    // An emoji in a message draws from the colour emoji font that the
    // window's fonts fall back to (the package recommends it), not as a box.
    void emojiDrawInColour()
    {
        QVERIFY(showPage());
        // Taken from the live field, so the fallback is tested from the font the page really uses.
        const QFont font = shown("messageField")->property("font").value<QFont>();
        // Shapes the text without painting it. A line has to be created between beginLayout() and
        // endLayout(), or there would be no glyph runs to look at.
        QTextLayout layout(QStringLiteral("🎧"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs.first().glyphIndexes().value(0) != 0); // 0: the font has no such glyph
        // Needs this font installed where the test runs; with another emoji font the glyph would
        // be found but the name would differ.
        QCOMPARE(runs.first().rawFont().familyName(), QStringLiteral("Noto Color Emoji"));
    }

    void composerSaysHowToSend()
    {
        QVERIFY(showPage());
        QQuickItem *hint = shown("composerHint");
        QVERIFY(hint);
        const QString text = QStringLiteral("Enter adds a line · Ctrl+Enter sends");
        QCOMPARE(hint->property("text").toString(), text);
        QQuickItem *field = shown("messageScroller");
        // The two items may have different parents, so both edges are taken to scene coordinates:
        // the hint's top must be at or below the scroller's bottom.
        QCOMPARE_GE(hint->mapToScene({}).y(), field->mapToScene({ 0, field->height() }).y());
        QQuickItem *composer = shown("messageComposer");
        // The hint's lower edge must still lie inside the composer, so that it is not pushed out
        // of it.
        QCOMPARE_LE(hint->mapToItem(composer, { 0, hint->height() }).y(), composer->height());
        // The position checks alone would also pass for a hidden hint or one with no width.
        QVERIFY(hint->isVisible() && hint->width() > 0);
        // A screen reader hears it with the field.
        QCOMPARE(QAccessible::queryAccessibleInterface(shown("messageField"))->text(QAccessible::Description),
            text);
    }

    // `arrivals` counts the arriving signals and `resets` the model resets. Replies and read marks
    // must come in without a reset; the row where a message has gone is the one that expects it.
    void updateTakesTheThreadAsLoaded_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("arrivals");
        QTest::addColumn<int>("resets");
        QTest::addColumn<QString>("shownMessage");
        const QStringList two { "Hi", "mine:Hello" };
        const auto answer
            = [](const QStringList &bodies) { return ScriptedAnswer::json(200, threadAnswer(bodies)); };
        const ScriptedAnswer failure = ScriptedAnswer::json(500, { { "error", "Try later." } });
        QTest::newRow("a reply") << two << answer({ "Hi", "mine:Hello", "How are you?" }) << true
                                 << QStringList { "Hi", "mine:Hello", "How are you?" } << 1 << 0 << QString();
        QTest::newRow("nothing new") << two << answer(two) << true << two << 0 << 0 << QString();
        QTest::newRow("read by the other") << two << answer({ "Hi", "mine:Hello:read" }) << true
                                           << QStringList { "Hi", "mine:Hello:read" } << 0 << 0 << QString();
        // Both changes in one answer: the read mark goes onto the existing row, and the reply
        // still counts as one arrival.
        QTest::newRow("read, and a reply")
            << two << answer({ "Hi", "mine:Hello:read", "Fine!" }) << true
            << QStringList { "Hi", "mine:Hello:read", "Fine!" } << 1 << 0 << QString();
        // The shown rows no longer match the start of the answer, so the model is reset once and
        // nothing counts as arriving.
        QTest::newRow("a message gone")
            << two << answer({ "mine:Hello" }) << true << QStringList { "mine:Hello" } << 0 << 1 << QString();
        QTest::newRow("into an empty thread")
            << QStringList {} << answer({ "Hi" }) << true << QStringList { "Hi" } << 1 << 0 << QString();
        // The same failure is used twice: a quiet update keeps it to itself, while the next row,
        // not quiet, queues the service's text. The thread stays as it was in both.
        QTest::newRow("a failure keeps the thread") << two << failure << true << two << 0 << 0 << QString();
        QTest::newRow("a refresh that fails says so")
            << two << failure << false << two << 0 << 0 << "Try later.";
    }
    void updateTakesTheThreadAsLoaded()
    {
        QFETCH(QStringList, before);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, quiet);
        QFETCH(QStringList, after);
        QFETCH(int, arrivals);
        QFETCH(int, resets);
        QFETCH(QString, shownMessage);
        answerThread(before);
        auto state = newThread({});
        state->setConversationId(31);
        testing::wait(state->loadAsync());
        QCOMPARE(shownThread(*state), before);
        m_world->service.onApi("conversation.php", answer);
        // The spies are made after the first load, so they see the signals of the update alone.
        QSignalSpy arrived(state.get(), &MessageThreadPageState::arriving);
        QSignalSpy reset(state->messages(), &QAbstractItemModel::modelReset);
        QSignalSpy loadingShown(state.get(), &ScreenState::changed);
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);

        testing::wait(state->updateAsync(quiet));

        // One request from loadAsync() and one from updateAsync().
        QCOMPARE(loads(), 2);
        QCOMPARE(shownThread(*state), after);
        QCOMPARE(arrived.size(), arrivals);
        QCOMPARE(reset.size(), resets);
        QVERIFY(!state->loading());
        QCOMPARE(loadingShown.size(), 0); // nothing else of the page changed
        QCOMPARE(state->error(), QString());
        QCOMPARE(messages.size(), shownMessage.isEmpty() ? 0 : 1);
        if (!shownMessage.isEmpty())
            QCOMPARE(messages.first().first().toString(), shownMessage);
    }

    // A failed first load leaves its text in error(), where a failed update leaves it empty. The
    // next update that succeeds has to clear that text as well as fill the thread, even when it is
    // quiet.
    void updateClearsAFailedLoad()
    {
        m_world->service.onApi("conversation.php", ScriptedAnswer::json(500, { { "error", "Down." } }));
        auto state = newThread({});
        state->setConversationId(31);
        testing::wait(state->loadAsync());
        QCOMPARE(state->error(), QStringLiteral("Down."));
        answerThread({ "Hi" });
        testing::wait(state->updateAsync(true));
        QCOMPARE(state->error(), QString());
        QCOMPARE(shownThread(*state), QStringList { "Hi" });
    }

    void updateBeforeASendIsDropped()
    {
        answerThread({ "Hi" });
        auto state = newThread(QStringLiteral("Hello"));
        state->setConversationId(31);
        testing::wait(state->loadAsync());
        // The update's answer, without the message about to be sent, comes
        // after the send's.
        m_world->service.onApi(
            "conversation.php", ScriptedAnswer::json(200, threadAnswer({ "Hi" })).after(300));
        m_world->service.onApi("send-message.php",
            ScriptedAnswer::json(
                201, { { "conversation_id", 31 }, { "message", message("Hello", true, false) } }));
        // The task is kept instead of waited for, so that the send runs while the update is still
        // open.
        auto update = state->updateAsync(true);
        testing::wait(state->sendAsync());
        // Waiting for the update too makes sure its late answer has come before the comparison.
        // Had it been applied, the thread would be back to "Hi" and the sent message would have
        // vanished.
        testing::wait(std::move(update));
        QCOMPARE(shownThread(*state), (QStringList { "Hi", "mine:Hello" }));
    }

    void liveThreadUpdatesByItself()
    {
        answerThread({ "Hi" });
        QVERIFY(showPage(31));
        QTRY_COMPARE(all("messageBubble").size(), 1);
        MessageThreadPageState *state = pageState();
        QVERIFY(state->live());
        // Pins the default of ten seconds; the test then shortens it to a millisecond so as not to
        // wait that long.
        QCOMPARE(state->updatePeriod(), std::chrono::milliseconds(10000));
        answerThread({ "Hi", "Are you there?" });
        state->setUpdatePeriod(std::chrono::milliseconds(1));
        QTRY_COMPARE(all("messageBubble").size(), 2);
        // An update by itself must not bring up the page's busy sign over the thread being read.
        QVERIFY(!shown("pageBusy"));

        // Covered by another page, it waits.
        m_qml->root()->setVisible(false);
        // Checked straight after the change, without waiting: live() has to follow the page's
        // visibility at once.
        QVERIFY(!state->live());
        m_qml->root()->setVisible(true);
        QVERIFY(state->live());
    }

    void comingBackToTheWindowUpdates()
    {
        answerThread({ "Hi" });
        QVERIFY(showPage(31));
        QTRY_COMPARE(all("messageBubble").size(), 1);
        pageState()->setUpdatePeriod(std::chrono::hours(1)); // only the window's coming back loads
        // The page's window must really be active first, or there would be no loss and return of
        // focus to test. This needs a platform that lets windows be activated.
        QVERIFY(QTest::qWaitForWindowActive(m_qml->window()));
        QWindow elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(!m_qml->window()->isActive());
        // Leaving the window loads nothing; the single request so far is the one from opening the
        // page.
        QCOMPARE(loads(), 1);
        answerThread({ "Hi", "Back?" });
        m_qml->window()->requestActivate();
        QTRY_COMPARE(all("messageBubble").size(), 2);
        // Exactly one more load: coming back must not ask twice.
        QCOMPARE(loads(), 2);
    }

    void arrivalsKeepTheEndInViewOnlyWhereItWas_data()
    {
        QTest::addColumn<bool>("scrolledUp");
        QTest::newRow("at the end") << false;
        QTest::newRow("scrolled up to read") << true;
    }
    void arrivalsKeepTheEndInViewOnlyWhereItWas()
    {
        QFETCH(bool, scrolledUp);
        QStringList bodies;
        // The thread has to be taller than the list, or its start and its end would be the same
        // place.
        for (int n = 0; n < 30; ++n)
            bodies << QStringLiteral("Message %1").arg(n);
        answerThread(bodies);
        QVERIFY(showPage(31));
        QQuickItem *list = nullptr;
        // The list is looked up again on each try, since it may not exist until the load is done.
        QTRY_VERIFY((list = shown("messageList")) && list->property("count").toInt() == 30);
        // The list must have settled at its end before the test scrolls, or its first positioning
        // could undo the scroll.
        QTRY_VERIFY(list->property("showsEnd").toBool());
        // The top is originY and not 0, because a ListView may shift its origin as it estimates
        // the height of its rows.
        if (scrolledUp)
            list->setProperty("contentY", list->property("originY").toReal());
        const qreal place = list->property("contentY").toReal();

        // The << adds to `bodies` itself and passes it on, so the answer holds the 30 old messages
        // and the new one, 31 in all.
        answerThread(bodies << QStringLiteral("The newest"));
        testing::wait(pageState()->updateAsync(true));
        QCOMPARE(list->property("count").toInt(), 31);
        if (scrolledUp) {
            // Whatever would move it starts in the next turn of the event loop.
            QCoreApplication::processEvents();
            // The position alone could still be unchanged just after a glide has started, so the
            // animation is checked as well.
            QVERIFY(!itemsearch::named<QObject>(list, QStringLiteral("messageGlide"))
                         ->property("running")
                         .toBool());
            QCOMPARE(list->property("contentY").toReal(), place);
        } else {
            // The view takes time to move, hence the wait. Both parts are needed: showsEnd was
            // already true before the new message, so contentY must also have grown past the old
            // place.
            QTRY_VERIFY(list->property("contentY").toReal() > place && list->property("showsEnd").toBool());
        }
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(MessageThreadTest)
#include "test_message_thread.moc"
