/*
 * Lists the player's queue from the current track onward and passes edits back to the player. The
 * edits leave the model alone; it is refilled when the player reports a changed queue.
 */
#include "ui/shell/QueuePaneState.h"

#include "player/VorPlayer.h"

#include <algorithm>

QueuePaneState::QueuePaneState(QObject *parent)
    : QObject(parent)
    , m_tracks(new TrackListModel(this))
{ }

void QueuePaneState::setPlayer(VorPlayer *player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player)
        connect(m_player, &VorPlayer::queueChanged, this, &QueuePaneState::follow);
    // Runs before the signal, so listeners already find the new player's list.
    follow();
    Q_EMIT playerChanged();
}

void QueuePaneState::follow()
{
    const QList<Track> queue = m_player ? m_player->queue() : QList<Track>();
    // A negative index counts as 0 and lists the whole queue; index 3 of 10 tracks leaves seven
    // rows.
    m_first = m_player ? std::max(0, m_player->queueIndex()) : 0;
    m_tracks->setRecords(queue.mid(m_first));
    Q_EMIT tracksChanged();
}

void QueuePaneState::play(int row)
{
    if (m_player && row >= 0 && row < m_tracks->count())
        m_player->playAt(queueRow(row));
}

void QueuePaneState::remove(int row)
{
    if (m_player && movable(row))
        m_player->removeAt(queueRow(row));
}

bool QueuePaneState::move(int from, int to)
{
    return m_player && movable(from) && movable(to) && m_player->move(queueRow(from), queueRow(to));
}

void QueuePaneState::clear()
{
    if (m_player)
        m_player->clearUpcoming();
}
