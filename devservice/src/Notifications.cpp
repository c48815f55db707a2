/*
 * Writes and reads the notifications of users. An action by another user goes through notify,
 * which composes a sentence from the actor's name and the track's title, while notice takes its
 * text ready-made; both end in insert. The sentence is stored as finished text, so a later change
 * of name or title does not alter older notifications.
 */
#include "Notifications.h"

#include "Clock.h"

namespace {

constexpr std::size_t excerptLength = 80;

// The limit counts bytes, not characters, and the ellipsis comes on top of it.
std::string shortened(const std::string &body)
{
    if (body.size() <= excerptLength)
        return body;
    // Indexing at `cut` is valid because the body is longer than 80 bytes here. If a two-byte "é"
    // fills bytes 79 and 80, byte 80 is a continuation byte, so the cut moves back to 79 and the
    // whole letter is dropped.
    std::size_t cut = excerptLength;
    // Never split a UTF-8 sequence: back up to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80)
        --cut;
    return body.substr(0, cut) + "…";
}

} // namespace

// These strings are stored in the `type` column, so changing one leaves existing rows with the old
// word.
const char *Notifications::typeName(Activity activity)
{
    switch (activity) {
    case Activity::Like:
        return "like";
    case Activity::Repost:
        return "repost";
    case Activity::Follow:
        return "follow";
    case Activity::Comment:
        return "comment";
    case Activity::Message:
        return "message";
    }
    // Reached only by a value outside the enumerators; a new enumerator needs its own case above,
    // or it is stored under this word.
    return "activity";
}

std::string Notifications::sentence(
    std::int64_t actor, Activity activity, std::optional<std::int64_t> trackId, const std::string &excerpt)
{
    // A display name of nothing but spaces counts as unset and gives way to the username. An actor
    // without a row becomes "Someone".
    const std::string who = m_db.text("SELECT CASE WHEN trim(display_name) <> '' THEN display_name "
                                      "ELSE username END FROM users WHERE id = ?1",
                                    actor)
                                .value_or("Someone");
    // Without a track, or when its row is gone, the title is empty and the sentence shows empty
    // quotes.
    const std::string title = trackId
        ? m_db.text("SELECT title FROM tracks WHERE id = ?1", *trackId).value_or("")
        : std::string();
    switch (activity) {
    case Activity::Like:
        return who + " liked your track “" + title + "”";
    case Activity::Repost:
        return who + " reposted your track “" + title + "”";
    case Activity::Follow:
        return who + " started following you";
    case Activity::Comment:
        return who + " commented on “" + title + "”: " + shortened(excerpt);
    case Activity::Message:
        return who + " sent you a message: " + shortened(excerpt);
    }
    return who;
}

void Notifications::notify(std::int64_t recipient, std::int64_t actor, Activity activity,
    std::optional<std::int64_t> trackId, const std::string &excerpt, const std::string &createdAt)
{
    // Checked before the sentence is built, so acting on one's own track or writing to oneself
    // costs no query and leaves no row.
    if (recipient == actor)
        return;
    insert(recipient, actor, activity, trackId, sentence(actor, activity, trackId, excerpt), createdAt);
}

void Notifications::notice(std::int64_t recipient, Activity activity, std::optional<std::int64_t> trackId,
    const std::string &message, const std::string &createdAt)
{
    // Passes no actor, which also means the check for one's own action does not apply here.
    insert(recipient, std::nullopt, activity, trackId, message, createdAt);
}

void Notifications::insert(std::int64_t recipient, std::optional<std::int64_t> actor, Activity activity,
    std::optional<std::int64_t> trackId, const std::string &message, const std::string &createdAt)
{
    // An empty `createdAt` means now; a caller passes a time to match a related row, as Messaging
    // does with its message.
    m_db.execute("INSERT INTO notifications (user_id, actor_id, type, track_id, message, created_at) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        recipient, actor, typeName(activity), trackId, message,
        createdAt.empty() ? clock_time::nowText() : createdAt);
}

Ids Notifications::latest(std::int64_t userId, int limit)
{
    // The id breaks ties between equal times, so the later inserted notification comes first.
    return m_db.integers("SELECT id FROM notifications WHERE user_id = ?1 ORDER BY created_at DESC, id DESC "
                         "LIMIT ?2",
        userId, limit);
}

std::int64_t Notifications::unreadCount(std::int64_t userId)
{
    return m_db.integer("SELECT COUNT(*) FROM notifications WHERE user_id = ?1 AND read = 0", userId)
        .value_or(0);
}

bool Notifications::markRead(std::int64_t userId, std::int64_t notificationId)
{
    // Ownership is settled here, which is why the update below can go by id alone. A notification
    // already read still returns true.
    if (!m_db.exists("SELECT 1 FROM notifications WHERE id = ?1 AND user_id = ?2", notificationId, userId))
        return false;
    m_db.execute("UPDATE notifications SET read = 1 WHERE id = ?1", notificationId);
    return true;
}

void Notifications::markAllRead(std::int64_t userId)
{
    // Restricting the update to unread rows avoids rewriting the user's whole history.
    m_db.execute("UPDATE notifications SET read = 1 WHERE user_id = ?1 AND read = 0", userId);
}
