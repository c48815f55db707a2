/*
 * Stores playlists and their tracks through one shared Database. The two require checks only read
 * and throw HttpError, while the writing methods take no viewer and test no ownership. Callers
 * therefore run requireOwned before they change an existing playlist.
 */
#include "Playlists.h"

#include "Clock.h"
#include "HttpError.h"

std::int64_t Playlists::create(std::int64_t ownerId, const std::string &title, const std::string &description,
    const std::string &visibility, const std::string &createdAt)
{
    m_db.execute("INSERT INTO playlists (user_id, title, description, visibility, created_at) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)",
        ownerId, title, description, visibility, createdAt.empty() ? clock_time::nowText() : createdAt);
    return m_db.lastInsertId();
}

void Playlists::requireViewable(std::int64_t viewer, std::int64_t playlistId)
{
    if (!m_db.exists("SELECT 1 FROM playlists WHERE id = ?1 AND (user_id = ?2 OR visibility <> 'private')",
            playlistId, viewer))
        throw HttpError::notFound("Playlist not found.");
}

void Playlists::requireOwned(std::int64_t viewer, std::int64_t playlistId)
{
    // Comes first so that someone else's private playlist answers 404, just like a missing one;
    // 403 is left for playlists the viewer can open but does not own.
    requireViewable(viewer, playlistId);
    if (!m_db.exists("SELECT 1 FROM playlists WHERE id = ?1 AND user_id = ?2", playlistId, viewer))
        throw HttpError::forbidden("You can only change your own playlists.");
}

bool Playlists::addTrack(std::int64_t playlistId, std::int64_t trackId, const std::string &addedAt)
{
    // The position is one past the highest in this playlist: 1 when empty, 6 when the highest is
    // 5. The primary key on playlist and track turns a repeated add into an ignored insert.
    m_db.execute(
        "INSERT OR IGNORE INTO playlist_tracks (playlist_id, track_id, position, added_at) "
        "VALUES (?1, ?2, (SELECT COALESCE(MAX(position), 0) + 1 FROM playlist_tracks WHERE playlist_id = ?1),"
        " ?3)",
        playlistId, trackId, addedAt.empty() ? clock_time::nowText() : addedAt);
    return m_db.changes() > 0;
}

bool Playlists::removeTrack(std::int64_t playlistId, std::int64_t trackId)
{
    m_db.execute("DELETE FROM playlist_tracks WHERE playlist_id = ?1 AND track_id = ?2", playlistId, trackId);
    return m_db.changes() > 0;
}

void Playlists::remove(std::int64_t playlistId)
{
    m_db.execute("DELETE FROM playlists WHERE id = ?1", playlistId);
}

Ids Playlists::ownedBy(std::int64_t userId)
{
    return m_db.integers(
        "SELECT id FROM playlists WHERE user_id = ?1 ORDER BY created_at DESC, id DESC", userId);
}
