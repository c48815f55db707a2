#pragma once

#include "Database.h"

#include <cstdint>
#include <optional>
#include <string>

/// What happened, for the notification's `type` and its ready-made sentence.
enum class Activity { Like, Repost, Follow, Comment, Message };

/// The signed-in user's notifications. Others' actions create them; nobody
/// is notified of their own actions.
class Notifications
{
public:
    explicit Notifications(Database &db)
        : m_db(db)
    { }

    /// Notifies `recipient` that `actor` did something, optionally about a track.
    void notify(std::int64_t recipient, std::int64_t actor, Activity activity,
        std::optional<std::int64_t> trackId = std::nullopt, const std::string &excerpt = {},
        const std::string &createdAt = {});

    /// A notice of the service itself, with nobody behind it (a track's
    /// milestone, a welcome): `message` as given, "" included.
    void notice(std::int64_t recipient, Activity activity, std::optional<std::int64_t> trackId,
        const std::string &message, const std::string &createdAt = {});

    [[nodiscard]] Ids latest(std::int64_t userId, int limit);
    [[nodiscard]] std::int64_t unreadCount(std::int64_t userId);
    /// Marks one of the user's notifications read; false when it is not theirs.
    bool markRead(std::int64_t userId, std::int64_t notificationId);
    void markAllRead(std::int64_t userId);

    static const char *typeName(Activity activity);

private:
    void insert(std::int64_t recipient, std::optional<std::int64_t> actor, Activity activity,
        std::optional<std::int64_t> trackId, const std::string &message, const std::string &createdAt);
    std::string sentence(std::int64_t actor, Activity activity, std::optional<std::int64_t> trackId,
        const std::string &excerpt);

    Database &m_db;
};
