#pragma once

#include "platform/Dialogs.h"

#include <QCoroTask>
#include <QString>
#include <optional>

/// What the "Create playlist" dialog hands back when "Create" is pressed.
struct PlaylistDraft
{
    QString title; ///< as typed, not trimmed
    QString visibility; ///< "public" or "private"
};

namespace playlists {

/// The "Create playlist" dialog (NewPlaylistDialog.qml): the title and the
/// chosen visibility on "Create", nothing on "Cancel" or without dialogs.
QCoro::Task<std::optional<PlaylistDraft>> askNewPlaylist(Dialogs *dialogs);

} // namespace playlists
