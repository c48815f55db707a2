#pragma once

#include "models/VorPlaylist.h"
#include "ui/AsyncCallback.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class OfflineStore;

/// @brief The page of one of the user's playlists: its tracks as last loaded,
/// playing one with the playlist as the queue, removing one, keeping the
/// playlist offline, deleting it.
///
/// The page never edits the playlist it shows: every change is followed by a
/// fresh load, then by the opener's change callback (the library reloads),
/// which the page waits for before it goes on.
class PlaylistPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// A number in QML, which has no 64-bit integer type.
    Q_PROPERTY(double playlistId READ qmlPlaylistId WRITE setQmlPlaylistId NOTIFY changed)
    /// Run after a removal or a deletion; the page waits for it. May be null.
    Q_PROPERTY(AsyncCallback *changeCallback READ changeCallback WRITE setChangeCallback NOTIFY changed)
    /// False until a load brought the playlist.
    Q_PROPERTY(bool hasPlaylist READ hasPlaylist NOTIFY changed)
    /// The playlist as last loaded (a playlist value), or undefined.
    Q_PROPERTY(QVariant playlist READ qmlPlaylist NOTIFY changed)
    /// The playlist's title, or "Playlist" while none is loaded.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// "3 tracks • public": the count the service sent and the visibility as stored.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    /// The playlist's tracks in its order.
    Q_PROPERTY(RecordListModel *tracks READ tracks CONSTANT)
    /// The id of the track on its way out (its removal and the reloads after
    /// it run), or 0. A number for QML.
    Q_PROPERTY(double removingTrackId READ qmlRemovingTrackId NOTIFY changed)
    /// The playlist is being deleted (its request and the opener's reload run).
    Q_PROPERTY(bool deleting READ deleting NOTIFY changed)

public:
    explicit PlaylistPageState(QObject *parent = nullptr);

    [[nodiscard]] qint64 playlistId() const { return m_playlistId; }
    [[nodiscard]] AsyncCallback *changeCallback() const { return m_changeCallback; }
    [[nodiscard]] bool hasPlaylist() const { return m_playlist.has_value(); }
    [[nodiscard]] std::optional<VorPlaylist> playlist() const { return m_playlist; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString summary() const;
    [[nodiscard]] TrackListModel *tracks() const { return m_tracks; }
    [[nodiscard]] qint64 removingTrackId() const { return m_removingTrackId; }
    [[nodiscard]] bool deleting() const { return m_deleting; }

    void setPlaylistId(qint64 playlistId);
    void setChangeCallback(AsyncCallback *callback);

    /// Loads the playlist with its tracks; a failure ends in `error`.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();

    /// Opens the page of the track of `row`, with the playlist as its queue.
    Q_INVOKABLE void openTrack(int row);

    /// Plays `trackId` with the playlist as the queue, after asking the
    /// service for its latest record, and tells the service once it plays. A
    /// SoundCloud track opens its page instead. Failures stay quiet.
    Q_INVOKABLE void play(qint64 trackId);

    /// Takes the track of `row` out of the playlist (no confirmation), then
    /// reloads this page and the opener. Does nothing while another change
    /// of the playlist runs.
    Q_INVOKABLE void remove(int row);
    QCoro::Task<> removeAsync(int row);

    /// Keeps the playlist offline whole: every track of it now, and those
    /// that join it each time the page loads it again.
    Q_INVOKABLE void keepOffline();
    /// Stops keeping the playlist offline and removes its tracks' copies.
    Q_INVOKABLE void removeOfflineCopy();

    /// Asks, deletes the playlist, waits for the opener to reload, and closes
    /// the page.
    Q_INVOKABLE void deletePlaylist();
    QCoro::Task<> deletePlaylistAsync();

private:
    [[nodiscard]] double qmlPlaylistId() const { return double(m_playlistId); }
    void setQmlPlaylistId(double playlistId) { setPlaylistId(qint64(playlistId)); }
    [[nodiscard]] QVariant qmlPlaylist() const { return models::variantOf(m_playlist); }
    [[nodiscard]] double qmlRemovingTrackId() const { return double(m_removingTrackId); }
    [[nodiscard]] bool changing() const { return m_removingTrackId != 0 || m_deleting; }
    void setRemovingTrackId(qint64 trackId);
    void setDeleting(bool deleting);
    void take(std::optional<VorPlaylist> playlist);
    /// Where kept tracks are; null where none are.
    [[nodiscard]] OfflineStore *offline() const;
    /// Runs the opener's change callback and waits for it.
    QCoro::Task<> tellOpener();

    qint64 m_playlistId = 0;
    QPointer<AsyncCallback> m_changeCallback;
    std::optional<VorPlaylist> m_playlist;
    TrackListModel *m_tracks;
    qint64 m_removingTrackId = 0;
    bool m_deleting = false;
};
