#include "player/MpvAudioEngine.h"

#include "core/Saturating.h"
#include "player/MpvLibrary.h"
#include "player/MpvNames.h"
#include "player/PlaybackTime.h"
#include "player/PlayerLog.h"

#include <QCoroFuture>
#include <QMetaObject>
#include <QPromise>
#include <QThreadPool>
#include <clocale>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

/// reply_userdata of the observed properties; commands use their own counter.
enum class Observed : quint64 { Pause = 1, TimePos, Duration, EndReached, PausedForCache, AudioDevices };

/// reply_userdata of the property settings whose failure is told in the log.
enum class Checked : quint64 { Unchecked = 0, AudioFilters };

using namespace std::chrono_literals;

/// A file that rests this close to its length has played to its end, even
/// after a hiccup of its stream.
constexpr auto endTolerance = 1s;

/// The environment variable that chooses mpv's audio output.
constexpr char audioOutputVariable[] = "VORSAI_AUDIO_OUTPUT";

bool flagOf(const mpv_event_property &property)
{
    // A property without a value (no file loaded) reads as "no".
    return property.format == MPV_FORMAT_FLAG && *static_cast<const int *>(property.data) != 0;
}

/// mpv's seconds in whole milliseconds, truncated: a length of 59.9996 s
/// shows as 0:59 and ends the slider at 59999.
AudioEngine::Duration durationOf(const mpv_event_property &property)
{
    if (property.format != MPV_FORMAT_DOUBLE)
        return AudioEngine::Duration { 0 };
    const std::chrono::duration<double> seconds { *static_cast<const double *>(property.data) };
    if (!std::isfinite(seconds.count()))
        return AudioEngine::Duration { 0 };
    // A file may claim any time; the player counts no further than this.
    return playback::bounded(saturating::durationCast<AudioEngine::Duration>(seconds));
}

/// The text of the member `key` of an mpv map; "" when it has none.
QString textIn(const mpv_node_list &map, const char *key)
{
    for (int i = 0; i < map.num; ++i) {
        if (std::string_view(map.keys[i]) == key && map.values[i].format == MPV_FORMAT_STRING)
            return QString::fromUtf8(map.values[i].u.string);
    }
    return {};
}

/// The devices of mpv's audio-device-list; those without a name are left out.
QList<AudioDevice> devicesOf(const mpv_event_property &property)
{
    QList<AudioDevice> devices;
    const auto *list = static_cast<const mpv_node *>(property.data);
    if (property.format != MPV_FORMAT_NODE || list->format != MPV_FORMAT_NODE_ARRAY)
        return devices;
    for (int i = 0; i < list->u.list->num; ++i) {
        const mpv_node &entry = list->u.list->values[i];
        if (entry.format != MPV_FORMAT_NODE_MAP)
            continue;
        AudioDevice device { textIn(*entry.u.list, mpv::property::deviceName),
            textIn(*entry.u.list, mpv::property::deviceDescription) };
        if (!device.name.isEmpty())
            devices << device;
    }
    return devices;
}

QByteArrayList loadArguments(const QUrl &url)
{
    return { mpv::command::loadfile, url.toString(QUrl::FullyEncoded).toUtf8(), mpv::command::replace };
}

/// The options of every core, as (name, value).
QList<std::pair<const char *, QByteArray>> coreOptions()
{
    QList<std::pair<const char *, QByteArray>> options {
        { mpv::option::videoOutput, "null" },
        { mpv::option::video, "no" },
        // A finished file stays loaded and paused at its end: that is how the
        // end of a track shows, and "play" can start it again.
        { mpv::option::keepOpen, "yes" },
        // No helper processes, and none of the user's own mpv scripts in our process.
        { mpv::option::ytdl, "no" },
        { mpv::option::loadScripts, "no" },
        { mpv::option::onScreenController, "no" },
        { mpv::option::statsOverlay, "no" },
        { mpv::option::console, "no" },
        { mpv::option::autoProfiles, "no" },
        { mpv::option::defaultBindings, "no" },
        { mpv::option::builtinBindings, "no" },
        { mpv::option::osdLevel, "0" },
        { mpv::option::audioDisplay, "no" },
        { mpv::option::coverArtAuto, "no" },
        { mpv::option::subtitle, "no" },
        { mpv::option::subtitleAuto, "no" },
        // A track always starts from its beginning.
        { mpv::option::resumePlayback, "no" },
        // A stream that never answers fails in seconds instead of after a minute.
        { mpv::option::networkTimeout, "10" },
        // A machine without a sound device still plays, silently, instead of failing.
        { mpv::option::audioFallbackToNull, "yes" },
        // mpv reads up to 150 MiB ahead and keeps 50 MiB behind, built for
        // video: an hour-long mix cost some 80 MB held for as long as it played.
        // 8 MiB is minutes of audio ahead; a seek further back reads again.
        { mpv::option::demuxerMaxBytes, "8MiB" },
        { mpv::option::demuxerMaxBackBytes, "4MiB" },
    };
    const QByteArray audioOutput = qgetenv(audioOutputVariable);
    if (!audioOutput.isEmpty())
        options.append({ mpv::option::audioOutput, audioOutput });
    return options;
}

} // namespace

