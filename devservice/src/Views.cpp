/*
 * Builds the API's JSON objects from database rows, and from a session record the caller has
 * already loaded. A method for one stored record looks it up by id and gives JSON null when there
 * is no such row; the list methods call it once per id and keep the order they were given. Tracks,
 * playlists, comments, conversations and notifications nest people through artist(), so the viewer
 * is passed down to it for the "following" flag. File addresses start with the shared base URL,
 * which has to be set before objects are built. Columns are read by number, so a change to a
 * SELECT list must be matched in the code below it.
 */
#include "Views.h"

#include "Catalog.h"
#include "Clock.h"
#include "Sessions.h"
#include "Text.h"

namespace {

/// `address` with the parameter that makes the service offer it as a download.
std::string withDownload(const std::string &address)
{
    // The audio address may already carry a query, and a second "?" would not start a new
    // parameter: "a.ogg" becomes "a.ogg?download=1", while "a.ogg?x=1" becomes
    // "a.ogg?x=1&download=1".
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "download=1";
}

} // namespace

// `single` is a pointer to one of the member functions taking an id and a viewer. A record that is
// not found leaves a null in its place, so the array is as long as `ids` and in the same order.
template<class Single> Json Views::list(const Ids &ids, std::int64_t viewer, Single single)
{
    // Starting from an explicit array makes an empty id list come out as [] rather than null.
    Json array = Json::array();
    for (const auto id : ids)
        array.push_back((this->*single)(id, viewer));
    return array;
}

std::string Views::audioUrl(const std::string &file) const
{
    // The query part is worked out from the current time on each call, so the address is built
    // when needed instead of being stored. The base is joined as it stands: it must not end in a
    // slash, and while it is unset the address begins at /media.
    return m_baseUrl + "/media/audio/" + file + m_audioAddresses.query(file, clock_time::now());
}

std::string Views::imageUrl(const std::string &file) const
{
    return m_baseUrl + "/media/images/" + file;
}

Json Views::imageUrlOrNull(const std::optional<std::string> &file) const
{
    // Both branches are wrapped in Json because the two sides of ?: need a common type.
    return file ? Json(imageUrl(*file)) : Json(nullptr);
}

Json Views::artist(std::int64_t userId, std::int64_t viewer)
{
    // Follower and following counts leave out inactive users on the other side, but the user's own
    // active flag is not looked at. Only public tracks are counted, even when users view
    // themselves.
    auto row = m_db.prepare(
        "SELECT u.id, u.username, u.display_name, u.bio, u.avatar_file, u.cover_file, u.verified, "
        "EXISTS (SELECT 1 FROM follows f WHERE f.follower_id = ?2 AND f.followee_id = u.id), "
        "(SELECT COUNT(*) FROM follows f JOIN users o ON o.id = f.follower_id "
        " WHERE f.followee_id = u.id AND o.active = 1), "
        "(SELECT COUNT(*) FROM follows f JOIN users o ON o.id = f.followee_id "
        " WHERE f.follower_id = u.id AND o.active = 1), "
        "(SELECT COUNT(*) FROM tracks t WHERE t.user_id = u.id AND t.visibility = 'public'), "
        "u.created_at FROM users u WHERE u.id = ?1");
    // The numbered placeholders decide what goes where: ?1 is the user and ?2 the viewer, although
    // ?2 comes first in the SQL text.
    row.bindAll(userId, viewer);
    if (!row.step())
        return nullptr;
    return Json {
        { "id", row.integer(0) },
        { "username", row.text(1) },
        { "display_name", row.text(2) },
        { "bio", row.text(3) },
        { "avatar_url", imageUrlOrNull(row.optionalText(4)) },
        { "cover_url", imageUrlOrNull(row.optionalText(5)) },
        { "verified", row.boolean(6) },
        { "following", row.boolean(7) },
        { "follower_count", row.integer(8) },
        { "following_count", row.integer(9) },
        { "track_count", row.integer(10) },
        { "created_at", row.text(11) },
    };
}

Json Views::artists(const Ids &userIds, std::int64_t viewer)
{
    return list(userIds, viewer, &Views::artist);
}

Json Views::account(std::int64_t userId)
{
    // The user is their own viewer here. For an unknown id this is null, the query below finds
    // nothing either, and null is returned.
    Json user = artist(userId, userId);
    // The password hash and two-factor secret are turned into yes or no inside the SQL, so their
    // values never reach the JSON. A missing email becomes an empty string.
    auto row = m_db.prepare("SELECT COALESCE(email, ''), password_hash IS NOT NULL, totp_secret IS NOT NULL "
                            "FROM users WHERE id = ?1");
    row.bindAll(userId);
    if (row.step()) {
        user["email"] = row.text(0);
        user["has_password"] = row.boolean(1);
        user["two_factor_enabled"] = row.boolean(2);
    }
    return user;
}

