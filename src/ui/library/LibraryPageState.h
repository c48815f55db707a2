#pragma once

#include "models/VorPlaylist.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The playlists of the library, for the playlist grid.

/// @brief The signed-in user's own collections: liked, reposted and recently
/// played tracks, playlists and uploads, one section at a time, and the
/// creation of new playlists.
///
/// Every collection comes from one load; choosing another section only
/// changes which list the page shows. A playlist page opened from here
/// reloads the library after each change it makes, and waits for it.
class LibraryPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// The section shown: a Tab.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(RecordListModel *likes READ likes CONSTANT)
    Q_PROPERTY(RecordListModel *reposts READ reposts CONSTANT)
    Q_PROPERTY(RecordListModel *recentlyPlayed READ recentlyPlayed CONSTANT)
    Q_PROPERTY(RecordListModel *playlists READ playlists CONSTANT)
    Q_PROPERTY(RecordListModel *uploads READ uploads CONSTANT)
    /// The tracks of the chosen section; null for the playlists.
    Q_PROPERTY(RecordListModel *shownTracks READ shownTracks NOTIFY changed)
    /// What the chosen track section says when it is empty.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// A new playlist is on its way: its request and the reload after it run.
    Q_PROPERTY(bool creating READ creating NOTIFY changed)

public:
    enum Tab {
        Likes = 0,
        Reposts = 1,
        RecentlyPlayed = 2,
        Playlists = 3,
        Uploads = 4,
    };
    Q_ENUM(Tab)

    explicit LibraryPageState(QObject *parent = nullptr);

    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] TrackListModel *likes() const { return m_likes; }
    [[nodiscard]] TrackListModel *reposts() const { return m_reposts; }
    [[nodiscard]] TrackListModel *recentlyPlayed() const { return m_recentlyPlayed; }
    [[nodiscard]] PlaylistListModel *playlists() const { return m_playlists; }
    [[nodiscard]] TrackListModel *uploads() const { return m_uploads; }
    [[nodiscard]] TrackListModel *shownTracks() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] bool creating() const { return m_creating; }

    /// Shows another section; a value that names none is ignored.
    void setTab(int tab);

    /// Loads the five collections; a failure ends in `error`, never in the
    /// caller. Lists the load already had in hand stay when a later step fails.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();

    /// Asks for a title and a visibility, creates the playlist, and says so
    /// once the library shows it.
    Q_INVOKABLE void createPlaylist();
    QCoro::Task<> createPlaylistAsync();

    /// Opens the page of a playlist of the library, which reloads this page
    /// after it changed the playlist. A number for QML.
    Q_INVOKABLE void openPlaylist(double playlistId);

    /// What one load brings.
    struct Content;

private:
    void apply(Content content);
    void setCreating(bool creating);

    int m_tab = Likes;
    bool m_creating = false;
    TrackListModel *m_likes;
    TrackListModel *m_reposts;
    TrackListModel *m_recentlyPlayed;
    PlaylistListModel *m_playlists;
    TrackListModel *m_uploads;
};
