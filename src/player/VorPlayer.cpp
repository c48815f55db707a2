#include "VorPlayer.h"

#include "Assign.h"
#include "PlayerLog.h"
#include "QmlValues.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

using player::assign;

namespace {

/// Index of the first track with that id, or -1.
int indexOfId(const QList<Track> &tracks, qint64 id)
{
    const auto found
        = std::find_if(tracks.cbegin(), tracks.cend(), [id](const Track &t) { return t.id() == id; });
    return found == tracks.cend() ? -1 : int(found - tracks.cbegin());
}

QList<Track> tracksOf(const QVariantList &values)
{
    QList<Track> tracks;
    tracks.reserve(values.size());
    for (const QVariant &value : values) {
        if (value.canConvert<Track>())
            tracks.append(value.value<Track>());
    }
    return tracks;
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
        if (!self || !m_currentTrack)
            co_return;
        m_currentTrack.reset();
        Q_EMIT changed();
        co_return;
    }

    m_queue = std::move(queue);
    m_queueIndex = indexOfId(m_queue, track.id());
    m_currentTrack = track;
    Q_EMIT changed();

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
    // One notification for the three fields; "|" (not "||") assigns all three.
    const bool cleared
        = assign(m_playing, false) | assign(m_position, Duration { 0 }) | assign(m_duration, Duration { 0 });
    if (cleared)
        Q_EMIT changed();
}

void VorPlayer::playTrack(const Track &track, const QVariantList &queue)
{
    playTrackAsync(track, tracksOf(queue));
}

void VorPlayer::next()
{
    nextAsync();
}

void VorPlayer::previous()
{
    previousAsync();
}

void VorPlayer::stop()
{
    stopAsync();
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

void VorPlayer::setVolume(double percent)
{
    percent = std::clamp(percent, 0.0, 100.0);
    const bool unmutes = m_muted && percent > 0;
    if (percent == m_volume && !unmutes)
        return;
    m_volume = percent;
    m_engine->setVolume(percent);
    if (unmutes) {
        m_muted = false;
        m_engine->setMuted(false);
    }
    Q_EMIT changed();
}

void VorPlayer::setMuted(bool muted)
{
    if (!assign(m_muted, muted))
        return;
    m_engine->setMuted(muted);
    Q_EMIT changed();
}

void VorPlayer::setPlaying(bool playing)
{
    if (assign(m_playing, playing))
        Q_EMIT changed();
}

void VorPlayer::setPosition(Duration position)
{
    if (assign(m_position, position))
        Q_EMIT changed();
}

void VorPlayer::setDuration(Duration duration)
{
    if (assign(m_duration, duration))
        Q_EMIT changed();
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

QVariantList VorPlayer::qmlQueue() const
{
    return models::variantListOf(m_queue);
}
