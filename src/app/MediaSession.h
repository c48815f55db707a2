#pragma once

#include "platform/MediaControls.h"
#include "platform/MediaControlsClock.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

class AppState;
class VorPlayer;

/// @brief The player as the system's media controls show it, and what they
/// ask for carried out: play, pause, skip, seek, shuffle and repeat, the
/// volume, the window to the front, quitting.
///
/// The controls follow the player, not the session: they can act while a
/// track is current, also when it goes on playing under the sign-in screen.
/// Play after Stop plays the current track again from its start.
class MediaSession : public QObject
{
    Q_OBJECT

public:
    /// Takes ownership of `controls`; `window` is what a request to raise
    /// brings to the front (none: such requests do nothing).
    MediaSession(
        AppState *app, MediaControls *controls, QWindow *window = nullptr, QObject *parent = nullptr);

private:
    using Milliseconds = MediaControls::Milliseconds;

    void listenToPlayer();
    void carryOutRequests();

    void publishState();
    void publishPosition();
    [[nodiscard]] MediaControls::Playback playback() const;
    [[nodiscard]] MediaControls::Metadata metadata() const;

    void play();
    void pause();
    void seekBy(Milliseconds offset);
    void seekTo(qint64 trackId, Milliseconds position);
    void raiseWindow();

    AppState *m_app;
    VorPlayer *m_player;
    MediaControls *m_controls;
    QPointer<QWindow> m_window;
    PlaybackClock m_clock;
};
