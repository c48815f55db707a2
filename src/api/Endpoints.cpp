/*
 * Turns typed calls into requests on the client and JSON answers into records. get, post and
 * postAction build a request and return its task; decoded, decodedInBackground, feed and tokensOf
 * await such a task and read the answer, on the caller's thread or on a worker. Apart from
 * uploads, the public calls are plain functions that hand the helper's task on to their caller. No
 * state is kept here: the tokens stay with the client. An exception from a request passes through
 * the awaiting helper to whoever awaits the call.
 */
#include "api/Endpoints.h"

#include "api/BackgroundDecoding.h"
#include "models/Decoding.h"
#include "models/JsonKeys.h"

#include <utility>

using json::member;
namespace keys = models::keys;

/// The typed calls' way to the client's requests, which Api keeps from
/// everything else.
class EndpointWire
{
public:
    // Copies the endpoint name into a QString before the request starts, so the pointer need not
    // outlive the call. Names must be Latin-1.
    static QCoro::Task<Json> call(Api *api, const char *endpoint, Api::CallOptions options)
    {
        return api->call(QString::fromLatin1(endpoint), std::move(options));
    }

    // Goes past CallOptions, as an upload has its own request in the client, yet its answer comes
    // back as Json like the others.
    static QCoro::Task<Json> upload(Api *api, TrackUpload upload) { return api->upload(std::move(upload)); }
};

namespace {

/// Whether a request carries the access token: a sign-in, a refresh and the
/// release check go without it.
enum class Token { Sent, Withheld };

// Leaves the body and method at the defaults of CallOptions.
QCoro::Task<Json> get(Api *api, const char *endpoint, QueryItems query = {}, Token token = Token::Sent)
{
    // Designated initializers have to follow the order in which CallOptions declares its fields,
    // here and in post.
    return EndpointWire::call(api, endpoint, { .auth = token == Token::Sent, .query = std::move(query) });
}

// The body is sent as given. A call without fields passes Json::object(), so that the service gets
// an empty object and not null.
QCoro::Task<Json> post(Api *api, const char *endpoint, Json body, Token token = Token::Sent)
{
    return EndpointWire::call(
        api, endpoint, { .auth = token == Token::Sent, .body = std::move(body), .method = "POST" });
}

// Json strings hold UTF-8 while QString holds UTF-16; toStdString() converts, so "é" becomes two
// bytes. Text that goes into a body passes through here, whereas query items stay QStrings.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

/// The query that names one record of an endpoint by its id.
QueryItems idQuery(qint64 id)
{
    // QString::number writes bare digits whatever the locale: 1234567 gives id=1234567, without
    // separators.
    return { { QStringLiteral("id"), QString::number(id) } };
}

/// The query of a feed: its first 50 tracks.
QueryItems feedQuery()
{
    return { { QStringLiteral("limit"), QStringLiteral("50") } };
}

/// The answer of `request` as a Record, decoded where the caller resumes.
template<typename Record> QCoro::Task<Record> decoded(QCoro::Task<Json> request)
{
    // The task is a by-value parameter and the answer a local, so both live in the coroutine's
    // frame until the record is built.
    const Json answer = co_await std::move(request);
    // Runs on the thread that resumed, which suits short answers; calls whose lists can grow long
    // use decodedInBackground.
    co_return Record::fromJson(answer);
}

/// The answer of `request` read by `decode` on a worker (see decodeInBackground).
template<typename Decode>
QCoro::Task<std::invoke_result_t<Decode &, const Json &>> decodedInBackground(
    QCoro::Task<Json> request, Decode decode)
{
    // Not const on purpose: moving from a const Json would copy the whole answer on this thread,
    // which the worker is there to spare.
    Json answer = co_await std::move(request);
    auto decoding = decodeInBackground(std::move(answer), std::move(decode));
    co_return co_await std::move(decoding);
}

/// The tracks under `listKey` of a feed's answer, decoded on a worker.
QCoro::Task<QList<Track>> feed(QCoro::Task<Json> request, const char *listKey)
{
    // The lambda holds just the pointer and reads it later on the worker, so listKey must point to
    // a string of static lifetime.
    return decodedInBackground(std::move(request),
        [listKey](const Json &answer) { return models::listOf<Track>(member(answer, listKey)); });
}

/// The tokens of a sign-in or refresh answer; `fallback` stands for a token it lacks.
QCoro::Task<SessionTokens> tokensOf(QCoro::Task<Json> request, SessionTokens fallback = {})
{
    // `fallback` is taken by value because the answer arrives after the caller's argument may have
    // gone.
    const Json answer = co_await std::move(request);
    co_return SessionTokens::fromAnswer(answer, fallback);
}

/// A sign-in's request: it carries no token, the answer brings them.
QCoro::Task<SessionTokens> signInWith(Api *api, const char *endpoint, Json body)
{
    return tokensOf(post(api, endpoint, std::move(body), Token::Withheld));
}

// Endpoints that more than one call uses.

QCoro::Task<Json> trackRequest(Api *api, qint64 trackId)
{
    // Three calls read this one answer in different shapes: trackPage, track and trackRecord.
    return get(api, "track.php", idQuery(trackId));
}

// Serves profile, which decodes the whole answer, and uploads, which reads its track list alone.
QCoro::Task<Json> profileRequest(Api *api, qint64 userId)
{
    return get(api, "profile.php", idQuery(userId));
}

// The count costs the same request as the full list; the two calls differ in the record they
// decode.
QCoro::Task<Json> notificationsRequest(Api *api)
{
    return get(api, "notifications.php");
}

/// An action on one of the endpoints that take several: its name first in
/// the body, then `fields` in their order.
QCoro::Task<Json> postAction(Api *api, const char *endpoint, const char *action, Json fields = Json::object())
{
    // A braced list of pairs that start with a string becomes an object. With action "delete" and
    // the field playlist_id 7, the body ends as {"action": "delete", "playlist_id": 7}.
    Json body = { { "action", action } };
    // update() overwrites keys that are already there, so `fields` must not carry an "action" of
    // its own.
    body.update(fields);
    return post(api, endpoint, std::move(body));
}

} // namespace

