/*
 * Serves track lists, search, single tracks, profiles and the reactions, comments and follows made
 * on them. Each endpoint reads its parameters, lets the catalog or accounts refuse a target, does
 * its work through the backend and has b.views shape the answer for the signed-in caller. Changes
 * are answered with the item read back after the write, so the client sees the new state without a
 * second request.
 */
#include "Backend.h"
#include "HttpError.h"
#include "Limits.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

namespace {

using Access = ApiRouter::Access;

constexpr int defaultListLength = 50;
constexpr int longestList = 100;

Json home(Call &call)
{
    auto &b = call.backend;
    // The length is fixed here: unlike the other lists, this one ignores a limit in the query.
    return { { "following",
        b.views.tracks(b.catalog.following(call.userId(), defaultListLength), call.userId()) } };
}

Json discover(Call &call)
{
    auto &b = call.backend;
    const int limit = call.query().limit(defaultListLength, longestList);
    return { { "tracks", b.views.tracks(b.catalog.latest(limit), call.userId()) } };
}

Json trending(Call &call)
{
    auto &b = call.backend;
    const int limit = call.query().limit(defaultListLength, longestList);
    return { { "tracks", b.views.tracks(b.catalog.trending(limit), call.userId()) } };
}

Json search(Call &call)
{
    auto &b = call.backend;
    const auto query = call.query();
    const auto text = query.text("q", { "Search text", limits::searchQuery });
    const int limit = query.limit(30, longestList);
    // Blank search text skips both searches but keeps both keys, so clients can read the answer
    // the same way as one with results.
    if (text.empty())
        return { { "tracks", Json::array() }, { "artists", Json::array() } };
    // The limit applies to each list separately: with the default of 30, both searches are asked
    // for up to 30 entries.
    return {
        { "tracks", b.views.tracks(b.catalog.search(text, limit), call.userId()) },
        { "artists", b.views.artists(b.accounts.search(text, limit), call.userId()) },
    };
}

Json track(Call &call)
{
    auto &b = call.backend;
    const auto trackId = call.query().id("id");
    b.catalog.requireViewable(call.userId(), trackId);
    return {
        { "track", b.views.track(trackId, call.userId()) },
        { "comments", b.views.commentsOn(trackId, call.userId()) },
    };
}

/// like.php and repost.php: set the caller's reaction and answer the track as it is now.
template<auto setReaction> Json react(Call &call)
{
    auto &b = call.backend;
    const auto body = call.body();
    const auto trackId = body.id("track_id");
    const bool active = body.flag("active");
    // Checked before the write, so a refusal leaves no reaction behind. The call below goes
    // through a member pointer, which cannot use default arguments, hence the explicit {} at the
    // end.
    b.catalog.requireViewable(call.userId(), trackId);
    (b.community.*setReaction)(call.userId(), trackId, active, {});
    return { { "track", b.views.track(trackId, call.userId()) } };
}

Json comment(Call &call)
{
    auto &b = call.backend;
    const auto body = call.body();
    const auto trackId = body.id("track_id");
    const auto text = body.text("body", { "Comment", limits::comment, true });
    b.catalog.requireViewable(call.userId(), trackId);
    const auto commentId = b.community.addComment(call.userId(), trackId, text);
    // Replaces the default 200; answer() reads it once this function has returned.
    call.status = 201;
    return { { "comment", b.views.comment(commentId, call.userId()) }, { "message", "Comment posted." } };
}

Json profile(Call &call)
{
    auto &b = call.backend;
    const auto userId = call.query().id("id");
    b.accounts.requireActive(userId);
    // The profile's owner and the person looking are separate ids, passed in that order. Swapping
    // them would list the viewer's tracks on someone else's profile.
    const auto viewer = call.userId();
    return {
        { "user", b.views.artist(userId, viewer) },
        { "tracks", b.views.tracks(b.catalog.uploadsOf(userId, viewer), viewer) },
        { "reposts", b.views.tracks(b.catalog.repostedBy(userId, viewer), viewer) },
        { "likes", b.views.tracks(b.catalog.likedBy(userId, viewer), viewer) },
    };
}

Json follow(Call &call)
{
    auto &b = call.backend;
    const auto body = call.body();
    const auto userId = body.id("user_id");
    const bool active = body.flag("active");
    b.accounts.requireActive(userId);
    // Applies to both values of active: user 7 sending user_id 7 is refused whether following or
    // unfollowing.
    if (userId == call.userId())
        throw HttpError::badRequest("You cannot follow yourself.");
    b.community.setFollow(call.userId(), userId, active);
    return { { "user", b.views.artist(userId, call.userId()) } };
}

} // namespace

void addBrowseEndpoints(ApiRouter &router)
{
    // SignedIn is required for all of these, since each handler calls userId(), which throws
    // without a caller. get() and post() also hold the database mutex for the whole request, so an
    // endpoint's check, write and read-back run under one lock.
    router.get("home.php", Access::SignedIn, home);
    router.get("feed.php", Access::SignedIn, discover);
    router.get("trending.php", Access::SignedIn, trending);
    router.get("search.php", Access::SignedIn, search);
    router.get("track.php", Access::SignedIn, track);
    router.post("like.php", Access::SignedIn, react<&Community::setLike>);
    router.post("repost.php", Access::SignedIn, react<&Community::setRepost>);
    router.post("comment.php", Access::SignedIn, comment);
    router.get("profile.php", Access::SignedIn, profile);
    router.post("follow.php", Access::SignedIn, follow);
}
