#include "ui/library/LibraryPageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "ui/library/NewPlaylist.h"

#include <QPointer>
#include <exception>
#include <optional>

struct LibraryPageState::Content
{
    QList<Track> likes;
    QList<Track> reposts;
    QList<Track> recentlyPlayed;
    QList<VorPlaylist> playlists;
    /// Absent when the signed-in user was not known, so no profile was asked for.
    std::optional<QList<Track>> uploads;
    /// What went wrong after the library's lists were read: they still show.
    std::exception_ptr failure;
};

namespace {

/// The library and the signed-in user together, then the user's uploads.
/// Touches nothing but the client once it has asked.
QCoro::Task<LibraryPageState::Content> fetchLibrary(Api *api)
{
    QPointer client(api);
    // Both requests go out at once; the load waits for both answers before
    // it reads either.
    QCoro::Task<LibraryAnswer> libraryRequest = endpoints::library(api);
    QCoro::Task<SignedInUser> meRequest = endpoints::me(api);
    std::exception_ptr failure;
    LibraryAnswer library;
    SignedInUser me;
    try {
        library = co_await std::move(libraryRequest);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        me = co_await std::move(meRequest);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);

    LibraryPageState::Content content { std::move(library.likes), std::move(library.reposts),
        std::move(library.recentlyPlayed), std::move(library.playlists), std::nullopt, nullptr };
    try {
        if (!me.user)
            co_return content;
        const qint64 userId = me.id.value().value_or(0);
        if (userId <= 0 || !client)
            co_return content;
        auto uploadsRequest = endpoints::uploads(client, userId);
        content.uploads = co_await std::move(uploadsRequest);
    } catch (...) {
        content.failure = std::current_exception();
    }
    co_return content;
}

/// Reloads `library` if it still exists. A coroutine of its own, with its
/// argument by value, so that it does not depend on the callback that started it.
QCoro::Task<> reloadLibrary(QPointer<LibraryPageState> library)
{
    if (!library)
        co_return;
    auto reloaded = library->loadAsync();
    co_await std::move(reloaded);
}

} // namespace

LibraryPageState::LibraryPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_likes(new TrackListModel(this))
    , m_reposts(new TrackListModel(this))
    , m_recentlyPlayed(new TrackListModel(this))
    , m_playlists(new PlaylistListModel(this))
    , m_uploads(new TrackListModel(this))
{ }

TrackListModel *LibraryPageState::shownTracks() const
{
    switch (m_tab) {
    case Likes:
        return m_likes;
    case Reposts:
        return m_reposts;
    case RecentlyPlayed:
        return m_recentlyPlayed;
    case Uploads:
        return m_uploads;
    default:
        return nullptr;
    }
}

QString LibraryPageState::emptyText() const
{
    switch (m_tab) {
    case Likes:
        return tr("Tracks you like will appear here.");
    case Reposts:
        return tr("Tracks you repost will appear here.");
    case RecentlyPlayed:
        return tr("Tracks you play will appear here.");
    case Uploads:
        return tr("Your uploaded tracks will appear here.");
    default:
        return {};
    }
}

void LibraryPageState::setTab(int tab)
{
    if (tab == m_tab || tab < Likes || tab > Uploads)
        return;
    m_tab = tab;
    Q_EMIT changed();
}

void LibraryPageState::load()
{
    tasks::start(loadAsync(), "Loading the library");
}

QCoro::Task<> LibraryPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(fetchLibrary(api()), [this](Content content) { apply(std::move(content)); });
}

void LibraryPageState::apply(Content content)
{
    m_likes->setRecords(std::move(content.likes));
    m_reposts->setRecords(std::move(content.reposts));
    m_recentlyPlayed->setRecords(std::move(content.recentlyPlayed));
    m_playlists->setRecords(std::move(content.playlists));
    // Without a known user the uploads stay as they were.
    if (content.uploads)
        m_uploads->setRecords(std::move(*content.uploads));
    // The load then ends in `error`, with the lists above in place.
    if (content.failure)
        std::rethrow_exception(content.failure);
}

void LibraryPageState::createPlaylist()
{
    tasks::start(createPlaylistAsync(), "Creating a playlist");
}

QCoro::Task<> LibraryPageState::createPlaylistAsync()
{
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    if (!dialogs || !api() || m_creating)
        co_return;
    QPointer self(this);
    auto asked = playlists::askNewPlaylist(dialogs);
    const std::optional<PlaylistDraft> draft = co_await std::move(asked);
    if (!self || !draft || !api())
        co_return;
    const QString title = draft->title.trimmed();
    if (title.isEmpty())
        co_return;
    setCreating(true);
    auto request = endpoints::createPlaylist(api(), title, draft->visibility);
    auto created = attempt(std::move(request), [](ActionReply) {});
    const bool done = co_await std::move(created);
    if (done) {
        // The message follows the reload, so the new playlist is already
        // counted and listed when the user reads it, even when the reload failed.
        auto reloaded = loadAsync();
        co_await std::move(reloaded);
    }
    if (!self)
        co_return;
    setCreating(false);
    if (done)
        showMessage(tr("Playlist created."));
}

void LibraryPageState::setCreating(bool creating)
{
    if (creating == m_creating)
        return;
    m_creating = creating;
    Q_EMIT changed();
}

void LibraryPageState::openPlaylist(double playlistId)
{
    Navigator *pages = navigator();
    if (!pages)
        return;
    pages->openPlaylist(qint64(playlistId), [library = QPointer(this)] { return reloadLibrary(library); });
}
