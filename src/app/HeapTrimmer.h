#pragma once

#include "player/VorPlayer.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

/// @brief Gives the memory a track's playback freed back to the system a
/// little after the player lets the track go (the next track starts, or
/// playback stops or pauses), once the audio engine has closed it. Changes in
/// quick succession (skipping through a queue) give one trim after the last.
class HeapTrimmer : public QObject
{
    Q_OBJECT

public:
    /// Long enough for the engine to have closed the track it let go of.
    static constexpr std::chrono::seconds defaultDelay { 5 };

    /// Follows `player`, which it does not own; `trim` gives the memory back.
    explicit HeapTrimmer(VorPlayer *player, QObject *parent = nullptr,
        std::function<void()> trim = defaultTrim, std::chrono::milliseconds delay = defaultDelay);

    /// Whether a trim is due.
    [[nodiscard]] bool pending() const { return m_timer.isActive(); }

private:
    static void defaultTrim();

    QTimer m_timer;
};
