// The track page: its load and the faces of its body, playing with the queue
// it was opened from, likes and reposts that only the service's answer
// changes, comments, and the share link.
#include "FakeAudioEngine.h"
#include "FakeClipboard.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "models/WebAddress.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/track/TrackPageState.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using World = ScreenWorld;

// The comment's id is ten times its author's, so comment(5, ...) has id 50 wherever it is built,
// and different authors give different ids. Without createdAt the key is still sent, holding an
// empty string.
Json comment(qint64 authorId, const QString &body, const QString &createdAt = {})
{
    return { { "id", authorId * 10 }, { "body", body.toStdString() },
        { "created_at", createdAt.toStdString() },
        { "user", samples::artist(authorId, QStringLiteral("Author %1").arg(authorId)) } };
}

/// The answer of track.php for track 7 with `comments`.
Json trackAnswer(Json extra = Json::object(), Json comments = Json::array())
{
    // Fields in `extra` go to the sample track, not to the top level of the answer, so a test
    // names just the fields it cares about.
    return { { "track", samples::track(7, std::move(extra)) }, { "comments", std::move(comments) } };
}

// The page gets no track or queue here; showPage() hands them over as inputs along with those of
// the world.
const QByteArray pageQml = R"(
import QtQuick
import Vorsai

TrackPage {
    anchors.fill: parent
}
)";

} // namespace

