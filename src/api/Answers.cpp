/*
 * Decodes the JSON objects of answers into typed records. Each fromJson picks members by key and
 * hands them to the decoder of the record or list concerned, so a member of the wrong shape mostly
 * leaves an empty result and the rest stays usable. Strict numbers work in two steps: a refusal is
 * stored while decoding and thrown when the value is asked for. Ids and types of sign-in sessions
 * are kept as serialized JSON, so that they can be turned back into the same value.
 */
#include "api/Answers.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"

#include <numeric>

using json::member;
namespace keys = models::keys;

namespace {

/// Only the boolean true counts: an account answer's 1 or "true" is not a
/// switched-on flag, and the page must not claim a protection that is off.
bool isTrue(const Json &value)
{
    return value.is_boolean() && value.get<bool>();
}

bool isText(const Json &value, const char *text)
{
    // The type check has to come first, since get_ref throws on a value that is not a string. The
    // comparison is exact, upper and lower case included.
    return value.is_string() && value.get_ref<const std::string &>() == text;
}

/// The object elements of `list`, in order. Unlike models::listOf, an object
/// is walked too, member by member, as the account page always has.
QList<SignInSession> sessionsOf(const Json &list)
{
    QList<SignInSession> sessions;
    // `list` may have any shape: null has no elements, and a lone number or string is visited once
    // as itself, then skipped because it is no object.
    for (const Json &element : list) {
        if (element.is_object())
            sessions.append(SignInSession::fromJson(element));
    }
    return sessions;
}

/// The record in the member `key` of `answer`, when that member is an object.
template<typename Record> std::optional<Record> recordIn(const Json &answer, const char *key)
{
    // A member of any other type, null included, counts as no record and is not an error.
    if (const Json &value = member(answer, key); value.is_object())
        return Record::fromJson(value);
    return std::nullopt;
}

} // namespace

WireValue WireValue::of(const Json &value)
{
    WireValue wire;
    // The serialized form keeps the JSON type: the number 7 and the string "7" stay different, as
    // they would not in plain text.
    wire.m_text = json::serialize(value);
    return wire;
}

Json WireValue::toJson() const
{
    // Text this class wrote itself: it reads back as the value it was made of.
    return json::parse(m_text);
}

StrictNumber StrictNumber::read(const Json &value, const char *what)
{
    StrictNumber number;
    // The refusal is held back here so that one bad number does not cost the caller the rest of
    // the answer. Exceptions other than DecodeError still pass through.
    try {
        number.m_number = models::numberValue(value, what);
    } catch (const models::DecodeError &refusal) {
        number.m_refusal = refusal.what();
    }
    return number;
}

std::optional<qint64> StrictNumber::value() const
{
    // Each call throws again with the stored text, so whoever reads the value must be ready for
    // DecodeError. An empty result is no refusal: it means that no number was there.
    if (m_refusal)
        throw models::DecodeError(*m_refusal);
    return m_number;
}

ActionReply ActionReply::fromJson(const Json &answer)
{
    return { models::optionalText(member(answer, keys::message)) };
}

SignedInUser SignedInUser::fromJson(const Json &answer)
{
    SignedInUser me;
    const Json &user = member(answer, keys::user);
    // Without a user object both the user and the id stay as constructed, so no refusal about the
    // id is recorded.
    if (!user.is_object())
        return me;
    me.user = Artist::fromJson(user);
    me.id = StrictNumber::read(member(user, keys::id), "The signed-in user's id");
    return me;
}

LibraryAnswer LibraryAnswer::fromJson(const Json &answer)
{
    // The values are matched to the struct's members by position. Three of the lists have the same
    // type, so swapping two of them would compile and show the wrong tracks.
    return { models::listOf<Track>(member(answer, keys::likes)),
        models::listOf<Track>(member(answer, keys::reposts)),
        models::listOf<Track>(member(answer, keys::recentlyPlayed)),
        models::listOf<VorPlaylist>(member(answer, keys::playlists)) };
}