MpvAudioEngine::Core MpvAudioEngine::startCore()
{
    const MpvLibrary &lib = MpvLibrary::load();
    mpv_handle *mpv = lib.create();
    if (!mpv)
        throw std::runtime_error("mpv could not be created");
    for (const auto &[name, value] : coreOptions()) {
        if (const int error = lib.setOptionString(mpv, name, value.constData()); error < 0)
            qCWarning(lcPlayer) << "mpv refused the option" << name << "=" << value << ":"
                                << lib.errorString(error);
    }
    if (const int error = lib.initialize(mpv); error < 0) {
        lib.terminateDestroy(mpv);
        throw std::runtime_error(std::string("mpv could not be started: ") + lib.errorString(error));
    }
    return { &lib, mpv };
}

QCoro::Task<AudioEngine *> MpvAudioEngine::startInBackground()
{
    // What the worker hands back: a core, or why there is none.
    struct Started
    {
        Core core;
        std::string failure;
    };
    // Qt sets the C locale from the environment; mpv parses numbers itself and
    // refuses to start under a locale whose decimal separator is not a point.
    // The locale is the process's: set it here, before another thread reads it.
    std::setlocale(LC_NUMERIC, "C");
    auto promise = std::make_shared<QPromise<Started>>();
    QFuture<Started> started = promise->future();
    promise->start();
    // The global pool is waited for when the application object ends, so a
    // start still running at exit does not outlive the process's teardown.
    QThreadPool::globalInstance()->start([promise] {
        try {
            promise->addResult(Started { startCore(), {} });
        } catch (const std::exception &error) {
            promise->addResult(Started { {}, error.what() });
        }
        promise->finish();
    });
    const Started outcome = co_await started;
    if (!outcome.core.handle)
        throw std::runtime_error(outcome.failure);
    co_return new MpvAudioEngine(outcome.core);
}

MpvAudioEngine::MpvAudioEngine(Core core, QObject *parent)
    : AudioEngine(parent)
    , m_lib(core.library)
    , m_mpv(core.handle)
{
    m_lib->observeProperty(m_mpv, quint64(Observed::Pause), mpv::property::pause, MPV_FORMAT_FLAG);
    m_lib->observeProperty(m_mpv, quint64(Observed::TimePos), mpv::property::timePos, MPV_FORMAT_DOUBLE);
    m_lib->observeProperty(m_mpv, quint64(Observed::Duration), mpv::property::duration, MPV_FORMAT_DOUBLE);
    m_lib->observeProperty(m_mpv, quint64(Observed::EndReached), mpv::property::eofReached, MPV_FORMAT_FLAG);
    m_lib->observeProperty(
        m_mpv, quint64(Observed::PausedForCache), mpv::property::pausedForCache, MPV_FORMAT_FLAG);
    m_lib->observeProperty(
        m_mpv, quint64(Observed::AudioDevices), mpv::property::audioDeviceList, MPV_FORMAT_NODE);
    m_lib->requestLogMessages(m_mpv, mpv::log::level);
    m_lib->setWakeupCallback(m_mpv, &MpvAudioEngine::wakeUp, this);
}

MpvAudioEngine::~MpvAudioEngine()
{
    // After this returns mpv calls wakeUp no more; drains already queued die
    // with this object.
    m_lib->setWakeupCallback(m_mpv, nullptr, nullptr);
    // Whoever still waits for a command resumes (its coroutine must not touch
    // this engine any more, and does not).
    for (auto &[id, command] : m_pendingCommands)
        command.done.finish();
    m_pendingCommands.clear();
    m_lib->terminateDestroy(m_mpv);
}

void MpvAudioEngine::wakeUp(void *engine)
{
    // Called on any mpv thread: only queue the drain, and only once until it runs.
    auto *self = static_cast<MpvAudioEngine *>(engine);
    if (!self->m_drainQueued.exchange(true))
        QMetaObject::invokeMethod(self, &MpvAudioEngine::drainEvents, Qt::QueuedConnection);
}

