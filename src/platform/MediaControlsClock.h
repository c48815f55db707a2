#pragma once

#include <QElapsedTimer>
#include <chrono>

/// @brief Where normal playback would have taken the position by now, to tell
/// a jump (a seek, a skip within the track) from progress.
///
/// The media controls of a system move their own position bar between the
/// reports they read, so they are told only of jumps. A report further than
/// the tolerance from where the position was expected to be is one; so is the
/// first report after a seek was asked for, however short the seek.
class PlaybackClock
{
public:
    using Milliseconds = std::chrono::milliseconds;

    /// Progress a report may stray from its expected place: reports come
    /// several times a second, and an engine's clock may stall a moment.
    static constexpr Milliseconds tolerance { 1'500 };

    PlaybackClock() { m_since.start(); }

    /// A track starts: its position is expected to run from `position`.
    void restart(Milliseconds position = Milliseconds { 0 });
    /// Playback runs or stands still from now on.
    void setRunning(bool running);
    /// A seek was asked for: the next report is a jump wherever it lands.
    void expectJump() { m_jumpExpected = true; }
    /// Takes the position reported now; true when it jumped there.
    [[nodiscard]] bool jumpedTo(Milliseconds position);

private:
    [[nodiscard]] Milliseconds expected() const;
    void anchor(Milliseconds position);

    Milliseconds m_anchor { 0 };
    QElapsedTimer m_since;
    bool m_running = false;
    bool m_jumpExpected = false;
};
