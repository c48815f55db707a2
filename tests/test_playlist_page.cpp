// The playlist page: what it shows for each answer, playing a track (a fresh
// copy; SoundCloud tracks open their page; one listen once it plays),
// removing a track (this page, then the library), and deleting the playlist
// (the library reloads before the page closes).
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "ScriptedDialogs.h"
#include "TaskRunner.h"
#include "ui/AsyncCallback.h"
#include "ui/library/PlaylistPageState.h"

#include <QCoroTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// The id appears in the sample answer, in the page's input and in the expected request bodies, so
// they agree by sharing this constant.
constexpr qint64 playlistId = 3;

/// Playlist 3 with tracks 11 and 12; `extra` members replace or add to these.
Json playlist(Json extra = Json::object())
{
    Json object = { { "id", playlistId }, { "title", "Night drive" }, { "description", "Picked by hand." },
        { "visibility", "private" }, { "track_count", 2 },
        { "tracks", Json::array({ samples::track(11), samples::track(12) }) } };
    // update replaces whole members: a "tracks" in `extra` takes the place of both sample tracks
    // and is not added to them. The count is not worked out again, so a caller who changes the
    // tracks sets "track_count" too, unless the two are meant to disagree.
    object.update(extra);
    return object;
}

/// The page's world: scripted dialogs, the messages shown, and a change
/// callback that notes what the page had done when it ran.
struct World : ScreenWorld
{
    World()
    {
        // Questions the page asks through the context reach the scripted dialogs, so no test waits
        // for a person.
        context.setDialogs(&dialogs);
        // A default for tests that make a World without showPage. A later onApi for the same
        // method and endpoint takes its place, which is how tests change the answer between two
        // loads.
        service.onApi("GET", "playlists.php", ScriptedAnswer::json(200, { { "playlist", playlist() } }));
    }

    ScriptedDialogs dialogs;
    // The spies connect to members of ScreenWorld. Those exist already, since a base is
    // constructed before the members of the derived struct.
    QSignalSpy shownMessages { &messages, &MessageQueue::enqueued };
    QSignalSpy backs { &navigator, &Navigator::backRequested };
    /// For each run of the callback: how many times the page had loaded.
    QList<int> loadsWhenChanged;
    /// How long the callback takes, as the library's reload would.
    int callbackMs = 0;
    /// Whether the page had asked to close when a run of the callback ended.
    QList<bool> backBeforeCallbackEnded;
    // The load count is noted before the wait and the close after it. One run therefore tells both
    // what came before the library's reload and whether the page held back until the reload was
    // over.
    AsyncCallback onChanged { [this]() -> QCoro::Task<> {
        loadsWhenChanged << playlistLoads();
        co_await QCoro::sleepFor(std::chrono::milliseconds(callbackMs));
        backBeforeCallbackEnded << !backs.isEmpty();
    } };

    // Only GET counts as a load, because removing and deleting post to the same endpoint. Requests
    // are counted when they reach the service, so a load still waiting for its answer is included.
    [[nodiscard]] int playlistLoads() const { return countOf("playlists.php", "GET"); }
    [[nodiscard]] int countOf(const QString &endpoint, const QByteArray &method) const
    {
        int count = 0;
        for (const RecordedRequest &request : service.apiRequests(endpoint))
            count += request.method == method ? 1 : 0;
        return count;
    }
};

const QByteArray pageQml = R"(
import QtQuick
import Vorsai

PlaylistPage {
    anchors.fill: parent
}
)";

// Expected bodies are compared as bytes with what was sent, so spacing and the order of members
// matter as well as the values.
QByteArray compact(const Json &value)
{
    return QByteArray::fromStdString(value.dump());
}

} // namespace

class PlaylistPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after the world, so it is destroyed first: the page holds a pointer to the world's
    // onChanged.
    std::unique_ptr<QmlHarness> m_qml;

    /// The page of playlist 3 once its load has ended.
    void showPage(const Json &answer = { { "playlist", playlist() } })
    {
        // A world that a test has already prepared is kept; otherwise each test starts with a new
        // one, because cleanup drops the last.
        if (!m_world)
            m_world = std::make_unique<World>();
        m_world->service.onApi("GET", "playlists.php", ScriptedAnswer::json(200, answer));
        m_qml = std::make_unique<QmlHarness>();
        // The id goes in as a double, the number type of JavaScript. The callback goes in as a
        // pointer, so the world has to outlive the page.
        QVERIFY(m_qml->create(pageQml,
            m_world->inputs({ { QStringLiteral("playlistId"), double(playlistId) },
                { QStringLiteral("onChanged"), QVariant::fromValue(&m_world->onChanged) } }),
            { 1100, 800 }));
        // QTRY_VERIFY runs the event loop while it waits. The load needs that loop to finish, so a
        // plain check here would see the page still loading.
        QTRY_VERIFY(!state()->loading());
    }
    [[nodiscard]] PlaylistPageState *state() const
    {
        // Looked up afresh on each call, since showPage builds a new harness and an older pointer
        // would dangle.
        return m_qml->root()->findChild<PlaylistPageState *>("playlistState");
    }
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        return itemsearch::named(m_qml->root(), name);
    }
    [[nodiscard]] QString text(const QString &name) const { return itemsearch::textOf(m_qml->root(), name); }
    [[nodiscard]] bool shows(const QString &name) const { return itemsearch::shows(m_qml->root(), name); }
    [[nodiscard]] QList<QQuickItem *> rows() const
    {
        // Searched again on each call, so after a reload the list holds the rows of that moment.
        // Indexes count from 0: row 0 is track 11 and row 1 is track 12 in the default playlist.
        return itemsearch::allNamed<QQuickItem>(m_qml->root(), "playlistTrackRow", true);
    }
    [[nodiscard]] QQuickItem *rowButton(int row, const char *name) const
    {
        // The search starts at the row, because the same button names occur in each row.
        return itemsearch::named(rows().at(row), QString::fromLatin1(name));
    }

