#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>

class VorPlayer;

/// @brief Stops playback for a listener who falls asleep to it: after a
/// number of minutes, or at the end of the track that plays.
///
/// When the time comes the sound fades out over ten seconds (the last ten of
/// the track, for the end of a track), then playback pauses and the volume
/// is back where the listener had it for the next play. The volume control
/// never moves: the fade is a share of the volume the engine is given.
class SleepTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player has the one sleep timer.")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    /// The timer waits for the end of the track rather than for a time.
    Q_PROPERTY(bool endOfTrack READ endOfTrack NOTIFY changed)
    /// What is left, for the player bar: "45 min", "40 s", "End of track";
    /// "" while inactive. Changes at most once a minute until the last one.
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY remainingTextChanged)

public:
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::seconds fadeLength { 10 };

    explicit SleepTimer(VorPlayer *player);

    /// Replaces the steady clock the timer reads, for tests.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    [[nodiscard]] bool active() const { return m_mode != Mode::Off; }
    [[nodiscard]] bool endOfTrack() const { return m_mode == Mode::EndOfTrack; }
    [[nodiscard]] QString remainingText() const { return m_remainingText; }

    /// Stops playback `minutes` from now.
    Q_INVOKABLE void stopIn(int minutes);
    /// Stops playback at the end of the current track.
    Q_INVOKABLE void stopAfterTrack();
    /// Forgets the timer; a fade under way is undone.
    Q_INVOKABLE void cancel();

    /// Looks at the clock and the player and acts on what it sees: the
    /// timer's ticks call it, and tests after moving their clock.
    void poll();

Q_SIGNALS:
    void changed();
    void remainingTextChanged();

private:
    enum class Mode { Off, Timed, EndOfTrack };

    void setMode(Mode mode);
    void fadeTo(double level);
    /// Pauses (after a timed fade), restores the volume and turns the timer off.
    void finish(bool pause);
    void setRemainingText(const QString &text);
    [[nodiscard]] std::chrono::milliseconds now() const { return m_clock(); }

    VorPlayer *m_player;
    Clock m_clock;
    QTimer m_ticks;
    Mode m_mode = Mode::Off;
    std::chrono::milliseconds m_deadline { 0 };
    QString m_remainingText;
};
