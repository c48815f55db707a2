/*
 * Answers library and playlist requests for the signed-in user, from listing tracks and recording
 * a listen to creating, changing and deleting playlists. Handlers read ids and text from the
 * request, run an access check such as requireViewable or requireOwned where an id came from the
 * client, and shape the answer through the backend's views. Posts about playlists share one route:
 * playlistAction parses the body once, picks the action and hands both to createPlaylist or
 * changePlaylist. The results of the access checks are not read, so a refusal has to leave the
 * handler as an exception.
 */
#include "Backend.h"
#include "HttpError.h"
#include "Limits.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

#include <httplib.h>

namespace {

using Access = ApiRouter::Access;

constexpr int recentlyPlayedLength = 30;

Json library(Call &call)
{
    auto &b = call.backend;
    const auto me = call.userId();
    return {
        { "likes", b.views.tracks(b.catalog.likedBy(me, me), me) },
        { "reposts", b.views.tracks(b.catalog.repostedBy(me, me), me) },
        { "recently_played", b.views.tracks(b.catalog.recentlyPlayedBy(me, recentlyPlayedLength), me) },
        { "playlists", b.views.playlists(b.playlists.ownedBy(me), me) },
    };
}

Json recordListen(Call &call)
{
    auto &b = call.backend;
    const auto trackId = call.body().id("track_id");
    // Has to come before recordListen, or a track the user may not view would still gain a play.
    b.catalog.requireViewable(call.userId(), trackId);
    const auto plays = b.catalog.recordListen(call.userId(), trackId);
    return { { "message", "Listen recorded." }, { "play_count", plays } };
}

Json playlist(Call &call)
{
    auto &b = call.backend;
    // One route serves two answers: without an id it lists the user's own playlists, with one it
    // shows that playlist if the user may view it.
    if (!call.request.has_param("id"))
        return { { "playlists", b.views.playlists(b.playlists.ownedBy(call.userId()), call.userId()) } };
    const auto playlistId = call.query().id("id");
    b.playlists.requireViewable(call.userId(), playlistId);
    return { { "playlist", b.views.playlist(playlistId, call.userId(), true) } };
}

Json createPlaylist(Call &call, const JsonBody &body)
{
    auto &b = call.backend;
    // The title, description and visibility are all checked before create runs, so a bad one is
    // refused with nothing stored.
    const auto title = body.text("title", { "Playlist title", limits::playlistTitle, true });
    const auto description = body.text("description", { "Description", limits::playlistDescription });
    // An absent or blank visibility becomes "public", and "Private" is accepted as "private".
    const auto visibility = body.choice("visibility", { "public", "private", "unlisted" }, "public");
    const auto playlistId = b.playlists.create(call.userId(), title, description, visibility);
    if (const auto trackId = body.optionalId("track_id")) {
        b.catalog.requireViewable(call.userId(), *trackId);
        // The result can be ignored here: the playlist is new, so the track cannot be in it
        // already.
        b.playlists.addTrack(playlistId, *trackId);
    }
    call.status = 201;
    return { { "playlist", b.views.playlist(playlistId, call.userId(), true) },
        { "message", "Playlist created." } };
}

Json changePlaylist(Call &call, const JsonBody &body, const std::string &action)
{
    auto &b = call.backend;
    const auto playlistId = body.id("playlist_id");
    // Stands ahead of the branches so that deleting, adding and removing all require ownership.
    b.playlists.requireOwned(call.userId(), playlistId);
    // Handled before track_id is read, because a delete request need not carry one.
    if (action == "delete") {
        b.playlists.remove(playlistId);
        return { { "message", "Playlist deleted." } };
    }
    const auto trackId = body.id("track_id");
    std::string message;
    if (action == "add") {
        // Checked for adding only, so an owner can still remove a track that is no longer viewable
        // to them.
        b.catalog.requireViewable(call.userId(), trackId);
        message
            = b.playlists.addTrack(playlistId, trackId) ? "Added to playlist." : "Already in this playlist.";
    } else {
        // This branch means "remove": playlistAction lets no other action get this far.
        if (!b.playlists.removeTrack(playlistId, trackId))
            throw HttpError::notFound("That track is not in this playlist.");
        message = "Removed from playlist.";
    }
    return { { "playlist", b.views.playlist(playlistId, call.userId(), true) }, { "message", message } };
}

Json playlistAction(Call &call)
{
    const auto body = call.body();
    // The empty fallback marks a missing action, which gets its own message below. An unknown one
    // such as "rename" is refused inside choice, which lists the allowed values.
    const auto action = body.choice("action", { "create", "add", "remove", "delete" }, "");
    if (action.empty())
        throw HttpError::badRequest("action is required.");
    return action == "create" ? createPlaylist(call, body) : changePlaylist(call, body, action);
}

} // namespace

void addLibraryEndpoints(ApiRouter &router)
{
    router.get("library.php", Access::SignedIn, library);
    router.post("library.php", Access::SignedIn, recordListen);
    router.get("playlists.php", Access::SignedIn, playlist);
    router.post("playlists.php", Access::SignedIn, playlistAction);
}
