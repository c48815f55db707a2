#include "api/Endpoints.h"

#include "api/BackgroundDecoding.h"
#include "models/Decoding.h"
#include "models/JsonKeys.h"

#include <utility>

using json::member;
namespace keys = models::keys;

namespace {

/// The answer of `request` as a Record, decoded where the caller resumes.
template<typename Record> QCoro::Task<Record> decoded(QCoro::Task<Json> request)
{
    const Json answer = co_await std::move(request);
    co_return Record::fromJson(answer);
}

/// The answer of `request` read by `decode` on a worker (see decodeInBackground).
template<typename Decode>
QCoro::Task<std::invoke_result_t<Decode &, const Json &>> decodedInBackground(
    QCoro::Task<Json> request, Decode decode)
{
    Json answer = co_await std::move(request);
    auto decoding = decodeInBackground(std::move(answer), std::move(decode));
    co_return co_await std::move(decoding);
}

/// The tracks under `listKey` of a feed's answer, decoded on a worker.
QCoro::Task<QList<Track>> feed(QCoro::Task<Json> request, const char *listKey)
{
    return decodedInBackground(std::move(request),
        [listKey](const Json &answer) { return models::listOf<Track>(member(answer, listKey)); });
}

QCoro::Task<SessionTokens> tokensOf(QCoro::Task<Json> request)
{
    const Json answer = co_await std::move(request);
    co_return SessionTokens::fromAnswer(answer);
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

namespace endpoints {

// ---- Session ---------------------------------------------------------------

QCoro::Task<SessionTokens> signIn(Api *api, QString identity, QString password, QString twoFactorCode)
{
    return tokensOf(api->login(std::move(identity), std::move(password), std::move(twoFactorCode)));
}

QCoro::Task<SessionTokens> exchangeSocialCode(Api *api, QString code)
{
    return tokensOf(api->socialExchange(std::move(code)));
}

QCoro::Task<SignedInUser> me(Api *api)
{
    return decoded<SignedInUser>(api->me());
}

// ---- Browsing --------------------------------------------------------------

QCoro::Task<QList<Track>> homeFeed(Api *api)
{
    return feed(api->home(), keys::following);
}

QCoro::Task<QList<Track>> discoverFeed(Api *api)
{
    return feed(api->discover(), keys::tracks);
}

QCoro::Task<QList<Track>> trendingFeed(Api *api)
{
    return feed(api->trending(), keys::tracks);
}

QCoro::Task<SearchAnswer> search(Api *api, QString text)
{
    return decoded<SearchAnswer>(api->search(std::move(text)));
}

QCoro::Task<TrackPage> trackPage(Api *api, qint64 trackId)
{
    return decodedInBackground(api->track(trackId), &TrackPage::fromJson);
}

QCoro::Task<TrackAnswer> track(Api *api, qint64 trackId)
{
    return decoded<TrackAnswer>(api->track(trackId));
}

QCoro::Task<TrackAnswer> like(Api *api, qint64 trackId, bool active)
{
    return decoded<TrackAnswer>(api->like(trackId, active));
}

QCoro::Task<TrackAnswer> repost(Api *api, qint64 trackId, bool active)
{
    return decoded<TrackAnswer>(api->repost(trackId, active));
}

QCoro::Task<PostedComment> comment(Api *api, qint64 trackId, QString text)
{
    return decoded<PostedComment>(api->comment(trackId, std::move(text)));
}

QCoro::Task<ProfileAnswer> profile(Api *api, qint64 userId)
{
    return decodedInBackground(api->profile(userId), &ProfileAnswer::fromJson);
}

QCoro::Task<QList<Track>> uploads(Api *api, qint64 userId)
{
    const Json answer = co_await api->profile(userId);
    co_return models::listOf<Track>(member(answer, keys::tracks));
}

QCoro::Task<UserReply> follow(Api *api, qint64 userId, bool active)
{
    return decoded<UserReply>(api->follow(userId, active));
}

// ---- Library and playlists -------------------------------------------------

QCoro::Task<LibraryAnswer> library(Api *api)
{
    return decoded<LibraryAnswer>(api->library());
}

QCoro::Task<ActionReply> recordListen(Api *api, qint64 trackId)
{
    return decoded<ActionReply>(api->recordListen(trackId));
}

QCoro::Task<ActionReply> createPlaylist(Api *api, QString title, QString visibility)
{
    return decoded<ActionReply>(api->createPlaylist(std::move(title), std::move(visibility)));
}

QCoro::Task<PlaylistAnswer> playlist(Api *api, qint64 playlistId)
{
    return decoded<PlaylistAnswer>(api->playlist(playlistId));
}

QCoro::Task<ActionReply> removeFromPlaylist(Api *api, qint64 playlistId, qint64 trackId)
{
    return decoded<ActionReply>(api->playlistAction(QStringLiteral("remove"), playlistId, trackId));
}

QCoro::Task<ActionReply> deletePlaylist(Api *api, qint64 playlistId)
{
    return decoded<ActionReply>(api->playlistAction(QStringLiteral("delete"), playlistId));
}

// ---- Messages and notifications ---------------------------------------------

QCoro::Task<ConversationsAnswer> conversations(Api *api)
{
    return decoded<ConversationsAnswer>(api->messages());
}

QCoro::Task<QList<VorMessage>> conversation(Api *api, qint64 conversationId)
{
    return decodedInBackground(api->conversation(conversationId),
        [](const Json &thread) { return models::listOf<VorMessage>(member(thread, keys::messages)); });
}

QCoro::Task<SentMessage> sendMessage(Api *api, qint64 userId, QString text)
{
    return decoded<SentMessage>(api->sendMessage(userId, std::move(text)));
}

QCoro::Task<NotificationsAnswer> notifications(Api *api)
{
    return decoded<NotificationsAnswer>(api->notifications());
}

QCoro::Task<NotificationCount> notificationCount(Api *api)
{
    return decoded<NotificationCount>(api->notifications());
}

QCoro::Task<ActionReply> markNotificationRead(Api *api, qint64 notificationId)
{
    return decoded<ActionReply>(api->markNotificationRead(notificationId));
}

QCoro::Task<ActionReply> markAllNotificationsRead(Api *api)
{
    return decoded<ActionReply>(api->markAllNotificationsRead());
}

// ---- Account ---------------------------------------------------------------

QCoro::Task<AccountDetails> account(Api *api)
{
    return decoded<AccountDetails>(api->account());
}

QCoro::Task<ActionReply> updateAccount(Api *api, QString displayName, QString bio, QString email)
{
    return decoded<ActionReply>(api->updateAccount(std::move(displayName), std::move(bio), std::move(email)));
}

QCoro::Task<ActionReply> deactivateAccount(Api *api, QString password)
{
    return decoded<ActionReply>(api->deactivateAccount(std::move(password)));
}

QCoro::Task<AccountSecurity> security(Api *api)
{
    return decoded<AccountSecurity>(api->security());
}

QCoro::Task<ActionReply> changePassword(Api *api, QString current, QString replacement)
{
    Json fields = { { "current_password", utf8(current) }, { "new_password", utf8(replacement) } };
    return decoded<ActionReply>(api->securityAction(QStringLiteral("change_password"), std::move(fields)));
}

QCoro::Task<TwoFactorSetup> beginTwoFactor(Api *api)
{
    return decoded<TwoFactorSetup>(api->securityAction(QStringLiteral("begin_2fa")));
}

QCoro::Task<RecoveryCodes> enableTwoFactor(Api *api, QString secret, QString code)
{
    Json fields = { { "secret", utf8(secret) }, { "code", utf8(code) } };
    return decoded<RecoveryCodes>(api->securityAction(QStringLiteral("enable_2fa"), std::move(fields)));
}

QCoro::Task<ActionReply> disableTwoFactor(Api *api, QString password, QString code)
{
    Json fields = { { "password", utf8(password) }, { "code", utf8(code) } };
    return decoded<ActionReply>(api->securityAction(QStringLiteral("disable_2fa"), std::move(fields)));
}

QCoro::Task<SessionsReply> revokeSession(Api *api, SignInSession session)
{
    Json fields = { { "id", session.id.toJson() }, { "type", session.type.toJson() } };
    return decoded<SessionsReply>(api->securityAction(QStringLiteral("revoke_session"), std::move(fields)));
}

QCoro::Task<SessionsReply> revokeOtherSessions(Api *api)
{
    return decoded<SessionsReply>(api->securityAction(QStringLiteral("revoke_others")));
}

QCoro::Task<VerificationStatus> verification(Api *api)
{
    return decoded<VerificationStatus>(api->verification());
}

QCoro::Task<VerificationReply> requestVerification(Api *api, QString reason)
{
    return decoded<VerificationReply>(api->requestVerification(std::move(reason)));
}

// ---- Release and upload ----------------------------------------------------

QCoro::Task<UpdateRelease> latestRelease(Api *api)
{
    return decoded<UpdateRelease>(api->checkWindowsUpdate());
}

QCoro::Task<UploadResult> upload(Api *api, TrackUpload upload)
{
    return decoded<UploadResult>(api->uploadTrack(std::move(upload)));
}

} // namespace endpoints
