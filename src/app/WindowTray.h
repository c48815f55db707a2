#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class AppState;
class SystemTray;

/// @brief The tray icon as the preferences want it: while "keep playing in
/// the tray" is on (and the desktop has a tray), closing the window hides it
/// and the music goes on; the icon's tooltip names the track that plays, its
/// menu drives the player, shows the window or quits, and a click on it
/// shows or hides the window. Quitting is always an explicit act then (the
/// menus, Ctrl+Q, the tray, the media controls).
class WindowTray : public QObject
{
    Q_OBJECT

public:
    /// Follows the preferences of `app` with its tray, for `window`. Without
    /// preferences or a tray it does nothing.
    WindowTray(AppState *app, QWindow *window, QObject *parent = nullptr);

private:
    void follow();
    void describeTrack();
    void toggleWindow();

    AppState *m_app;
    SystemTray *m_tray;
    QPointer<QWindow> m_window;
};