QString MpvAudioEngine::errorText(int error) const
{
    return QString::fromUtf8(m_lib->errorString(error));
}

void MpvAudioEngine::setFlag(const char *name, bool value)
{
    int flag = value ? 1 : 0;
    m_lib->setPropertyAsync(m_mpv, 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvAudioEngine::setDouble(const char *name, double value)
{
    m_lib->setPropertyAsync(m_mpv, 0, name, MPV_FORMAT_DOUBLE, &value);
}

void MpvAudioEngine::setString(const char *name, const QByteArray &value)
{
    // mpv copies the value before the call returns.
    const char *text = value.constData();
    m_lib->setPropertyAsync(m_mpv, 0, name, MPV_FORMAT_STRING, &text);
}

QCoro::Task<> MpvAudioEngine::open(QUrl url, std::chrono::milliseconds start)
{
    // mpv runs requests in the order they were made, so the start set here is
    // the one the loadfile below reads. It is set for every file: the option
    // outlives the file it was meant for.
    setString(mpv::option::start,
        start.count() > 0 ? QByteArray::number(std::chrono::duration<double>(start).count(), 'f', 3)
                          : QByteArrayLiteral("none"));
    // A new track must start playing, but loadfile keeps the pause state. The
    // unpause follows once mpv has accepted the loadfile (finishCommand): an
    // earlier one may reach a previous file resting at its end, which
    // keep-open pauses again before the loadfile replaces it.
    m_pauseRequested = false;
    m_start = start;
    co_await runCommand(Command::Load, loadArguments(url));
}

void MpvAudioEngine::play()
{
    // A finished file rests paused at its end; playing it means from the start.
    if (isCompleted())
        setDouble(mpv::property::timePos, 0.0);
    m_pauseRequested = false;
    setFlag(mpv::property::pause, false);
}

void MpvAudioEngine::pause()
{
    m_pauseRequested = true;
    setFlag(mpv::property::pause, true);
}

void MpvAudioEngine::seek(std::chrono::milliseconds position)
{
    setDouble(mpv::property::timePos, std::chrono::duration<double>(position).count());
}

QCoro::Task<> MpvAudioEngine::stop()
{
    co_await runCommand(Command::Stop, QByteArrayList(1, mpv::command::stop));
}

void MpvAudioEngine::setVolume(double percent)
{
    setDouble(mpv::property::volume, percent);
}

void MpvAudioEngine::setMuted(bool muted)
{
    setFlag(mpv::property::mute, muted);
}

void MpvAudioEngine::setAudioDevice(const QString &name)
{
    setString(mpv::property::audioDevice, name.toUtf8());
}

void MpvAudioEngine::setSoundShaping(const SoundShaping &shaping)
{
    const QByteArray filters = mpvAudioFilters(shaping);
    const char *text = filters.constData();
    m_lib->setPropertyAsync(
        m_mpv, quint64(Checked::AudioFilters), mpv::property::audioFilters, MPV_FORMAT_STRING, &text);
    // The loudness filter holds the next seconds of sound, which mpv drops
    // with the graph it replaces; near the end of a file, when nothing more
    // is decoded, the file then never ends. Going back to where the sound
    // is has mpv decode those seconds again.
    if (std::exchange(m_loudnessHeld, shaping.evenLoudness) && m_hasMedia && !isCompleted())
        seek(m_position);
}

QCoro::Task<> MpvAudioEngine::runCommand(Command command, QByteArrayList arguments)
{
    std::vector<const char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const QByteArray &argument : std::as_const(arguments))
        argv.push_back(argument.constData());
    argv.push_back(nullptr);

    const quint64 id = ++m_lastCommandId;
    if (const int error = m_lib->commandAsync(m_mpv, id, argv.data()); error < 0) {
        qCWarning(lcPlayer) << "mpv refused the command" << arguments.first() << ":" << errorText(error);
        if (command == Command::Load)
            Q_EMIT failed(errorText(error));
        co_return;
    }
    ++m_mediaChangesInFlight;
    auto &pending = m_pendingCommands.emplace(id, PendingCommand { command, {} }).first->second;
    pending.done.start();
    // The answer is handled by a drain, which runs later on this thread, so
    // it cannot arrive before this wait begins.
    co_await pending.done.future();
}

void MpvAudioEngine::drainEvents()
{
    m_drainQueued.store(false);
    for (;;) {
        const mpv_event *event = m_lib->waitEvent(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handle(*event);
    }
    publish();
}

void MpvAudioEngine::handle(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto &property = *static_cast<const mpv_event_property *>(event.data);
        switch (Observed(event.reply_userdata)) {
        case Observed::Pause:
            m_paused = flagOf(property);
            break;
        case Observed::TimePos:
            m_position = durationOf(property);
            if (property.format == MPV_FORMAT_DOUBLE)
                m_reached = m_position;
            break;
        case Observed::Duration:
            m_duration = durationOf(property);
            break;
        case Observed::EndReached:
            m_endReached = flagOf(property);
            break;
        case Observed::PausedForCache:
            m_pausedForCache = flagOf(property);
            break;
        case Observed::AudioDevices:
            reportAudioDevices(devicesOf(property));
            break;
        }
        break;
    }
    case MPV_EVENT_START_FILE:
        m_hasMedia = true;
        m_reached = m_start;
        m_streamFaulted = false;
        m_lost = false;
        break;
    case MPV_EVENT_END_FILE: {
        // With keep-open a file that plays to its end does not end here; what
        // ends is a file that was replaced, stopped, or could not be played.
        m_hasMedia = false;
        const auto &end = *static_cast<const mpv_event_end_file *>(event.data);
        if (end.reason != MPV_END_FILE_REASON_ERROR || m_mediaChangesInFlight > 0)
            break;
        // mpv says "loading failed" for every stream it could not open (no
        // connection, an error status); the rest is the media's own fault.
        if (end.error == MPV_ERROR_LOADING_FAILED)
            m_loss = errorText(end.error);
        else
            m_failure = errorText(end.error);
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto &message = *static_cast<const mpv_event_log_message *>(event.data);
        if (std::string_view(message.prefix) != mpv::log::networkPrefix || m_mediaChangesInFlight > 0)
            break;
        qCDebug(lcPlayer).noquote() << "The stream:" << QString::fromUtf8(message.text).trimmed();
        m_streamFaulted = true;
        break;
    }
    case MPV_EVENT_SET_PROPERTY_REPLY:
        // The sound would go on unshaped, with nothing else to tell why.
        if (Checked(event.reply_userdata) == Checked::AudioFilters && event.error < 0)
            qCWarning(lcPlayer) << "mpv refused the audio filters:" << errorText(event.error);
        break;
    case MPV_EVENT_COMMAND_REPLY:
        finishCommand(event.reply_userdata, event.error);
        break;
    default:
        break;
    }
}

