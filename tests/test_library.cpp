// The library page: the five collections from one load (library and me at
// once, the uploads after both), the chips and their counts, the empty
// sections, creating a playlist, and the playlist grid with its cards.
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "ScriptedDialogs.h"
#include "TaskRunner.h"
#include "platform/QmlDialogs.h"
#include "ui/AsyncCallback.h"
#include "ui/library/LibraryPageState.h"
#include "ui/widgets/CardGridLayout.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// The signed-in user's id in the default me.php answer; tests that look for "7" in the profile
// request mean this one.
constexpr qint64 myId = 7;

// A playlist as the service sends it. The title follows from the id, so playlist(4, 2) is
// "Playlist 4" with two tracks.
Json playlist(qint64 id, qint64 trackCount, const char *visibility = "public")
{
    return { { "id", id }, { "title", QStringLiteral("Playlist %1").arg(id).toStdString() },
        { "track_count", trackCount }, { "visibility", visibility } };
}

/// The page's world, with scripted dialogs and the short messages it showed.
struct World : ScreenWorld
{
    World() { context.setDialogs(&dialogs); }

    ScriptedDialogs dialogs;
    QSignalSpy shownMessages { &messages, &MessageQueue::enqueued };

    /// Answers library.php, me.php (the user `myId`) and profile.php.
    void answer(const Json &library, const Json &me = { { "user", { { "id", myId } } } },
        const Json &profile = Json::object(), int delayMs = 0)
    {
        // The delay holds back the library and user answers, not the profile. Calling answer()
        // again replaces what was set before, which tests use to make a second load differ from
        // the first. A test that wants one request to fail must set that answer after this call.
        service.onApi("GET", "library.php", ScriptedAnswer::json(200, library).after(delayMs));
        service.onApi("me.php", ScriptedAnswer::json(200, me).after(delayMs));
        service.onApi("profile.php", ScriptedAnswer::json(200, profile));
    }
    [[nodiscard]] int libraryLoads() const
    {
        int loads = 0;
        // The list holds requests of every method, so GETs are picked out to count loads alone.
        for (const RecordedRequest &request : service.apiRequests("library.php"))
            loads += request.method == "GET" ? 1 : 0;
        return loads;
    }
};

const QByteArray pageQml = R"(
import QtQuick
import Vorsai

LibraryPage {
    anchors.fill: parent
}
)";

// Gives chipTexts() its order: the first entry is always Likes and the last My Uploads.
const QStringList chipNames
    = { "likesChip", "repostsChip", "recentlyPlayedChip", "playlistsChip", "uploadsChip" };

} // namespace

class LibraryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after the world so that it is destroyed first: the page refers to objects that the
    // world owns.
    std::unique_ptr<QmlHarness> m_qml;

    /// The page over `m_world`, once its first load has ended.
    void showPage(QSize size = { 1280, 800 })
    {
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(pageQml, m_world->inputs(), size));
        // Returning only after the load lets tests read counts and chips without a wait of their
        // own.
        QTRY_VERIFY(!state()->loading());
    }
    // Covers the common case of a fresh world with plain answers. Tests that need delays, failures
    // or another size fill m_world themselves and call the overload above.
    void showPage(const Json &library, const Json &me = { { "user", { { "id", myId } } } },
        const Json &profile = Json::object())
    {
        m_world = std::make_unique<World>();
        m_world->answer(library, me, profile);
        showPage();
    }
    [[nodiscard]] LibraryPageState *state() const
    {
        return m_qml->root()->findChild<LibraryPageState *>("libraryState");
    }
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        return itemsearch::named(m_qml->root(), name);
    }
    [[nodiscard]] QString text(const QString &name) const { return itemsearch::textOf(m_qml->root(), name); }
    [[nodiscard]] bool shows(const QString &name) const { return itemsearch::shows(m_qml->root(), name); }
    [[nodiscard]] QStringList chipTexts() const
    {
        QStringList texts;
        for (const QString &name : chipNames)
            texts << text(name);
        return texts;
    }
    [[nodiscard]] QStringList selectedChips() const
    {
        QStringList selected;
        for (const QString &name : chipNames) {
            // A chip can be absent, for example while the error box takes the page's place; such a
            // chip counts as not selected.
            if (item(name) && item(name)->property("selected").toBool())
                selected << name;
        }
        return selected;
    }
    [[nodiscard]] QStringList cardTitles() const
    {
        QStringList titles;
        for (QQuickItem *card : itemsearch::allNamed<QQuickItem>(m_qml->root(), "trackCard", true))
            titles << itemsearch::named(card, QStringLiteral("cardTitle"))->property("text").toString();
        // Sorted because the order in which the items are found need not be the order on screen.
        // Tests using this check which tracks are shown, not their sequence.
        titles.sort();
        return titles;
    }

