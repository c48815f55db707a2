/*
 * Opens the dialog, suspends until it is answered, and turns the answer map into a draft.
 */
#include "ui/library/NewPlaylist.h"

namespace playlists {

QCoro::Task<std::optional<PlaylistDraft>> askNewPlaylist(Dialogs *dialogs)
{
    if (!dialogs)
        co_return std::nullopt;
    const QUrl view(QStringLiteral("qrc:/Vorsai/ui/library/NewPlaylistDialog.qml"));
    const QVariantMap inputs;
    const QVariant answered = co_await dialogs->open(view, inputs);
    if (!answered.isValid())
        co_return std::nullopt;
    // A key missing from the map gives an empty string, so the caller still gets a draft.
    const QVariantMap draft = answered.toMap();
    co_return PlaylistDraft { draft.value(QStringLiteral("title")).toString(),
        draft.value(QStringLiteral("visibility")).toString() };
}

} // namespace playlists
