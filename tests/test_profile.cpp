// The profile page: what its body shows for each answer, following and
// unfollowing with and without a user in the answer, the three lists, the
// message button, and "Try again".
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/profile/ProfilePageState.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives a real ProfilePage in a QML window against a scripted service and compares what the page
// shows, asks for and reports with what the answer calls for. Most tests go through
// showLoadedPage(), which builds a World, scripts profile.php and then creates the page, whose
// load starts with its creation. So an answer has to be in place before the page is shown. After
// that the tests click items found by object name and read texts, the page's ProfilePageState and
// the requests the service recorded. Two tests at the end of a load's life use ProfilePageState
// without QML, with a World of their own.
constexpr qint64 userId = 42;

/// The page's world: the service, the client, a player without sound, and
/// the window's navigator and messages.
struct World : ScreenWorld
{
    // Connects as the World is built, after the ScreenWorld base and its `messages` exist, so it
    // also catches messages sent while the page is being created. The first argument of a recorded
    // signal is the text shown.
    QSignalSpy shownMessages { &messages, &MessageQueue::enqueued };

    /// Answers profile.php with `answer`.
    void answerProfile(const Json &answer, int delayMs = 0)
    {
        // May be called again during a test to change what the next load gets. A delay keeps the
        // request open long enough to look at the page while it waits.
        service.onApi("profile.php", ScriptedAnswer::json(200, answer).after(delayMs));
    }
    void answerFollow(const ScriptedAnswer &answer) { service.onApi("POST", "follow.php", answer); }
};

/// User 42 as the service sends them; `extra` members replace or add to these.
Json user(Json extra = Json::object())
{
    // The username that comes with this is "artist42", which the header and the blank-name
    // fallback are checked against, and the user is verified.
    Json object = samples::artist(userId, QStringLiteral("Mara Quell"), true);
    object.update({ { "bio", "Melodic techno and sunrise sets." }, { "follower_count", 1200 },
        { "following_count", 35 }, { "track_count", 4 }, { "following", false } });
    // Goes last so that the caller's members win: user({ { "follower_count", 1500 } }) has 1500
    // followers, not 1200, and still follows 35.
    object.update(extra);
    return object;
}

const QByteArray pageQml = R"(
import QtQuick
import Vorsai

