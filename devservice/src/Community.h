#pragma once

#include "Notifications.h"

#include <cstdint>
#include <string>

class Database;

/// Likes, reposts, follows and comments, each with the notification that a
/// real service sends to the other person.
class Community
{
public:
    Community(Database &db, Notifications &notifications)
        : m_db(db)
        , m_notifications(notifications)
    { }

    /// Sets the like of `userId` on the track to `active`; only a new like notifies.
    void setLike(std::int64_t userId, std::int64_t trackId, bool active, const std::string &at = {});
    void setRepost(std::int64_t userId, std::int64_t trackId, bool active, const std::string &at = {});
    void setFollow(std::int64_t followerId, std::int64_t followeeId, bool active, const std::string &at = {});
    std::int64_t addComment(
        std::int64_t userId, std::int64_t trackId, const std::string &body, const std::string &at = {});

private:
    /// Adds or removes a like or repost row; a row that is new notifies the track's artist.
    void setReaction(
        Activity activity, std::int64_t userId, std::int64_t trackId, bool active, const std::string &at);
    void notifyOwner(std::int64_t actor, std::int64_t trackId, Activity activity, const std::string &excerpt,
        const std::string &at);

    Database &m_db;
    Notifications &m_notifications;
};
