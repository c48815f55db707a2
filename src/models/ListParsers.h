#pragma once

#include "models/Artist.h"
#include "models/Comment.h"
#include "models/Json.h"
#include "models/Track.h"
#include "models/VorConversation.h"
#include "models/VorMessage.h"
#include "models/VorPlaylist.h"

#include <QList>

/// The lists of the service's answers. Each takes whatever the answer holds
/// under its key and never fails: anything but an array is an empty list, and
/// elements that are not objects are skipped (see models::listOf, which also
/// serves any other record).
namespace models {

[[nodiscard]] QList<Track> tracks(const Json &value);
[[nodiscard]] QList<Artist> artists(const Json &value);
[[nodiscard]] QList<VorPlaylist> vorPlaylists(const Json &value);
[[nodiscard]] QList<Comment> comments(const Json &value);
[[nodiscard]] QList<VorConversation> conversations(const Json &value);
[[nodiscard]] QList<VorMessage> vorMessages(const Json &value);

} // namespace models