ProfilePage {
    anchors.fill: parent
}
)";

} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after m_world so that it is destroyed first: the page works with the world's
    // objects through the inputs it was given.
    std::unique_ptr<QmlHarness> m_qml;

    // Needs m_world, with its answers scripted, because creating the page sends the request. A
    // null result means that the page could not be made, so callers check it.
    QQuickItem *showPage()
    {
        m_qml = std::make_unique<QmlHarness>();
        // The id goes in as a double, the number type of JavaScript; 42 is held exactly.
        return m_qml->create(
            pageQml, m_world->inputs({ { QStringLiteral("userId"), double(userId) } }), { 1280, 800 });
    }
    /// A page of user 42 whose load has ended.
    void showLoadedPage(const Json &answer)
    {
        m_world = std::make_unique<World>();
        m_world->answerProfile(answer);
        QVERIFY(showPage());
        // A load that failed has ended as well, so this says nothing about the outcome; tests of
        // one look at body() or the error.
        QTRY_VERIFY(!state()->loading());
    }
    [[nodiscard]] ProfilePageState *state() const
    {
        // The state is no visual item, so it is looked up among the QObject children and not with
        // item().
        return m_qml->root()->findChild<ProfilePageState *>("profileState");
    }
    /// Items made by loaders and repeaters hang in the visual tree only.
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return itemsearch::named(m_qml->root(), QString::fromLatin1(name));
    }
    [[nodiscard]] QString text(const char *name) const
    {
        return itemsearch::textOf(m_qml->root(), QString::fromLatin1(name));
    }
    [[nodiscard]] bool shows(const char *name) const
    {
        return itemsearch::shows(m_qml->root(), QString::fromLatin1(name));
    }
    /// What the body shows: "busy", "error", "unavailable" or "profile".
    [[nodiscard]] QString body() const
    {
        // The loader's current item tells the face. Nothing loaded gives an empty string, which
        // matches none of the expected names.
        const auto *loader = item("pageContent");
        const auto *shown = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        if (!shown)
            return {};
        if (shown->objectName() == u"errorBox")
            return QStringLiteral("error");
        if (shown->objectName() == u"pageBusy")
            return QStringLiteral("busy");
        if (shown->objectName() == u"profileScroller")
            return QStringLiteral("profile");
        // This face is known by a text inside it and not by its own object name, so it is tried
        // after the three that have one. The cast is there because the search takes a non-const
        // item.
        if (itemsearch::named(const_cast<QQuickItem *>(shown), QStringLiteral("pageEmpty")))
            return QStringLiteral("unavailable");
        // An unknown face gets a value of its own, so a failed comparison shows that something was
        // loaded but not recognised.
        return QStringLiteral("?");
    }
    [[nodiscard]] QString counts(int followers) const
    {
        // The 35 and 4 are those of user(), so this fits only profiles that leave these two
        // members alone.
        return QStringLiteral("%1 followers  •  35 following  •  4 tracks").arg(followers);
    }
    [[nodiscard]] QStringList cardTitles() const
    {
        QStringList titles;
        for (QQuickItem *card :
            itemsearch::allNamed<QQuickItem>(item("trackGrid"), QStringLiteral("trackCard"), true))
            titles << itemsearch::named(card, QStringLiteral("cardTitle"))->property("text").toString();
        // The order of items in the visual tree need not be the order on screen, so titles are
        // compared sorted. The sort is by text: "Track 10" would come before "Track 2".
        titles.sort();
        return titles;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Runs after each test and data row, also after a failed one. The page goes before the
        // world it uses; for tests with a local World both pointers are null and this does
        // nothing.
        m_qml.reset();
        m_world.reset();
    }

    // The title and the body follow the answer; the request names the user.
    void faces_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("title");
        // The answer does carry tracks, so the row shows that lists without a user do not make a
        // profile.
        QTest::newRow("no user") << Json { { "tracks", samples::tracks(2) } } << "unavailable"
                                 << "Artist";
        QTest::newRow("user not an object")
            << Json { { "user", "Mara" }, { "tracks", samples::tracks(2) } } << "unavailable"
            << "Artist";
        QTest::newRow("user") << Json { { "user", user() } } << "profile"
                              << "Mara Quell";
        // A name of spaces counts as none, and the username takes its place in the title and in
        // the header.
        QTest::newRow("blank display name")
            << Json { { "user", user({ { "display_name", "  " } }) } } << "profile"
            << "artist42";
    }

    void faces()
    {
        QFETCH(Json, answer);
        QFETCH(QString, body);
        QFETCH(QString, title);
        m_world = std::make_unique<World>();
        // The 100 ms hold the answer back, so the busy face and the fallback title can be checked
        // at once, without polling.
        m_world->answerProfile(answer, 100);
        QVERIFY(showPage());
        // The fetched `body` hides the method of the same name, hence `this->`.
        QCOMPARE(this->body(), QStringLiteral("busy"));
        QCOMPARE(text("pushedPageTitle"), QStringLiteral("Artist"));
        QTRY_COMPARE(this->body(), body);
        QCOMPARE(text("pushedPageTitle"), title);
        if (body == u"unavailable")
            QCOMPARE(text("pageEmpty"), QStringLiteral("Artist unavailable"));
        else
            QCOMPARE(text("profileName"), title);

        const QList<RecordedRequest> requests = m_world->service.apiRequests("profile.php");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(0).queryValue(QStringLiteral("id")), QStringLiteral("42"));
        // Counts requests to any address, so the page may not ask for anything besides its
        // profile.
        QCOMPARE(m_world->service.requests().size(), 1);
    }

    void header_data()
    {
        QTest::addColumn<Json>("profile");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<bool>("bio");
        QTest::addColumn<QString>("counts");
        QTest::newRow("verified with a bio")
            << user() << true << true << "1200 followers  •  35 following  •  4 tracks";
        QTest::newRow("unverified without a bio") << user({ { "verified", false }, { "bio", "" } }) << false
                                                  << false << "1200 followers  •  35 following  •  4 tracks";
        // Plain integers, and the plural words for every count.
        QTest::newRow("large and single counts")
            << user({ { "follower_count", 1234567 }, { "following_count", 1 }, { "track_count", 0 } }) << true
            << true << "1234567 followers  •  1 following  •  0 tracks";
    }

    void header()
    {
        QFETCH(Json, profile);
        QFETCH(bool, verified);
        QFETCH(bool, bio);
        QFETCH(QString, counts);
        showLoadedPage({ { "user", profile } });
        QCOMPARE(text("profileUsername"), QStringLiteral("@artist42"));
        QCOMPARE(text("profileCounts"), counts);
        QCOMPARE(shows("profileVerified"), verified);
        QCOMPARE(shows("profileBio"), bio);
        QCOMPARE(shows("profileCover"), true);
        QCOMPARE(item("profileCover")->height(), 190.0);
        // The cover spans the scroller's whole width, whatever the window's size, while its height
        // and the avatar's width are fixed.
        QCOMPARE(item("profileCover")->width(), item("profileScroller")->width());
        QCOMPARE(item("profileAvatar")->width(), 96.0);
    }

    // Without a user in the answer the page turns the follow round by itself,
    // once the service has said yes; the lists and the chosen one stay.
    void followWithoutUserInTheAnswer_data()
    {
        QTest::addColumn<bool>("following");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("followers");
        // `active` is the state asked for, the opposite of `following`. The count moves by one
        // from user()'s 1200: up to 1201 on a follow, down to 1199 on an unfollow.
        QTest::newRow("follow") << false << "Follow" << true << "Unfollow" << 1201;
        QTest::newRow("unfollow") << true << "Unfollow" << false << "Follow" << 1199;
    }

    void followWithoutUserInTheAnswer()
    {
        QFETCH(bool, following);
        QFETCH(QString, before);
        QFETCH(bool, active);
        QFETCH(QString, after);
        QFETCH(int, followers);
        showLoadedPage({ { "user", user({ { "following", following } }) }, { "likes", samples::tracks(1) } });
        // The delay leaves time to see the button and the count unchanged after the request has
        // reached the service and before its answer is back.
        m_world->answerFollow(ScriptedAnswer::json(200, { { "success", true } }).after(100));
        // Leaves the first tab before following, so that a reset of the chosen list would be
        // noticed below.
        m_qml->click(item("likesTab"));
        QCOMPARE(text("followButton"), before);

        m_qml->click(item("followButton"));
        QTRY_COMPARE(m_world->service.apiRequests("follow.php").size(), 1);
        QCOMPARE(text("followButton"), before); // nothing changes before the answer
        QCOMPARE(text("profileCounts"), counts(1200));
        QTRY_VERIFY(!state()->busy());
        QCOMPARE(text("followButton"), after);
        QCOMPARE(text("profileCounts"), counts(followers));
        QVERIFY(item("followButton")->isEnabled());

        const RecordedRequest request = m_world->service.apiRequests("follow.php").at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        // The members in this order, and nothing else.
        QCOMPARE(QByteArray::fromStdString(request.jsonBody().dump()),
            QByteArray::fromStdString(Json { { "user_id", userId }, { "active", active } }.dump()));
        QCOMPARE(state()->tab(), int(ProfilePageState::Likes));
        QCOMPARE(cardTitles(), QStringList({ "Track 1" }));
        // Still the first load alone: the new count was worked out by the page and not fetched
        // again.
        QCOMPARE(m_world->service.apiRequests("profile.php").size(), 1);
        QCOMPARE(m_world->shownMessages.size(), 0);
    }

    void answerWithUserReplacesTheProfile()
    {
        showLoadedPage({ { "user", user() } });
        // 1500 is neither the old count nor the old count plus one, so it can come from the answer
        // alone. The changed name shows that the whole user is replaced, not just the follow
        // members.
        m_world->answerFollow(ScriptedAnswer::json(200,
            { { "user",
                user({ { "display_name", "Mara Q." }, { "following", true },
                    { "follower_count", 1500 } }) } }));
        m_qml->click(item("followButton"));
        QTRY_COMPARE(text("followButton"), QStringLiteral("Unfollow"));
        QCOMPARE(text("profileCounts"), counts(1500)); // not 1201
        QCOMPARE(text("pushedPageTitle"), QStringLiteral("Mara Q."));
        QCOMPARE(text("profileName"), QStringLiteral("Mara Q."));
    }

    void failedFollowChangesNothing_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << ScriptedAnswer::json(403, { { "error", "You cannot follow yourself." } })
                                 << "You cannot follow yourself.";
        // A null QString marks a row whose wording is not fixed: without an answer there is no
        // text from the service, and the test asks just for some message.
        QTest::newRow("no connection") << ScriptedAnswer::dropped() << QString();
    }

    void failedFollowChangesNothing()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, message);
        showLoadedPage({ { "user", user() } });
        m_world->answerFollow(answer);
        m_qml->click(item("followButton"));
        // The message is waited for first, then the end of the busy state, since the two need not
        // come in the same turn of the event loop.
        QTRY_COMPARE(m_world->shownMessages.size(), 1);
        const QString shown = m_world->shownMessages.at(0).at(0).toString();
        if (message.isNull())
            QVERIFY(!shown.isEmpty());
        else
            QCOMPARE(shown, message);
        QTRY_VERIFY(!state()->busy());
        QCOMPARE(text("followButton"), QStringLiteral("Follow"));
        QCOMPARE(text("profileCounts"), counts(1200));
        QVERIFY(item("followButton")->isEnabled());
        QCOMPARE(this->body(), QStringLiteral("profile")); // a failed follow is no failed load
    }

    void secondPressWhileBusySendsNothing()
    {
        showLoadedPage({ { "user", user() } });
        m_world->answerFollow(ScriptedAnswer::json(200, { { "success", true } }).after(300));
        QQuickItem *button = item("followButton");
        m_qml->click(button);
        // Checked without waiting: the state has to be busy as soon as the click is handled, or a
        // quick second press would get through.
        QVERIFY(state()->busy());
        QVERIFY(!button->isEnabled());
        m_qml->click(button);
        // Calls the state directly, so the guard against a second request has to be in
        // toggleFollow() and not just in the button.
        state()->toggleFollow(); // past the disabled button, too
        QTRY_VERIFY(!state()->busy());
        // Time for a fault to show: a second follow request would be on its way by now.
        testing::spinUntil([] { return false; }, 200);
        QCOMPARE(m_world->service.apiRequests("follow.php").size(), 1);
        // One toggle took effect: a second would have led back to "Follow" and 1200.
        QCOMPARE(text("followButton"), QStringLiteral("Unfollow"));
        QCOMPARE(text("profileCounts"), counts(1201));
    }

    // Each list has a model of its own: switching shows another one and
    // loads nothing. The answer fills every list but the chosen one, so a
    // wrong model would show cards.
    void tabs_data()
    {
        QTest::addColumn<QString>("segment");
        QTest::addColumn<int>("tab");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QString>("emptyText");
        // The one track goes into the two lists that a row does not choose, which leaves the
        // chosen one empty.
        const Json one = samples::tracks(1);
        QTest::newRow("tracks") << "tracksTab" << 0
                                << Json { { "user", user() }, { "reposts", one }, { "likes", one } }
                                << "No tracks yet.";
        QTest::newRow("reposts") << "repostsTab" << 1
                                 << Json { { "user", user() }, { "tracks", one }, { "likes", one } }
                                 << "No reposts yet.";
        QTest::newRow("likes") << "likesTab" << 2
                               << Json { { "user", user() }, { "tracks", one }, { "reposts", one } }
                               << "No liked tracks yet.";
    }

    void tabs()
    {
        QFETCH(QString, segment);
        QFETCH(int, tab);
        QFETCH(Json, answer);
        QFETCH(QString, emptyText);
        showLoadedPage(answer);
        // Away and back, so every row switches at least once.
        m_qml->click(item(tab == 0 ? "likesTab" : "tracksTab"));
        // The list switched to first has a card, so the grid is seen here before it must vanish.
        // For "tracks" that is the likes list, for the other rows the tracks list.
        QVERIFY(shows("trackGrid"));
        m_qml->click(item(segment.toLatin1().constData()));
        QCOMPARE(state()->tab(), tab);
        QVERIFY(!shows("trackGrid"));
        QVERIFY(shows("emptyList"));
        QCOMPARE(text("emptyList"), emptyText);
        // Time for a fault to show: a load for the tab would go out at once.
        testing::spinUntil([] { return false; }, 100);
        QCOMPARE(m_world->service.requests().size(), 1);
    }

    void listsComeFromTheirMembers()
    {
        // `likes` is a string here: a member of the wrong type reads as an empty list and does not
        // spoil the load or the other lists.
        showLoadedPage(
            { { "user", user() }, { "tracks", Json::array({ samples::track(1), samples::track(2) }) },
                { "reposts", Json::array({ samples::track(3) }) }, { "likes", "not a list" } });
        QCOMPARE(cardTitles(), QStringList({ "Track 1", "Track 2" }));
        m_qml->click(item("repostsTab"));
        QCOMPARE(cardTitles(), QStringList({ "Track 3" }));
        m_qml->click(item("likesTab"));
        QCOMPARE(text("emptyList"), QStringLiteral("No liked tracks yet."));
    }

    void failedLoadThenTryAgain()
    {
        m_world = std::make_unique<World>();
        m_world->service.onApi(
            "profile.php", ScriptedAnswer::json(503, { { "error", "Profiles are resting." } }));
        QVERIFY(showPage());
        QTRY_COMPARE(body(), QStringLiteral("error"));
        QCOMPARE(text("errorMessage"), QStringLiteral("Profiles are resting."));
        QCOMPARE(text("pushedPageTitle"), QStringLiteral("Artist"));

        // Replaces the 503 before the button is pressed. The delay keeps the busy face up long
        // enough for the polling below to catch it.
        m_world->answerProfile({ { "user", user() } }, 100);
        m_qml->click(item("retryButton"));
        QTRY_COMPARE(body(), QStringLiteral("busy"));
        QTRY_COMPARE(body(), QStringLiteral("profile"));
        // A load that succeeds has to clear the error of the one before.
        QCOMPARE(state()->error(), QString());
        QCOMPARE(text("pushedPageTitle"), QStringLiteral("Mara Quell"));
        QCOMPARE(m_world->service.apiRequests("profile.php").size(), 2);
    }

    // A reload whose answer names no user keeps the user shown, and a failed
    // one keeps everything.
    void reloadKeepsWhatTheAnswerLacks()
    {
        World world;
        // Declared after the world, so it is destroyed before the context it points to. Context
        // and user id are both set before the first load, which needs them for its request.
        ProfilePageState profile;
        profile.setContext(&world.context);
        profile.setUserId(userId);
        world.answerProfile({ { "user", user() }, { "tracks", samples::tracks(2) } });
        testing::wait(profile.loadAsync());
        // The second answer has three tracks and no user. The count going from 2 to 3 proves that
        // it was taken in, while the name stays from the first.
        world.answerProfile({ { "tracks", samples::tracks(3) } });
        testing::wait(profile.loadAsync());
        QVERIFY(profile.profile());
        QCOMPARE(profile.profile()->name(), QStringLiteral("Mara Quell"));
        QCOMPARE(profile.uploads()->count(), 3);

        world.service.onApi("profile.php", ScriptedAnswer::json(500, { { "error", "Down." } }));
        testing::wait(profile.loadAsync());
        QCOMPARE(profile.error(), QStringLiteral("Down."));
        QVERIFY(profile.profile());
        QCOMPARE(profile.uploads()->count(), 3);
    }

    void messageOpensANewConversation()
    {
        showLoadedPage({ { "user", user() } });
        m_qml->click(item("messageButton"));
        QCOMPARE(m_world->opened.pages.size(), 1);
        const OpenedPages::Page &page = m_world->opened.pages.at(0);
        QCOMPARE(page.view, QStringLiteral("MessageThreadPage.qml"));
        // The user travels as an Artist value, so the thread page can name them without a
        // conversation to look them up in.
        QCOMPARE(page.inputs.value(QStringLiteral("user")).value<Artist>().id(), userId);
        // An invalid value means that the key was not passed at all, which is what marks the
        // conversation as new.
        QVERIFY(!page.inputs.value(QStringLiteral("conversationId")).isValid());
    }

    void cardArtistOpensTheirProfile()
    {
        showLoadedPage({ { "user", user() }, { "tracks", Json::array({ samples::track(7) }) } });
        auto *card = itemsearch::named(item("trackGrid"), QStringLiteral("trackCard"));
        QVERIFY(card);
        m_qml->click(itemsearch::named(card, QStringLiteral("artistLine")));
        QCOMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.at(0).view, QStringLiteral("ProfilePage.qml"));
        // The sample tracks give track n the artist 100 + n, so track 7 leads to user 107 and not
        // to 42, whose page this is.
        QCOMPARE(m_world->opened.pages.at(0).inputs.value(QStringLiteral("userId")).toLongLong(), 107);
    }

    // A page closed while its answers are on their way takes them with it.
    void answersForAClosedPageAreDropped()
    {
        World world;
        world.answerProfile({ { "user", user() } });
        // Made with new so that the test can delete it while its requests are open.
        auto *profile = new ProfilePageState;
        profile->setContext(&world.context);
        profile->setUserId(userId);
        // The user has to be there before toggleFollow() has anything to turn round.
        testing::wait(profile->loadAsync());

        // A failure is chosen because it would put a message up if the state were still there, as
        // failedFollowChangesNothing() shows.
        world.answerFollow(ScriptedAnswer::json(500, { { "error", "Later." } }).after(150));
        profile->toggleFollow();
        world.answerProfile({ { "user", user() } }, 150);
        profile->load();
        // The first load, the follow and the second load make three. Waiting for them makes sure
        // that both later requests are out, with answers pending, when the state is deleted.
        QVERIFY(world.service.waitForRequests(3));
        delete profile;
        // Past both answers (150 ms), time for a fault to show: a message for a gone page would show.
        testing::spinUntil([] { return false; }, 400);
        QCOMPARE(world.shownMessages.size(), 0);
    }
};

// Supplies main(), which runs the private slots as tests. The moc file is included below because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(ProfileTest)
#include "test_profile.moc"