namespace endpoints {

// ---- Session ---------------------------------------------------------------

QCoro::Task<SessionTokens> signIn(Api *api, QString identity, QString password, QString twoFactorCode)
{
    // two_factor_code goes out even when it is empty, so the body has the same three fields for
    // accounts with and without a second step.
    return signInWith(api, "login.php",
        { { "identity", utf8(identity) }, { "password", utf8(password) },
            { "two_factor_code", utf8(twoFactorCode) } });
}

QCoro::Task<SessionTokens> exchangeSocialCode(Api *api, QString code)
{
    return signInWith(api, "social-exchange.php", { { "code", utf8(code) } });
}

QCoro::Task<SessionTokens> refresh(Api *api)
{
    // Read once and used twice, in the body and as the fallback. If the client sends R1 and the
    // answer brings just the access token A2, the result is A2 with R1. The access token's
    // fallback is empty, so an old one is never passed off as new.
    const QString sent = api->refreshToken();
    return tokensOf(
        post(api, "refresh.php", { { "refresh_token", utf8(sent) } }, Token::Withheld), { QString(), sent });
}

QCoro::Task<ActionReply> signOut(Api *api)
{
    // Sent with the access token, which names the session to end, so the client must still hold it
    // when this is called.
    return decoded<ActionReply>(post(api, "logout.php", Json::object()));
}

QCoro::Task<SignedInUser> me(Api *api)
{
    // The record's user may be absent; callers check it before they read the id.
    return decoded<SignedInUser>(get(api, "me.php"));
}

// ---- Browsing --------------------------------------------------------------

QCoro::Task<QList<Track>> homeFeed(Api *api)
{
    // This feed is asked for without a limit and lists its tracks under a different key than the
    // discover and trending feeds.
    return feed(get(api, "home.php"), keys::following);
}

QCoro::Task<QList<Track>> discoverFeed(Api *api)
{
    return feed(get(api, "feed.php", feedQuery()), keys::tracks);
}

QCoro::Task<QList<Track>> trendingFeed(Api *api)
{
    return feed(get(api, "trending.php", feedQuery()), keys::tracks);
}

QCoro::Task<SearchAnswer> search(Api *api, QString text)
{
    // The text goes in as typed, with no trimming or check for an empty search here. The limit is
    // a string because query items are pairs of strings.
    return decoded<SearchAnswer>(get(api, "search.php",
        { { QStringLiteral("q"), text }, { QStringLiteral("limit"), QStringLiteral("30") } }));
}

QCoro::Task<TrackPage> trackPage(Api *api, qint64 trackId)
{
    // Comments come with the track and can be many, hence the worker; track and trackRecord read
    // the same answer on the caller's thread.
    return decodedInBackground(trackRequest(api, trackId), &TrackPage::fromJson);
}

QCoro::Task<TrackAnswer> track(Api *api, qint64 trackId)
{
    return decoded<TrackAnswer>(trackRequest(api, trackId));
}

QCoro::Task<TrackRecord> trackRecord(Api *api, qint64 trackId)
{
    return decoded<TrackRecord>(trackRequest(api, trackId));
}

QCoro::Task<TrackAnswer> like(Api *api, qint64 trackId, bool active)
{
    // `active` is the state wanted, not a toggle: true likes, false takes the like back. repost
    // and follow work the same way.
    return decoded<TrackAnswer>(post(api, "like.php", { { "track_id", trackId }, { "active", active } }));
}

QCoro::Task<TrackAnswer> repost(Api *api, qint64 trackId, bool active)
{
    return decoded<TrackAnswer>(post(api, "repost.php", { { "track_id", trackId }, { "active", active } }));
}

QCoro::Task<PostedComment> comment(Api *api, qint64 trackId, QString text)
{
    return decoded<PostedComment>(
        post(api, "comment.php", { { "track_id", trackId }, { "body", utf8(text) } }));
}

QCoro::Task<ProfileAnswer> profile(Api *api, qint64 userId)
{
    return decodedInBackground(profileRequest(api, userId), &ProfileAnswer::fromJson);
}

QCoro::Task<QList<Track>> uploads(Api *api, qint64 userId)
{
    // This call is a coroutine itself. Tasks start at once, so the request is out before the
    // caller gets the task, and `api` is not used after the wait.
    const Json answer = co_await profileRequest(api, userId);
    co_return models::listOf<Track>(member(answer, keys::tracks));
}

QCoro::Task<UserReply> follow(Api *api, qint64 userId, bool active)
{
    return decoded<UserReply>(post(api, "follow.php", { { "user_id", userId }, { "active", active } }));
}

// ---- Library and playlists -------------------------------------------------

QCoro::Task<LibraryAnswer> library(Api *api)
{
    return decoded<LibraryAnswer>(get(api, "library.php"));
}

QCoro::Task<ActionReply> recordListen(Api *api, qint64 trackId)
{
    // Posts to the endpoint that library reads with a GET; the method tells the two apart.
    return decoded<ActionReply>(post(api, "library.php", { { "track_id", trackId } }));
}

QCoro::Task<ActionReply> createPlaylist(Api *api, QString title, QString visibility)
{
    return decoded<ActionReply>(postAction(
        api, "playlists.php", "create", { { "title", utf8(title) }, { "visibility", utf8(visibility) } }));
}

QCoro::Task<PlaylistAnswer> playlist(Api *api, qint64 playlistId)
{
    // Reading a playlist is a GET with its id, while changes to playlists are POSTs that name an
    // action.
    return decoded<PlaylistAnswer>(get(api, "playlists.php", idQuery(playlistId)));
}

QCoro::Task<ActionReply> removeFromPlaylist(Api *api, qint64 playlistId, qint64 trackId)
{
    return decoded<ActionReply>(postAction(
        api, "playlists.php", "remove", { { "playlist_id", playlistId }, { "track_id", trackId } }));
}

QCoro::Task<ActionReply> deletePlaylist(Api *api, qint64 playlistId)
{
    return decoded<ActionReply>(
        postAction(api, "playlists.php", "delete", { { "playlist_id", playlistId } }));
}

// ---- Messages and notifications ---------------------------------------------

QCoro::Task<ConversationsAnswer> conversations(Api *api)
{
    return decoded<ConversationsAnswer>(get(api, "messages.php"));
}

QCoro::Task<QList<VorMessage>> conversation(Api *api, qint64 conversationId)
{
    return decodedInBackground(get(api, "conversation.php", idQuery(conversationId)),
        [](const Json &thread) { return models::listOf<VorMessage>(member(thread, keys::messages)); });
}

QCoro::Task<SentMessage> sendMessage(Api *api, qint64 userId, QString text)
{
    // Addressed to a person: userId is the recipient, not the id that conversation takes.
    return decoded<SentMessage>(
        post(api, "send-message.php", { { "user_id", userId }, { "body", utf8(text) } }));
}

QCoro::Task<NotificationsAnswer> notifications(Api *api)
{
    return decoded<NotificationsAnswer>(notificationsRequest(api));
}

QCoro::Task<NotificationCount> notificationCount(Api *api)
{
    return decoded<NotificationCount>(notificationsRequest(api));
}

QCoro::Task<ActionReply> markNotificationRead(Api *api, qint64 notificationId)
{
    return decoded<ActionReply>(post(api, "notifications.php", { { "id", notificationId } }));
}

QCoro::Task<ActionReply> markAllNotificationsRead(Api *api)
{
    // The missing id is what sets this apart from markNotificationRead on the same endpoint, so
    // that call must keep sending one.
    return decoded<ActionReply>(post(api, "notifications.php", Json::object()));
}

// ---- Account ---------------------------------------------------------------

QCoro::Task<AccountDetails> account(Api *api)
{
    return decoded<AccountDetails>(get(api, "account.php"));
}

QCoro::Task<ActionReply> updateAccount(Api *api, QString displayName, QString bio, QString email)
{
    // All three fields go out on every call, so a caller that changes one has to pass the current
    // values of the others.
    return decoded<ActionReply>(postAction(api, "account.php", "update_profile",
        { { "display_name", utf8(displayName) }, { "bio", utf8(bio) }, { "email", utf8(email) } }));
}

QCoro::Task<ActionReply> deactivateAccount(Api *api, QString password)
{
    return decoded<ActionReply>(
        postAction(api, "account.php", "deactivate", { { "password", utf8(password) } }));
}

QCoro::Task<AccountSecurity> security(Api *api)
{
    return decoded<AccountSecurity>(get(api, "security.php"));
}

QCoro::Task<ActionReply> changePassword(Api *api, QString current, QString replacement)
{
    // An empty `current` is still sent as "", not left out.
    return decoded<ActionReply>(postAction(api, "security.php", "change_password",
        { { "current_password", utf8(current) }, { "new_password", utf8(replacement) } }));
}

QCoro::Task<TwoFactorSetup> beginTwoFactor(Api *api)
{
    // Without fields the body is the action alone. Nothing is kept here between set-up and
    // enableTwoFactor, so the caller holds the secret in between.
    return decoded<TwoFactorSetup>(postAction(api, "security.php", "begin_2fa"));
}

QCoro::Task<RecoveryCodes> enableTwoFactor(Api *api, QString secret, QString code)
{
    return decoded<RecoveryCodes>(postAction(
        api, "security.php", "enable_2fa", { { "secret", utf8(secret) }, { "code", utf8(code) } }));
}

QCoro::Task<ActionReply> disableTwoFactor(Api *api, QString password, QString code)
{
    return decoded<ActionReply>(postAction(
        api, "security.php", "disable_2fa", { { "password", utf8(password) }, { "code", utf8(code) } }));
}

QCoro::Task<SessionsReply> revokeSession(Api *api, SignInSession session)
{
    // toJson() gives id and type back as JSON values; sending them as text could turn a number 12
    // into "12".
    return decoded<SessionsReply>(postAction(api, "security.php", "revoke_session",
        { { "id", session.id.toJson() }, { "type", session.type.toJson() } }));
}

QCoro::Task<SessionsReply> revokeOtherSessions(Api *api)
{
    return decoded<SessionsReply>(postAction(api, "security.php", "revoke_others"));
}

QCoro::Task<VerificationStatus> verification(Api *api)
{
    return decoded<VerificationStatus>(get(api, "verification.php"));
}

QCoro::Task<VerificationReply> requestVerification(Api *api, QString reason)
{
    // A POST files the request; the GET in verification reads where it stands.
    return decoded<VerificationReply>(post(api, "verification.php", { { "reason", utf8(reason) } }));
}

// ---- Release and upload ----------------------------------------------------

QCoro::Task<UpdateRelease> latestRelease(Api *api)
{
    // The empty query is there to reach the token argument. Without a token, the check also works
    // when nobody is signed in.
    return decoded<UpdateRelease>(get(api, "windows-update.php", {}, Token::Withheld));
}

QCoro::Task<UploadResult> upload(Api *api, TrackUpload upload)
{
    return decoded<UploadResult>(EndpointWire::upload(api, std::move(upload)));
}

} // namespace endpoints
