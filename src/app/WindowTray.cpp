/*
 * Wires the tray icon to the player, the preferences and the window. Track and preference changes
 * flow to the icon, while its menu and clicks flow back to the player, the window or the
 * application's quit. The two calls that end the constructor set the tooltip and visibility, which
 * the signals would bring only at the next change.
 */
#include "app/WindowTray.h"

#include "app/AppState.h"
#include "app/WindowFront.h"
#include "platform/SystemTray.h"

#include <QGuiApplication>

WindowTray::WindowTray(AppState *app, QWindow *window, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_tray(app->tray())
    , m_window(window)
{
    // Leaving before anything is connected means the slots never run without a tray or
    // preferences, so they use both unchecked.
    if (!m_tray || !m_app->preferences())
        return;
    VorPlayer *player = m_app->player();
    connect(m_app->preferences(), &Preferences::keepPlayingInTrayChanged, this, &WindowTray::follow);
    connect(player, &VorPlayer::currentTrackChanged, this, &WindowTray::describeTrack);
    connect(player, &VorPlayer::playingChanged, m_tray,
        [this, player] { m_tray->setPlaying(player->playing()); });
    connect(m_tray, &SystemTray::playPauseRequested, player, &VorPlayer::toggle);
    connect(m_tray, &SystemTray::nextRequested, player, &VorPlayer::next);
    connect(m_tray, &SystemTray::previousRequested, player, &VorPlayer::previous);
    connect(m_tray, &SystemTray::showRequested, this, [this] { windowfront::bringToFront(m_window); });
    connect(m_tray, &SystemTray::clicked, this, &WindowTray::toggleWindow);
    connect(m_tray, &SystemTray::quitRequested, qApp, &QCoreApplication::quit);
    describeTrack();
    follow();
}

void WindowTray::follow()
{
    if (m_app->preferences()->keepPlayingInTray())
        m_tray->show();
    else
        m_tray->hide();
    // With the icon shown, the closed window is only hidden: the icon, the
    // media controls and another start bring it back.
    QGuiApplication::setQuitOnLastWindowClosed(!m_tray->shown());
    // Nothing would bring a hidden window back once the icon is gone.
    if (!m_tray->shown() && m_window && !m_window->isVisible())
        windowfront::bringToFront(m_window);
}

void WindowTray::describeTrack()
{
    const std::optional<Track> track = m_app->player()->currentTrack();
    if (!track) {
        m_tray->setToolTip(QGuiApplication::applicationDisplayName());
        return;
    }
    // Without an artist's name the title stands alone, with no dangling dash.
    const QString artist = track->artist().name();
    m_tray->setToolTip(artist.isEmpty() ? track->title() : tr("%1 — %2").arg(track->title(), artist));
}

void WindowTray::toggleWindow()
{
    // A minimised window can still count as visible; it is brought forward, not hidden.
    if (m_window && m_window->isVisible() && !(m_window->windowStates() & Qt::WindowMinimized))
        m_window->hide();
    else
        windowfront::bringToFront(m_window);
}
