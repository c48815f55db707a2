#pragma once

#include "ui/RecordLists.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class VorPlayer;

/// @brief What the queue pane ("Up next") shows and does: the player's
/// current track first, then what follows it, and the rows' play, remove and
/// move, and Clear.
///
/// Row 0 is the current track (the queue's first track without one); the
/// rows below are what plays next, in order. The current track stays first:
/// it is neither moved nor removed here.
class QueuePaneState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VorPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(RecordListModel *tracks READ tracks CONSTANT)
    /// Rows follow the current track: Clear has something to take out.
    Q_PROPERTY(bool hasUpcoming READ hasUpcoming NOTIFY tracksChanged)

public:
    explicit QueuePaneState(QObject *parent = nullptr);

    [[nodiscard]] VorPlayer *player() const { return m_player; }
    void setPlayer(VorPlayer *player);
    [[nodiscard]] RecordListModel *tracks() const { return m_tracks; }
    [[nodiscard]] bool hasUpcoming() const { return m_tracks->count() > 1; }

    /// The row of the player's queue that `row` of the pane shows.
    [[nodiscard]] Q_INVOKABLE int queueRow(int row) const { return m_first + row; }
    /// Plays the track of `row`.
    Q_INVOKABLE void play(int row);
    /// Takes the track of `row` out of the queue.
    Q_INVOKABLE void remove(int row);
    /// Moves the track of `from` to `to`, both below the current track.
    Q_INVOKABLE bool move(int from, int to);
    /// Takes out everything after the current track.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void playerChanged();
    void tracksChanged();

private:
    void follow();
    [[nodiscard]] bool movable(int row) const { return row >= 1 && row < m_tracks->count(); }

    QPointer<VorPlayer> m_player;
    TrackListModel *m_tracks;
    /// The queue's row of the pane's first row.
    int m_first = 0;
};
