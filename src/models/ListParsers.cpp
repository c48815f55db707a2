/*
 * Gives each record type a named, non-template function over the shared listOf template. Callers
 * get finished lists by including ListParsers.h alone, while the decoding helpers stay an include
 * of this source file.
 */
#include "models/ListParsers.h"

#include "models/Decoding.h"

namespace models {

QList<Track> tracks(const Json &value)
{
    return listOf<Track>(value);
}

QList<Artist> artists(const Json &value)
{
    return listOf<Artist>(value);
}

QList<VorPlaylist> vorPlaylists(const Json &value)
{
    return listOf<VorPlaylist>(value);
}

QList<Comment> comments(const Json &value)
{
    return listOf<Comment>(value);
}

QList<VorConversation> conversations(const Json &value)
{
    return listOf<VorConversation>(value);
}

QList<VorMessage> vorMessages(const Json &value)
{
    return listOf<VorMessage>(value);
}

} // namespace models
