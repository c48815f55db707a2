#pragma once

#include "player/SoundShaping.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

/// @brief Plays one media address at a time and reports what it does.
///
/// The player depends on this interface only, so it can be driven without sound
/// in tests. Every notification is emitted on the thread the engine lives on
/// (the user-interface thread), and only when its value really changes; the
/// protected report functions guarantee the second part for every engine.
class AudioEngine : public QObject
{
    Q_OBJECT

public:
    /// The player's one unit of time, from the engine up to the views.
    using Duration = std::chrono::milliseconds;

    using QObject::QObject;

    /// Drops whatever is loaded and starts `url` at `start` (from its
    /// beginning at zero), also when the previous media was paused. Ends once
    /// the engine has accepted the address; whether it can really be played
    /// is reported later, by failed(), streamLost() or the notifications.
    virtual QCoro::Task<> open(QUrl url, std::chrono::milliseconds start) = 0;
    /// Resumes; a media that has played to its end starts again from its beginning.
    virtual void play() = 0;
    /// Pauses, keeping the position.
    virtual void pause() = 0;
    /// Jumps to an absolute position of the loaded media.
    virtual void seek(std::chrono::milliseconds position) = 0;
    /// Stops and unloads the media; ends once the engine has done so.
    virtual QCoro::Task<> stop() = 0;
    /// Output volume in percent, 0 to 100.
    virtual void setVolume(double percent) = 0;
    virtual void setMuted(bool muted) = 0;
    /// Sends the sound to the device `name` (of audioDevices(), or "auto":
    /// the system's choice) from now on, also what plays now.
    virtual void setAudioDevice(const QString &name) = 0;
    /// What the sound goes through from now on, also what plays now.
    virtual void setSoundShaping(const SoundShaping &shaping) = 0;
    /// Makes sure the output devices are known soon: an engine that waits
    /// for its first media to start starts now.
    virtual void watchAudioDevices() = 0;

    [[nodiscard]] bool isPlaying() const { return m_playing; }
    [[nodiscard]] bool isCompleted() const { return m_completed; }
    [[nodiscard]] Duration position() const { return m_position; }
    [[nodiscard]] Duration duration() const { return m_duration; }
    [[nodiscard]] bool isBuffering() const { return m_buffering; }
    /// The output devices there are, the system's choice ("auto") among
    /// them; nothing until the engine has looked.
    [[nodiscard]] const std::optional<QList<AudioDevice>> &audioDevices() const { return m_audioDevices; }

Q_SIGNALS:
    /// False on pause, on stop, on a failure and when the media reaches its end.
    void playingChanged(bool playing);
    /// True when the media has played to its end (it stays loaded and paused
    /// there); false again when a media starts or a seek moves the position.
    void completedChanged(bool completed);
    void positionChanged(AudioEngine::Duration position);
    /// Known once the media's header has been read; zero without media.
    void durationChanged(AudioEngine::Duration duration);
    /// True while a media that plays (not paused) is silent, waiting for data
    /// from its stream; false again once it plays on.
    void bufferingChanged(bool buffering);
    /// The media just opened could not be loaded or played. `reason` is the
    /// engine's own short description, for the log.
    void failed(const QString &reason);
    /// The media's stream could not be reached or broke off before the
    /// media's end: a connection that failed or was cut, an address that was
    /// refused. It is not the end of the media (completed stays false), and
    /// another try, perhaps with a fresh address, may well play it. `reached`
    /// is where the media had played to, or where it was opened when it
    /// never played; `reason` is for the log, as failed()'s.
    void streamLost(const QString &reason, AudioEngine::Duration reached);
    /// A device came or went, or the engine has looked for the first time.
    void audioDevicesChanged();

protected:
    void reportPlaying(bool playing);
    void reportCompleted(bool completed);
    void reportPosition(Duration position);
    void reportDuration(Duration duration);
    void reportBuffering(bool buffering);
    void reportAudioDevices(const QList<AudioDevice> &devices);
    /// Reports the devices of `inner`, the engine this one passes on to,
    /// from now on.
    void followAudioDevices(AudioEngine *inner);

private:
    bool m_playing = false;
    bool m_completed = false;
    Duration m_position { 0 };
    Duration m_duration { 0 };
    bool m_buffering = false;
    std::optional<QList<AudioDevice>> m_audioDevices;
};
