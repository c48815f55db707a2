#pragma once

#include "player/AudioEngine.h"

#include <QStringList>

/// @brief An audio engine without sound for tests: it records every call in
/// order ("open <url>" or "open <url> at <ms>", "play", "pause", "seek <ms>", "stop", "volume <v>",
/// "mute <true|false>") and answers like a real engine that loads instantly.
/// A test drives the rest (duration, progress, the end of a file, failures,
/// the output devices). The output device and the sound's shaping are kept
/// apart from the calls.
class FakeAudioEngine : public AudioEngine
{
    Q_OBJECT

public:
    using AudioEngine::AudioEngine;

    QStringList calls;

    QCoro::Task<> open(QUrl url, std::chrono::milliseconds start) override
    {
        calls << QStringLiteral("open ") + url.toString()
                + (start.count() > 0 ? QStringLiteral(" at %1").arg(start.count()) : QString());
        reportCompleted(false);
        reportPosition(start);
        reportPlaying(true);
        co_return;
    }
    void play() override
    {
        calls << QStringLiteral("play");
        if (isCompleted()) {
            reportCompleted(false);
            reportPosition(Duration { 0 });
        }
        reportPlaying(true);
    }
    void pause() override
    {
        calls << QStringLiteral("pause");
        reportPlaying(false);
    }
    void seek(std::chrono::milliseconds position) override
    {
        calls << QStringLiteral("seek %1").arg(position.count());
        reportCompleted(false);
        reportPosition(position);
    }
    QCoro::Task<> stop() override
    {
        calls << QStringLiteral("stop");
        reportPlaying(false);
        reportCompleted(false);
        reportPosition(Duration { 0 });
        reportDuration(Duration { 0 });
        co_return;
    }
    void setVolume(double percent) override { calls << QStringLiteral("volume %1").arg(percent); }
    void setMuted(bool muted) override
    {
        calls << QStringLiteral("mute %1").arg(muted ? QStringLiteral("true") : QStringLiteral("false"));
    }

    /// Every device the engine was told to play on, in order.
    QStringList audioDevicesSet;
    /// Every shaping the engine was given, in order.
    QList<SoundShaping> shapingsSet;
    int audioDeviceWatches = 0;

    void setAudioDevice(const QString &name) override { audioDevicesSet << name; }
    void setSoundShaping(const SoundShaping &shaping) override { shapingsSet << shaping; }
    void watchAudioDevices() override { ++audioDeviceWatches; }

    // What a real engine learns from the media and the system.
    using AudioEngine::reportAudioDevices;
    using AudioEngine::reportBuffering;
    using AudioEngine::reportDuration;
    using AudioEngine::reportPlaying;
    using AudioEngine::reportPosition;

    /// The loaded file plays to its end and rests there, paused.
    void finishMedia()
    {
        reportPosition(duration());
        reportPlaying(false);
        reportCompleted(true);
    }
    /// The loaded file turns out to be unplayable.
    void fail(const QString &reason)
    {
        reportPlaying(false);
        Q_EMIT failed(reason);
    }
    /// The loaded file's stream is lost where it had played to, and the file
    /// stops there (as a real engine, it says so before it stops).
    void loseStream(const QString &reason)
    {
        Q_EMIT streamLost(reason, position());
        reportBuffering(false);
        reportPlaying(false);
    }
};
