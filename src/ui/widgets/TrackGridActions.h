#pragma once

#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// @brief What the play button of a track card does.
///
/// It lives as long as its grid: a grid that has left the window (its page
/// closed, the shell switched section) takes this object with it, and an
/// answer arriving after that is dropped without playing or reporting.
class TrackGridActions : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel *tracks READ tracks WRITE setTracks NOTIFY changed)

public:
    using ScreenState::ScreenState;

    [[nodiscard]] RecordListModel *tracks() const { return m_tracks; }
    /// Takes the list of tracks of the grid; another kind of list is ignored.
    void setTracks(RecordListModel *tracks);

    /// Plays the track of `row` with the whole list as the queue, after asking
    /// the service for its latest record. A track that turns out to live on
    /// SoundCloud opens its page instead. Presses are not guarded: each one
    /// starts its own run.
    Q_INVOKABLE void play(int row);
    QCoro::Task<> playAsync(int row);

private:
    /// The card of that track is still shown: this grid exists and still lists it.
    [[nodiscard]] bool stillShows(qint64 trackId) const;

    QPointer<TrackListModel> m_tracks;
};
