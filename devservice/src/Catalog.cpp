/*
 * Turns each question about tracks into one SQL query whose filter runs inside the database. Two
 * visibility rules are spliced in as text: the narrow one for public lists, and the wider one for
 * opening a single track, which also admits unlisted tracks and the viewer's own. Writes go
 * through the same connection, so inserted ids and play counts are read back from it directly.
 */
#include "Catalog.h"

#include "Clock.h"
#include "Database.h"
#include "HttpError.h"
#include "Text.h"

namespace {

// A track listed anywhere is public and its artist's account is active.
// Every list query below shares this filter through the alias `t`.
constexpr const char *listed
    = " t.visibility = 'public' AND EXISTS (SELECT 1 FROM users a WHERE a.id = t.user_id AND a.active = 1) ";

// Joins fixed SQL fragments. The views need to live only for this call, so a temporary such as the
// result of viewableCondition() may be passed.
std::string sql(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (const auto part : parts)
        joined += part;
    return joined;
}

} // namespace

// The slug is settled while the arguments are evaluated, before the insert runs. Absent optionals
// are stored as NULL, and an empty createdAt becomes the current time.
std::int64_t Catalog::create(const NewTrack &track)
{
    m_db.execute(
        "INSERT INTO tracks (user_id, title, slug, description, genre, tags, visibility, track_type, "
        "downloads_enabled, duration_ms, audio_file, audio_type, cover_file, external_source, "
        "external_url, play_count, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)",
        track.userId, track.title, uniqueSlug(track.title), track.description, track.genre, track.tags,
        track.visibility, track.trackType, track.downloadsEnabled, track.durationMs, track.audioFile,
        track.audioType, track.coverFile, track.externalSource, track.externalUrl, track.playCount,
        track.createdAt.empty() ? clock_time::nowText() : track.createdAt);
    return m_db.lastInsertId();
}

// Takes the first free number: with "my-song" and "my-song-2" stored, the next one becomes
// "my-song-3".
std::string Catalog::uniqueSlug(const std::string &title)
{
    const std::string base = text::slugify(title);
    std::string slug = base;
    for (int suffix = 2; m_db.exists("SELECT 1 FROM tracks WHERE slug = ?1", slug); ++suffix)
        slug = base + "-" + std::to_string(suffix);
    return slug;
}

// The aliases vt and va keep the subquery apart from the tables of the query around it. Owners
// pass whatever the visibility or account state; a track that doesn't exist fails for everyone.
std::string Catalog::viewableCondition(std::string_view trackIdSql, std::string_view viewerSql)
{
    return sql({ "EXISTS (SELECT 1 FROM tracks vt JOIN users va ON va.id = vt.user_id WHERE vt.id = ",
        trackIdSql, " AND (vt.user_id = ", viewerSql,
        " OR (va.active = 1 AND vt.visibility IN ('public', 'unlisted'))))" });
}

bool Catalog::isViewable(std::int64_t viewer, std::int64_t trackId)
{
    return m_db.integer("SELECT " + viewableCondition("?1", "?2"), trackId, viewer).value_or(0) != 0;
}

// A hidden track and a missing one give the same refusal, so the answer doesn't reveal that a
// private track exists.
void Catalog::requireViewable(std::int64_t viewer, std::int64_t trackId)
{
    if (!isViewable(viewer, trackId))
        throw HttpError::notFound("Track not found.");
}

std::optional<std::int64_t> Catalog::ownerOf(std::int64_t trackId)
{
    return m_db.integer("SELECT user_id FROM tracks WHERE id = ?1", trackId);
}

// Stricter than isViewable(): an unlisted track isn't found here, even for its owner.
std::optional<std::int64_t> Catalog::findPublicBySlug(const std::string &slug)
{
    return m_db.integer(sql({ "SELECT t.id FROM tracks t WHERE t.slug = ?1 AND", listed }), slug);
}

// Clock timestamps have whole seconds, so the id settles the order of tracks created in the same
// one.
Ids Catalog::latest(int limit)
{
    return m_db.integers(
        sql({ "SELECT t.id FROM tracks t WHERE", listed, "ORDER BY t.created_at DESC, t.id DESC LIMIT ?1" }),
        limit);
}

// With 100 plays, 5 likes, 2 reposts and 1 comment the sum is 100 + 20 + 12 + 3 = 135; a track
// created within thirty days scores 1350, an older one 135.
Ids Catalog::trending(int limit)
{
    // Engagement of the last thirty days counts fully, older engagement a tenth.
    return m_db.integers(
        sql({ "SELECT t.id FROM tracks t WHERE", listed,
            "ORDER BY (t.play_count"
            " + 4 * (SELECT COUNT(*) FROM likes l WHERE l.track_id = t.id)"
            " + 6 * (SELECT COUNT(*) FROM reposts r WHERE r.track_id = t.id)"
            " + 3 * (SELECT COUNT(*) FROM comments c WHERE c.track_id = t.id))"
            " * (CASE WHEN t.created_at >= datetime('now', '-30 days') THEN 10 ELSE 1 END) DESC,"
            " t.id DESC LIMIT ?1" }),
        limit);
}

