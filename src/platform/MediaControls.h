#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

/// @brief The system's media controls: the desktop's own play, pause and skip
/// keys, its sound menu, a lock screen's player, a remote such as playerctl.
///
/// The application tells it what plays and how; it emits what the system
/// asks for and never acts on its own. One implementation per system (MPRIS
/// on a Linux desktop); NoMediaControls where there is none. Times are
/// milliseconds, as the player's; a system's own unit is its implementation's
/// business.
class MediaControls : public QObject
{
    Q_OBJECT

public:
    using Milliseconds = std::chrono::milliseconds;

    enum class Playback { Stopped, Paused, Playing };
    /// What plays when a track ends: the next (nothing after the last), the
    /// same again, or the whole queue again after its last track.
    enum class Loop { None, Track, Playlist };

    /// What the system shows of the current track.
    struct Metadata
    {
        /// None without a current track; every other field is then empty.
        std::optional<qint64> trackId;
        QString title;
        QStringList artists;
        /// The track's public page.
        QString url;
        QString coverUrl;
        /// Zero until the length is known.
        Milliseconds length { 0 };

        friend bool operator==(const Metadata &, const Metadata &) = default;
    };

    /// The controls of this desktop, or NoMediaControls (and a line in the
    /// log) when it has none to offer.
    [[nodiscard]] static MediaControls *forSystem(QObject *parent = nullptr);

    using QObject::QObject;

    virtual void setPlayback(Playback playback) = 0;
    virtual void setMetadata(const Metadata &metadata) = 0;
    /// Normal progress: systems read it when they need it, nothing is announced.
    virtual void setPosition(Milliseconds position) = 0;
    /// 0 (silent or muted) to 1.
    virtual void setVolume(double volume) = 0;
    /// Whether playback can be controlled now (there is a current track);
    /// requests to play, pause, skip or seek are dropped while not.
    virtual void setControllable(bool controllable) = 0;
    /// Whether Next and Previous have a track to go to; requests to skip
    /// where there is none are dropped.
    virtual void setNavigation(bool canGoNext, bool canGoPrevious) = 0;
    virtual void setShuffle(bool shuffle) = 0;
    virtual void setLoop(Loop loop) = 0;
    /// The position jumped to `position` (a seek, not progress); also sets it.
    virtual void seeked(Milliseconds position) = 0;

Q_SIGNALS:
    void playRequested();
    void pauseRequested();
    void playPauseRequested();
    void stopRequested();
    void nextRequested();
    void previousRequested();
    /// Forwards (or back when negative) from the position.
    void seekByRequested(MediaControls::Milliseconds offset);
    /// To `position` in the track `trackId`, which was current when the
    /// system asked.
    void positionRequested(qint64 trackId, MediaControls::Milliseconds position);
    /// 0 to 1.
    void volumeRequested(double volume);
    void shuffleRequested(bool shuffle);
    void loopRequested(MediaControls::Loop loop);
    /// Bring the window to the front.
    void raiseRequested();
    void quitRequested();
};

/// @brief Media controls where the system has none: told everything, asks for
/// nothing.
class NoMediaControls : public MediaControls
{
    Q_OBJECT

public:
    using MediaControls::MediaControls;

    void setPlayback(Playback) override { }
    void setMetadata(const Metadata &) override { }
    void setPosition(Milliseconds) override { }
    void setVolume(double) override { }
    void setControllable(bool) override { }
    void setNavigation(bool, bool) override { }
    void setShuffle(bool) override { }
    void setLoop(Loop) override { }
    void seeked(Milliseconds) override { }
};
