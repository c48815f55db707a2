#pragma once

#include "Api.h"
#include "Track.h"
#include "TrackListModel.h"
#include "VorPlayer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// @brief What the play button of a track card does.
///
/// It lives as long as its grid: a grid that has left the window (its page
/// closed, the shell switched section) takes this object with it, and an
/// answer arriving after that is dropped without playing or reporting.
class TrackGridActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Api *api READ api WRITE setApi NOTIFY changed)
    Q_PROPERTY(VorPlayer *player READ player WRITE setPlayer NOTIFY changed)
    Q_PROPERTY(TrackListModel *tracks READ tracks WRITE setTracks NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] Api *api() const { return m_api; }
    [[nodiscard]] VorPlayer *player() const { return m_player; }
    [[nodiscard]] TrackListModel *tracks() const { return m_tracks; }
    void setApi(Api *api);
    void setPlayer(VorPlayer *player);
    void setTracks(TrackListModel *tracks);

    /// Plays the track of `row` with the whole list as the queue, after asking
    /// the service for its latest record. A track that turns out to live on
    /// SoundCloud opens its page instead. Presses are not guarded: each one
    /// starts its own run.
    Q_INVOKABLE void play(int row);
    QCoro::Task<> playAsync(int row);

Q_SIGNALS:
    void changed();
    /// The track's page, with the list it was chosen from as its queue.
    void openTrack(const Track &track, const QVariantList &queue);
    void showMessage(const QString &text);

private:
    /// The card of that track is still shown: this grid exists and still lists it.
    [[nodiscard]] bool stillShows(qint64 trackId) const;

    QPointer<Api> m_api;
    QPointer<VorPlayer> m_player;
    QPointer<TrackListModel> m_tracks;
};
