// Offline copies where the views show them, against a real store over a
// FakeService: the track menu's Keep entry (and a SoundCloud track's, which
// cannot be kept), the mark on a kept track's card and on its page's header,
// and a playlist kept whole from its page.
#include "ItemSearch.h"
#include "OfflineWorld.h"
#include "QmlHarness.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "TrackGridPage.h"
#include "TrackMenus.h"
#include "models/Decoding.h"
#include "ui/AsyncCallback.h"
#include "ui/RecordLists.h"
#include "ui/library/PlaylistPageState.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using testing::OfflineWorld;

namespace {

constexpr qint64 playlistId = 3;

/// A window's services over the store's service, with the store open for
/// account 7 and every track's audio served.
struct World : ScreenWorld
{
    OfflineWorld offline;

    World()
    {
        context.setApi(&offline.api);
        context.setOffline(offline.store.get());
        offline.store->setAccount(7);
    }

    [[nodiscard]] OfflineStore *store() const { return offline.store.get(); }

    /// The store's track `trackId`, its audio served; a SoundCloud one when asked.
    Json track(qint64 trackId, bool soundCloud = false)
    {
        offline.serve(trackId, testing::sampleAudio(2000));
        Json record = testing::trackAnswer(offline.service, trackId, testing::audioPath(trackId))["track"];
        record["is_soundcloud"] = soundCloud;
        return record;
    }

    /// The playlist the service sends, with `trackIds` in it.
    void servePlaylist(const QList<qint64> &trackIds)
    {
        Json tracks = Json::array();
        for (const qint64 trackId : trackIds)
            tracks.push_back(track(trackId));
        offline.service.onApi("GET", "playlists.php",
            ScriptedAnswer::json(200,
                { { "playlist",
                    { { "id", playlistId }, { "title", "Night drive" }, { "visibility", "private" },
                        { "track_count", trackIds.size() }, { "tracks", tracks } } } }));
    }

    [[nodiscard]] QList<qint64> keptIds() const
    {
        QList<qint64> ids;
        for (const OfflineCopy &copy : store()->copies())
            ids.append(copy.trackId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

const QByteArray playlistQml = R"(
import QtQuick
import Vorsai

PlaylistPage {
    anchors.fill: parent
}
)";

const QByteArray trackPageQml = R"(
import QtQuick
import Vorsai

TrackPage {
    anchors.fill: parent
}
)";

const QByteArray offlinePageQml = R"(
import QtQuick
import Vorsai

OfflinePage {
    anchors.fill: parent
}
)";

} // namespace

class OfflineViewsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    std::unique_ptr<QmlHarness> m_qml;
    TrackListModel m_tracks;
    AsyncCallback m_onChanged { []() -> QCoro::Task<> { co_return; } };

    [[nodiscard]] QQuickItem *named(const QString &name) const
    {
        return itemsearch::named(m_qml->window()->contentItem(), name);
    }
    [[nodiscard]] QList<QQuickItem *> marks() const
    {
        return itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("offlineMark"), true);
    }
    [[nodiscard]] QQuickItem *cardOf(const QString &title) const
    {
        for (QQuickItem *card :
            itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("trackCard"), true)) {
            if (card->property("title").toString() == title)
                return card;
        }
        return nullptr;
    }
    /// The menu of the card titled `title`, open.
    QObject *openCardMenu(const QString &title)
    {
        QQuickItem *card = cardOf(title);
        if (!card)
            return nullptr;
        QTest::mouseClick(m_qml->window(), Qt::RightButton, {}, card->mapToScene(QPointF(30, 30)).toPoint());
        if (!QTest::qWaitFor([this] { return openMenu() != nullptr; }, 5000))
            return nullptr;
        return openMenu();
    }
    [[nodiscard]] QObject *openMenu() const { return trackmenus::open(m_qml->window()); }
    [[nodiscard]] bool noMenu() const { return trackmenus::none(m_qml->window()); }

    /// A grid of the cards of `records`.
    void showGrid(const Json &records)
    {
        m_tracks.setRecords(models::listOf<Track>(records));
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(trackGridPage,
            m_world->inputs({ { QStringLiteral("tracks"), QVariant::fromValue(&m_tracks) } }),
            { 1000, 700 }));
    }
    /// The page of playlist 3, loaded.
    void showPlaylist()
    {
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(playlistQml,
            m_world->inputs({ { QStringLiteral("playlistId"), double(playlistId) },
                { QStringLiteral("onChanged"), QVariant::fromValue(&m_onChanged) } }),
            { 1100, 800 }));
        QTRY_VERIFY(!playlistState()->loading());
    }
    [[nodiscard]] PlaylistPageState *playlistState() const
    {
        return m_qml->root()->findChild<PlaylistPageState *>("playlistState");
    }
    [[nodiscard]] QString textOf(const QString &name) const
    {
        QQuickItem *item = named(name);
        return item ? item->property("text").toString() : QString();
    }