ProfileAnswer ProfileAnswer::fromJson(const Json &answer)
{
    // Also matched by position, but here reposts come before likes, the reverse of LibraryAnswer.
    return { models::optionalArtist(member(answer, keys::user)),
        models::listOf<Track>(member(answer, keys::tracks)),
        models::listOf<Track>(member(answer, keys::reposts)),
        models::listOf<Track>(member(answer, keys::likes)) };
}

UserReply UserReply::fromJson(const Json &answer)
{
    return { models::optionalArtist(member(answer, keys::user)) };
}

SearchAnswer SearchAnswer::fromJson(const Json &answer)
{
    return { models::listOf<Artist>(member(answer, keys::artists)),
        models::listOf<Track>(member(answer, keys::tracks)) };
}

TrackAnswer TrackAnswer::fromJson(const Json &answer)
{
    return { recordIn<Track>(answer, keys::track) };
}

TrackRecord TrackRecord::fromJson(const Json &answer)
{
    TrackRecord result { TrackAnswer::fromJson(answer).track, nullptr };
    // The raw record is kept beside the decoded one only when there is a track; otherwise it stays
    // null, so the two are present or absent together.
    if (result.track)
        result.record = member(answer, keys::track);
    return result;
}

TrackPage TrackPage::fromJson(const Json &answer)
{
    TrackPage page;
    page.track = TrackAnswer::fromJson(answer).track;
    page.comments = models::listOf<Comment>(member(answer, keys::comments));
    return page;
}

PostedComment PostedComment::fromJson(const Json &answer)
{
    return { recordIn<Comment>(answer, keys::comment) };
}

PlaylistAnswer PlaylistAnswer::fromJson(const Json &answer)
{
    return { recordIn<VorPlaylist>(answer, keys::playlist) };
}

NotificationsAnswer NotificationsAnswer::fromJson(const Json &answer)
{
    NotificationsAnswer notifications;
    // Nothing is caught here: a DecodeError from the list reaches the caller, whereas the count
    // below skips the record that caused it.
    notifications.notifications = models::listOf<VorNotification>(member(answer, "notifications"));
    notifications.unreadCount = NotificationCount::fromJson(answer).unread;
    return notifications;
}

NotificationCount NotificationCount::fromJson(const Json &answer)
{
    NotificationCount count { StrictNumber::read(member(answer, keys::unreadCount), "unread_count"), {} };
    const Json &listed = member(answer, "notifications");
    // The count from the server is kept even when no list came with it; the two are not compared
    // with each other.
    if (!listed.is_array())
        return count;
    for (const Json &element : listed) {
        if (!element.is_object())
            continue;
        // The try sits inside the loop so that a bad record loses only itself. A list of an unread
        // record, the number 5 and a record that is refused gives one entry.
        try {
            VorNotification notification = VorNotification::fromJson(element);
            if (!notification.read())
                count.unreadListed.append(std::move(notification));
        } catch (const models::DecodeError &) { }
    }
    return count;
}

ConversationsAnswer ConversationsAnswer::fromJson(const Json &answer)
{
    return { models::listOf<VorConversation>(member(answer, keys::conversations)),
        StrictNumber::read(member(answer, keys::unreadCount), keys::unreadCount) };
}

qint64 ConversationsAnswer::unreadTotal() const
{
    // The server's total wins, even when it is 0. A refused total throws here and does not fall
    // back to the sum.
    if (const std::optional<qint64> total = unreadCount.value())
        return *total;
    // Without a total, the conversations are added up: 2, 0 and 3 unread give 5, and an empty list
    // gives 0. The qint64 start value makes the whole sum 64 bits wide.
    return std::accumulate(conversations.cbegin(), conversations.cend(), qint64(0),
        [](qint64 sum, const VorConversation &conversation) { return sum + conversation.unreadCount(); });
}

