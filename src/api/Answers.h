#pragma once

#include "models/Artist.h"
#include "models/Comment.h"
#include "models/Json.h"
#include "models/Track.h"
#include "models/VorConversation.h"
#include "models/VorMessage.h"
#include "models/VorNotification.h"
#include "models/VorPlaylist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The service's answers as the screens take them, where an answer is more than
// one record of models. Every field is decoded by the rules of
// models/Decoding.h, so the screens never read the wire format themselves.

/// @brief A JSON value kept exactly as the service sent it, for a request that
/// must hand it back unchanged: a number stays a number, text stays text,
/// null stays null. The screens only carry it.
class WireValue
{
public:
    [[nodiscard]] static WireValue of(const Json &value);
    /// The value as it was given; null for a WireValue made without one.
    [[nodiscard]] Json toJson() const;

    friend bool operator==(const WireValue &, const WireValue &) = default;

private:
    QByteArray m_text = QByteArrayLiteral("null"); ///< compact JSON text
};

/// @brief A member that must be a number or nothing (models::numberValue).
///
/// A member of any other type is not refused while the answer is read: the
/// refusal is kept, and value() throws it, so a screen takes what else the
/// answer holds before it fails.
class StrictNumber
{
public:
    /// Reads `value`; a refusal says "<what> is not a number.".
    [[nodiscard]] static StrictNumber read(const Json &value, const char *what);

    /// The number; nothing for null or a missing member. Throws the
    /// models::DecodeError of a member that is not a number.
    [[nodiscard]] std::optional<qint64> value() const;

private:
    std::optional<qint64> m_number;
    std::optional<std::string> m_refusal;
};

/// The answer to an action, of which only its sentence for the user counts.
struct ActionReply
{
    /// The answer's `message` as text; nothing when it is absent or null.
    std::optional<QString> message;

    /// The service's sentence, or `fallback` when it sent none.
    [[nodiscard]] QString messageOr(const QString &fallback) const { return message.value_or(fallback); }

    [[nodiscard]] static ActionReply fromJson(const Json &answer);
};

/// The signed-in user (me.php).
struct SignedInUser
{
    /// Absent when the answer's `user` is not an object.
    std::optional<Artist> user;
    /// The user's id read strictly, for the one screen that refuses an id it
    /// cannot trust; nothing without a user.
    StrictNumber id;

    [[nodiscard]] static SignedInUser fromJson(const Json &answer);
};

/// The signed-in user's library.
struct LibraryAnswer
{
    QList<Track> likes;
    QList<Track> reposts;
    QList<Track> recentlyPlayed;
    QList<VorPlaylist> playlists;

    [[nodiscard]] static LibraryAnswer fromJson(const Json &answer);
};

/// A user's profile with its three lists.
struct ProfileAnswer
{
    /// Absent when the answer names no user.
    std::optional<Artist> user;
    /// The user's uploads.
    QList<Track> tracks;
    QList<Track> reposts;
    QList<Track> likes;

    [[nodiscard]] static ProfileAnswer fromJson(const Json &answer);
};

/// An answer that may carry a user as it now is (a follow).
struct UserReply
{
    std::optional<Artist> user;

    [[nodiscard]] static UserReply fromJson(const Json &answer);
};

struct SearchAnswer
{
    QList<Artist> artists;
    QList<Track> tracks;

    [[nodiscard]] static SearchAnswer fromJson(const Json &answer);
};

/// An answer that may carry a track as it now is: the track itself, a like, a repost.
struct TrackAnswer
{
    std::optional<Track> track;

    [[nodiscard]] static TrackAnswer fromJson(const Json &answer);
};

/// The track and its record exactly as the service sent it, for a copy that
/// outlives the answer (an offline copy keeps the record, not the decoding).
struct TrackRecord
{
    std::optional<Track> track;
    Json record; ///< null when the answer has no track

    [[nodiscard]] static TrackRecord fromJson(const Json &answer);
};

/// What the page of a track shows: the track, when the answer has one, and its comments.
struct TrackPage
{
    std::optional<Track> track;
    QList<Comment> comments;

    [[nodiscard]] static TrackPage fromJson(const Json &answer);
};

/// The answer to a new comment: the comment as stored, when it came back.
struct PostedComment
{
    std::optional<Comment> comment;

    [[nodiscard]] static PostedComment fromJson(const Json &answer);
};

