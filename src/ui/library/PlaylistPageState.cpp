#include "ui/library/PlaylistPageState.h"

#include "api/Endpoints.h"
#include "core/Assign.h"
#include "core/Tasks.h"

namespace {

/// Runs `callback` if it still exists; a coroutine of its own so that the
/// wait outlives neither the callback nor the page that holds it.
QCoro::Task<> runCallback(QPointer<AsyncCallback> callback)
{
    if (!callback)
        co_return;
    auto ran = (*callback)();
    co_await std::move(ran);
}

/// Tells the service that `trackId` was played; whether it heard is of no
/// concern to the listener.
QCoro::Task<> recordListenQuietly(QPointer<Api> api, qint64 trackId)
{
    if (!api)
        co_return;
    try {
        auto recorded = endpoints::recordListen(api, trackId);
        co_await std::move(recorded);
    } catch (const std::exception &) { }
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

void PlaylistPageState::take(std::optional<VorPlaylist> playlist)
{
    m_tracks->setRecords(playlist ? playlist->tracks() : QList<Track>());
    m_playlist = std::move(playlist);
}

void PlaylistPageState::openTrack(int row)
{
    const QList<Track> &queue = m_tracks->records();
    if (row < 0 || row >= queue.size() || !navigator())
        return;
    navigator()->openTrack(queue.at(row).id(), queue);
}

void PlaylistPageState::play(int row)
{
    tasks::start(playAsync(row), "Playing a track of a playlist");
}

QCoro::Task<> PlaylistPageState::playAsync(int row)
{
    if (!api() || !player() || row < 0 || row >= m_tracks->count())
        co_return;
    QPointer self(this);
    QPointer client(api());
    // The queue is the playlist as the user saw it when pressing play.
    const QList<Track> queue = m_tracks->records();
    Track track = queue.at(row);
    try {
        auto fetched = endpoints::track(api(), track.id());
        TrackAnswer answer = co_await std::move(fetched);
        if (!self || !player())
            co_return;
        // The row may be old; the service's current record decides how it plays.
        if (answer.track)
            track = std::move(*answer.track);
        if (track.isSoundCloud()) {
            // SoundCloud's own player on the track page plays it.
            if (Navigator *pages = navigator())
                pages->openTrack(track.id(), queue);
            co_return;
        }
        auto started = player()->playTrackAsync(track, queue);
        co_await std::move(started);
    } catch (const std::exception &) {
        co_return; // nothing plays, and nothing is said
    }
    // Played is played: the listen counts even when the page has closed since.
    auto recorded = recordListenQuietly(client, track.id());
    co_await std::move(recorded);
}

void PlaylistPageState::remove(int row)
{
    tasks::start(removeAsync(row), "Removing a track from a playlist");
}

QCoro::Task<> PlaylistPageState::removeAsync(int row)
{
    if (!api() || row < 0 || row >= m_tracks->count() || changing())
        co_return;
    QPointer self(this);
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
    const QString name = m_playlist ? m_playlist->title() : tr("this playlist");
    auto asked = dialogs->confirm(tr("Delete playlist?"), tr("Delete “%1”?").arg(name), tr("Delete"),
        Dialogs::Consequence::Destructive);
    const std::optional<bool> answer = co_await std::move(asked);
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
    setDeleting(false);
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

QCoro::Task<> PlaylistPageState::tellOpener()
{
    return runCallback(m_changeCallback);
}
