#pragma once

#include "player/AudioEngine.h"

#include <QFuture>
#include <functional>
#include <optional>

/// @brief An audio engine that starts the real one when the first media is
/// opened, and passes everything on to it from then on.
///
/// Starting libmpv loads some two hundred libraries and keeps tens of MiB
/// resident: the first frame should not wait for that, and a session in which
/// nothing plays should not pay for it at all. Until the real engine runs
/// nothing is loaded, so play, pause and seek have nothing to act on; the
/// volume, the mute state, the output device and the sound's shaping are
/// kept and handed over when it starts.
class DeferredAudioEngine final : public AudioEngine
{
    Q_OBJECT

public:
    /// Starts the real engine and yields it (the caller takes ownership), or
    /// throws std::exception saying why it could not.
    using Starter = std::function<QCoro::Task<AudioEngine *>()>;

    explicit DeferredAudioEngine(Starter starter, QObject *parent = nullptr);

    /// The real engine once it has started; null before.
    [[nodiscard]] AudioEngine *engine() const { return m_engine; }

    QCoro::Task<> open(QUrl url, std::chrono::milliseconds start) override;
    void play() override;
    void pause() override;
    void seek(std::chrono::milliseconds position) override;
    QCoro::Task<> stop() override;
    void setVolume(double percent) override;
    void setMuted(bool muted) override;
    void setAudioDevice(const QString &name) override;
    void setSoundShaping(const SoundShaping &shaping) override;
    /// Starts the real engine, which looks for the devices.
    void watchAudioDevices() override;

private:
    /// Ends once the real engine runs (true) or could not be started (false,
    /// m_startFailure says why). Opens that overlap share one start.
    QCoro::Task<bool> ensureStarted();
    void adopt(AudioEngine *engine);

    Starter m_starter;
    AudioEngine *m_engine = nullptr;
    /// Running while the real engine starts.
    QFuture<void> m_starting;
    QString m_startFailure;
    std::optional<double> m_volume;
    std::optional<bool> m_muted;
    std::optional<QString> m_audioDevice;
    std::optional<SoundShaping> m_shaping;
    /// The last of play and pause while the engine was starting was a pause.
    bool m_pauseRequested = false;
    /// Counts opens and stops: an open that waited for the start gives way
    /// to one that came later, as it would on a running engine.
    quint64 m_mediaRequests = 0;
};