private Q_SLOTS:
    void cleanup()
    {
        // The page goes before the world it points into. Qt Test calls cleanup after each data row
        // too, so rows share no requests, dialogs or messages.
        m_qml.reset();
        m_world.reset();
    }

    void faces_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("deletable");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("rows");
        QTest::newRow("no playlist") << Json { { "message", "Nothing here." } } << "Playlist" << false
                                     << QString() << 0;
        // The playlist is complete but wrapped in an array. The page must treat that like a
        // missing one and not take the first element.
        QTest::newRow("playlist not an object")
            << Json { { "playlist", Json::array({ playlist() }) } } << "Playlist" << false << QString() << 0;
        // The count is the service's, whatever the rows say, and "tracks" even for one.
        QTest::newRow("count disagrees with the rows")
            << Json { { "playlist", playlist({ { "track_count", 1 } }) } } << "Night drive" << true
            << "1 tracks • private" << 2;
        QTest::newRow("no tracks") << Json { { "playlist",
            playlist({ { "track_count", 0 }, { "visibility", "public" }, { "tracks", Json::array() } }) } }
                                   << "Night drive" << true << "0 tracks • public" << 0;
    }

    void faces()
    {
        QFETCH(Json, answer);
        QFETCH(QString, title);
        QFETCH(bool, deletable);
        QFETCH(QString, summary);
        QFETCH(int, rows);
        showPage(answer);
        QCOMPARE(text("pushedPageTitle"), title);
        QCOMPARE(shows("deletePlaylistButton"), deletable);
        // `this->` is needed because the fetched column `rows` hides the method of that name.
        QCOMPARE(this->rows().size(), rows);
        // Without a playlist there is no heading, summary or cover to look at, so these rows end
        // after the empty text.
        if (!deletable) {
            QCOMPARE(text("pageEmpty"), QStringLiteral("Playlist not found."));
            QVERIFY(!shows("playlistTracks"));
            return;
        }
        QCOMPARE(text("playlistSummary"), summary);
        QCOMPARE(text("playlistHeading"), title);
        QCOMPARE(item("playlistCover")->width(), 150.0);
        QCOMPARE(item("playlistCover")->height(), 150.0);
        QCOMPARE(shows("playlistEmpty"), rows == 0);
        if (rows == 0)
            QCOMPARE(text("playlistEmpty"), QStringLiteral("This playlist is empty."));
        // One request for the whole opening: setting the page's inputs must not start a load for
        // each of them.
        const QList<RecordedRequest> requests = m_world->service.apiRequests("playlists.php");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).queryValue(QStringLiteral("id")), QStringLiteral("3"));
    }

    void rowsShowTheirTrack()
    {
        // Each track carries one special case: track 11 lives on SoundCloud, and track 12 has an
        // artist whose display name is two spaces.
        showPage({ { "playlist",
            playlist({ { "description", "" },
                { "tracks",
                    Json::array({ samples::track(11, { { "is_soundcloud", true } }),
                        samples::track(12, { { "artist", samples::artist(5, "  ") } }) }) } }) } });
        QVERIFY(!shows("playlistDescription"));
        QCOMPARE(itemsearch::named(rows().at(0), "rowTitle")->property("text").toString(),
            QStringLiteral("Track 11"));
        // The sample artist's number is the track's plus 100, hence 111 for track 11.
        QCOMPARE(itemsearch::named(rows().at(0), "rowArtist")->property("text").toString(),
            QStringLiteral("Artist 111"));
        // A blank display name counts as none, so the row falls back to the username.
        QCOMPARE(itemsearch::named(rows().at(1), "rowArtist")->property("text").toString(),
            QStringLiteral("artist5"));
        QCOMPARE(rowButton(0, "rowPlayButton")->property("name").toString(), QStringLiteral("cloud"));
        QCOMPARE(rowButton(1, "rowPlayButton")->property("name").toString(), QStringLiteral("play_arrow"));
        QCOMPARE(rowButton(1, "rowRemoveButton")->property("label").toString(),
            QStringLiteral("Remove from playlist"));
    }

    // A click on the row elsewhere opens the track with the playlist as its queue.
    void rowOpensItsTrack()
    {
        showPage();
        // The point lies inside the row but away from its buttons, which have actions of their
        // own.
        m_qml->click(rows().at(1), QPointF(30, 30));
        QCOMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.at(0).view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(m_world->opened.pages.at(0).inputs.value(QStringLiteral("trackId")).toLongLong(), 12);
        QCOMPARE(m_world->opened.pages.at(0).queueIds, QList<qint64>({ 11, 12 }));
        // Opening the page needs no fresh copy. Only the play button asks for one.
        QCOMPARE(m_world->service.apiRequests("track.php").size(), 0);
    }

    // The fresh copy decides: a track that lives on SoundCloud now opens its
    // page, and nothing is played or recorded.
    void soundCloudCopyOpensItsPage()
    {
        showPage();
        // The row still holds a track without the SoundCloud mark, so only the answer can send the
        // click to the track's page.
        m_world->service.onApi("track.php",
            ScriptedAnswer::json(200, { { "track", samples::track(12, { { "is_soundcloud", true } }) } }));
        m_qml->click(rowButton(1, "rowPlayButton"));
        // Waited for, unlike a click on the row itself, because the page opens only after the
        // fresh copy has come.
        QTRY_COMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.at(0).view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(m_world->opened.pages.at(0).inputs.value(QStringLiteral("trackId")).toLongLong(), 12);
        QCOMPARE(m_world->opened.pages.at(0).queueIds, QList<qint64>({ 11, 12 }));
        // Time for a fault to show: a play started beside the opened page would show by now.
        testing::spinUntil([] { return false; }, 150);
        QCOMPARE(m_world->player.currentTrackId(), -1);
        QCOMPARE(m_world->countOf("library.php", "POST"), 0);
        QCOMPARE(m_world->shownMessages.size(), 0);
    }

    // Any other track plays with the playlist as its queue, and one listen
    // goes out once it is playing, for the fresh copy (or the row's track
    // when the answer has none).
    void playRecordsOneListenAfterPlaybackStarted_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QString>("playedTitle");
        QTest::newRow("fresh copy") << Json { { "track", samples::track(12, { { "title", "Renamed" } }) } }
                                    << "Renamed";
        // An answer that succeeds but names no track is no failure: the row's own track plays,
        // under its old title.
        QTest::newRow("no track in the answer") << Json::object() << "Track 12";
    }

    void playRecordsOneListenAfterPlaybackStarted()
    {
        QFETCH(Json, answer);
        QFETCH(QString, playedTitle);
        showPage();
        m_world->service.onApi("track.php", ScriptedAnswer::json(200, answer));
        // Starts at -1, the player's value for no track. The handler notes the current track as
        // the listen arrives, so a listen sent before playback began would leave -1 here and fail
        // the comparison with 12.
        qint64 playingWhenRecorded = -1;
        m_world->service.on(
            "POST", FakeService::apiPath(QStringLiteral("library.php")), [&](const RecordedRequest &) {
                playingWhenRecorded = m_world->player.currentTrackId();
                // The service refuses the listen on purpose, so the test also shows that such a
                // failure reaches neither the player nor the messages.
                return ScriptedAnswer::json(500, { { "error", "Listens are resting." } });
            });
        m_qml->click(rowButton(1, "rowPlayButton"));
        QTRY_COMPARE(m_world->countOf("library.php", "POST"), 1);
        QCOMPARE(playingWhenRecorded, 12);
        // "Renamed" can only come from the fresh copy, so the title tells which of the two tracks
        // went into the player.
        QCOMPARE(m_world->player.currentTrack()->title(), playedTitle);
        QCOMPARE(m_world->player.queue().size(), 2);
        // The second row was pressed, so the queue of both tracks starts at index 1, not at its
        // beginning.
        QCOMPARE(m_world->player.queueIndex(), 1);
        QCOMPARE(m_world->service.apiRequests("library.php").at(0).body, QByteArray(R"({"track_id":12})"));
        // Time for a fault to show: a second listen recorded would arrive by now.
        testing::spinUntil([] { return false; }, 150);
        QCOMPARE(m_world->countOf("library.php", "POST"), 1);
        QCOMPARE(m_world->shownMessages.size(), 0); // the failed listen is nobody's concern
    }

    // Without the fresh copy nothing plays and nothing is said.
    void failedFetchPlaysNothingQuietly_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::newRow("refused") << ScriptedAnswer::json(404, { { "error", "Track not found." } });
        QTest::newRow("no connection") << ScriptedAnswer::dropped();
    }

    void failedFetchPlaysNothingQuietly()
    {
        QFETCH(ScriptedAnswer, answer);
        showPage();
        m_world->service.onApi("track.php", answer);
        state()->play(11);
        // (The network layer asks again once when a connection drops.)
        QTRY_VERIFY(!m_world->service.apiRequests("track.php").isEmpty());
        // Time for a fault to show: a track that played anyway would start by now.
        testing::spinUntil([] { return false; }, 200);
        QCOMPARE(m_world->player.currentTrackId(), -1);
        QCOMPARE(m_world->shownMessages.size(), 0);
        QCOMPARE(m_world->countOf("library.php", "POST"), 0);
    }

    // Remove: the request, then this page's reload, then the library's; the
    // row is gone once the reload has come.
    void removeReloadsThisPageBeforeTheLibrary()
    {
        showPage();
        m_world->service.onApi(
            "POST", "playlists.php", ScriptedAnswer::json(200, { { "message", "Removed." } }));
        // The reload's answer is held back for 150 ms. The rows below are compared without waiting
        // once the callback has run, so a callback that ran before this answer would find two rows
        // and fail.
        m_world->service.onApi("GET", "playlists.php",
            ScriptedAnswer::json(200,
                { { "playlist",
                    playlist({ { "track_count", 1 }, { "tracks", Json::array({ samples::track(11) }) } }) } })
                .after(150));
        m_qml->click(rowButton(1, "rowRemoveButton"));
        QTRY_COMPARE(m_world->loadsWhenChanged.size(), 1);
        // Two loads: the opening one and the reload. A 1 would mean that the library was told
        // first.
        QCOMPARE(m_world->loadsWhenChanged.at(0), 2);
        QCOMPARE(rows().size(), 1);
        QCOMPARE(text("playlistSummary"), QStringLiteral("1 tracks • private"));
        // The order is GET, POST, GET, so index 1 is the removal.
        const QList<RecordedRequest> requests = m_world->service.apiRequests("playlists.php");
        QCOMPARE(requests.at(1).method, QByteArray("POST"));
        QCOMPARE(requests.at(1).body,
            compact({ { "action", "remove" }, { "playlist_id", playlistId }, { "track_id", 12 } }));
        QCOMPARE(m_world->shownMessages.size(), 0);
        QCOMPARE(m_world->backs.size(), 0);
    }

    // A change the service refuses says why, reloads nothing and keeps the
    // page open as it was.
    void failedChangeSaysWhyAndKeepsThePage_data()
    {
        QTest::addColumn<bool>("deleting"); ///< the playlist, else its first track
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("remove a track") << false << 404 << "That track is not in this playlist.";
        QTest::newRow("delete the playlist") << true << 403 << "You can only change your own playlists.";
    }
    void failedChangeSaysWhyAndKeepsThePage()
    {
        QFETCH(bool, deleting);
        QFETCH(int, status);
        QFETCH(QString, error);
        showPage();
        m_world->dialogs.answers = { true };
        m_world->service.onApi(
            "POST", "playlists.php", ScriptedAnswer::json(status, { { "error", error.toStdString() } }));
        if (deleting)
            state()->deletePlaylist();
        else
            state()->remove(0);
        QTRY_COMPARE(m_world->shownMessages.size(), 1);
        QCOMPARE(m_world->shownMessages.at(0).at(0).toString(), error);
        // A reload or a close would follow the message at once: a chance to.
        testing::spinUntil([] { return false; }, 100);
        QCOMPARE(m_world->playlistLoads(), 1);
        QCOMPARE(m_world->loadsWhenChanged.size(), 0);
        QCOMPARE(m_world->backs.size(), 0);
        QCOMPARE(rows().size(), 2);
    }

    // While a removal runs, its row's button turns busy and every change of
    // the playlist waits; a failure gives the buttons back.
    void removalShowsItsRowBusyUntilItsEnd_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("removed") << 200;
        QTest::newRow("refused") << 403;
    }
    void removalShowsItsRowBusyUntilItsEnd()
    {
        QFETCH(int, status);
        showPage();
        // The answer takes 400 ms, long enough to look at the buttons while the removal is under
        // way. The GET answer still holds both tracks, so row 0 is there to be checked after a
        // successful removal too.
        m_world->service.onApi(
            "POST", "playlists.php", ScriptedAnswer::json(status, Json::object()).after(400));
        m_qml->click(rowButton(1, "rowRemoveButton"));
        // Holds the id of the track being removed, and 0 when no removal runs. The page uses it to
        // tell the busy row from the others.
        QTRY_COMPARE(state()->removingTrackId(), qint64(12));
        QVERIFY(itemsearch::named(rowButton(1, "rowRemoveButton"), "buttonBusy")->isVisible());
        QVERIFY(!rowButton(1, "rowRemoveButton")->isEnabled());
        QVERIFY(!rowButton(0, "rowRemoveButton")->isEnabled());
        QVERIFY(!item("deletePlaylistButton")->isEnabled());
        // These calls go past the disabled buttons, so the state itself has to turn them away. One
        // POST and no dialog at the end show that it did, before any question was asked.
        state()->remove(0);
        state()->deletePlaylist();
        QTRY_COMPARE(state()->removingTrackId(), qint64(0));
        QCOMPARE(m_world->countOf("playlists.php", "POST"), 1);
        QVERIFY(m_world->dialogs.requests.isEmpty());
        QVERIFY(item("deletePlaylistButton")->isEnabled());
        QVERIFY(rowButton(0, "rowRemoveButton")->isEnabled());
    }

    void deletionShowsItsButtonBusyUntilItsEnd_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("deleted") << 200;
        QTest::newRow("refused") << 403;
    }
    void deletionShowsItsButtonBusyUntilItsEnd()
    {
        QFETCH(int, status);
        showPage();
        // The yes has to be in place before the click, since the dialog takes its answer from
        // here.
        m_world->dialogs.answers = { true };
        m_world->service.onApi(
            "POST", "playlists.php", ScriptedAnswer::json(status, Json::object()).after(400));
        m_qml->click(item("deletePlaylistButton"));
        QTRY_VERIFY(state()->deleting());
        QVERIFY(itemsearch::named(item("deletePlaylistButton"), "buttonBusy")->isVisible());
        QVERIFY(!item("deletePlaylistButton")->isEnabled());
        QVERIFY(!rowButton(0, "rowRemoveButton")->isEnabled());
        QTRY_VERIFY(!state()->deleting());
        // Compared without waiting: by the time deleting() turns false, a successful deletion must
        // already have asked the page to close. A refused one leaves it open.
        QCOMPARE(m_world->backs.size(), status == 200 ? 1 : 0);
        QCOMPARE(m_world->countOf("playlists.php", "POST"), 1);
    }

    // A page closed before the removal's answer reloads neither itself nor the library.
    void removalAnsweredAfterTheCloseGoesNoFurther()
    {
        World world;
        // Made with new and without QML, so the test can delete it at an exact moment between
        // request and answer.
        auto *page = new PlaylistPageState;
        page->setContext(&world.context);
        page->setPlaylistId(playlistId);
        page->setChangeCallback(&world.onChanged);
        // The load has to end first, because remove(0) needs a row to name its track.
        testing::wait(page->loadAsync());
        world.service.onApi("POST", "playlists.php", ScriptedAnswer::json(200, Json::object()).after(150));
        page->remove(0);
        // The opening load and the removal. Waiting until the second has arrived makes sure that
        // the page is deleted with its request already sent, not before.
        QVERIFY(world.service.waitForRequests(2));
        delete page;
        // Past the answer (150 ms), time for a fault to show: a gone page would reload.
        testing::spinUntil([] { return false; }, 300);
        QCOMPARE(world.playlistLoads(), 1);
        QCOMPARE(world.loadsWhenChanged.size(), 0);
        QCOMPARE(world.shownMessages.size(), 0);
    }

    // Delete asks with the playlist's name in typographic quotes; only a
    // yes sends, and the page closes once the library has reloaded.
    void deleteWaitsForTheLibrary()
    {
        showPage();
        // The slow callback makes the order visible: a page that closed without waiting would have
        // asked to go back before these 200 ms were over.
        m_world->callbackMs = 200;
        m_world->dialogs.answers = { true };
        m_world->service.onApi(
            "POST", "playlists.php", ScriptedAnswer::json(200, { { "message", "Deleted." } }));
        m_qml->click(item("deletePlaylistButton"));
        QTRY_COMPARE(m_world->backs.size(), 1);
        // One run, and no request to close when it ended.
        QCOMPARE(m_world->backBeforeCallbackEnded, QList<bool>({ false }));
        const ScriptedDialogs::Request &asked = m_world->dialogs.requests.at(0);
        QCOMPARE(asked.kind, QStringLiteral("confirm"));
        QCOMPARE(asked.title, QStringLiteral("Delete playlist?"));
        QCOMPARE(asked.text, QStringLiteral("Delete “Night drive”?"));
        QCOMPARE(asked.confirmLabel, QStringLiteral("Delete"));
        const QList<RecordedRequest> requests = m_world->service.apiRequests("playlists.php");
        // Only the opening load and the deletion. Unlike a removal, a deletion does not load the
        // playlist again, as it no longer exists.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).body, compact({ { "action", "delete" }, { "playlist_id", playlistId } }));
        QCOMPARE(m_world->shownMessages.size(), 0);
    }

    void deleteWithoutAYes_data()
    {
        // A QVariant, because a dialog dismissed by a press outside gives no value at all, which
        // differs from false. Both must count as no.
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("Cancel") << QVariant(false);
        QTest::newRow("outside") << QVariant();
    }

    void deleteWithoutAYes()
    {
        QFETCH(QVariant, answer);
        showPage();
        m_world->dialogs.answers = { answer };
        m_qml->click(item("deletePlaylistButton"));
        QTRY_COMPARE(m_world->dialogs.requests.size(), 1);
        // Time for a fault to show: a deletion sent without a yes would arrive by now.
        testing::spinUntil([] { return false; }, 150);
        QCOMPARE(m_world->countOf("playlists.php", "POST"), 0);
        QCOMPARE(m_world->loadsWhenChanged.size(), 0);
        QCOMPARE(m_world->backs.size(), 0);
    }

    // Without a loaded playlist the question names none.
    void deleteWithoutALoadedPlaylist()
    {
        // The page is declared after the world, so it is destroyed first. No load is started,
        // which leaves it without a title.
        World world;
        PlaylistPageState page;
        page.setContext(&world.context);
        page.setPlaylistId(playlistId);
        // A no ends the coroutine after the question, so the wait below returns without any
        // deletion being sent.
        world.dialogs.answers = { false };
        testing::wait(page.deletePlaylistAsync());
        QCOMPARE(world.dialogs.requests.at(0).text, QStringLiteral("Delete “this playlist”?"));
    }

    // A failed reload keeps the playlist shown before in the top bar.
    void failedReloadKeepsTheTopBar()
    {
        showPage();
        m_world->service.onApi("GET", "playlists.php", ScriptedAnswer::json(500, { { "error", "Down." } }));
        state()->load();
        // The body turns to the error while the title and the delete button stay, as both come
        // from the playlist loaded before.
        QTRY_COMPARE(text("errorMessage"), QStringLiteral("Down."));
        QCOMPARE(text("pushedPageTitle"), QStringLiteral("Night drive"));
        QVERIFY(shows("deletePlaylistButton"));
    }
};

// The page needs a GUI application, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PlaylistPageTest)
#include "test_playlist_page.moc"