// A track may come up several times, through its upload and through reposts. Grouping keeps it
// once, at its latest activity: uploaded on the 1st and reposted on the 5th, it ranks by the 5th.
// The filter applies to the track itself, so a repost can't surface a private one.
Ids Catalog::following(std::int64_t viewer, int limit)
{
    return m_db.integers(sql({ "SELECT t.id FROM tracks t JOIN ("
                               " SELECT tr.id AS track_id, tr.created_at AS at FROM tracks tr"
                               "  JOIN follows f ON f.followee_id = tr.user_id WHERE f.follower_id = ?2"
                               " UNION ALL"
                               " SELECT r.track_id, r.created_at FROM reposts r"
                               "  JOIN follows f ON f.followee_id = r.user_id WHERE f.follower_id = ?2"
                               ") activity ON activity.track_id = t.id WHERE",
                             listed, "GROUP BY t.id ORDER BY MAX(activity.at) DESC, t.id DESC LIMIT ?1" }),
        limit, viewer);
}

// One pattern serves all six columns. The title comparison yields 1 or 0, so title matches come
// before the others, and plays decide within each group.
Ids Catalog::search(const std::string &query, int limit)
{
    return m_db.integers(
        sql({ "SELECT t.id FROM tracks t JOIN users u ON u.id = t.user_id WHERE", listed,
            "AND (t.title LIKE ?1 ESCAPE '\\' OR t.description LIKE ?1 ESCAPE '\\' OR t.genre LIKE ?1 ESCAPE "
            "'\\'"
            " OR t.tags LIKE ?1 ESCAPE '\\' OR u.username LIKE ?1 ESCAPE '\\' OR u.display_name LIKE ?1 "
            "ESCAPE '\\')"
            " ORDER BY (t.title LIKE ?1 ESCAPE '\\') DESC, t.play_count DESC, t.id DESC LIMIT ?2" }),
        text::likePattern(query), limit);
}

Ids Catalog::uploadsOf(std::int64_t userId, std::int64_t viewer)
{
    return m_db.integers(
        "SELECT t.id FROM tracks t WHERE t.user_id = ?1 AND (t.user_id = ?2 OR t.visibility = 'public') "
        "ORDER BY t.created_at DESC, t.id DESC",
        userId, viewer);
}

// The parentheses around the OR matter: without them AND would bind tighter, and tracks the user
// never liked would slip in. Order follows the time of the like, not of the upload.
Ids Catalog::likedBy(std::int64_t userId, std::int64_t viewer)
{
    return m_db.integers(
        sql({ "SELECT t.id FROM likes l JOIN tracks t ON t.id = l.track_id WHERE l.user_id = ?1 AND"
              " (t.user_id = ?2 OR",
            listed, ") ORDER BY l.created_at DESC, t.id DESC" }),
        userId, viewer);
}

Ids Catalog::repostedBy(std::int64_t userId, std::int64_t viewer)
{
    return m_db.integers(
        sql({ "SELECT t.id FROM reposts r JOIN tracks t ON t.id = r.track_id WHERE r.user_id = ?1 AND"
              " (t.user_id = ?2 OR",
            listed, ") ORDER BY r.created_at DESC, t.id DESC" }),
        userId, viewer);
}

// Repeated plays collapse into one entry at the latest play. Visibility is checked at reading
// time, so a track made private later drops out for everyone but its owner.
Ids Catalog::recentlyPlayedBy(std::int64_t userId, int limit)
{
    return m_db.integers(
        sql({ "SELECT l.track_id FROM listens l WHERE l.user_id = ?2 AND ",
            viewableCondition("l.track_id", "?2"),
            " GROUP BY l.track_id ORDER BY MAX(l.played_at) DESC, MAX(l.id) DESC LIMIT ?1" }),
        limit, userId);
}

// The counter and the history row change together: if the insert throws, the transaction's
// destructor also undoes the increment. Returns the count after this play.
std::int64_t Catalog::recordListen(std::int64_t userId, std::int64_t trackId, const std::string &playedAt)
{
    Transaction transaction(m_db);
    m_db.execute("UPDATE tracks SET play_count = play_count + 1 WHERE id = ?1", trackId);
    m_db.execute("INSERT INTO listens (user_id, track_id, played_at) VALUES (?1, ?2, ?3)", userId, trackId,
        playedAt.empty() ? clock_time::nowText() : playedAt);
    transaction.commit();
    return m_db.integer("SELECT play_count FROM tracks WHERE id = ?1", trackId).value_or(0);
}