private Q_SLOTS:
    void init() { m_world = std::make_unique<World>(); }
    void cleanup()
    {
        m_qml.reset();
        m_world.reset();
    }

    // The card menu's entry keeps the track; the menu of a kept track
    // removes its copy instead.
    void cardMenuKeepsAndRemoves()
    {
        showGrid(Json::array({ m_world->track(1), m_world->track(2) }));
        QObject *menu = openCardMenu(QStringLiteral("Mix 2"));
        QVERIFY(menu);
        QQuickItem *entry = named(QStringLiteral("trackMenuKeepOffline"));
        QVERIFY(entry && entry->isEnabled());
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Keep offline"));
        m_qml->click(entry);
        QTRY_COMPARE(m_world->keptIds(), (QList<qint64> { 2 }));

        QTRY_VERIFY(noMenu());
        QVERIFY(openCardMenu(QStringLiteral("Mix 2")));
        entry = named(QStringLiteral("trackMenuKeepOffline"));
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Remove offline copy"));
        m_qml->click(entry);
        QTRY_VERIFY(m_world->keptIds().isEmpty());
    }

    // A SoundCloud track cannot be kept: its entry is disabled and says why.
    void soundCloudTrackCannotBeKept()
    {
        showGrid(Json::array({ m_world->track(1, true) }));
        QObject *menu = openCardMenu(QStringLiteral("Mix 1"));
        QVERIFY(menu);
        QQuickItem *entry = named(QStringLiteral("trackMenuKeepOffline"));
        QVERIFY(entry && entry->isVisible());
        QVERIFY(!entry->isEnabled());
        const QString reason = m_world->store()->refusalOf(Track::fromJson(m_world->track(1, true)));
        QVERIFY(!reason.isEmpty());
        QStringList tips;
        for (QObject *child : entry->findChildren<QObject *>()) {
            if (child->inherits("QQuickToolTip"))
                tips << child->property("text").toString();
        }
        QCOMPARE(tips, QStringList { reason });
        m_qml->click(entry);
        QVERIFY(m_world->keptIds().isEmpty());
    }

    // Only the card of a kept track has a mark, which follows its copy to
    // the end; the others make none.
    void keptCardShowsTheMark()
    {
        showGrid(Json::array({ m_world->track(1), m_world->track(2), m_world->track(3) }));
        QVERIFY(marks().isEmpty());
        m_world->offline.keep(2);
        QTRY_COMPARE(marks().size(), 1);
        QQuickItem *card = cardOf(QStringLiteral("Mix 2"));
        QVERIFY(card);
        QCOMPARE(itemsearch::allNamed<QQuickItem>(card, QStringLiteral("offlineMark"), true), marks());
        QVERIFY(m_world->offline.reaches(2, OfflineCopy::State::Kept));
        QTRY_COMPARE(marks().first()->property("copyState").toString(), QStringLiteral("kept"));

        m_world->store()->remove(2);
        QTRY_VERIFY(marks().isEmpty());
    }

    // The Offline section lists what was kept before it opened, and what
    // is kept while it shows.
    void offlineSectionListsTheKeptTracks()
    {
        m_world->track(1);
        m_world->track(2);
        m_world->offline.keep(1);
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(offlinePageQml, m_world->inputs(), { 1000, 700 }));
        const auto titles = [this] {
            QStringList shown;
            for (QQuickItem *title :
                itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("offlineRowTitle"), true))
                shown << title->property("text").toString();
            return shown;
        };
        QTRY_COMPARE(titles(), QStringList { QStringLiteral("Mix 1") });
        m_world->offline.keep(2);
        QTRY_COMPARE(titles().size(), 2);
    }

    // The track page's header keeps and removes the copy, and shows its state.
    void trackHeaderKeepsAndShowsTheMark()
    {
        m_world->track(7);
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(trackPageQml,
            m_world->inputs({ { QStringLiteral("trackId"), 7 },
                { QStringLiteral("queue"), QVariant::fromValue<RecordListModel *>(&m_tracks) } })));
        QTRY_VERIFY(named(QStringLiteral("keepOfflineButton")));
        QTRY_COMPARE(textOf(QStringLiteral("trackTitle")), QStringLiteral("Mix 7"));
        QVERIFY(marks().isEmpty());
        QCOMPARE(textOf(QStringLiteral("keepOfflineButton")), QStringLiteral("Keep offline"));

        m_qml->click(named(QStringLiteral("keepOfflineButton")));
        QTRY_COMPARE(m_world->keptIds(), (QList<qint64> { 7 }));
        QTRY_COMPARE(marks().size(), 1);
        QCOMPARE(textOf(QStringLiteral("keepOfflineButton")), QStringLiteral("Remove offline copy"));
        QVERIFY(m_world->offline.reaches(7, OfflineCopy::State::Kept));
        QTRY_COMPARE(marks().first()->property("copyState").toString(), QStringLiteral("kept"));

        m_qml->click(named(QStringLiteral("keepOfflineButton")));
        QTRY_VERIFY(m_world->keptIds().isEmpty());
        QTRY_VERIFY(marks().isEmpty());
        QCOMPARE(textOf(QStringLiteral("keepOfflineButton")), QStringLiteral("Keep offline"));
    }

    // Keeping the playlist keeps every track of it that can be kept; a track
    // that joins it is kept the next time it loads; removing its copy
    // removes its tracks' copies.
    void playlistKeepsEveryTrackAndThoseThatJoin()
    {
        m_world->servePlaylist({ 11, 12 });
        showPlaylist();
        QCOMPARE(textOf(QStringLiteral("keepPlaylistOfflineButton")), QStringLiteral("Keep offline"));
        m_qml->click(named(QStringLiteral("keepPlaylistOfflineButton")));
        QTRY_COMPARE(m_world->keptIds(), (QList<qint64> { 11, 12 }));
        QVERIFY(m_world->store()->isPlaylistKept(playlistId));
        QTRY_COMPARE(
            textOf(QStringLiteral("keepPlaylistOfflineButton")), QStringLiteral("Remove offline copy"));

        m_world->servePlaylist({ 11, 12, 13 });
        testing::wait(playlistState()->loadAsync());
        QTRY_COMPARE(m_world->keptIds(), (QList<qint64> { 11, 12, 13 }));

        m_qml->click(named(QStringLiteral("keepPlaylistOfflineButton")));
        QTRY_VERIFY(m_world->keptIds().isEmpty());
        QVERIFY(!m_world->store()->isPlaylistKept(playlistId));
        QTRY_COMPARE(textOf(QStringLiteral("keepPlaylistOfflineButton")), QStringLiteral("Keep offline"));
    }

    // A playlist not kept keeps nothing as it loads, and a SoundCloud track
    // of a kept one is passed over without a word.
    void playlistKeepsOnlyWhatItMay()
    {
        m_world->servePlaylist({ 11 });
        showPlaylist();
        testing::wait(playlistState()->loadAsync());
        QVERIFY(m_world->keptIds().isEmpty());

        QSignalSpy refused(m_world->store(), &OfflineStore::keepRefused);
        Json tracks = Json::array({ m_world->track(11), m_world->track(12, true) });
        m_world->offline.service.onApi("GET", "playlists.php",
            ScriptedAnswer::json(200,
                { { "playlist",
                    { { "id", playlistId }, { "title", "Night drive" }, { "track_count", 2 },
                        { "tracks", tracks } } } }));
        testing::wait(playlistState()->loadAsync());
        playlistState()->keepOffline();
        QTRY_COMPARE(m_world->keptIds(), (QList<qint64> { 11 }));
        QVERIFY(refused.isEmpty());
    }

    // "Remove all" of the Offline section keeps no playlist whole any more.
    void removingAllForgetsTheKeptPlaylists()
    {
        m_world->servePlaylist({ 11 });
        showPlaylist();
        playlistState()->keepOffline();
        QTRY_COMPARE(m_world->keptIds(), (QList<qint64> { 11 }));
        QTRY_COMPARE(
            textOf(QStringLiteral("keepPlaylistOfflineButton")), QStringLiteral("Remove offline copy"));
        m_world->store()->removeAll();
        QVERIFY(!m_world->store()->isPlaylistKept(playlistId));
        QTRY_COMPARE(textOf(QStringLiteral("keepPlaylistOfflineButton")), QStringLiteral("Keep offline"));
        testing::wait(playlistState()->loadAsync());
        QVERIFY(m_world->keptIds().isEmpty());
    }
};

QTEST_MAIN(OfflineViewsTest)
#include "test_offline_views.moc"
