/*
 * Shows one playlist and lets the user play, remove tracks from, keep offline or delete it. Loads
 * and the reload after a removal both end in take(), which replaces the rows and the playlist
 * together and passes the rows to the offline store. Removal and deletion follow one pattern:
 * refuse while changing(), mark the change, send the request, and on success await tellOpener() so
 * the opener catches up before the mark is cleared. The playlist id has to be set before a load,
 * since the requests are built from it.
 */
#include "ui/library/PlaylistPageState.h"

#include "api/Endpoints.h"
#include "core/Assign.h"
#include "core/Tasks.h"
#include "offline/OfflineStore.h"
#include "ui/Playback.h"
#include "ui/ScreenContext.h"

namespace {

/// Runs `callback` if it still exists; a coroutine of its own so that the
/// wait outlives neither the callback nor the page that holds it.
QCoro::Task<> runCallback(QPointer<AsyncCallback> callback)
{
    if (!callback)
        co_return;
    // The task is held in a local of this coroutine, so it lives until the wait is over.
    auto ran = (*callback)();
    co_await std::move(ran);
}

} // namespace

PlaylistPageState::PlaylistPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_tracks(new TrackListModel(this))
{ }

QString PlaylistPageState::title() const
{
    return m_playlist ? m_playlist->title() : tr("Playlist");
}

// Empty until a playlist is held; with 12 tracks and visibility "public" it reads "12 tracks •
// public".
QString PlaylistPageState::summary() const
{
    if (!m_playlist)
        return {};
    // The count as the service keeps it, which may differ from the rows, and
    // always "tracks", as the header has always read.
    return tr("%1 tracks • %2").arg(m_playlist->trackCount()).arg(m_playlist->visibility());
}

void PlaylistPageState::setPlaylistId(qint64 playlistId)
{
    if (playlistId == m_playlistId)
        return;
    m_playlistId = playlistId;
    Q_EMIT changed();
}

void PlaylistPageState::setChangeCallback(AsyncCallback *callback)
{
    if (values::assign(m_changeCallback, callback))
        Q_EMIT changed();
}

void PlaylistPageState::load()
{
    tasks::start(loadAsync(), "Loading a playlist");
}

QCoro::Task<> PlaylistPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(endpoints::playlist(api(), m_playlistId),
        [this](PlaylistAnswer answer) { take(std::move(answer.playlist)); });
}

// An answer without a playlist empties the rows and brings back the default title, but leaves the
// offline store alone.
void PlaylistPageState::take(std::optional<VorPlaylist> playlist)
{
    // The rows are read before the next line moves the playlist away.
    m_tracks->setRecords(playlist ? playlist->tracks() : QList<Track>());
    m_playlist = std::move(playlist);
    if (OfflineStore *store = offline(); store && m_playlist)
        store->keepJoined(m_playlistId, m_tracks->records());
}

OfflineStore *PlaylistPageState::offline() const
{
    return context() ? context()->offline() : nullptr;
}

// Works from the rows on screen and sends no request of its own here, so the store gets the list
// as last taken.
void PlaylistPageState::keepOffline()
{
    if (OfflineStore *store = offline())
        store->keepPlaylist(m_playlistId, m_tracks->records());
}

void PlaylistPageState::removeOfflineCopy()
{
    if (OfflineStore *store = offline())
        store->removePlaylist(m_playlistId, m_tracks->records());
}

void PlaylistPageState::openTrack(int row)
{
    // The whole list goes along as the queue, not just the chosen track. The row comes from the
    // view, so it is checked against the current size before at() uses it.
    const QList<Track> &queue = m_tracks->records();
    if (row < 0 || row >= queue.size() || !navigator())
        return;
    navigator()->openTrack(queue.at(row).id(), queue);
}

void PlaylistPageState::play(qint64 trackId)
{
    if (!context())
        return;
    Playback::Options options;
    options.recordListen = true;
    options.showFailure = false;
    auto started = context()->playback()->playAsync(m_tracks, trackId, options);
    tasks::start(std::move(started), "Playing a track of a playlist");
}

void PlaylistPageState::remove(int row)
{
    tasks::start(removeAsync(row), "Removing a track from a playlist");
}

QCoro::Task<> PlaylistPageState::removeAsync(int row)
{
    // The row is checked before the first wait, while it still matches the list the user saw.
    if (!api() || row < 0 || row >= m_tracks->count() || changing())
        co_return;
    QPointer self(this);
    // Taken now because a reload may replace the rows during the request; from here on the track
    // is known by its id, not its row.
    const qint64 trackId = m_tracks->records().at(row).id();
    setRemovingTrackId(trackId);
    auto request = endpoints::removeFromPlaylist(api(), m_playlistId, trackId);
    auto removed = attempt(std::move(request), [](ActionReply) {});
    if (co_await std::move(removed) && api()) {
        // This page first, without its busy face so the list keeps its
        // place; then the library underneath.
        auto reloaded = reload(endpoints::playlist(api(), m_playlistId),
            [this](PlaylistAnswer answer) { take(std::move(answer.playlist)); });
        co_await std::move(reloaded);
        if (!self)
            co_return;
        auto told = tellOpener();
        co_await std::move(told);
    }
    // Reached after a refused request too, so a failure does not leave the row marked; 0 stands
    // for no track being removed.
    if (self)
        setRemovingTrackId(0);
}

void PlaylistPageState::deletePlaylist()
{
    tasks::start(deletePlaylistAsync(), "Deleting a playlist");
}

QCoro::Task<> PlaylistPageState::deletePlaylistAsync()
{
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    if (!dialogs || !api() || changing())
        co_return;
    QPointer self(this);
    // Copied before the dialog opens; without a loaded playlist the question falls back to a
    // neutral wording.
    const QString name = m_playlist ? m_playlist->title() : tr("this playlist");
    auto asked = dialogs->confirm(tr("Delete playlist?"), tr("Delete “%1”?").arg(name), tr("Delete"),
        Dialogs::Consequence::Destructive);
    const std::optional<bool> answer = co_await std::move(asked);
    // A dismissed dialog gives an empty optional, which also differs from true, so both "no" and
    // no answer stop here. The api and changing() are tested again because a removal may have
    // started while the dialog was open.
    if (!self || answer != true || !api() || changing())
        co_return;
    setDeleting(true);
    auto request = endpoints::deletePlaylist(api(), m_playlistId);
    auto deleted = attempt(std::move(request), [](ActionReply) {});
    const bool done = co_await std::move(deleted);
    if (done) {
        // The library is current before the user sees it again.
        auto told = tellOpener();
        co_await std::move(told);
    }
    if (!self)
        co_return;
    // Cleared whether or not the deletion worked, so after a failure the page can be used again.
    setDeleting(false);
    // Only a successful deletion leaves the page; otherwise the playlist still exists and stays on
    // screen.
    if (done && navigator())
        navigator()->back();
}

void PlaylistPageState::setRemovingTrackId(qint64 trackId)
{
    if (trackId == m_removingTrackId)
        return;
    m_removingTrackId = trackId;
    Q_EMIT changed();
}

void PlaylistPageState::setDeleting(bool deleting)
{
    if (deleting == m_deleting)
        return;
    m_deleting = deleting;
    Q_EMIT changed();
}

// The callback pointer is copied into the coroutine, so the wait does not read this page's member.
// With no callback set, the task finishes without doing anything.
QCoro::Task<> PlaylistPageState::tellOpener()
{
    return runCallback(m_changeCallback);
}