void MpvAudioEngine::finishCommand(quint64 id, int error)
{
    const auto found = m_pendingCommands.find(id);
    if (found == m_pendingCommands.end())
        return;
    --m_mediaChangesInFlight;
    const bool load = found->second.command == Command::Load;
    if (error < 0) {
        qCWarning(lcPlayer) << "mpv could not run a command:" << errorText(error);
        if (load)
            m_failure = errorText(error);
    } else if (load && !m_pauseRequested) {
        // mpv answers a loadfile once it has told the previous file to stop,
        // after which keep-open leaves that file alone; and only a request
        // sent after the answer is sure to run after the loadfile.
        setFlag(mpv::property::pause, false);
    }
    found->second.done.finish();
    m_pendingCommands.erase(found);
}

void MpvAudioEngine::publish()
{
    reportDuration(m_duration);
    reportPosition(m_position);
    // eof-reached turns true once the last audio has been handed to the audio
    // output, which may still be playing it (a short file is handed over at
    // once). The audible end is where keep-open pauses the file, so a file is
    // at its end when it is there and paused without being asked to.
    const bool atEnd = m_endReached && m_paused && !m_pauseRequested;
    if (atEnd && !m_lost && brokeOff())
        m_loss = QStringLiteral("the stream broke off before the end");
    // Before the stop shows: whoever brings the stream back takes over first.
    if (m_loss) {
        m_lost = true;
        Q_EMIT streamLost(*std::exchange(m_loss, std::nullopt), m_reached);
    }
    reportBuffering(m_hasMedia && !m_paused && m_pausedForCache);
    reportPlaying(m_hasMedia && !m_paused);
    // Last: a completion starts the next track, which should see this one's
    // final state already published.
    reportCompleted(atEnd && !m_lost);
    if (m_failure)
        Q_EMIT failed(*std::exchange(m_failure, std::nullopt));
}

bool MpvAudioEngine::brokeOff() const
{
    // A length read from the header may be a little off (a variable bit
    // rate): only a fault of the stream makes a short end suspect.
    return m_streamFaulted && (m_duration.count() == 0 || m_reached + endTolerance < m_duration);
}
