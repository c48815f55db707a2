#include "player/ReconnectingAudioEngine.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "player/PlayerLog.h"

#include <QCoroTimer>
#include <utility>

ReconnectingAudioEngine::ReconnectingAudioEngine(AudioEngine *engine, QObject *parent)
    : AudioEngine(parent)
    , m_engine(engine)
    , m_pause([](std::chrono::milliseconds length) { return QCoro::sleepFor(length); })
{
    m_engine->setParent(this);
    connect(m_engine, &AudioEngine::playingChanged, this, [this](bool playing) {
        if (m_phase == Phase::Following)
            reportPlaying(playing);
    });
    connect(m_engine, &AudioEngine::durationChanged, this, [this](Duration duration) {
        // A try opens the same media: the length it had stays in the meantime.
        if (m_phase == Phase::Following)
            reportDuration(duration);
    });
    connect(m_engine, &AudioEngine::positionChanged, this, &ReconnectingAudioEngine::onPosition);
    connect(m_engine, &AudioEngine::completedChanged, this, &ReconnectingAudioEngine::onCompleted);
    connect(m_engine, &AudioEngine::bufferingChanged, this, &ReconnectingAudioEngine::onBuffering);
    connect(m_engine, &AudioEngine::failed, this, &ReconnectingAudioEngine::onFailure);
    connect(m_engine, &AudioEngine::streamLost, this, &ReconnectingAudioEngine::onLoss);
    followAudioDevices(m_engine);
}

void ReconnectingAudioEngine::setApi(Api *api)
{
    m_api = api;
}

QCoro::Task<> ReconnectingAudioEngine::openTrack(qint64 trackId, QUrl url, std::chrono::milliseconds start)
{
    return openMedia(trackId, std::move(url), start);
}

QCoro::Task<> ReconnectingAudioEngine::open(QUrl url, std::chrono::milliseconds start)
{
    return openMedia(std::nullopt, std::move(url), start);
}

QCoro::Task<> ReconnectingAudioEngine::openMedia(
    std::optional<qint64> trackId, QUrl url, std::chrono::milliseconds start)
{
    // Another media: whatever was being brought back is left behind.
    ++m_generation;
    m_trackId = trackId;
    m_address = url;
    m_place = start;
    setPhase(Phase::Following);
    auto opening = m_engine->open(std::move(url), start);
    co_await std::move(opening);
}

void ReconnectingAudioEngine::play()
{
    switch (m_phase) {
    case Phase::Following:
        m_engine->play();
        return;
    case Phase::Halted:
        // Whatever the engine holds has been given up: open it anew, now,
        // and go through the pauses again should that fail.
        m_nextPause = 0;
        setPhase(Phase::Waiting);
        tasks::start(reopen(++m_generation), "Reopening a stream");
        return;
    case Phase::Waiting:
    case Phase::Trying:
        return; // on its way back already
    }
}

void ReconnectingAudioEngine::pause()
{
    if (m_phase == Phase::Following)
        m_engine->pause();
    else if (reconnecting())
        halt();
}

void ReconnectingAudioEngine::seek(std::chrono::milliseconds position)
{
    if (m_phase == Phase::Following) {
        m_engine->seek(position);
        return;
    }
    m_place = position;
    m_movedMeanwhile = true;
    publish();
}

QCoro::Task<> ReconnectingAudioEngine::stop()
{
    ++m_generation;
    setPhase(Phase::Following);
    auto stopping = m_engine->stop();
    co_await std::move(stopping);
}

void ReconnectingAudioEngine::setPhase(Phase phase)
{
    const bool wasReconnecting = reconnecting();
    m_phase = phase;
    publish();
    if (reconnecting() != wasReconnecting)
        Q_EMIT reconnectingChanged(reconnecting());
}

void ReconnectingAudioEngine::publish()
{
    if (m_phase == Phase::Following) {
        reportDuration(m_engine->duration());
        reportPosition(m_engine->position());
        reportBuffering(m_engine->isBuffering());
        reportPlaying(m_engine->isPlaying());
        reportCompleted(m_engine->isCompleted());
        return;
    }
    reportPosition(m_place);
    reportBuffering(false);
    // Reconnecting, it plays as far as anyone can tell: a press on the
    // button means "pause", and stops the tries.
    reportPlaying(reconnecting());
    reportCompleted(false);
}

void ReconnectingAudioEngine::onPosition(Duration position)
{
    if (m_phase == Phase::Following) {
        ++m_heard;
        reportPosition(position);
    } else if (reconnecting() && m_heardPast && position > *m_heardPast) {
        resume();
    }
}

void ReconnectingAudioEngine::onCompleted(bool completed)
{
    if (m_phase == Phase::Following)
        reportCompleted(completed);
    else if (completed && m_phase == Phase::Trying && m_heardPast)
        resume(); // reopened close to its end, it has played the rest
}

