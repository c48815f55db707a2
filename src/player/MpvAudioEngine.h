#pragma once

#include "player/AudioEngine.h"

#include <QByteArrayList>
#include <QPromise>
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
/// Every position mpv tells is passed on (to the whole millisecond): what
/// redraws for each one (the player bar) keeps its own pace.
///
/// A stream that could not be opened (the connection refused, an error
/// status) is lost, not failed: mpv ends such a file with "loading failed".
/// A stream cut off mid-play is subtler: FFmpeg reconnects by itself a few
/// times and then gives up quietly, and mpv plays what it had and stops as if
/// at the end. What tells the two apart is what FFmpeg's protocols log on the
/// way ("Stream ends prematurely"), together with a place short of the end.
///
/// The audio output is taken from the environment variable VORSAI_AUDIO_OUTPUT
/// (mpv's `ao`, e.g. "null" for tests and CI) when it is set.
class MpvAudioEngine final : public AudioEngine
{
    Q_OBJECT

public:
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
    void setAudioDevice(const QString &name) override;
    void setSoundShaping(const SoundShaping &shaping) override;
    void watchAudioDevices() override { } // always watched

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
    /// The file rests at its end after FFmpeg's protocols said its stream
    /// went wrong, short of the length its header gave.
    [[nodiscard]] bool brokeOff() const;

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
    bool m_pausedForCache = false;
    /// Whether the last of open, play and pause was a pause: a pause at the
    /// end of the file that nobody asked for is keep-open's, which marks its
    /// end; and an accepted loadfile unpauses unless a pause was asked for.
    bool m_pauseRequested = false;
    Duration m_position { 0 };
    Duration m_duration { 0 };
    /// Where the last open starts.
    Duration m_start { 0 };
    /// Where the file has played to: its start until mpv tells a position,
    /// then the last one it told (kept when the position goes away).
    Duration m_reached { 0 };
    /// FFmpeg's protocols logged an error since the file started.
    bool m_streamFaulted = false;
    /// The file's stream has been reported lost; it is not completed then.
    bool m_lost = false;
    /// The filters hold sound back for the same loudness for every track.
    bool m_loudnessHeld = false;
    std::optional<QString> m_failure;
    std::optional<QString> m_loss;
};
