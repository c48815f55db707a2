#pragma once

#include "Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct NewTrack
{
    std::int64_t userId = 0;
    std::string title;
    std::string description;
    std::string genre;
    std::string tags;
    std::string visibility = "public";
    std::string trackType = "original";
    bool downloadsEnabled = false;
    std::int64_t durationMs = 0;
    std::optional<std::string> audioFile;
    std::optional<std::string> audioType;
    std::optional<std::string> coverFile;
    std::string externalSource;
    std::optional<std::string> externalUrl;
    std::int64_t playCount = 0;
    std::string createdAt;
};

/// Tracks: publishing, who may see which, the lists of the feeds, search and
/// profiles, and listens. Lists are ids; Views turns them into answers.
class Catalog
{
public:
    explicit Catalog(Database &db)
        : m_db(db)
    { }

    std::int64_t create(const NewTrack &track);

    /// SQL that holds when the track `trackIdSql` is one the user `viewerSql` may
    /// open: public or unlisted by an active artist, or their own. Both
    /// arguments are SQL expressions fixed in code (a column or a parameter).
    [[nodiscard]] static std::string viewableCondition(
        std::string_view trackIdSql, std::string_view viewerSql);

    /// The track when `viewer` may open it (public or unlisted, or their own), else a 404 refusal.
    void requireViewable(std::int64_t viewer, std::int64_t trackId);
    [[nodiscard]] bool isViewable(std::int64_t viewer, std::int64_t trackId);
    [[nodiscard]] std::optional<std::int64_t> ownerOf(std::int64_t trackId);
    [[nodiscard]] std::optional<std::int64_t> findPublicBySlug(const std::string &slug);

    [[nodiscard]] Ids latest(int limit);
    [[nodiscard]] Ids trending(int limit);
    /// Uploads and reposts of the artists `viewer` follows, newest first.
    [[nodiscard]] Ids following(std::int64_t viewer, int limit);
    [[nodiscard]] Ids search(const std::string &query, int limit);
    [[nodiscard]] Ids uploadsOf(std::int64_t userId, std::int64_t viewer);
    [[nodiscard]] Ids likedBy(std::int64_t userId, std::int64_t viewer);
    [[nodiscard]] Ids repostedBy(std::int64_t userId, std::int64_t viewer);
    [[nodiscard]] Ids recentlyPlayedBy(std::int64_t userId, int limit);

    /// Counts a play and remembers it in the listener's recently played list.
    std::int64_t recordListen(std::int64_t userId, std::int64_t trackId, const std::string &playedAt = {});

private:
    std::string uniqueSlug(const std::string &title);

    Database &m_db;
};
