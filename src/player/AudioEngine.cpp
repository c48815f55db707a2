/*
 * Keeps the last reported state and emits a change signal only when a report differs from it. The
 * new value is stored before the signal goes out, so a slot that reads the getter already sees it.
 */
#include "player/AudioEngine.h"

#include "core/Assign.h"

using values::assign;

void AudioEngine::reportPlaying(bool playing)
{
    if (assign(m_playing, playing))
        Q_EMIT playingChanged(playing);
}

void AudioEngine::reportCompleted(bool completed)
{
    if (assign(m_completed, completed))
        Q_EMIT completedChanged(completed);
}

void AudioEngine::reportPosition(Duration position)
{
    if (assign(m_position, position))
        Q_EMIT positionChanged(position);
}

void AudioEngine::reportDuration(Duration duration)
{
    if (assign(m_duration, duration))
        Q_EMIT durationChanged(duration);
}

void AudioEngine::reportBuffering(bool buffering)
{
    if (assign(m_buffering, buffering))
        Q_EMIT bufferingChanged(buffering);
}

void AudioEngine::reportAudioDevices(const QList<AudioDevice> &devices)
{
    // The optional lets a first, empty list still differ from "not looked yet".
    if (assign(m_audioDevices, std::optional(devices)))
        Q_EMIT audioDevicesChanged();
}

void AudioEngine::followAudioDevices(AudioEngine *inner)
{
    const auto take = [this, inner] {
        if (const auto &devices = inner->audioDevices())
            reportAudioDevices(*devices);
    };
    connect(inner, &AudioEngine::audioDevicesChanged, this, take);
    // The signal covers only later changes; a list already there is taken now.
    take();
}
