/*
 * Copies the player's position on its position and playing signals, dropping reports that only
 * advance within the current step.
 */
#include "ui/shell/PlayerBarPosition.h"

#include "core/Assign.h"
#include "player/VorPlayer.h"

void PlayerBarPosition::setPlayer(VorPlayer *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &VorPlayer::positionChanged, this, &PlayerBarPosition::follow);
        // Where playback stops, the bar shows the last position, not one a step before.
        connect(m_player, &VorPlayer::playingChanged, this, &PlayerBarPosition::follow);
    }
    Q_EMIT playerChanged();
    follow();
}

void PlayerBarPosition::follow()
{
    const auto position = m_player ? m_player->position() : std::chrono::milliseconds { 0 };
    // From 1200 ms, 1400 is still step 2 and is held back, while 1500 opens step 3 and shows. 1100
    // lies behind the shown position, so it shows too.
    const bool playsOnWithinTheStep
        = m_player && m_player->playing() && position >= m_position && position / step == m_position / step;
    if (playsOnWithinTheStep)
        return;
    if (values::assign(m_position, position))
        Q_EMIT positionChanged();
}