// Tests work at one of two levels. loadedState() builds the state without any QML, for checks of
// requests, messages and values; showPage() builds the real page, for checks of what is visible,
// enabled or clickable. Both talk to the scripted service of m_world, so a test must script its
// answers with onApi before it calls either. Page tests then wait with QTRY macros, because the
// load is still running when showPage() returns.
class TrackPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after m_world and reset before it in cleanup(), since the page's items use objects
    // that the world owns.
    std::unique_ptr<QmlHarness> m_qml;
    // Lives as long as the test object, not one test, so init() has to empty it; states and pages
    // are given its address.
    TrackListModel m_queue;

    /// A state for track 7 opened from `m_queue`, loaded.
    std::unique_ptr<TrackPageState> loadedState()
    {
        // Context, track and queue are all set before the load starts. The wait finishes the load,
        // so callers can compare the state's values at once, without QTRY.
        auto state = std::make_unique<TrackPageState>();
        state->setContext(&m_world->context);
        state->setTrackId(7);
        state->setQueue(&m_queue);
        testing::wait(state->loadAsync());
        return state;
    }

    QQuickItem *showPage()
    {
        // The harness is kept in the member because shown(), textOf() and pageState() all search
        // from its root; they can be called only after this.
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(pageQml,
            m_world->inputs({ { QStringLiteral("trackId"), 7 },
                { QStringLiteral("queue"), QVariant::fromValue<RecordListModel *>(&m_queue) } }));
    }
    [[nodiscard]] TrackPageState *pageState() const
    {
        // The state is found by its object name inside the page, so this is the same object the
        // buttons act on, unlike the one from loadedState().
        return m_qml->root()->findChild<TrackPageState *>("trackState");
    }
    /// The visible item of the page named `name`, or null.
    [[nodiscard]] QQuickItem *shown(const QString &name) const
    {
        const auto found = itemsearch::allNamed<QQuickItem>(m_qml->root(), name, true);
        return found.isEmpty() ? nullptr : found.first();
    }
    /// The visible items of the page named `name`, from the top of the page down.
    [[nodiscard]] QList<QQuickItem *> topToBottom(const QString &name) const
    {
        auto found = itemsearch::allNamed<QQuickItem>(m_qml->root(), name, true);
        // The order in which items are found needn't be their order on screen, so they are sorted
        // by the y of their top left corner in the scene. Tests can then take row 0 as the first
        // chapter.
        std::sort(found.begin(), found.end(),
            [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        return found;
    }
    [[nodiscard]] QString textOf(const QString &name) const
    {
        // An item that is missing or hidden gives an empty string, just as one with empty text
        // does. To prove that an item is absent, use shown() instead.
        QQuickItem *item = shown(name);
        return item ? item->property("text").toString() : QString();
    }

private Q_SLOTS:
    void init()
    {
        // A new world per test means that recorded requests, scripted answers, messages and opened
        // pages start from nothing, so counts such as size() == 1 hold for one test alone.
        m_world = std::make_unique<World>();
        m_queue.setRecords({});
    }
    void cleanup()
    {
        // The page goes first, while the context and player it is bound to still exist.
        m_qml.reset();
        m_world.reset();
    }

    void firstLoadWithoutTrackSaysUnavailable()
    {
        // The request succeeds and even brings a comment, but there is no "track" in the answer;
        // that alone must lead to the empty face.
        m_world->service.onApi(
            "track.php", ScriptedAnswer::json(200, { { "comments", Json::array({ comment(3, "Hi") }) } }));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("pageEmpty"));
        QCOMPARE(textOf("pageEmpty"), QStringLiteral("Track unavailable"));
        QCOMPARE(textOf("pushedPageTitle"), QStringLiteral("Track"));
        // value(0) yields a default request when none was recorded, so the next comparison fails
        // cleanly instead of reading past the end of the list.
        const auto request = m_world->service.apiRequests("track.php").value(0);
        QCOMPARE(request.queryValue("id"), QStringLiteral("7"));
    }

    void headerShowsTheTrackAsSent()
    {
        // The counts cover the plain cases of formatting: 1200 gets no thousands separator, 1
        // still takes the plural word, and 0 is written out. The description holds only blanks and
        // a line break.
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(200,
                trackAnswer({ { "play_count", 1200 }, { "like_count", 1 }, { "repost_count", 0 },
                                { "comment_count", 2 }, { "description", "  \n " } },
                    Json::array({ comment(3, "First", "2 days ago"), comment(4, "Second") }))));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("trackPageList"));
        QCOMPARE(textOf("trackTitle"), QStringLiteral("Track 7"));
        // Plain integers, and the plural words for every count.
        QCOMPARE(
            textOf("trackStatistics"), QStringLiteral("1200 plays  •  1 likes  •  0 reposts  •  2 comments"));
        QVERIFY2(!shown("trackDescription"), "a blank description is not shown");
        QCOMPARE(textOf("playTrackButton"), QStringLiteral("Play"));
        QVERIFY(!shown("soundCloudCard"));
        QTRY_COMPARE(itemsearch::allNamed<QQuickItem>(m_qml->root(), "commentCard", true).size(), 2);
        // The time exactly as the service wrote it, and none when it sent none.
        const auto times = itemsearch::allNamed<QQuickItem>(m_qml->root(), "commentTime", true);
        // Two cards but one time: the second comment was sent with an empty created_at, so its
        // time item must not be visible.
        QCOMPARE(times.size(), 1);
        QCOMPARE(times.first()->property("text").toString(), QStringLiteral("2 days ago"));
        QVERIFY(!shown("noComments"));
    }

    void soundCloudTrackOffersItsPlayerInstead()
    {
        // The two extra fields turn the sample into a track played by SoundCloud's own player. The
        // Play button then stays visible as a disabled label, while liking still works.
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(200,
                trackAnswer(
                    { { "is_soundcloud", true }, { "external_url", "https://soundcloud.com/a/b" } })));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("trackPageList"));
        QQuickItem *play = shown("playTrackButton");
        QCOMPARE(play->property("text").toString(), QStringLiteral("SoundCloud player below"));
        QVERIFY(!play->isEnabled());
        QVERIFY(shown("soundCloudCard"));
        QVERIFY(shown("likeButton")->isEnabled());
        // trackAnswer() was called without comments, so the list is empty and its placeholder
        // shows.
        QVERIFY(shown("noComments"));
    }

    void failedLoadThenTryAgain()
    {
        // The service's own error text is what the page must show, not a general message for
        // status 500.
        m_world->service.onApi("track.php", ScriptedAnswer::json(500, { { "error", "Database is down" } }));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("errorBox"));
        QCOMPARE(textOf("errorMessage"), QStringLiteral("Database is down"));
        // Scripting the endpoint again replaces the failing answer. It is held back so that the
        // busy face lasts long enough for QTRY_VERIFY to catch it before the list appears.
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, trackAnswer()).after(200));
        m_qml->click(shown("retryButton"));
        QTRY_VERIFY(shown("pageBusy"));
        QTRY_VERIFY(shown("trackPageList"));
        QCOMPARE(textOf("trackTitle"), QStringLiteral("Track 7"));
    }

    void playUsesTheQueueOrTheTrackAlone_data()
    {
        QTest::addColumn<int>("queueSize");
        QTest::addColumn<QList<qint64>>("playedQueue");
        // Track 7 is the seventh of nine. The whole list must become the player's queue, in its
        // order, with 7 as the current track rather than the first one.
        QTest::newRow("opened from a list") << 9 << QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        // An empty queue model stands for a page opened without a list; the player then gets a
        // queue of just this track.
        QTest::newRow("opened alone") << 0 << QList<qint64> { 7 };
    }
    void playUsesTheQueueOrTheTrackAlone()
    {
        QFETCH(int, queueSize);
        QFETCH(QList<qint64>, playedQueue);
        m_queue.setRecords(samples::trackRecords(queueSize));
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, trackAnswer()));
        auto state = loadedState();
        state->play();
        QTRY_COMPARE(m_world->player.currentTrackId(), qint64(7));
        // Only the ids are compared, in order, which also catches a track that is missing, doubled
        // or moved.
        QList<qint64> ids;
        for (const Track &track : m_world->player.queue())
            ids << track.id();
        QCOMPARE(ids, playedQueue);
    }

    // On the page of the track that plays, Play reads "Pause" and pauses it,
    // then "Resume" and resumes it where it was: it never starts over.
    void playPausesAndResumesTheTrackThatPlays()
    {
        m_queue.setRecords(samples::trackRecords(9));
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, trackAnswer()));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("playTrackButton"));
        m_qml->click(shown("playTrackButton"));
        QTRY_COMPARE(textOf("playTrackButton"), QStringLiteral("Pause"));
        // A position other than zero makes a restart visible: if Resume loaded the track again,
        // the position would no longer be 42 seconds.
        m_world->engine->reportPosition(std::chrono::seconds(42));
        // Drops the calls made by the first start, so that the list compared below holds just
        // those of the two later clicks.
        m_world->engine->calls.clear();

        m_qml->click(shown("playTrackButton"));
        QTRY_COMPARE(textOf("playTrackButton"), QStringLiteral("Resume"));
        m_qml->click(shown("playTrackButton"));
        QTRY_COMPARE(textOf("playTrackButton"), QStringLiteral("Pause"));
        // Exactly one pause and one play, with no load or seek between them, shows that resuming
        // doesn't start the track again.
        QCOMPARE(m_world->engine->calls, (QStringList { "pause", "play" }));
        QCOMPARE(m_world->player.position(), std::chrono::seconds(42));
    }

    // A mix's tracklist under its description: a row per chapter; a click
    // plays the mix from there with the page's queue, or moves there when it
    // plays already; the chapter that plays is marked.
    void tracklistPlaysFromAChapter()
    {
        m_queue.setRecords(samples::trackRecords(9));
        // The first line of the description has no time and gives no row, so three chapters come
        // from four lines. They start at 0, 754 and 3753 seconds.
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(200,
                trackAnswer({ { "description",
                    "Live from the harbour.\n00:00 Intro\n12:34 Kai Mura – Tides\n"
                    "1:02:33 Hollow Pines – 霧の港" } })));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("tracklist"));
        const auto rows = topToBottom(QStringLiteral("chapterRow"));
        QCOMPARE(rows.size(), 3);
        // The page writes times in minutes and seconds without hours: 1:02:33 is 62 minutes and 33
        // seconds.
        QCOMPARE(topToBottom(QStringLiteral("chapterTime")).at(2)->property("text").toString(),
            QStringLiteral("62:33"));
        QCOMPARE(topToBottom(QStringLiteral("chapterLabel")).at(2)->property("text").toString(),
            QStringLiteral("Hollow Pines – 霧の港"));
        // The accessible name joins time and label in one phrase, so a screen reader tells what a
        // click on the row does.
        QCOMPARE(QAccessible::queryAccessibleInterface(rows.at(1))->text(QAccessible::Name),
            QStringLiteral("Play from 12:34, Kai Mura – Tides"));

        // The fake engine is looked up among the player's children, so its recorded calls are
        // those of the engine the player really uses.
        auto *engine = m_world->player.findChild<FakeAudioEngine *>();
        m_qml->click(rows.at(1));
        QTRY_COMPARE(m_world->player.currentTrackId(), qint64(7));
        QCOMPARE(m_world->player.queue().size(), 9);
        // The mix wasn't playing, so the click starts it at the chapter: 12:34 is 754 seconds, or
        // 754000 milliseconds. The queue of nine is handed over as with the Play button.
        QVERIFY2(engine->calls.last().endsWith(u" at 754000"), qPrintable(engine->calls.last()));
        QCOMPARE(rows.at(1)->property("current").toBool(), true);
        QCOMPARE(rows.at(0)->property("current").toBool(), false);

        // Cleared so that the second click can be compared as a whole. The mix plays already, so
        // that click may cause one seek, to 3753 seconds, and no new load.
        engine->calls.clear();
        m_qml->click(rows.at(2));
        QCOMPARE(engine->calls, QStringList { "seek 3753000" });
        QCOMPARE(rows.at(2)->property("current").toBool(), true);

        // Once the mix's length is known, a chapter past its end is not offered.
        engine->reportDuration(std::chrono::minutes(60));
        // 60 minutes are 3600 seconds and the third chapter starts at 3753. Until the length was
        // reported, the row was visible and could be clicked.
        QVERIFY(!rows.at(2)->isVisible());
    }

    void noTracklistWithoutOne()
    {
        // The description holds a single time in the middle of a sentence, which is too little for
        // a tracklist, so the section is left out.
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(
                200, trackAnswer({ { "description", "Recorded live at 23:00 on the roof." } })));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("trackPageList"));
        QVERIFY(!shown("tracklist"));
    }

    void likeAndRepostTakeOnlyTheServicesAnswer_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<QString>("statisticsAfter");
        QTest::addColumn<QString>("message");
        // These are the counts that the load brings; rows whose answer has no track expect them
        // unchanged, which rules out counting up ahead of the answer.
        const QString before = QStringLiteral("0 plays  •  4 likes  •  2 reposts  •  0 comments");
        QTest::newRow("like answered with the track")
            << "like.php"
            << ScriptedAnswer::json(200,
                   { { "track",
                       samples::track(
                           7, { { "liked", true }, { "like_count", 5 }, { "repost_count", 2 } }) } })
            << true << QStringLiteral("0 plays  •  5 likes  •  2 reposts  •  0 comments") << QString();
        // Success without a track changes nothing and tells the user nothing: flag, counts and
        // message queue stay as they were.
        QTest::newRow("like answered without it")
            << "like.php" << ScriptedAnswer::json(200, { { "ok", true } }) << false << before << QString();
        // A refusal differs from the row above only in its message, which is the service's own
        // error text.
        QTest::newRow("like refused")
            << "like.php" << ScriptedAnswer::json(403, { { "error", "Not allowed" } }) << false << before
            << QStringLiteral("Not allowed");
        QTest::newRow("repost answered with the track")
            << "repost.php"
            << ScriptedAnswer::json(200,
                   { { "track",
                       samples::track(
                           7, { { "reposted", true }, { "like_count", 4 }, { "repost_count", 3 } }) } })
            << true << QStringLiteral("0 plays  •  4 likes  •  3 reposts  •  0 comments") << QString();
        QTest::newRow("repost answered without it")
            << "repost.php" << ScriptedAnswer::json(200, Json::object()) << false << before << QString();
    }
    void likeAndRepostTakeOnlyTheServicesAnswer()
    {
        QFETCH(QString, endpoint);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, flagAfter);
        QFETCH(QString, statisticsAfter);
        QFETCH(QString, message);
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(200, trackAnswer({ { "like_count", 4 }, { "repost_count", 2 } })));
        // The endpoint under test comes from the row; the other one isn't scripted, as a row
        // presses one button only.
        m_world->service.onApi(endpoint, answer);
        auto state = loadedState();
        // Created after the load, so messages from loading are not counted.
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);

        testing::wait(endpoint == u"like.php" ? state->likeAsync() : state->repostAsync());

        // The sample track starts neither liked nor reposted, so the press asks for "active":true.
        // The body is compared as text, so field order and spacing count too.
        QCOMPARE(m_world->service.apiRequests(endpoint).value(0).body, R"({"track_id":7,"active":true})");
        const Track track = state->track();
        QCOMPARE(endpoint == u"like.php" ? track.liked() : track.reposted(), flagAfter);
        QCOMPARE(state->statistics(), statisticsAfter);
        QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(messages.first().first().toString(), message);
        // The busy flag must be released after a refusal as well, or both buttons would stay
        // blocked.
        QVERIFY(!state->busy());
    }

    void secondPressWhileBusySendsNothing()
    {
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, trackAnswer()));
        // The delay keeps the first like unanswered while the test makes its further attempts.
        m_world->service.onApi("like.php", ScriptedAnswer::json(200, Json::object()).after(300));
        m_world->service.onApi("repost.php", ScriptedAnswer::json(200, Json::object()));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("trackPageList"));
        m_qml->click(shown("likeButton"));
        QTRY_VERIFY(pageState()->busy());
        // One flag holds both buttons.
        QVERIFY(!shown("likeButton")->isEnabled());
        QVERIFY(!shown("repostButton")->isEnabled());
        // The click hits a disabled button. The two direct calls go around the buttons, so the
        // state itself has to refuse them while it is busy, a repost as well as a second like.
        m_qml->click(shown("likeButton"));
        pageState()->like();
        pageState()->repost();
        QTRY_VERIFY(!pageState()->busy());
        QCOMPARE(m_world->service.apiRequests("like.php").size(), 1);
        // Refused presses are dropped, not queued: after the like has finished, still no repost
        // was sent.
        QCOMPARE(m_world->service.apiRequests("repost.php").size(), 0);
        QVERIFY(shown("likeButton")->isEnabled());
    }

    void postedCommentAppearsAndThePageReloads()
    {
        int loads = 0;
        // The answer is made anew for each request. From the second load on it includes the posted
        // comment, as a service that had stored it would, and comment_count follows the list.
        m_world->service.onApi("track.php", [&loads](const RecordedRequest &) {
            ++loads;
            Json comments = Json::array({ comment(3, "Old") });
            if (loads > 1)
                comments.push_back(comment(5, "Great set"));
            return ScriptedAnswer::json(200, trackAnswer({ { "comment_count", comments.size() } }, comments));
        });
        m_world->service.onApi(
            "comment.php", ScriptedAnswer::json(200, { { "comment", comment(5, "Great set") } }));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("trackPageList"));
        TrackPageState *state = pageState();
        // The text is set on the state, and the field has to follow it. The counter includes the
        // blanks at both ends: 2 + 9 + 2 = 13.
        state->setCommentText(QStringLiteral("  Great set  "));
        QCOMPARE(shown("commentField")->property("text").toString(), QStringLiteral("  Great set  "));
        QCOMPARE(textOf("commentCount"), QStringLiteral("13 / 2000"));

        // Emits the field's accepted signal directly, so the test needs no keyboard focus.
        QMetaObject::invokeMethod(shown("commentField"), "accepted");
        QTRY_VERIFY(!state->posting());
        // No further wait is needed: posting stays true until the reload is over, so both loads
        // are counted by now.
        QCOMPARE(loads, 2);
        // The blanks at both ends are cut off for the request only; the field kept them until the
        // post succeeded.
        QCOMPARE(m_world->service.apiRequests("comment.php").value(0).body,
            R"({"track_id":7,"body":"Great set"})");
        QCOMPARE(state->commentText(), QString());
        QCOMPARE(shown("commentField")->property("text").toString(), QString());
        // Two, not three: the comment from the post's answer and the one from the reload are the
        // same one, with id 50, and must not be listed twice.
        QCOMPARE(state->comments()->count(), 2);
        QCOMPARE(
            textOf("trackStatistics"), QStringLiteral("0 plays  •  0 likes  •  0 reposts  •  2 comments"));
        QVERIFY2(!shown("pageBusy") && shown("trackPageList"), "the reload keeps the page on screen");
    }

    void commentThatIsNotPostedStaysInTheField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("messages");
        // Text made of blanks is stopped before any request, and without a message.
        QTest::newRow("blanks") << "   \t " << ScriptedAnswer::json(200, Json::object()) << 0 << 0;
        // A success that lacks the comment doesn't count as posted: the text stays, yet there is
        // no error text to show.
        QTest::newRow("answer without the comment")
            << "Nice" << ScriptedAnswer::json(200, { { "ok", true } }) << 1 << 0;
        QTest::newRow("refused") << "Nice" << ScriptedAnswer::json(429, { { "error", "Slow down" } }) << 1
                                 << 1;
    }
    void commentThatIsNotPostedStaysInTheField()
    {
        QFETCH(QString, text);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, sent);
        QFETCH(int, messages);
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, trackAnswer()));
        m_world->service.onApi("comment.php", answer);
        auto state = loadedState();
        // This spy hides the fixture's shown() method inside this test, which has no page to
        // search anyway.
        QSignalSpy shown(&m_world->messages, &MessageQueue::enqueued);
        state->setCommentText(text);
        testing::wait(state->postCommentAsync());
        QCOMPARE(m_world->service.apiRequests("comment.php").size(), sent);
        // The one request is from loadedState(); a failed post must not reload the page.
        QCOMPARE(m_world->service.apiRequests("track.php").size(), 1);
        // The text is kept exactly, blanks included, so the user can try again without typing it
        // anew.
        QCOMPARE(state->commentText(), text);
        QCOMPARE(state->comments()->count(), 0);
        QCOMPARE(shown.size(), messages);
    }

    void shareLink_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "night-drive_2"
                               << "/track.php?s=night-drive_2";
        QTest::newRow("blanks") << "night drive"
                                << "/track.php?s=night%20drive";
        // A slash is escaped too, although a query may contain one as it is.
        QTest::newRow("slashes") << "a/b/c"
                                 << "/track.php?s=a%2Fb%2Fc";
        // These marks stay as they are, the same set that JavaScript's encodeURIComponent leaves
        // alone.
        QTest::newRow("marks kept") << "a.b!~*'()"
                                    << "/track.php?s=a.b!~*'()";
        // Each of these would change the meaning of the link if left bare: & would start another
        // parameter, # would end the query, and + is often read as a blank.
        QTest::newRow("query characters") << "a?b&c=d#e+f"
                                          << "/track.php?s=a%3Fb%26c%3Dd%23e%2Bf";
        // Each character is escaped byte by byte in UTF-8: é becomes two bytes, C3 A9, and the
        // dash three, E2 80 93.
        QTest::newRow("non-ASCII") << "café–ü"
                                   << "/track.php?s=caf%C3%A9%E2%80%93%C3%BC";
        // An empty slug still gives a well-formed link with an empty parameter.
        QTest::newRow("empty") << ""
                               << "/track.php?s=";
    }
    void shareLink()
    {
        QFETCH(QString, slug);
        QFETCH(QString, link);
        QCOMPARE(models::trackShareLink(QUrl(QStringLiteral("https://vorsai.example")), slug),
            QStringLiteral("https://vorsai.example") + link);
    }

    void shareCopiesTheLinkAndSaysSo()
    {
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, trackAnswer({ { "slug", "my mix" } })));
        auto state = loadedState();
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        state->share();
        // The link starts with the address of the fake service, so it follows the service in use
        // rather than a fixed host.
        QCOMPARE(m_world->clipboard.content, m_world->service.baseUrl().toString() + "/track.php?s=my%20mix");
        QCOMPARE(messages.value(0).value(0).toString(), QStringLiteral("Track link copied to clipboard."));
    }

    void namesOpenProfiles()
    {
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(200, trackAnswer(Json::object(), Json::array({ comment(3, "Hi") }))));
        QVERIFY(showPage());
        QTRY_VERIFY(shown("trackPageList"));
        // The three clicks must open three pages in this order: the track's artist, whose id is
        // 107 in the sample, then the comment's author twice, once by name and once by picture.
        m_qml->click(shown("trackArtist"));
        QTRY_VERIFY(shown("commentAuthor"));
        m_qml->click(shown("commentAuthor"));
        m_qml->click(shown("commentAvatar"));
        const auto &pages = m_world->opened.pages;
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).view, QStringLiteral("ProfilePage.qml"));
        QCOMPARE(pages.at(0).inputs.value("userId").toLongLong(), 107);
        QCOMPARE(pages.at(1).inputs.value("userId").toLongLong(), 3);
        QCOMPARE(pages.at(2).inputs.value("userId").toLongLong(), 3);
    }
};

QTEST_MAIN(TrackPageTest)
#include "test_track_page.moc"
