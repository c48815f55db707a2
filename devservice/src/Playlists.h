#pragma once

#include "Database.h"

#include <cstdint>
#include <string>

/// Playlists and their ordered tracks. Only the owner changes a playlist;
/// others may open it when it is not private.
class Playlists
{
public:
    explicit Playlists(Database &db)
        : m_db(db)
    { }

    std::int64_t create(std::int64_t ownerId, const std::string &title, const std::string &description,
        const std::string &visibility, const std::string &createdAt = {});

    /// Refuses with 404 unless `viewer` may open the playlist.
    void requireViewable(std::int64_t viewer, std::int64_t playlistId);
    /// Refuses with 404 when `viewer` cannot see it and 403 when it is someone else's.
    void requireOwned(std::int64_t viewer, std::int64_t playlistId);

    /// Appends the track; false when it was already in the playlist.
    bool addTrack(std::int64_t playlistId, std::int64_t trackId, const std::string &addedAt = {});
    /// False when the track was not in the playlist.
    bool removeTrack(std::int64_t playlistId, std::int64_t trackId);
    void remove(std::int64_t playlistId);

    [[nodiscard]] Ids ownedBy(std::int64_t userId);

private:
    Database &m_db;
};
