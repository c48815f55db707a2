/*
 * Extrapolates the position from an anchor and the time elapsed since it was set, and re-anchors
 * at each report.
 */
#include "platform/MediaControlsClock.h"

#include <cstdlib>

void PlaybackClock::restart(Microseconds position)
{
    m_jumpExpected = false;
    anchor(position);
}

void PlaybackClock::setRunning(bool running)
{
    if (running == m_running)
        return;
    // Must precede the change of m_running, as expected() depends on it: pausing keeps the
    // progress made, resuming leaves out the time stood still.
    anchor(expected());
    m_running = running;
}

bool PlaybackClock::jumpedTo(Microseconds position)
{
    // Running from an anchor of 10 s, after 2 s a report of 13.5 s is still progress and 13.6 s is
    // a jump.
    const bool jumped = m_jumpExpected || std::abs((position - expected()).count()) > tolerance.count();
    m_jumpExpected = false;
    anchor(position);
    return jumped;
}

PlaybackClock::Microseconds PlaybackClock::expected() const
{
    if (!m_running)
        return m_anchor;
    return m_anchor
        + std::chrono::duration_cast<Microseconds>(std::chrono::nanoseconds { m_since.nsecsElapsed() });
}

void PlaybackClock::anchor(Microseconds position)
{
    m_anchor = position;
    m_since.restart();
}
