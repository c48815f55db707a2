/*
 * Decodes one playlist object of the service's JSON, key by key, into a value that is returned
 * whole.
 */
#include "models/VorPlaylist.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"
#include "models/Track.h"

using json::member;
using namespace models;

VorPlaylist VorPlaylist::fromJson(const Json &object)
{
    VorPlaylist playlist;
    playlist.m_id = intValue(member(object, keys::id));
    // Taken from its own key and not counted from the tracks read below, so 12 can stand beside an
    // empty list.
    playlist.m_trackCount = intValue(member(object, keys::trackCount));
    playlist.m_title = textValue(member(object, keys::title));
    playlist.m_description = textValue(member(object, keys::description));
    // A playlist that does not say otherwise is public.
    playlist.m_visibility = textValue(member(object, keys::visibility), QStringLiteral("public"));
    playlist.m_coverUrl = optionalText(member(object, keys::coverUrl));
    playlist.m_tracks = models::listOf<Track>(member(object, keys::tracks));
    return playlist;
}
