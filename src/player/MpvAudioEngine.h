#pragma once

#include "player/AudioEngine.h"

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QPromise>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <optional>
#include <unordered_map>

struct MpvLibrary;
struct mpv_handle;
struct mpv_event;

/// @brief The audio engine on libmpv: audio only, streams from the network.
///
/// mpv runs on threads of its own. Its wakeup callback only queues a drain of
/// its events onto the thread this object lives on, so every notification
/// arrives there. A finished file stays loaded and paused at its end
/// (`keep-open`), which is how "completed" is told from "stopped".
///
/// mpv tells the position of a playing file many times a second; the engine
/// passes on at most one report per positionInterval while the file plays on
/// steadily, and every other change (a seek, a pause, a new file, the end) at
/// once, so that what shows the position redraws only a few times a second.
/// The position after a jump goes at once too: it is the first that says the
/// audio plays at the new place.
///
/// The audio output is taken from the environment variable VORSAI_AUDIO_OUTPUT
/// (mpv's `ao`, e.g. "null" for tests and CI) when it is set.
class MpvAudioEngine final : public AudioEngine
{
    Q_OBJECT

public:
    /// The shortest time between two reports of a steadily playing position.
    /// A report that moves the player bar's handle redraws the whole window,
    /// which a software rasterizer paints anew: twice a second still moves
    /// a short track's handle along and its time once a second, at half the
    /// redraws of four times.
    static constexpr std::chrono::milliseconds positionInterval { 500 };

    /// An mpv core started with the engine's options, not yet adopted by an engine.
    struct Core
    {
        const MpvLibrary *library = nullptr;
        mpv_handle *handle = nullptr;
    };

    /// Loads libmpv if this process has not yet, and starts a core with the
    /// engine's options. That takes a while the first time (libmpv brings
    /// some two hundred libraries), so it may run on any thread; LC_NUMERIC
    /// must be "C" by then. Throws std::runtime_error when mpv cannot be started.
    [[nodiscard]] static Core startCore();
    /// Starts a core on a worker thread, so that loading libmpv does not hold
    /// up this one, and yields an engine on this thread that owns it (the
    /// caller takes ownership). Throws std::runtime_error when mpv cannot be started.
    static QCoro::Task<AudioEngine *> startInBackground();

    /// Starts a core on this thread; needs the application object to exist.
    /// Throws std::runtime_error when mpv cannot be started.
    explicit MpvAudioEngine(QObject *parent = nullptr);
    /// Adopts a core from startCore(); needs the application object to exist.
    explicit MpvAudioEngine(Core core, QObject *parent = nullptr);
    ~MpvAudioEngine() override;

    QCoro::Task<> open(QUrl url, std::chrono::milliseconds start) override;
    void play() override;
    void pause() override;
    void seek(std::chrono::milliseconds position) override;
    QCoro::Task<> stop() override;
    void setVolume(double percent) override;
    void setMuted(bool muted) override;

private:
    /// The two commands the engine runs; both replace whatever is loaded.
    enum class Command { Load, Stop };
    struct PendingCommand
    {
        Command command;
        QPromise<void> done;
    };

    static void wakeUp(void *engine);
    QString errorText(int error) const;
    void setFlag(const char *name, bool value);
    void setDouble(const char *name, double value);
    void setString(const char *name, const QByteArray &value);
    /// Runs an mpv command without blocking; ends when mpv has answered it.
    QCoro::Task<> runCommand(Command command, QByteArrayList arguments);
    void drainEvents();
    void handle(const mpv_event &event);
    void finishCommand(quint64 id, int error);
    void publish();
    /// Reports the position now, or within positionInterval when the file
    /// only plays on since the last report.
    void publishPosition();
    void reportPositionNow();

    const MpvLibrary *m_lib;
    mpv_handle *m_mpv;
    std::atomic_bool m_drainQueued = false;
    quint64 m_lastCommandId = 0;
    std::unordered_map<quint64, PendingCommand> m_pendingCommands;
    /// loadfile and stop commands that mpv has not answered yet. An error
    /// ending a file while one of them is on its way belongs to a file the
    /// user has already left, so it is not reported.
    int m_mediaChangesInFlight = 0;

    // mpv's state as of the last event, published after each drain.
    bool m_hasMedia = false;
    bool m_paused = false;
    bool m_endReached = false;
    /// Whether the last of open, play and pause was a pause: a pause at the
    /// end of the file that nobody asked for is keep-open's, which marks its
    /// end; and an accepted loadfile unpauses unless a pause was asked for.
    bool m_pauseRequested = false;
    Duration m_position { 0 };
    Duration m_duration { 0 };
    std::optional<QString> m_failure;

    /// Since the last position report.
    QElapsedTimer m_sinceReport;
    /// Delivers a position held back by publishPosition().
    QTimer m_heldPosition;
    /// The last report was of a jump, so the next is not held back.
    bool m_afterJump = false;
};
