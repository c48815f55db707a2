/*
 * Extrapolates a playback position from its last anchor and the time elapsed since, and reports
 * when a given position strays from that.
 */
#include "platform/MediaControlsClock.h"

#include <cstdlib>

void PlaybackClock::restart(Milliseconds position)
{
    m_jumpExpected = false;
    anchor(position);
}

void PlaybackClock::setRunning(bool running)
{
    if (running == m_running)
        return;
    // Anchored before the flag flips, so time already played counts: 10 s anchored plus 3 s played
    // pauses at 13 s.
    anchor(expected());
    m_running = running;
}

bool PlaybackClock::jumpedTo(Milliseconds position)
{
    const bool jumped = m_jumpExpected || std::abs((position - expected()).count()) > tolerance.count();
    m_jumpExpected = false;
    anchor(position);
    return jumped;
}

PlaybackClock::Milliseconds PlaybackClock::expected() const
{
    if (!m_running)
        return m_anchor;
    return m_anchor + Milliseconds { m_since.elapsed() };
}

void PlaybackClock::anchor(Milliseconds position)
{
    m_anchor = position;
    m_since.restart();
}