private Q_SLOTS:
    void cleanup()
    {
        // The page goes before the world it points into, the same order as the members' own
        // destruction.
        m_qml.reset();
        m_world.reset();
    }

    // A new account: every count 0, and each track section says what will
    // come there under the library icon.
    void newAccountShowsZerosAndEmptyTexts()
    {
        showPage({ { "likes", Json::array() }, { "reposts", Json::array() },
            { "recently_played", Json::array() }, { "playlists", Json::array() } });
        QCOMPARE(chipTexts(),
            QStringList(
                { "Likes (0)", "Reposts (0)", "Recently Played (0)", "Playlists (0)", "My Uploads (0)" }));
        // Likes is the section a new page starts with.
        QCOMPARE(selectedChips(), QStringList({ "likesChip" }));
        const QList<std::pair<QString, QString>> sections
            = { { "likesChip", "Tracks you like will appear here." },
                  { "repostsChip", "Tracks you repost will appear here." },
                  { "recentlyPlayedChip", "Tracks you play will appear here." },
                  { "uploadsChip", "Your uploaded tracks will appear here." } };
        for (const auto &[chip, emptyText] : sections) {
            m_qml->click(item(chip));
            QVERIFY2(shows("libraryEmpty"), qPrintable(chip));
            QCOMPARE(text("libraryEmptyText"), emptyText);
        }
        // Playlists are checked apart from the loop because their empty section differs: it has
        // its own text and keeps the button for making the first one.
        m_qml->click(item("playlistsChip"));
        QVERIFY(!shows("libraryEmpty"));
        QVERIFY(shows("noPlaylists"));
        QCOMPARE(text("noPlaylists"), QStringLiteral("You have not created any playlists yet."));
        QVERIFY(shows("newPlaylistButton"));
        QVERIFY(!shows("playlistGrid"));

        const QList<RecordedRequest> profiles = m_world->service.apiRequests("profile.php");
        // One profile request in all, although five sections were opened: the uploads came with
        // the page's load.
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(profiles.at(0).queryValue(QStringLiteral("id")), QStringLiteral("7"));
    }

    // Without a signed-in user with an id above 0 there is no profile to
    // ask, and the uploads stay empty; the load still succeeds.
    void noKnownUserMeansNoProfileRequest_data()
    {
        QTest::addColumn<Json>("me");
        // Each row reaches "no user" in another way. None is an error, unlike an id given as text,
        // which failureAfterTheLibraryKeepsItsLists() covers.
        QTest::newRow("no user") << Json::object();
        QTest::newRow("user not an object") << Json { { "user", 7 } };
        QTest::newRow("id missing") << Json { { "user", { { "username", "demo" } } } };
        QTest::newRow("id null") << Json { { "user", { { "id", nullptr } } } };
        QTest::newRow("id 0") << Json { { "user", { { "id", 0 } } } };
        QTest::newRow("id below 0") << Json { { "user", { { "id", -3 } } } };
    }

    void noKnownUserMeansNoProfileRequest()
    {
        QFETCH(Json, me);
        // The profile would offer three tracks if asked, so a count of 0 shows that nothing came
        // from there.
        showPage({ { "likes", samples::tracks(2) } }, me, { { "tracks", samples::tracks(3) } });
        QCOMPARE(state()->error(), QString());
        QCOMPARE(m_world->service.apiRequests("profile.php").size(), 0);
        QCOMPARE(text("uploadsChip"), QStringLiteral("My Uploads (0)"));
        QCOMPARE(text("likesChip"), QStringLiteral("Likes (2)"));
    }

    // The id is taken by its whole part when it is a number; a fraction of a
    // user is still that user.
    void realIdIsTruncated()
    {
        // The id 7.9 must be asked for as 7, neither rounded up to 8 nor sent with its fraction.
        showPage(Json::object(), { { "user", { { "id", 7.9 } } } }, { { "tracks", samples::tracks(1) } });
        QCOMPARE(m_world->service.apiRequests("profile.php").at(0).queryValue(QStringLiteral("id")),
            QStringLiteral("7"));
        QCOMPARE(text("uploadsChip"), QStringLiteral("My Uploads (1)"));
    }

    // A member that is not a list counts as empty; the others still fill.
    void memberThatIsNotAListCountsZero()
    {
        // Likes is a text here. It must not stop the load or empty the lists that follow it.
        showPage({ { "likes", "many" }, { "reposts", samples::tracks(2) },
                     { "recently_played", Json::array({ samples::track(5) }) },
                     { "playlists", Json::array({ playlist(1, 3) }) } },
            { { "user", { { "id", myId } } } }, { { "tracks", samples::tracks(3) } });
        QCOMPARE(chipTexts(),
            QStringList(
                { "Likes (0)", "Reposts (2)", "Recently Played (1)", "Playlists (1)", "My Uploads (3)" }));
        // The faulty member looks like an empty section, with the usual text and no error.
        QCOMPARE(text("libraryEmptyText"), QStringLiteral("Tracks you like will appear here."));
        m_qml->click(item("recentlyPlayedChip"));
        QCOMPARE(cardTitles(), QStringList({ "Track 5" }));
        m_qml->click(item("uploadsChip"));
        QCOMPARE(cardTitles(), QStringList({ "Track 1", "Track 2", "Track 3" }));
    }

    // The library and the user go out together; the uploads only once both
    // have answered.
    void libraryAndMeAtOnceThenProfile()
    {
        m_world = std::make_unique<World>();
        m_world->answer({ { "likes", samples::tracks(1) } }, { { "user", { { "id", myId } } } },
            { { "tracks", samples::tracks(2) } }, 300);
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(pageQml, m_world->inputs(), { 1280, 800 }));
        // The answers take 300 ms and this waits at most 250. Both requests must therefore be out
        // before either is answered; sent one after the other, only the first would have been
        // seen.
        QVERIFY(m_world->service.waitForRequests(2, 250));
        QVERIFY(state()->loading());
        QCOMPARE(m_world->service.apiRequests("profile.php").size(), 0);
        QVERIFY(shows("pageBusy"));
        QTRY_VERIFY(!state()->loading());
        const QList<RecordedRequest> &requests = m_world->service.requests();
        QCOMPARE(requests.size(), 3);
        // Third in the list, after library and user in whichever order those two arrived.
        QCOMPARE(requests.at(2).path, FakeService::apiPath(QStringLiteral("profile.php")));
        QCOMPARE(chipTexts().first(), QStringLiteral("Likes (1)"));
        QCOMPARE(chipTexts().last(), QStringLiteral("My Uploads (2)"));
    }

    // A failure after the library was read keeps its lists; the uploads keep
    // theirs. The page shows the error box until "Try again" succeeds.
    void failureAfterTheLibraryKeepsItsLists_data()
    {
        QTest::addColumn<Json>("me");
        QTest::addColumn<ScriptedAnswer>("profile");
        QTest::addColumn<QString>("error");
        // A text id is refused even though "7" could be read as a number, whereas a missing or
        // null id just means that no user is known.
        QTest::newRow("id is text") << Json { { "user", { { "id", "7" } } } }
                                    << ScriptedAnswer::json(200, { { "tracks", samples::tracks(3) } })
                                    << "The signed-in user's id is not a number.";
        QTest::newRow("profile refused")
            << Json { { "user", { { "id", myId } } } }
            << ScriptedAnswer::json(503, { { "error", "Profiles are resting." } }) << "Profiles are resting.";
    }

    void failureAfterTheLibraryKeepsItsLists()
    {
        QFETCH(Json, me);
        QFETCH(ScriptedAnswer, profile);
        QFETCH(QString, error);
        m_world = std::make_unique<World>();
        m_world->answer({ { "likes", samples::tracks(2) } }, me);
        // Set after answer(), which installs a profile answer of its own that would otherwise win.
        m_world->service.onApi("profile.php", profile);
        showPage();
        QCOMPARE(state()->error(), error);
        QCOMPARE(text("errorMessage"), error);
        // The chips are hidden behind the error box, so the kept lists are read from the state:
        // two likes from this load, and no uploads because there were none before.
        QVERIFY(!shows("likesChip"));
        QCOMPARE(state()->likes()->count(), 2);
        QCOMPARE(state()->uploads()->count(), 0);

        // Every request now succeeds, with one like in place of two, so the count shows that the
        // retry really loaded again.
        m_world->answer({ { "likes", samples::tracks(1) } });
        m_qml->click(item("retryButton"));
        QTRY_VERIFY(shows("likesChip"));
        QCOMPARE(state()->error(), QString());
        QCOMPARE(text("likesChip"), QStringLiteral("Likes (1)"));
    }

    // A failed library or user request replaces nothing.
    void failedRequestReplacesNothing_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("library") << "library.php";
        QTest::newRow("me") << "me.php";
    }

    void failedRequestReplacesNothing()
    {
        QFETCH(QString, failing);
        World world;
        LibraryPageState library;
        library.setContext(&world.context);
        world.answer({ { "likes", samples::tracks(2) } }, { { "user", { { "id", myId } } } },
            { { "tracks", samples::tracks(1) } });
        // A first load that succeeds gives the lists something to lose: two likes and one upload.
        testing::wait(library.loadAsync());
        // The second round offers five likes and four uploads, then one request is made to fail.
        // Counts still at 2 and 1 afterwards show that nothing from it was taken over, even when
        // the library itself answered.
        world.answer({ { "likes", samples::tracks(5) } }, { { "user", { { "id", myId } } } },
            { { "tracks", samples::tracks(4) } });
        world.service.onApi("GET", failing, ScriptedAnswer::json(500, { { "error", "Down." } }));
        testing::wait(library.loadAsync());
        QCOMPARE(library.error(), QStringLiteral("Down."));
        QCOMPARE(library.likes()->count(), 2);
        QCOMPARE(library.uploads()->count(), 1);
        // The one profile request is from the first load; the second ended before it got that far.
        QCOMPARE(world.service.apiRequests("profile.php").size(), 1);
    }

    // Switching sections shows lists the page has; choosing the chosen chip
    // keeps it chosen.
    void switchingChipsMakesNoRequest()
    {
        showPage({ { "likes", samples::tracks(1) }, { "playlists", Json::array({ playlist(1, 0) }) } });
        // Taken after the first load, so any request beyond this number comes from the clicks.
        const qsizetype before = m_world->service.requests().size();
        for (const QString &chip : chipNames)
            m_qml->click(item(chip));
        // The second click is the point: a chip that merely toggled would switch its section off.
        m_qml->click(item("playlistsChip"));
        m_qml->click(item("playlistsChip"));
        QCOMPARE(state()->tab(), int(LibraryPageState::Playlists));
        QCOMPARE(selectedChips(), QStringList({ "playlistsChip" }));
        QVERIFY(shows("playlistGrid"));
        // Time for a fault to show: a reload for a chip already chosen would go out at once.
        testing::spinUntil([] { return false; }, 100);
        QCOMPARE(m_world->service.requests().size(), before);

        // The section survives a refresh.
        QCOMPARE(
            item("refreshLibraryButton")->property("label").toString(), QStringLiteral("Refresh Library"));
        m_qml->click(item("refreshLibraryButton"));
        // The new request is awaited first, since loading() is also false before the refresh has
        // begun.
        QTRY_COMPARE(m_world->libraryLoads(), 2);
        QTRY_VERIFY(!state()->loading());
        QCOMPARE(selectedChips(), QStringList({ "playlistsChip" }));
    }

    // Cancel, a click outside and a blank title all end the same way: nothing.
    void createThatEndsWithoutATitle_data()
    {
        QTest::addColumn<QVariant>("answer");
        // An invalid QVariant stands for a dialog closed without an answer. The rows below do
        // answer, but with a title that is empty once trimmed.
        QTest::newRow("Cancel or outside") << QVariant();
        QTest::newRow("blank title") << QVariant::fromValue(
            PlaylistDraft { QStringLiteral("  \t "), QStringLiteral("public") });
        QTest::newRow("empty title") << QVariant::fromValue(
            PlaylistDraft { QString(), QStringLiteral("private") });
    }

    void createThatEndsWithoutATitle()
    {
        QFETCH(QVariant, answer);
        showPage({ { "playlists", Json::array() } });
        // The scripted answer has to be ready before the click that asks for it.
        m_world->dialogs.answers = { answer };
        m_qml->click(item("playlistsChip"));
        m_qml->click(item("newPlaylistButton"));
        QTRY_COMPARE(m_world->dialogs.requests.size(), 1);
        QCOMPARE(m_world->dialogs.requests.at(0).kind, QStringLiteral("newPlaylist"));
        // Time for a fault to show: a creation sent without a name would arrive by now.
        testing::spinUntil([] { return false; }, 150);
        // The three are the library, user and profile requests of the first load; a creation would
        // be the fourth.
        QCOMPARE(m_world->service.requests().size(), 3);
        QCOMPARE(m_world->shownMessages.size(), 0);
        QVERIFY(!state()->loading());
    }

    // The title goes out trimmed, with the visibility chosen; the message
    // comes once the library shows the new playlist.
    void createSendsTheTrimmedTitleThenReloads_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<QByteArray>("body");
        // Spaces in front and a line break behind must both go, while the space inside the title
        // stays.
        QTest::newRow("public") << "  Night drive \n"
                                << "public"
                                << QByteArray(
                                       R"({"action":"create","title":"Night drive","visibility":"public"})");
        QTest::newRow("private") << "Deep focus"
                                 << "private"
                                 << QByteArray(
                                        R"({"action":"create","title":"Deep focus","visibility":"private"})");
    }

    void createSendsTheTrimmedTitleThenReloads()
    {
        QFETCH(QString, typed);
        QFETCH(QString, visibility);
        QFETCH(QByteArray, body);
        showPage({ { "playlists", Json::array() } });
        m_world->dialogs.answers = { QVariant::fromValue(PlaylistDraft { typed, visibility }) };
        // The service's own text is "Made it."; the page must show its fixed message instead, as
        // checked below.
        m_world->service.onApi("POST", "playlists.php",
            ScriptedAnswer::json(201, { { "message", "Made it." }, { "playlist", playlist(9, 0) } }));
        // The reload is slow, so a message before it would show.
        m_world->service.onApi("GET", "library.php",
            ScriptedAnswer::json(200, { { "playlists", Json::array({ playlist(9, 0) }) } }).after(200));
        // Starts at -1, a count that no list can have, so a message that never came is not
        // mistaken for an empty list.
        int playlistsWhenShown = -1;
        // Reads the count at the moment the message is queued. A value of 1 proves that the reload
        // had finished by then; a message sent right after the creation would record 0.
        connect(&m_world->messages, &MessageQueue::enqueued, this,
            [&] { playlistsWhenShown = state()->playlists()->count(); });

        m_qml->click(item("playlistsChip"));
        m_qml->click(item("newPlaylistButton"));
        // Busy from the request to the end of the reload.
        QTRY_VERIFY(state()->creating());
        QVERIFY(!item("newPlaylistButton")->isEnabled());
        QVERIFY(itemsearch::named(item("newPlaylistButton"), "buttonBusy")->isVisible());
        QTRY_COMPARE(m_world->shownMessages.size(), 1);
        // The button is free again by the time the message is seen, with no further wait.
        QVERIFY(!state()->creating());
        QVERIFY(item("newPlaylistButton")->isEnabled());
        QCOMPARE(m_world->shownMessages.at(0).at(0).toString(), QStringLiteral("Playlist created."));
        QCOMPARE(playlistsWhenShown, 1);
        // One load for opening the page and one after the creation.
        QCOMPARE(m_world->libraryLoads(), 2);
        const QList<RecordedRequest> posts = m_world->service.apiRequests("playlists.php");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.at(0).method, QByteArray("POST"));
        // Compared byte for byte, so the order of the members is part of what is checked.
        QCOMPARE(posts.at(0).body, body);
        QCOMPARE(text("playlistsChip"), QStringLiteral("Playlists (1)"));
        QCOMPARE(state()->tab(), int(LibraryPageState::Playlists));
    }

    // A refused creation says why and reloads nothing; a reload that fails
    // after a creation still reports the creation.
    void failedCreateOrReload_data()
    {
        QTest::addColumn<ScriptedAnswer>("created");
        QTest::addColumn<bool>("reloadFails");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("libraryLoads");
        QTest::newRow("creation refused")
            << ScriptedAnswer::json(422, { { "error", "You have too many playlists." } }) << false
            << "You have too many playlists." << QString() << 1;
        QTest::newRow("reload failed")
            << ScriptedAnswer::json(201, Json::object()) << true << "Playlist created."
            << "Down." << 2;
    }
    void failedCreateOrReload()
    {
        QFETCH(ScriptedAnswer, created);
        QFETCH(bool, reloadFails);
        QFETCH(QString, message);
        QFETCH(QString, error);
        QFETCH(int, libraryLoads);
        showPage({ { "playlists", Json::array() } });
        m_world->dialogs.answers = { QVariant::fromValue(PlaylistDraft { QStringLiteral("Mix"), "public" }) };
        m_world->service.onApi("POST", "playlists.php", created);
        if (reloadFails)
            m_world->service.onApi("GET", "library.php", ScriptedAnswer::json(500, { { "error", "Down." } }));
        state()->createPlaylist();
        QTRY_COMPARE(m_world->shownMessages.size(), 1);
        QCOMPARE(m_world->shownMessages.at(0).at(0).toString(), message);
        QVERIFY(!state()->creating());
        // A reload would follow the message at once: a chance to.
        testing::spinUntil([] { return false; }, 100);
        QCOMPARE(m_world->libraryLoads(), libraryLoads);
        QCOMPARE(state()->error(), error);
    }

    // A card opens its playlist; the page's change callback is this
    // library's reload, and it ends only when the reload has.
    void cardOpensThePlaylistWithTheReloadAsItsCallback()
    {
        showPage({ { "playlists", Json::array({ playlist(4, 2), playlist(5, 1) }) } });
        m_qml->click(item("playlistsChip"));
        const QList<QQuickItem *> cards
            = itemsearch::allNamed<QQuickItem>(m_qml->root(), "playlistCard", true);
        QCOMPARE(cards.size(), 2);
        // The second card is clicked, so opening the first playlist by mistake would give id 4
        // instead of 5.
        m_qml->click(cards.at(1));
        QCOMPARE(m_world->opened.pages.size(), 1);
        const OpenedPages::Page &page = m_world->opened.pages.at(0);
        QCOMPARE(page.view, QStringLiteral("PlaylistPage.qml"));
        QCOMPARE(page.inputs.value(QStringLiteral("playlistId")).toLongLong(), 5);
        // The request (and the callback it owned) died with the unaccepted
        // page; the state's own call shows what the callback runs.
        m_world->service.onApi("GET", "library.php",
            ScriptedAnswer::json(200, { { "playlists", Json::array({ playlist(4, 2) }) } }).after(100));
        AsyncCallback *callback = nullptr;
        connect(&m_world->navigator, &Navigator::pushRequested, this, [&](PageRequest *request) {
            // The callback is taken from the request while the signal is being delivered, and run
            // right there, because it lives no longer than the request.
            callback = request->inputs().value(QStringLiteral("onChanged")).value<AsyncCallback *>();
            QVERIFY(callback);
            testing::wait((*callback)());
            // The new answer holds one playlist instead of two. Seeing it as soon as the wait
            // ends, with loading() false, shows that the callback covers the whole reload.
            QCOMPARE(state()->playlists()->count(), 1);
            QVERIFY(!state()->loading());
        });
        state()->openPlaylist(4);
        // Without a push the handler would not run and its checks would be passed over; a null
        // pointer here reveals that.
        QVERIFY(callback);
        QCOMPARE(m_world->libraryLoads(), 2);
    }

    // A page that has gone drops its answers and says nothing.
    void answersForAClosedPageAreDropped()
    {
        World world;
        world.answer({ { "playlists", Json::array() } });
        // Made with new so that it can be deleted while its request is still under way. The world
        // is declared first and outlives it.
        auto *library = new LibraryPageState;
        library->setContext(&world.context);
        world.dialogs.answers = { QVariant::fromValue(PlaylistDraft { QStringLiteral("Mix"), "public" }) };
        world.service.onApi("POST", "playlists.php", ScriptedAnswer::json(201, Json::object()).after(150));
        library->createPlaylist();
        // Makes sure that the request has left before the page goes; otherwise there would be no
        // answer to drop.
        QVERIFY(world.service.waitForRequests(1));
        delete library;
        // Past the answer (150 ms), time for a fault to show: a gone page would show its message or reload.
        testing::spinUntil([] { return false; }, 300);
        QCOMPARE(world.shownMessages.size(), 0);
        QCOMPARE(world.libraryLoads(), 0);
    }

    // Columns by the width the grid has; each bound belongs to the narrower layout.
    void gridColumns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("700") << 700.0 << 2;
        // Two columns up to and including 720, three from just above it; the next change lies
        // between 1050 and 1051.
        QTest::newRow("720") << 720.0 << 2;
        QTest::newRow("720.5") << 720.5 << 3;
        QTest::newRow("1000") << 1000.0 << 3;
        QTest::newRow("1050") << 1050.0 << 3;
        QTest::newRow("1051") << 1051.0 << 4;
        QTest::newRow("1100") << 1100.0 << 4;
    }

    void gridColumns()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(CardGridLayout::playlists.columns(width), columns);
        const qreal cell = CardGridLayout::playlists.cellWidth(width);
        // Cells and the 14 px gaps between them fill the width exactly. At 1000 with three
        // columns, (1000 - 28) / 3 gives cells 324 wide.
        QCOMPARE(cell * columns + 14 * (columns - 1), width);
        // The same cells are 324 / 1.25 = 259.2 high.
        QCOMPARE(cell, CardGridLayout::playlists.cellHeight(width) * 1.25);
    }

    // The grid as drawn: as many cards in a row as the rule says, and as
    // tall as its rows.
    void gridAsDrawn()
    {
        m_world = std::make_unique<World>();
        PlaylistListModel playlists;
        // Counts of 0, 1, 2 and 5 let the texts below show both the singular and the plural, and
        // the third record shows the other visibility.
        playlists.setRecords({ VorPlaylist::fromJson(playlist(1, 0)), VorPlaylist::fromJson(playlist(2, 1)),
            VorPlaylist::fromJson(playlist(3, 2, "private")), VorPlaylist::fromJson(playlist(4, 5)) });
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(R"(
            import QtQuick
            import Vorsai
            PlaylistLibrary { width: 1000 })",
            { { QStringLiteral("playlists"),
                QVariant::fromValue(static_cast<RecordListModel *>(&playlists)) } },
            { 1000, 800 }));
        const QList<QQuickItem *> cards = itemsearch::allNamed<QQuickItem>(m_qml->root(), "playlistCard");
        QCOMPARE(cards.size(), 4);
        const qreal cell = CardGridLayout::playlists.cellWidth(1000);
        // The third card ends the first row at 2 * (324 + 14) = 676. The fourth wraps to the next
        // row, at 259.2 + 14 = 273.2.
        QCOMPARE(cards.at(2)->x(), 2 * (cell + 14));
        QCOMPARE(cards.at(3)->y(), CardGridLayout::playlists.cellHeight(1000) + 14);
        QCOMPARE(item("playlistGrid")->height(), CardGridLayout::playlists.height(1000, 4));

        QStringList counts;
        for (QQuickItem *card : cards)
            counts << itemsearch::named(card, QStringLiteral("playlistCount"))->property("text").toString();
        QCOMPARE(counts,
            QStringList(
                { "0 tracks • public", "1 track • public", "2 tracks • private", "5 tracks • public" }));
        QVERIFY(!shows("noPlaylists"));
    }

    // Beside the shell's side panel (230 px) the narrowest cards of three
    // and of four columns still hold every text inside their rounded
    // corners: what does not fit is cut short, not drawn over the edge.
    void cardTextsStayInsideTheCard_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("columns");
        // The panel's share is taken off, leaving pages 777 and 1107 wide. The grid inside must
        // stay just over 720 and 1050, where cards are narrowest for their number of columns.
        QTest::newRow("1007, three columns") << 1007 << 3;
        QTest::newRow("1337, four columns") << 1337 << 4;
    }

    void cardTextsStayInsideTheCard()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, columns);
        // Long title, four-digit count and the longer visibility word: the widest texts a card has
        // to cope with here. The two short playlists beside it check the ordinary case.
        Json longTitle = playlist(1, 1200, "private");
        longTitle["title"] = "A very long playlist title for the late night drive home";
        m_world = std::make_unique<World>();
        m_world->answer({ { "playlists", Json::array({ longTitle, playlist(2, 1), playlist(3, 0) }) } });
        showPage(QSize(windowWidth - 230, 800));
        m_qml->click(item("playlistsChip"));
        // Confirms that the window size gave the intended layout, since the page's own margins
        // also take some width.
        QCOMPARE(CardGridLayout::playlists.columns(item("playlistGrid")->width()), columns);

        const QList<QQuickItem *> cards
            = itemsearch::allNamed<QQuickItem>(m_qml->root(), "playlistCard", true);
        QCOMPARE(cards.size(), 3);
        const qreal margin = 14;
        for (QQuickItem *card : cards) {
            int texts = 0;
            for (QObject *object : itemsearch::descendants(card)) {
                auto *text = qobject_cast<QQuickItem *>(object);
                // Text items are recognised by having both contentWidth and elide. Icons, shapes
                // and hidden items are passed over.
                if (!text || !text->isVisible() || text->metaObject()->indexOfProperty("contentWidth") < 0
                    || text->metaObject()->indexOfProperty("elide") < 0)
                    continue;
                ++texts;
                // The box laid out, or the glyphs when they run past it.
                const qreal drawn = qMax(text->width(), text->property("contentWidth").toReal());
                // Mapped into the card's coordinates, because a text may sit several items deep.
                // In a card 240 wide, it would have to lie between 14 and 226.
                const qreal left = text->mapToItem(card, QPointF(0, 0)).x();
                QVERIFY2(left >= margin && left + drawn <= card->width() - margin,
                    qPrintable(QStringLiteral("\"%1\" spans %2 to %3 in a card of %4")
                                   .arg(text->property("text").toString())
                                   .arg(left)
                                   .arg(left + drawn)
                                   .arg(card->width())));
            }
            // Guards the loop itself: if the filter above matched nothing, every card would pass
            // unchecked.
            QVERIFY(texts >= 4); // title, count, the chevron and "Open playlist" at least
        }
        QCOMPARE(
            itemsearch::textOf(cards.at(0), QStringLiteral("playlistOpen")), QStringLiteral("Open playlist"));
    }

    // The dialog as the window shows it: the title field has the focus and
    // takes at most 150 characters; "Create" and Enter answer with the title
    // as typed and the visibility chosen, Cancel with nothing.
    void newPlaylistDialog_data()
    {
        QTest::addColumn<QString>("finish"); ///< "createButton", "enter" or "cancelButton"
        QTest::addColumn<bool>("makePrivate");
        QTest::newRow("create, private") << "createButton" << true;
        QTest::newRow("create, public") << "createButton" << false;
        QTest::newRow("Enter, private") << "enter" << true;
        QTest::newRow("cancel") << "cancelButton" << true;
    }

    void newPlaylistDialog()
    {
        QFETCH(QString, finish);
        QFETCH(bool, makePrivate);
        const bool create = finish != QLatin1String("cancelButton");
        QmlHarness harness;
        QVERIFY(harness.create(R"(
            import QtQuick
            import Vorsai
            DialogHost { anchors.fill: parent })"));
        auto *dialogs = harness.root()->property("dialogs").value<Dialogs *>();
        auto asked = playlists::askNewPlaylist(dialogs);
        QObject *dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            dialog = harness.root()->findChild<QObject *>(QStringLiteral("newPlaylistDialog"));
            return dialog && dialog->property("opened").toBool();
        }));
        auto *field = dialog->findChild<QQuickItem *>(QStringLiteral("playlistTitleField"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("maximumLength").toInt(), 150);
        // The outlined field of every form, not the toolkit's underlined one.
        QVERIFY(QByteArray(field->metaObject()->className()).startsWith("LoginField"));
        auto *visibility = dialog->findChild<QQuickItem *>(QStringLiteral("playlistVisibility"));
        QCOMPARE(visibility->property("currentValue").toString(), QStringLiteral("public"));
        if (makePrivate)
            visibility->setProperty("currentIndex", 1);
        for (const char character : QByteArray(" Mix "))
            QTest::keyClick(harness.window(), character);
        if (finish == QLatin1String("enter"))
            QTest::keyClick(harness.window(), Qt::Key_Return);
        else
            harness.click(dialog->findChild<QQuickItem *>(finish));
        const std::optional<PlaylistDraft> draft = testing::wait(std::move(asked));
        QCOMPARE(draft.has_value(), create);
        if (create) {
            QCOMPARE(draft->title, QStringLiteral(" Mix "));
            QCOMPARE(draft->visibility, makePrivate ? QStringLiteral("private") : QStringLiteral("public"));
        }
    }
};

QTEST_MAIN(LibraryTest)
#include "test_library.moc"
