#include "player/VorPlayer.h"

#include "models/QmlValues.h"
#include "platform/Assign.h"
#include "platform/Tasks.h"
#include "player/PlayerLog.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

using values::assign;

namespace {

/// Index of the first track with that id, or -1.
int indexOfId(const QList<Track> &tracks, qint64 id)
{
    const auto found
        = std::find_if(tracks.cbegin(), tracks.cend(), [id](const Track &t) { return t.id() == id; });
    return found == tracks.cend() ? -1 : int(found - tracks.cbegin());
}

} // namespace

VorPlayer::VorPlayer(AudioEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    m_engine->setParent(this);
    connect(m_engine, &AudioEngine::playingChanged, this, &VorPlayer::setPlaying);
    connect(m_engine, &AudioEngine::positionChanged, this, &VorPlayer::setPosition);
    connect(m_engine, &AudioEngine::durationChanged, this, &VorPlayer::setDuration);
    connect(m_engine, &AudioEngine::completedChanged, this, [this](bool completed) {
        if (completed)
            next();
    });
    connect(m_engine, &AudioEngine::failed, this, &VorPlayer::reportFailure);
}

QCoro::Task<> VorPlayer::playTrackAsync(Track track, QList<Track> queue)
{
    if (track.isSoundCloud()) {
        QPointer self(this);
        co_await stopAsync();
        if (self)
            setCurrentTrack(std::nullopt);
        co_return;
    }

    const int index = indexOfId(queue, track.id());
    setQueue(std::move(queue), index);
    setCurrentTrack(track);

    const QString audioUrl = track.audioUrl().value_or(QString());
    if (audioUrl.isEmpty())
        co_return; // whatever the engine has keeps playing or stays paused
    m_openedTitle = track.title();
    co_await m_engine->open(QUrl(audioUrl));
}

QCoro::Task<> VorPlayer::nextAsync()
{
    const int following = m_queueIndex + 1;
    if (following >= m_queue.size())
        co_return; // no wrap-around: the last track rests at its end
    co_await playTrackAsync(m_queue.at(following), m_queue);
}

QCoro::Task<> VorPlayer::previousAsync()
{
    const int preceding = m_queueIndex - 1;
    if (preceding < 0)
        co_return; // on the first track there is nothing before, whatever the position
    co_await playTrackAsync(m_queue.at(preceding), m_queue);
}

QCoro::Task<> VorPlayer::stopAsync()
{
    QPointer self(this);
    co_await m_engine->stop();
    if (!self)
        co_return;
    setPlaying(false);
    setPosition(Duration { 0 });
    setDuration(Duration { 0 });
}

void VorPlayer::playTrack(Track track, QList<Track> queue)
{
    tasks::start(playTrackAsync(std::move(track), std::move(queue)), "Playing a track");
}

void VorPlayer::next()
{
    tasks::start(nextAsync(), "Playing the next track");
}

void VorPlayer::previous()
{
    tasks::start(previousAsync(), "Playing the previous track");
}

void VorPlayer::stop()
{
    tasks::start(stopAsync(), "Stopping playback");
}

void VorPlayer::toggle()
{
    if (m_playing)
        m_engine->pause();
    else
        m_engine->play();
}

void VorPlayer::seek(double milliseconds)
{
    if (!std::isfinite(milliseconds))
        return;
    m_engine->seek(std::chrono::milliseconds { std::llround(milliseconds) });
}

void VorPlayer::seekBy(double seconds)
{
    if (!m_currentTrack || !std::isfinite(seconds))
        return;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    double target = std::max(0.0, Milliseconds(m_position).count() + seconds * 1000);
    if (m_duration.count() > 0)
        target = std::min(target, Milliseconds(m_duration).count());
    seek(target);
}

void VorPlayer::setVolume(double percent)
{
    percent = std::clamp(percent, 0.0, 100.0);
    const bool unmutes = m_muted && percent > 0;
    if (percent == m_volume && !unmutes)
        return;
    m_volume = percent;
    m_engine->setVolume(percent);
    Q_EMIT volumeChanged();
    if (unmutes) {
        m_muted = false;
        m_engine->setMuted(false);
        Q_EMIT mutedChanged();
    }
}

void VorPlayer::setMuted(bool muted)
{
    if (!assign(m_muted, muted))
        return;
    m_engine->setMuted(muted);
    Q_EMIT mutedChanged();
}

void VorPlayer::setCurrentTrack(std::optional<Track> track)
{
    if (assign(m_currentTrack, std::move(track)))
        Q_EMIT currentTrackChanged();
}

void VorPlayer::setQueue(QList<Track> queue, int index)
{
    // "|" (not "||") assigns both.
    if (assign(m_queue, std::move(queue)) | assign(m_queueIndex, index))
        Q_EMIT queueChanged();
}

void VorPlayer::setPlaying(bool playing)
{
    if (assign(m_playing, playing))
        Q_EMIT playingChanged();
}

void VorPlayer::setPosition(Duration position)
{
    if (assign(m_position, position))
        Q_EMIT positionChanged();
}

void VorPlayer::setDuration(Duration duration)
{
    if (assign(m_duration, duration))
        Q_EMIT durationChanged();
}

void VorPlayer::reportFailure(const QString &reason)
{
    qCWarning(lcPlayer) << "The engine could not play a track:" << reason;
    Q_EMIT playbackFailed(tr("Could not play “%1”.").arg(m_openedTitle));
}

QVariant VorPlayer::qmlCurrentTrack() const
{
    return models::variantOf(m_currentTrack);
}