Json Views::track(std::int64_t trackId, std::int64_t viewer)
{
    // The viewer decides the liked and reposted flags here, not whether the row is found;
    // visibility is only reported.
    auto row = m_db.prepare(
        "SELECT t.id, t.user_id, t.title, t.slug, t.description, t.genre, t.tags, t.visibility, "
        "t.track_type, "
        "t.downloads_enabled, t.duration_ms, t.audio_file, t.cover_file, t.external_source, t.external_url, "
        "t.play_count, t.created_at, "
        "(SELECT COUNT(*) FROM likes l WHERE l.track_id = t.id), "
        "(SELECT COUNT(*) FROM reposts r WHERE r.track_id = t.id), "
        "(SELECT COUNT(*) FROM comments c WHERE c.track_id = t.id), "
        "EXISTS (SELECT 1 FROM likes l WHERE l.track_id = t.id AND l.user_id = ?2), "
        "EXISTS (SELECT 1 FROM reposts r WHERE r.track_id = t.id AND r.user_id = ?2) "
        "FROM tracks t WHERE t.id = ?1");
    row.bindAll(trackId, viewer);
    if (!row.step())
        return nullptr;
    const auto audioFile = row.optionalText(11);
    const auto externalSource = row.text(13);
    // The local variable hides the method of the same name, hence this->audioUrl here and below.
    const Json audioUrl = audioFile ? Json(this->audioUrl(*audioFile)) : Json(nullptr);
    // The file test also guards the dereference for download_url. With downloads enabled but no
    // file, downloads_enabled is true and download_url is null.
    const bool downloadable = row.boolean(9) && audioFile;
    // The duration is stored in milliseconds and sent in seconds; dividing by 1000.0 keeps the
    // fraction, so 215500 gives 215.5.
    return Json {
        { "id", row.integer(0) },
        { "title", row.text(2) },
        { "slug", row.text(3) },
        { "description", row.text(4) },
        { "genre", row.text(5) },
        { "tags", row.text(6) },
        { "visibility", row.text(7) },
        { "track_type", row.text(8) },
        { "downloads_enabled", row.boolean(9) },
        { "duration", static_cast<double>(row.integer(10)) / 1000.0 },
        { "play_count", row.integer(15) },
        { "like_count", row.integer(17) },
        { "repost_count", row.integer(18) },
        { "comment_count", row.integer(19) },
        { "liked", row.boolean(20) },
        { "reposted", row.boolean(21) },
        { "is_soundcloud", text::toLower(externalSource) == "soundcloud" },
        { "external_source", externalSource },
        { "external_url", row.isNull(14) ? Json(nullptr) : Json(row.text(14)) },
        { "audio_url", audioUrl },
        { "download_url", downloadable ? Json(withDownload(this->audioUrl(*audioFile))) : Json(nullptr) },
        { "cover_url", imageUrlOrNull(row.optionalText(12)) },
        { "created_at", row.text(16) },
        { "artist", artist(row.integer(1), viewer) },
    };
}

Json Views::tracks(const Ids &trackIds, std::int64_t viewer)
{
    // Twenty ids run forty queries: one for each track and one for its artist, even when the
    // artist repeats.
    return list(trackIds, viewer, &Views::track);
}

Json Views::playlist(std::int64_t playlistId, std::int64_t viewer, bool withTracks)
{
    // The condition is spliced in as SQL text that refers to ?2, so the viewer must stay the
    // second bound value. The track list below uses the same condition, which keeps track_count in
    // step with the tracks shown.
    auto row = m_db.prepare("SELECT p.id, p.user_id, p.title, p.description, p.visibility, p.created_at, "
                            "(SELECT COUNT(*) FROM playlist_tracks pt WHERE pt.playlist_id = p.id AND "
        + Catalog::viewableCondition("pt.track_id", "?2") + ") FROM playlists p WHERE p.id = ?1");
    row.bindAll(playlistId, viewer);
    if (!row.step())
        return nullptr;
    // The playlist's picture is the cover of its first track that has one.
    const auto cover
        = m_db.text("SELECT t.cover_file FROM playlist_tracks pt JOIN tracks t ON t.id = pt.track_id "
                    "WHERE pt.playlist_id = ?1 AND t.cover_file IS NOT NULL ORDER BY pt.position "
                    "LIMIT 1",
            playlistId);
    Json playlist {
        { "id", row.integer(0) },
        { "title", row.text(2) },
        { "description", row.text(3) },
        { "visibility", row.text(4) },
        { "track_count", row.integer(6) },
        { "cover_url", imageUrlOrNull(cover) },
        { "created_at", row.text(5) },
        { "owner", artist(row.integer(1), viewer) },
    };
    // Without this the "tracks" key is absent, which differs from an empty array for a playlist
    // with nothing to show.
    if (withTracks) {
        const auto trackIds
            = m_db.integers("SELECT pt.track_id FROM playlist_tracks pt WHERE pt.playlist_id = ?1 AND "
                    + Catalog::viewableCondition("pt.track_id", "?2") + " ORDER BY pt.position",
                playlistId, viewer);
        playlist["tracks"] = tracks(trackIds, viewer);
    }
    return playlist;
}

