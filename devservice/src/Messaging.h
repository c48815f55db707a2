#pragma once

#include "Database.h"

#include <cstdint>
#include <string>

class Notifications;

struct SentMessage
{
    std::int64_t conversationId = 0;
    std::int64_t messageId = 0;
};

/// Direct messages between two users. A conversation is the one thread of a
/// pair of users; it exists for both of them as soon as one writes.
class Messaging
{
public:
    Messaging(Database &db, Notifications &notifications)
        : m_db(db)
        , m_notifications(notifications)
    { }

    SentMessage send(
        std::int64_t senderId, std::int64_t recipientId, const std::string &body, const std::string &at = {});

    /// Refuses with 404 unless `userId` takes part in the conversation.
    void requireParticipant(std::int64_t userId, std::int64_t conversationId);
    /// The user's conversations, the most recently active first.
    [[nodiscard]] Ids conversationsOf(std::int64_t userId);
    [[nodiscard]] Ids messagesIn(std::int64_t conversationId);
    /// Marks what the other participant wrote as read by `readerId`.
    void markRead(std::int64_t conversationId, std::int64_t readerId);
    [[nodiscard]] std::int64_t unreadTotal(std::int64_t userId);

private:
    std::int64_t conversationBetween(std::int64_t firstUser, std::int64_t secondUser, const std::string &at);

    Database &m_db;
    Notifications &m_notifications;
};
