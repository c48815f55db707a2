/*
 * Stores direct messages and answers queries about them, with all state in the database. Sending
 * finds or creates the pair's conversation, adds the message and notifies the recipient before one
 * commit. Reading methods take a conversation id as given, so requireParticipant has to run first
 * when that id comes from a client.
 */
#include "Messaging.h"

#include "Clock.h"
#include "HttpError.h"
#include "Notifications.h"

#include <algorithm>

std::int64_t Messaging::conversationBetween(
    std::int64_t firstUser, std::int64_t secondUser, const std::string &at)
{
    // A pair is stored once, lower id first, so both directions find the same thread.
    const auto low = std::min(firstUser, secondUser);
    const auto high = std::max(firstUser, secondUser);
    // The insert is skipped only on a constraint conflict, so this relies on the table declaring
    // the pair unique. Users 7 and 3 are stored as (3, 7) whoever writes first.
    m_db.execute("INSERT OR IGNORE INTO conversations (first_user_id, second_user_id, created_at) "
                 "VALUES (?1, ?2, ?3)",
        low, high, at);
    // Looks the id up by pair because an ignored insert adds no row, which leaves the last insert
    // id unrelated to this conversation.
    return *m_db.integer(
        "SELECT id FROM conversations WHERE first_user_id = ?1 AND second_user_id = ?2", low, high);
}

SentMessage Messaging::send(
    std::int64_t senderId, std::int64_t recipientId, const std::string &body, const std::string &at)
{
    // Taken once, so that conversation, message and notification carry the same time.
    const std::string stamp = at.empty() ? clock_time::nowText() : at;
    Transaction transaction(m_db);
    const auto conversationId = conversationBetween(senderId, recipientId, stamp);
    m_db.execute(
        "INSERT INTO messages (conversation_id, sender_id, body, created_at) VALUES (?1, ?2, ?3, ?4)",
        conversationId, senderId, body, stamp);
    // Must be read before notify, which inserts a row of its own and would change the last insert
    // id.
    const auto messageId = m_db.lastInsertId();
    m_notifications.notify(recipientId, senderId, Activity::Message, std::nullopt, body, stamp);
    transaction.commit();
    return { conversationId, messageId };
}

void Messaging::requireParticipant(std::int64_t userId, std::int64_t conversationId)
{
    // A conversation that does not exist and one between other users get the same answer, so the
    // reply does not reveal which ids are in use.
    if (!m_db.exists(
            "SELECT 1 FROM conversations WHERE id = ?1 AND (first_user_id = ?2 OR second_user_id = ?2)",
            conversationId, userId))
        throw HttpError::notFound("Conversation not found.");
}

Ids Messaging::conversationsOf(std::int64_t userId)
{
    // A conversation without messages is left out. Equal latest times fall back to the higher id,
    // which keeps the order stable between calls.
    return m_db.integers(
        "SELECT c.id FROM conversations c "
        "WHERE (c.first_user_id = ?1 OR c.second_user_id = ?1) "
        "AND EXISTS (SELECT 1 FROM messages m WHERE m.conversation_id = c.id) "
        "ORDER BY (SELECT MAX(m.created_at) FROM messages m WHERE m.conversation_id = c.id) DESC, c.id DESC",
        userId);
}

Ids Messaging::messagesIn(std::int64_t conversationId)
{
    return m_db.integers(
        "SELECT id FROM messages WHERE conversation_id = ?1 ORDER BY created_at, id", conversationId);
}

void Messaging::markRead(std::int64_t conversationId, std::int64_t readerId)
{
    // Testing for NULL keeps the time of the first reading when the thread is opened again. The
    // sender test leaves the reader's own messages alone, as their read time belongs to the other
    // side.
    m_db.execute("UPDATE messages SET read_at = ?1 WHERE conversation_id = ?2 AND sender_id <> ?3 "
                 "AND read_at IS NULL",
        clock_time::nowText(), conversationId, readerId);
}

std::int64_t Messaging::unreadTotal(std::int64_t userId)
{
    // The join limits the count to the user's own conversations; without it, unread messages
    // between other people would be counted too.
    return m_db
        .integer("SELECT COUNT(*) FROM messages m JOIN conversations c ON c.id = m.conversation_id "
                 "WHERE (c.first_user_id = ?1 OR c.second_user_id = ?1) AND m.sender_id <> ?1 "
                 "AND m.read_at IS NULL",
            userId)
        .value_or(0);
}