SentMessage SentMessage::fromJson(const Json &answer)
{
    SentMessage sent;
    // A conversation id that is refused does not lose the message: the refusal waits until the id
    // is read.
    sent.conversationId = StrictNumber::read(member(answer, keys::conversationId), keys::conversationId);
    sent.message = recordIn<VorMessage>(answer, keys::message);
    return sent;
}

UploadResult UploadResult::fromJson(const Json &answer)
{
    UploadResult result;
    result.message = ActionReply::fromJson(answer).message;
    result.track = TrackAnswer::fromJson(answer).track;
    return result;
}

AccountDetails AccountDetails::fromJson(const Json &answer)
{
    AccountDetails details;
    // The fields are filled in together or not at all: without a user object, `user` stays as
    // constructed.
    if (const Json &user = member(answer, keys::user); user.is_object()) {
        details.user = AccountFields { json::textOr(user, "display_name"), json::textOr(user, "bio"),
            json::textOr(user, "email") };
    }
    return details;
}

SignInSession SignInSession::fromJson(const Json &session)
{
    SignInSession signIn;
    signIn.device = models::optionalText(member(session, "device"));
    signIn.ipAddress = json::textOr(session, "ip_address");
    signIn.lastSeenAt = json::textOr(session, "last_seen_at");
    signIn.current = isTrue(member(session, "current"));
    // The type is read twice: here as a yes or no for the exact text "web", and below in its wire
    // form, whatever its JSON type.
    signIn.web = isText(member(session, keys::type), "web");
    signIn.id = WireValue::of(member(session, keys::id));
    signIn.type = WireValue::of(member(session, keys::type));
    return signIn;
}

AccountSecurity AccountSecurity::fromJson(const Json &answer)
{
    AccountSecurity security;
    security.twoFactorEnabled = isTrue(member(answer, "two_factor_enabled"));
    security.hasPassword = isTrue(member(answer, "has_password"));
    security.sessions = sessionsOf(member(answer, "sessions"));
    return security;
}

SessionsReply SessionsReply::fromJson(const Json &answer)
{
    SessionsReply reply;
    // Set only for an array, an empty one included. An object is not walked here, though it is in
    // AccountSecurity.
    if (const Json &sessions = member(answer, "sessions"); sessions.is_array())
        reply.sessions = sessionsOf(sessions);
    return reply;
}

VerificationRequest VerificationRequest::fromJson(const Json &request)
{
    VerificationRequest review;
    review.status = models::optionalText(member(request, "status"));
    review.adminNote = json::textOr(request, "admin_note");
    // Derived from the same member as the status text, so "Pending" keeps its text but does not
    // count as pending.
    review.pending = isText(member(request, "status"), "pending");
    return review;
}

VerificationStatus VerificationStatus::fromJson(const Json &answer)
{
    // The two are read independently: an answer may be verified without a request, and a missing
    // flag counts as not verified.
    return { isTrue(member(answer, "verified")), recordIn<VerificationRequest>(answer, "request") };
}

VerificationReply VerificationReply::fromJson(const Json &answer)
{
    VerificationReply reply;
    reply.message = ActionReply::fromJson(answer).message;
    reply.request = recordIn<VerificationRequest>(answer, "request");
    return reply;
}

TwoFactorSetup TwoFactorSetup::fromJson(const Json &answer)
{
    return { json::textOr(answer, "secret"), json::textOr(answer, "otpauth_uri") };
}

RecoveryCodes RecoveryCodes::fromJson(const Json &answer)
{
    RecoveryCodes recovery;
    if (const Json &codes = member(answer, "recovery_codes"); codes.is_array()) {
        // No entry is skipped, whatever its type, so the codes keep the order and the number of
        // the array's elements.
        for (const Json &entry : codes)
            recovery.codes.append(json::textOf(entry));
    }
    return recovery;
}
