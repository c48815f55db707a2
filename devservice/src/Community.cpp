/*
 * Stores social actions and tells the person concerned, with both steps in one transaction so that
 * neither remains without the other. Likes and reposts share one path; follows have their own
 * because they name a user instead of a track. Repeating an action that already holds changes no
 * row and sends nothing.
 */
#include "Community.h"

#include "Clock.h"
#include "Database.h"
#include "Notifications.h"

#include <string>

namespace {

std::string stamp(const std::string &at)
{
    return at.empty() ? clock_time::nowText() : at;
}

} // namespace

// A track without a row has no owner to tell, so nothing is sent.
void Community::notifyOwner(std::int64_t actor, std::int64_t trackId, Activity activity,
    const std::string &excerpt, const std::string &at)
{
    if (const auto owner = m_db.integer("SELECT user_id FROM tracks WHERE id = ?1", trackId))
        m_notifications.notify(*owner, actor, activity, trackId, excerpt, at);
}

// Any activity other than Like goes to the reposts table. Removing a row doesn't touch the
// notification sent earlier.
void Community::setReaction(
    Activity activity, std::int64_t userId, std::int64_t trackId, bool active, const std::string &at)
{
    // The table name comes from this switch, never from input.
    const std::string table = activity == Activity::Like ? "likes" : "reposts";
    Transaction transaction(m_db);
    if (!active) {
        m_db.execute("DELETE FROM " + table + " WHERE user_id = ?1 AND track_id = ?2", userId, trackId);
    } else {
        m_db.execute(
            "INSERT OR IGNORE INTO " + table + " (user_id, track_id, created_at) VALUES (?1, ?2, ?3)", userId,
            trackId, stamp(at));
        // An ignored duplicate counts as zero changes. This must be read before another statement
        // overwrites the count.
        if (m_db.changes() > 0)
            notifyOwner(userId, trackId, activity, {}, at);
    }
    transaction.commit();
}

void Community::setLike(std::int64_t userId, std::int64_t trackId, bool active, const std::string &at)
{
    setReaction(Activity::Like, userId, trackId, active, at);
}

void Community::setRepost(std::int64_t userId, std::int64_t trackId, bool active, const std::string &at)
{
    setReaction(Activity::Repost, userId, trackId, active, at);
}

void Community::setFollow(
    std::int64_t followerId, std::int64_t followeeId, bool active, const std::string &at)
{
    Transaction transaction(m_db);
    if (!active) {
        m_db.execute(
            "DELETE FROM follows WHERE follower_id = ?1 AND followee_id = ?2", followerId, followeeId);
    } else {
        m_db.execute(
            "INSERT OR IGNORE INTO follows (follower_id, followee_id, created_at) VALUES (?1, ?2, ?3)",
            followerId, followeeId, stamp(at));
        // The person followed receives the notification, and the follower is its actor.
        if (m_db.changes() > 0)
            m_notifications.notify(followeeId, followerId, Activity::Follow, std::nullopt, {}, at);
    }
    transaction.commit();
}

std::int64_t Community::addComment(
    std::int64_t userId, std::int64_t trackId, const std::string &body, const std::string &at)
{
    Transaction transaction(m_db);
    m_db.execute("INSERT INTO comments (track_id, user_id, body, created_at) VALUES (?1, ?2, ?3, ?4)",
        trackId, userId, body, stamp(at));
    // Read before notifying, since a row inserted there would replace the connection's last id.
    const auto commentId = m_db.lastInsertId();
    notifyOwner(userId, trackId, Activity::Comment, body, at);
    transaction.commit();
    return commentId;
}
