#pragma once

#include "core/RetrySchedule.h"
#include "player/AudioEngine.h"

#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class Api;

/// @brief An audio engine that brings a stream back when it is lost: it
/// fetches the track again (for a fresh audio address) and reopens it where
/// it stopped, with growing pauses between the tries, and says the media
/// failed only once the tries are over.
///
/// Everything else passes through to the engine it wraps (and owns). A media
/// that plays but has heard nothing from its stream for stallLimit counts as
/// lost too. While it reconnects, the media shows as playing at the place
/// where it stopped, whatever the engine underneath goes through; a pause
/// then stops the tries, and play, also after the tries have given up,
/// reopens it at that place at once. A seek meanwhile moves that place.
class ReconnectingAudioEngine final : public AudioEngine
{
    Q_OBJECT

public:
    /// Ends once `length` has passed. Tests pass their own, to move through
    /// the schedule without waiting for it.
    using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds length)>;

    /// The pause before each try: about a minute in all, after which the
    /// stream is given up.
    static constexpr auto retryPauses = retry::pauses;
    /// How long a stream may keep a playing media silent, and a try may take
    /// to be heard, before it counts as lost. As long as the engine's own
    /// network time-out: a shorter silence is the engine's to ride out.
    static constexpr std::chrono::milliseconds stallLimit = std::chrono::seconds(10);

    /// Takes ownership of `engine`.
    explicit ReconnectingAudioEngine(AudioEngine *engine, QObject *parent = nullptr);

    /// The client that fetches a track again; without one, or when the
    /// service cannot say, a try reopens the address the stream had.
    void setApi(Api *api);
    void setPause(Pause pause) { m_pause = std::move(pause); }

    /// Tries to bring a lost stream back are under way.
    [[nodiscard]] bool reconnecting() const { return m_phase == Phase::Waiting || m_phase == Phase::Trying; }

    /// open() for the audio of the track `trackId`, which a try fetches again.
    QCoro::Task<> openTrack(qint64 trackId, QUrl url, std::chrono::milliseconds start);

    QCoro::Task<> open(QUrl url, std::chrono::milliseconds start) override;
    void play() override;
    void pause() override;
    void seek(std::chrono::milliseconds position) override;
    QCoro::Task<> stop() override;
    void setVolume(double percent) override { m_engine->setVolume(percent); }
    void setMuted(bool muted) override { m_engine->setMuted(muted); }
    void setAudioDevice(const QString &name) override { m_engine->setAudioDevice(name); }
    void setSoundShaping(const SoundShaping &shaping) override { m_engine->setSoundShaping(shaping); }
    void watchAudioDevices() override { m_engine->watchAudioDevices(); }

Q_SIGNALS:
    void reconnectingChanged(bool reconnecting);

private:
    enum class Phase {
        Following, ///< the engine's reports are this engine's
        Waiting, ///< pausing before the next try
        Trying, ///< reopened, waiting to hear the stream play
        Halted, ///< paused by the listener while reconnecting, or given up
    };

    QCoro::Task<> openMedia(std::optional<qint64> trackId, QUrl url, std::chrono::milliseconds start);
    void setPhase(Phase phase);
    /// Shows what the phase says: the engine's own state while following,
    /// else the place where the stream stopped.
    void publish();

    void onPosition(Duration position);
    void onCompleted(bool completed);
    void onBuffering(bool buffering);
    void onFailure(const QString &reason);
    void onLoss(const QString &reason, Duration reached);

    /// A stream that played has been lost at `place`: the tries begin.
    void lose(const QString &reason, Duration place);
    /// The try under way did not bring the stream back.
    void tryFailed(const QString &reason);
    /// The next pause of the schedule, then a try; or, after the last, the end.
    void retryLater(const QString &reason);
    QCoro::Task<> retryAfter(std::chrono::milliseconds pause, quint64 generation);
    /// Reopens the stream at its place with the freshest address there is.
    QCoro::Task<> reopen(quint64 generation);
    QCoro::Task<QUrl> freshAddress();
    /// The stream plays again: the engine's reports are shown again.
    void resume();
    /// No more tries: the media rests at its place until play.
    void halt();
    /// Counts a silence of stallLimit from now as a loss, unless the stream
    /// has been heard by then or `generation` has passed.
    void watchForStall(quint64 generation);
    QCoro::Task<> stallAfterLimit(quint64 generation, quint64 heard);

    AudioEngine *m_engine;
    QPointer<Api> m_api;
    Pause m_pause;
    Phase m_phase = Phase::Following;
    std::optional<qint64> m_trackId;
    QUrl m_address;
    /// Where a try reopens the stream.
    Duration m_place { 0 };
    /// A position past this means the stream plays again; none while a
    /// try's open is on its way (the positions are a file's that is going).
    std::optional<Duration> m_heardPast;
    /// A seek moved m_place after the stream was reopened there.
    bool m_movedMeanwhile = false;
    /// Which pause of the schedule comes next.
    std::size_t m_nextPause = 0;
    /// Every open, stop, pause while reconnecting and try counts up: a try or
    /// a stall watch that began under an earlier one has nothing to do.
    quint64 m_generation = 0;
    /// Counts the positions the engine reports while followed: the stream
    /// has been heard since a stall watch began when it has changed.
    quint64 m_heard = 0;
};