void ReconnectingAudioEngine::onBuffering(bool buffering)
{
    if (m_phase != Phase::Following)
        return;
    reportBuffering(buffering);
    if (buffering && m_engine->isPlaying())
        watchForStall(m_generation);
}

void ReconnectingAudioEngine::onFailure(const QString &reason)
{
    // A try that reaches a media which cannot be played (not audio) ends
    // the tries: trying again would not make it audio. Reports of a stream
    // already left behind are not this media's.
    if (m_phase == Phase::Trying)
        halt();
    else if (m_phase != Phase::Following)
        return;
    Q_EMIT failed(reason);
}

void ReconnectingAudioEngine::onLoss(const QString &reason, Duration reached)
{
    if (m_phase == Phase::Following)
        lose(reason, reached);
    else if (m_phase == Phase::Trying)
        tryFailed(reason);
}

void ReconnectingAudioEngine::lose(const QString &reason, Duration place)
{
    qCInfo(lcPlayer).noquote() << "The stream was lost, reconnecting:" << reason;
    m_place = place;
    // A stalled stream may come back by itself while the first pause runs.
    m_heardPast = place;
    m_movedMeanwhile = false;
    m_nextPause = 0;
    retryLater(reason);
}

void ReconnectingAudioEngine::tryFailed(const QString &reason)
{
    qCInfo(lcPlayer).noquote() << "A try to reconnect failed:" << reason;
    retryLater(reason);
}

void ReconnectingAudioEngine::retryLater(const QString &reason)
{
    if (m_nextPause == retryPauses.size()) {
        qCWarning(lcPlayer) << "The stream could not be brought back; giving up after" << m_nextPause
                            << "tries";
        halt();
        Q_EMIT failed(reason);
        return;
    }
    setPhase(Phase::Waiting);
    tasks::start(retryAfter(retryPauses.at(m_nextPause++), ++m_generation), "Reconnecting a stream");
}

QCoro::Task<> ReconnectingAudioEngine::retryAfter(std::chrono::milliseconds pause, quint64 generation)
{
    QPointer self(this);
    co_await m_pause(pause);
    if (!self || generation != m_generation)
        co_return;
    co_await reopen(generation);
}

QCoro::Task<> ReconnectingAudioEngine::reopen(quint64 generation)
{
    QPointer self(this);
    const QUrl address = co_await freshAddress();
    if (!self || generation != m_generation)
        co_return;
    m_address = address;
    m_heardPast.reset();
    m_movedMeanwhile = false;
    const Duration start = m_place;
    setPhase(Phase::Trying);
    auto opening = m_engine->open(address, start);
    co_await std::move(opening);
    if (!self || generation != m_generation)
        co_return;
    m_heardPast = start;
    watchForStall(generation);
}

QCoro::Task<QUrl> ReconnectingAudioEngine::freshAddress()
{
    const QUrl known = m_address;
    const QPointer<Api> api = m_api;
    if (!api || !m_trackId)
        co_return known;
    try {
        // An address that has run out is refused like a missing file; the
        // service's record has one that works now.
        auto fetching = endpoints::track(api, *m_trackId);
        const TrackAnswer answer = co_await std::move(fetching);
        const QString fresh = answer.track ? answer.track->audioUrl().value_or(QString()) : QString();
        if (!fresh.isEmpty())
            co_return QUrl(fresh);
    } catch (const std::exception &error) {
        qCInfo(lcPlayer).noquote() << "The track could not be fetched again:" << error.what();
    }
    co_return known;
}

void ReconnectingAudioEngine::resume()
{
    qCInfo(lcPlayer) << "The stream plays again";
    ++m_generation; // a try still to come has nothing to do
    const bool moved = std::exchange(m_movedMeanwhile, false);
    setPhase(Phase::Following);
    if (moved)
        m_engine->seek(m_place);
}

void ReconnectingAudioEngine::halt()
{
    ++m_generation;
    m_heardPast.reset();
    // A try still on its way must stay silent when it arrives.
    m_engine->pause();
    setPhase(Phase::Halted);
}

void ReconnectingAudioEngine::watchForStall(quint64 generation)
{
    tasks::start(stallAfterLimit(generation, m_heard), "Watching a stream");
}

QCoro::Task<> ReconnectingAudioEngine::stallAfterLimit(quint64 generation, quint64 heard)
{
    QPointer self(this);
    co_await m_pause(stallLimit);
    if (!self || generation != m_generation)
        co_return;
    if (m_phase == Phase::Trying) {
        tryFailed(QStringLiteral("the stream did not start playing"));
    } else if (m_phase == Phase::Following && heard == m_heard && m_engine->isBuffering()
        && m_engine->isPlaying()) {
        lose(QStringLiteral("the stream stalled"), m_engine->position());
    }
}
