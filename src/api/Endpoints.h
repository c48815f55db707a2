#pragma once

#include "api/Answers.h"
#include "api/Api.h"
#include "models/SessionTokens.h"
#include "models/UpdateRelease.h"

#include <QCoroTask>
#include <QList>
#include <QString>

/// The calls the application makes, one for each use of an endpoint: each sends
/// its request through `api` and yields the answer as a record, or throws as Api
/// does. They are the one way to the endpoints: what each sends is written here
/// alone. Answers that can list thousands of records are decoded on a worker.
///
/// Like every task, a call has sent its request when it returns: calls made
/// before the first co_await run side by side. `api` is not touched once the
/// request is out.
namespace endpoints {

// Session
/// The tokens of a sign-in with a password (and a code when the account asks for one).
QCoro::Task<SessionTokens> signIn(Api *api, QString identity, QString password, QString twoFactorCode);
/// The tokens for the code a social sign-in brought back.
QCoro::Task<SessionTokens> exchangeSocialCode(Api *api, QString code);
/// New tokens for the client's refresh token; an answer without a refresh
/// token leaves the one sent.
QCoro::Task<SessionTokens> refresh(Api *api);
/// Ends the session of the client's access token at the service.
QCoro::Task<ActionReply> signOut(Api *api);
QCoro::Task<SignedInUser> me(Api *api);

// Browsing
/// The tracks of the people the user follows.
QCoro::Task<QList<Track>> homeFeed(Api *api);
QCoro::Task<QList<Track>> discoverFeed(Api *api);
QCoro::Task<QList<Track>> trendingFeed(Api *api);
QCoro::Task<SearchAnswer> search(Api *api, QString text);
/// The track with its comments, for its page.
QCoro::Task<TrackPage> trackPage(Api *api, qint64 trackId);
/// The track alone, as the service has it now.
QCoro::Task<TrackAnswer> track(Api *api, qint64 trackId);
/// The same, with the track's record as it came.
QCoro::Task<TrackRecord> trackRecord(Api *api, qint64 trackId);
QCoro::Task<TrackAnswer> like(Api *api, qint64 trackId, bool active);
QCoro::Task<TrackAnswer> repost(Api *api, qint64 trackId, bool active);
QCoro::Task<PostedComment> comment(Api *api, qint64 trackId, QString text);
QCoro::Task<ProfileAnswer> profile(Api *api, qint64 userId);
/// A user's uploads, the tracks of their profile, without the other lists.
QCoro::Task<QList<Track>> uploads(Api *api, qint64 userId);
QCoro::Task<UserReply> follow(Api *api, qint64 userId, bool active);

// Library and playlists
QCoro::Task<LibraryAnswer> library(Api *api);
QCoro::Task<ActionReply> recordListen(Api *api, qint64 trackId);
QCoro::Task<ActionReply> createPlaylist(Api *api, QString title, QString visibility);
QCoro::Task<PlaylistAnswer> playlist(Api *api, qint64 playlistId);
QCoro::Task<ActionReply> removeFromPlaylist(Api *api, qint64 playlistId, qint64 trackId);
QCoro::Task<ActionReply> deletePlaylist(Api *api, qint64 playlistId);

// Messages and notifications
QCoro::Task<ConversationsAnswer> conversations(Api *api);
/// The messages of one conversation, oldest first.
QCoro::Task<QList<VorMessage>> conversation(Api *api, qint64 conversationId);
QCoro::Task<SentMessage> sendMessage(Api *api, qint64 userId, QString text);
QCoro::Task<NotificationsAnswer> notifications(Api *api);
/// The notifications answer for the header's badge and its notices.
QCoro::Task<NotificationCount> notificationCount(Api *api);
QCoro::Task<ActionReply> markNotificationRead(Api *api, qint64 notificationId);
QCoro::Task<ActionReply> markAllNotificationsRead(Api *api);

// Account
QCoro::Task<AccountDetails> account(Api *api);
QCoro::Task<ActionReply> updateAccount(Api *api, QString displayName, QString bio, QString email);
QCoro::Task<ActionReply> deactivateAccount(Api *api, QString password);
QCoro::Task<AccountSecurity> security(Api *api);
/// `current` is "" for an account that has no password yet.
QCoro::Task<ActionReply> changePassword(Api *api, QString current, QString replacement);
QCoro::Task<TwoFactorSetup> beginTwoFactor(Api *api);
/// Sends the set-up's key with the code the authenticator shows.
QCoro::Task<RecoveryCodes> enableTwoFactor(Api *api, QString secret, QString code);
/// `code` is the authenticator's or a recovery code.
QCoro::Task<ActionReply> disableTwoFactor(Api *api, QString password, QString code);
/// Hands back the session's id and type as the service gave them.
QCoro::Task<SessionsReply> revokeSession(Api *api, SignInSession session);
QCoro::Task<SessionsReply> revokeOtherSessions(Api *api);
QCoro::Task<VerificationStatus> verification(Api *api);
QCoro::Task<VerificationReply> requestVerification(Api *api, QString reason);

// Release and upload
QCoro::Task<UpdateRelease> latestRelease(Api *api);
QCoro::Task<UploadResult> upload(Api *api, TrackUpload upload);

} // namespace endpoints
