/*
 * Turns the player's track changes and pauses into one delayed call of the trim function: both
 * signals restart the same single-shot timer, whose timeout runs it.
 */
#include "app/HeapTrimmer.h"

#include "app/AppLog.h"
#include "platform/FreedMemory.h"

#include <QElapsedTimer>

HeapTrimmer::HeapTrimmer(
    VorPlayer *player, QObject *parent, std::function<void()> trim, std::chrono::milliseconds delay)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, std::move(trim));
    connect(player, &VorPlayer::currentTrackChanged, &m_timer, qOverload<>(&QTimer::start));
    // Playback that starts leaves a running countdown alone, so a trim already due still happens.
    connect(player, &VorPlayer::playingChanged, this, [this, player] {
        if (!player->playing())
            m_timer.start();
    });
}

void HeapTrimmer::defaultTrim()
{
    QElapsedTimer clock;
    clock.start();
    const bool gaveBack = freedmemory::giveBack();
    qCDebug(lcApp) << "Freed memory given back:" << gaveBack << "in" << clock.elapsed() << "ms";
}