/// A playlist with its tracks, when the answer has one.
struct PlaylistAnswer
{
    std::optional<VorPlaylist> playlist;

    [[nodiscard]] static PlaylistAnswer fromJson(const Json &answer);
};

/// The signed-in user's notifications.
struct NotificationsAnswer
{
    QList<VorNotification> notifications;
    /// The service's count of unread ones; nothing when it sent none.
    StrictNumber unreadCount;

    /// Throws models::DecodeError for a notification it refuses.
    [[nodiscard]] static NotificationsAnswer fromJson(const Json &answer);
};

/// The notifications answer as the header reads it: the badge's count, and
/// what the listed unread ones say, for a desktop notice.
struct NotificationCount
{
    StrictNumber unread;
    /// The listed notifications that are unread, in the service's order
    /// (newest first); one that VorNotification refuses is left out, since
    /// the badge must not fail for it.
    QList<VorNotification> unreadListed;

    [[nodiscard]] static NotificationCount fromJson(const Json &answer);
};

/// The signed-in user's conversations.
struct ConversationsAnswer
{
    QList<VorConversation> conversations;
    /// The service's total of unread messages; nothing when it sent none.
    StrictNumber unreadCount;

    /// The unread messages in all: the service's total when it sent one, else
    /// the sum of the threads' counts. Throws models::DecodeError when the
    /// total is not a number.
    [[nodiscard]] qint64 unreadTotal() const;

    [[nodiscard]] static ConversationsAnswer fromJson(const Json &answer);
};

/// The answer to a sent message.
struct SentMessage
{
    /// The conversation the message went to, which a first message starts.
    StrictNumber conversationId;
    /// The message as stored, when it came back.
    std::optional<VorMessage> message;

    [[nodiscard]] static SentMessage fromJson(const Json &answer);
};

/// The answer to an upload.
struct UploadResult : ActionReply
{
    /// The published track, when the answer has one.
    std::optional<Track> track;

    [[nodiscard]] static UploadResult fromJson(const Json &answer);
};

/// The editable fields of the signed-in user's account.
struct AccountFields
{
    QString displayName;
    QString bio;
    QString email;
};

struct AccountDetails
{
    /// Absent when the answer's `user` is not an object.
    std::optional<AccountFields> user;

    [[nodiscard]] static AccountDetails fromJson(const Json &answer);
};

/// One place where the account is signed in.
struct SignInSession
{
    /// The device's name; nothing when the service sent none.
    std::optional<QString> device;
    QString ipAddress;
    QString lastSeenAt;
    /// This application's own session.
    bool current = false;
    /// A browser's session.
    bool web = false;
    /// The session's `id` and `type` as sent: a revocation hands them back unchanged.
    WireValue id;
    WireValue type;

    [[nodiscard]] static SignInSession fromJson(const Json &session);
};

/// The account's protection: its flags and where it is signed in.
struct AccountSecurity
{
    bool twoFactorEnabled = false;
    bool hasPassword = false;
    QList<SignInSession> sessions;

    [[nodiscard]] static AccountSecurity fromJson(const Json &answer);
};

/// The answer to a revocation: the sessions that are left, when it lists them.
struct SessionsReply
{
    std::optional<QList<SignInSession>> sessions;

    [[nodiscard]] static SessionsReply fromJson(const Json &answer);
};

/// A request for verification and how far its review has come.
struct VerificationRequest
{
    /// The review's status; nothing when the service sent none.
    std::optional<QString> status;
    /// The administrators' note; "" for none.
    QString adminNote;
    /// Under review: the status is "pending".
    bool pending = false;

    [[nodiscard]] static VerificationRequest fromJson(const Json &request);
};

struct VerificationStatus
{
    bool verified = false;
    std::optional<VerificationRequest> request;

    [[nodiscard]] static VerificationStatus fromJson(const Json &answer);
};

/// The answer to a verification request: the request as stored, when it came back.
struct VerificationReply : ActionReply
{
    std::optional<VerificationRequest> request;

    [[nodiscard]] static VerificationReply fromJson(const Json &answer);
};

/// What an authenticator app needs to start a two-factor set-up.
struct TwoFactorSetup
{
    QString secret;
    QString otpauthUri;

    [[nodiscard]] static TwoFactorSetup fromJson(const Json &answer);
};

/// The recovery codes of a two-factor set-up, in their order.
struct RecoveryCodes
{
    QStringList codes;

    [[nodiscard]] static RecoveryCodes fromJson(const Json &answer);
};
