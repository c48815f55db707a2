/*
 * Forwards calls to an engine that a supplied starter creates on first need, and repeats that
 * engine's reports as its own. An open or a request for the devices goes through ensureStarted(),
 * where adopt() connects and configures the new engine before the waiting callers resume. A failed
 * start leaves no engine behind, so the next open tries again.
 */
#include "player/DeferredAudioEngine.h"

#include "core/Tasks.h"
#include "player/PlayerLog.h"

#include <QCoroFuture>
#include <QPointer>
#include <QPromise>
#include <memory>

DeferredAudioEngine::DeferredAudioEngine(Starter starter, QObject *parent)
    : AudioEngine(parent)
    , m_starter(std::move(starter))
{ }

QCoro::Task<> DeferredAudioEngine::open(QUrl url, std::chrono::milliseconds start)
{
    // If open A takes 1 and open B takes 2 during the start, A wakes to 1 != 2 and leaves; only B
    // reaches the engine.
    const quint64 request = ++m_mediaRequests;
    if (!m_engine) {
        m_pauseRequested = false;
        // This object may be destroyed during the wait, so self is tested before any member is
        // read.
        QPointer self(this);
        const bool started = co_await ensureStarted();
        if (!self || request != m_mediaRequests)
            co_return; // a later open or a stop has taken over
        if (!started) {
            Q_EMIT failed(m_startFailure);
            co_return;
        }
        // A pause asked for while the engine started belongs to this media:
        // it follows the open as it would have on a running engine.
        auto opening = m_engine->open(url, start);
        // A QCoro task runs at once up to its first suspension, so the open goes ahead of this
        // pause without being awaited first.
        if (m_pauseRequested)
            m_engine->pause();
        co_await opening;
        co_return;
    }
    auto opening = m_engine->open(url, start);
    co_await opening;
}

void DeferredAudioEngine::play()
{
    if (m_engine)
        m_engine->play();
    else
        m_pauseRequested = false;
}

void DeferredAudioEngine::pause()
{
    if (m_engine)
        m_engine->pause();
    else
        m_pauseRequested = true;
}

void DeferredAudioEngine::seek(std::chrono::milliseconds position)
{
    // A seek during the start is dropped; the media begins where its open said.
    if (m_engine)
        m_engine->seek(position);
}

QCoro::Task<> DeferredAudioEngine::stop()
{
    ++m_mediaRequests;
    if (!m_engine)
        co_return; // nothing loaded; an open still waiting for the start gives way
    auto stopping = m_engine->stop();
    co_await stopping;
}

void DeferredAudioEngine::setVolume(double percent)
{
    m_volume = percent;
    if (m_engine)
        m_engine->setVolume(percent);
}

void DeferredAudioEngine::setMuted(bool muted)
{
    m_muted = muted;
    if (m_engine)
        m_engine->setMuted(muted);
}

void DeferredAudioEngine::setAudioDevice(const QString &name)
{
    m_audioDevice = name;
    if (m_engine)
        m_engine->setAudioDevice(name);
}

void DeferredAudioEngine::setSoundShaping(const SoundShaping &shaping)
{
    m_shaping = shaping;
    if (m_engine)
        m_engine->setSoundShaping(shaping);
}

void DeferredAudioEngine::watchAudioDevices()
{
    if (m_engine)
        return;
    // The pointer is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would go with the temporary lambda.
    tasks::start([](DeferredAudioEngine *self) -> QCoro::Task<> { co_await self->ensureStarted(); }(this),
        "Starting the audio engine to list the output devices");
}

QCoro::Task<bool> DeferredAudioEngine::ensureStarted()
{
    if (m_engine)
        co_return true;
    QPointer self(this);
    if (m_starting.isRunning()) {
        // A local copy keeps the future valid even if this object goes during the wait.
        auto starting = m_starting;
        co_await starting;
        co_return self &&m_engine;
    }

    auto done = std::make_shared<QPromise<void>>();
    // Until start() is called the future does not count as running, and an overlapping call would
    // start a second engine.
    done->start();
    m_starting = done->future();
    AudioEngine *engine = nullptr;
    // Stands as the reason when the starter yields null without throwing.
    QString failure = QStringLiteral("no engine");
    try {
        engine = co_await m_starter();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // Nobody is left to own the engine, so it is deleted here; other waiters are still released.
    if (!self) {
        done->finish();
        delete engine;
        co_return false;
    }
    if (engine) {
        adopt(engine);
    } else {
        qCWarning(lcPlayer).noquote() << "The audio engine could not be started:" << failure;
        m_startFailure = failure;
    }
    // Whoever else waits for this start finds its outcome in place.
    done->finish();
    co_return engine != nullptr;
}

void DeferredAudioEngine::adopt(AudioEngine *engine)
{
    m_engine = engine;
    m_engine->setParent(this);
    connect(m_engine, &AudioEngine::playingChanged, this, &DeferredAudioEngine::reportPlaying);
    connect(m_engine, &AudioEngine::completedChanged, this, &DeferredAudioEngine::reportCompleted);
    connect(m_engine, &AudioEngine::positionChanged, this, &DeferredAudioEngine::reportPosition);
    connect(m_engine, &AudioEngine::durationChanged, this, &DeferredAudioEngine::reportDuration);
    connect(m_engine, &AudioEngine::bufferingChanged, this, &DeferredAudioEngine::reportBuffering);
    connect(m_engine, &AudioEngine::failed, this, &DeferredAudioEngine::failed);
    connect(m_engine, &AudioEngine::streamLost, this, &DeferredAudioEngine::streamLost);
    followAudioDevices(m_engine);
    // An empty optional means the setter was never called, and the engine keeps its own default;
    // after setVolume(30) it gets 30.
    if (m_audioDevice)
        m_engine->setAudioDevice(*m_audioDevice);
    if (m_shaping)
        m_engine->setSoundShaping(*m_shaping);
    if (m_volume)
        m_engine->setVolume(*m_volume);
    if (m_muted)
        m_engine->setMuted(*m_muted);
}
