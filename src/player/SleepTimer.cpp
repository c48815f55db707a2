/*
 * Counts down to a deadline, or follows the position to the end of a track, and drives the
 * player's fade level. stopIn() and stopAfterTrack() set a mode and poll at once; after that each
 * tick runs poll(), which works out the level anew from the clock or the position, so no fade
 * progress is stored. Both ways out, cancel() and finish(), reset the player's flag and fade level
 * before the mode goes to Off.
 */
#include "player/SleepTimer.h"

#include "core/SteadyClock.h"
#include "player/VorPlayer.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Seldom while only the time left is shown; often enough during a fade that
// the steps cannot be heard.
constexpr auto waitingTick = 1s;
constexpr auto fadingTick = 100ms;

} // namespace

SleepTimer::SleepTimer(VorPlayer *player)
    : QObject(player)
    , m_player(player)
    , m_clock(steadyclock::now)
{
    m_ticks.setTimerType(Qt::CoarseTimer);
    connect(&m_ticks, &QTimer::timeout, this, &SleepTimer::poll);
    connect(m_player, &VorPlayer::stoppedAfterTrack, this, [this] {
        if (m_mode == Mode::EndOfTrack)
            finish(false); // the track rests at its end already
    });
}

void SleepTimer::stopIn(int minutes)
{
    if (minutes <= 0)
        return;
    // This may replace a timer of the other kind or one in mid-fade, so the flag and the level are
    // put back first.
    m_player->setStopAfterTrack(false);
    m_player->setFadeLevel(1);
    m_deadline = now() + std::chrono::minutes(minutes);
    setMode(Mode::Timed);
    poll();
}

void SleepTimer::stopAfterTrack()
{
    m_player->setFadeLevel(1);
    m_player->setStopAfterTrack(true);
    setMode(Mode::EndOfTrack);
    // setMode() has started the slow ticks; this poll changes to the fast ones when the track is
    // already in its last ten seconds.
    poll();
}

void SleepTimer::cancel()
{
    if (m_mode == Mode::Off)
        return;
    m_player->setStopAfterTrack(false);
    m_player->setFadeLevel(1);
    setMode(Mode::Off);
}

void SleepTimer::poll()
{
    using Seconds = std::chrono::duration<double>;
    switch (m_mode) {
    case Mode::Off:
        return;
    case Mode::Timed: {
        const auto left = m_deadline - now();
        if (left > 0ms) {
            const auto minutes = std::chrono::ceil<std::chrono::minutes>(left);
            setRemainingText(minutes > 1min
                    ? tr("%1 min").arg(minutes.count())
                    : tr("%1 s").arg(std::chrono::ceil<std::chrono::seconds>(left).count()));
            return;
        }
        // A player already paused has nothing to fade.
        if (!m_player->playing()) {
            finish(false);
            return;
        }
        // The timed fade starts at the deadline: 4 s later, left is -4 s and the level 0.6; after
        // 10 s playback pauses.
        const double level = 1 - Seconds(-left) / Seconds(fadeLength);
        if (level <= 0)
            finish(true);
        else
            fadeTo(level);
        return;
    }
    case Mode::EndOfTrack: {
        const auto length = m_player->duration();
        const auto left = length - m_player->position();
        // This fade ends with the track: 2.5 s before the end the level is 0.25. A seek back out
        // of the last ten seconds restores full volume, as does an unknown length.
        if (length.count() > 0 && left < fadeLength)
            fadeTo(std::max(0.0, Seconds(left) / Seconds(fadeLength)));
        else
            fadeTo(1);
        return;
    }
    }
}

void SleepTimer::fadeTo(double level)
{
    m_player->setFadeLevel(level);
    m_ticks.start(level < 1 ? fadingTick : waitingTick);
}

void SleepTimer::finish(bool pause)
{
    // toggle() would start a paused player, hence the check. The pause comes before the level
    // returns to 1, or the sound could swell up again.
    if (pause && m_player->playing())
        m_player->toggle();
    m_player->setStopAfterTrack(false);
    m_player->setFadeLevel(1);
    setMode(Mode::Off);
}

void SleepTimer::setMode(Mode mode)
{
    m_mode = mode;
    if (mode == Mode::Off) {
        m_ticks.stop();
        setRemainingText({});
    } else {
        m_ticks.start(waitingTick);
        if (mode == Mode::EndOfTrack)
            setRemainingText(tr("End of track"));
    }
    Q_EMIT changed();
}

void SleepTimer::setRemainingText(const QString &text)
{
    if (text == m_remainingText)
        return;
    m_remainingText = text;
    Q_EMIT remainingTextChanged();
}