Json Views::playlists(const Ids &playlistIds, std::int64_t viewer)
{
    // list() cannot be used because playlist() takes a third argument; false keeps each entry from
    // expanding its tracks.
    Json array = Json::array();
    for (const auto id : playlistIds)
        array.push_back(playlist(id, viewer, false));
    return array;
}

Json Views::comment(std::int64_t commentId, std::int64_t viewer)
{
    auto row = m_db.prepare("SELECT id, track_id, user_id, body, created_at FROM comments WHERE id = ?1");
    row.bindAll(commentId);
    if (!row.step())
        return nullptr;
    return Json {
        { "id", row.integer(0) },
        { "track_id", row.integer(1) },
        { "body", row.text(3) },
        { "created_at", row.text(4) },
        { "user", artist(row.integer(2), viewer) },
    };
}

Json Views::commentsOn(std::int64_t trackId, std::int64_t viewer)
{
    // The id settles the order of comments with the same time.
    return list(m_db.integers("SELECT id FROM comments WHERE track_id = ?1 ORDER BY created_at, id", trackId),
        viewer, &Views::comment);
}

Json Views::conversation(std::int64_t conversationId, std::int64_t viewer)
{
    // The CASE picks the other participant: between users 3 and 8, viewer 3 gets 8 and viewer 8
    // gets 3. A viewer who is neither would get the first user, so the caller must pass a
    // participant. Unread counts only messages the viewer did not send.
    auto row = m_db.prepare(
        "SELECT c.id, CASE WHEN c.first_user_id = ?2 THEN c.second_user_id ELSE c.first_user_id END, "
        "(SELECT m.body FROM messages m WHERE m.conversation_id = c.id ORDER BY m.created_at DESC, m.id DESC "
        " LIMIT 1), "
        "(SELECT MAX(m.created_at) FROM messages m WHERE m.conversation_id = c.id), "
        "(SELECT COUNT(*) FROM messages m WHERE m.conversation_id = c.id AND m.sender_id <> ?2 "
        " AND m.read_at IS NULL) "
        "FROM conversations c WHERE c.id = ?1");
    row.bindAll(conversationId, viewer);
    if (!row.step())
        return nullptr;
    return Json {
        { "id", row.integer(0) },
        { "user", artist(row.integer(1), viewer) },
        { "last_message", row.text(2) },
        { "last_message_at", row.text(3) },
        { "unread_count", row.integer(4) },
    };
}

Json Views::conversations(const Ids &conversationIds, std::int64_t viewer)
{
    return list(conversationIds, viewer, &Views::conversation);
}

Json Views::message(std::int64_t messageId, std::int64_t viewer)
{
    auto row = m_db.prepare("SELECT id, conversation_id, sender_id, body, created_at, read_at "
                            "FROM messages WHERE id = ?1");
    row.bindAll(messageId);
    if (!row.step())
        return nullptr;
    // "mine" depends on the viewer, so the same message differs between the two sides; the read
    // time is reduced to yes or no.
    return Json {
        { "id", row.integer(0) },
        { "conversation_id", row.integer(1) },
        { "sender_id", row.integer(2) },
        { "body", row.text(3) },
        { "created_at", row.text(4) },
        { "mine", row.integer(2) == viewer },
        { "read", !row.isNull(5) },
    };
}

Json Views::messages(const Ids &messageIds, std::int64_t viewer)
{
    return list(messageIds, viewer, &Views::message);
}

Json Views::notification(std::int64_t notificationId, std::int64_t viewer)
{
    // The LEFT JOIN keeps notifications that have no track; an inner join would lose them and
    // return null.
    auto row = m_db.prepare(
        "SELECT n.id, n.type, n.message, n.read, n.created_at, n.actor_id, n.track_id, t.title "
        "FROM notifications n LEFT JOIN tracks t ON t.id = n.track_id WHERE n.id = ?1");
    row.bindAll(notificationId);
    if (!row.step())
        return nullptr;
    // The actor is null when none is stored or when the user row is not found. The track is cut
    // down to id and title, which saves the queries of a full track().
    return Json {
        { "id", row.integer(0) },
        { "type", row.text(1) },
        { "message", row.text(2) },
        { "read", row.boolean(3) },
        { "created_at", row.text(4) },
        { "actor", row.isNull(5) ? Json(nullptr) : artist(row.integer(5), viewer) },
        { "track",
            row.isNull(6) ? Json(nullptr) : Json { { "id", row.integer(6) }, { "title", row.text(7) } } },
    };
}

Json Views::notifications(const Ids &notificationIds, std::int64_t viewer)
{
    return list(notificationIds, viewer, &Views::notification);
}

Json Views::session(const SessionRecord &session, std::int64_t currentSessionId)
{
    return Json {
        { "id", session.id },
        { "type", session.type },
        { "device", session.device },
        { "current", session.id == currentSessionId },
        { "ip_address", session.ipAddress },
        { "last_seen_at", session.lastSeenAt },
    };
}
