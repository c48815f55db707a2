#pragma once

#include "platform/MediaControls.h"

#include <QDBusConnection>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class MprisPlayer;

/// @brief The media controls of a Linux desktop: an MPRIS 2 player on the
/// session bus, which the desktop's sound menu, media keys and playerctl
/// find by its name.
///
/// While it exists it owns the name org.mpris.MediaPlayer2.vorsai (or, when
/// another instance of the application holds it, that name with
/// ".instance<pid>") and serves /org/mpris/MediaPlayer2. Changes of the state
/// are announced together once control returns to the event loop, with one
/// PropertiesChanged of what differs from the last announcement; the position
/// is read when asked for, and only a jump is announced (Seeked).
class MprisMediaControls : public MediaControls
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView serviceName { "org.mpris.MediaPlayer2.vorsai" };
    static constexpr QLatin1StringView objectPath { "/org/mpris/MediaPlayer2" };

    /// Controls served on `bus`; NoMediaControls, after saying why in the
    /// log, when the bus is not connected or no name could be had.
    [[nodiscard]] static MediaControls *onBus(const QDBusConnection &bus, QObject *parent = nullptr);

    ~MprisMediaControls() override;

    void setPlayback(Playback playback) override;
    void setMetadata(const Metadata &metadata) override;
    void setPosition(Milliseconds position) override { m_position = position; }
    void setVolume(double volume) override;
    void setControllable(bool controllable) override;
    void setNavigation(bool canGoNext, bool canGoPrevious) override;
    void setShuffle(bool shuffle) override;
    void setLoop(Loop loop) override;
    void seeked(Milliseconds position) override;

    [[nodiscard]] Playback playback() const { return m_playback; }
    [[nodiscard]] const Metadata &metadata() const { return m_metadata; }
    [[nodiscard]] Milliseconds position() const { return m_position; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] bool controllable() const { return m_controllable; }
    [[nodiscard]] bool canGoNext() const { return m_canGoNext; }
    [[nodiscard]] bool canGoPrevious() const { return m_canGoPrevious; }
    [[nodiscard]] bool shuffle() const { return m_shuffle; }
    [[nodiscard]] Loop loop() const { return m_loop; }
    [[nodiscard]] QDBusConnection bus() const { return m_bus; }

private:
    MprisMediaControls(const QDBusConnection &bus, QObject *parent);

    /// Serves the object and takes a name for it; false when no name was free.
    bool publish();
    template<typename Field, typename Value> void update(Field &field, Value &&value);
    void announceChanges();

    QDBusConnection m_bus;
    QString m_busName;
    MprisPlayer *m_player;
    Playback m_playback = Playback::Stopped;
    Metadata m_metadata;
    Milliseconds m_position { 0 };
    double m_volume = 1.0;
    bool m_controllable = false;
    bool m_canGoNext = false;
    bool m_canGoPrevious = false;
    bool m_shuffle = false;
    Loop m_loop = Loop::None;
    /// What clients were last told, to announce only what differs.
    QVariantMap m_announced;
    QTimer m_announcement;
};
