#pragma once

#include "api/Api.h"
#include "app/PlaybackMemory.h"
#include "config/Preferences.h"
#include "config/RememberedState.h"
#include "offline/OfflineStore.h"
#include "platform/SystemTray.h"
#include "player/Sound.h"
#include "player/VorPlayer.h"
#include "session/Session.h"
#include "session/SessionStore.h"
#include "ui/Languages.h"
#include "ui/ScreenContext.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief The root of the application: the objects that live as long as the
/// process (the API client, the session store and the session that owns its
/// tokens, the player), the session restore at start, and the switch between
/// signed out and signed in.
///
/// The window shows a busy page while `booting`, then the shell when
/// `signedIn`, else the sign-in screen, and creates either anew on each
/// switch.
///
/// A stored session the service cannot be asked about (no connection) opens
/// the shell offline for the user last signed in here, with that account's
/// offline copies and the kept tracks of its queue; the screens' connection
/// then checks the service until it answers, when the restore runs as at
/// start: the shell carries on signed in, or the sign-in screen shows.
class AppState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("main creates the application state.")
    Q_PROPERTY(bool booting READ booting NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(Api *api READ api CONSTANT)
    Q_PROPERTY(SessionStore *store READ store CONSTANT)
    Q_PROPERTY(Session *session READ session CONSTANT)
    /// What every screen of the window works with.
    Q_PROPERTY(ScreenContext *screens READ screens CONSTANT)
    Q_PROPERTY(VorPlayer *player READ player CONSTANT)
    /// What is kept between runs (the window's place, the section); null
    /// when nothing is (tests).
    Q_PROPERTY(RememberedState *remembered READ remembered NOTIFY changed)
    /// The listener's choices, kept with the remembered state; null without it.
    Q_PROPERTY(Preferences *preferences READ preferences NOTIFY changed)
    /// The preferences' sound on the player's engine; null without them.
    Q_PROPERTY(Sound *sound READ sound NOTIFY changed)
    /// The icon in the desktop's tray; null where the application has none (tests).
    Q_PROPERTY(SystemTray *tray READ tray NOTIFY changed)
    /// The languages the texts can be shown in, and the one they are.
    Q_PROPERTY(Languages *languages READ languages CONSTANT)

public:
    /// Creates the API client for `baseUrl` and the screens' context with the
    /// desktop's browser and clipboard; takes ownership of `store` and
    /// `player`. The window adds its dialogs to the context.
    AppState(const QUrl &baseUrl, SessionStore *store, VorPlayer *player, QObject *parent = nullptr);

    [[nodiscard]] bool booting() const { return m_booting; }
    [[nodiscard]] bool signedIn() const { return m_signedIn; }
    [[nodiscard]] Api *api() const { return m_api; }
    [[nodiscard]] SessionStore *store() const { return m_store; }
    [[nodiscard]] Session *session() const { return m_session; }
    [[nodiscard]] ScreenContext *screens() const { return m_screens; }
    [[nodiscard]] VorPlayer *player() const { return m_player; }
    [[nodiscard]] RememberedState *remembered() const { return m_remembered; }
    [[nodiscard]] Preferences *preferences() const { return m_preferences; }
    [[nodiscard]] Sound *sound() const { return m_sound; }
    [[nodiscard]] SystemTray *tray() const { return m_tray; }
    [[nodiscard]] Languages *languages() const { return m_languages; }

    /// Keeps the player's state and the window's in `state` between runs
    /// from now on, and gives the player what the last run left; reads the
    /// preferences from it, which give the player's engine its sound and
    /// the desktop notices whether they are wanted (set the screens'
    /// notices first), and the texts their language once another is chosen
    /// there; takes ownership. Call once, before start().
    void remember(RememberedState *state);
    /// The icon the window keeps in the tray; takes ownership. Call once,
    /// before the window loads.
    void setTray(SystemTray *tray);
    /// Keeps offline copies in `store` from now on: each signed-in account
    /// opens its own, the player plays them; takes ownership. Call once,
    /// before start().
    void keepOffline(OfflineStore *store);
    [[nodiscard]] OfflineStore *offline() const { return m_offline; }

    /// Writes down what would be lost on quitting (where the player is).
    void saveState();

    /// Restores the stored session; runs once, later calls do nothing. The
    /// window calls it when it is first shown.
    Q_INVOKABLE void start();
    /// A sign-in has put its tokens into the client and the store: show the shell.
    Q_INVOKABLE void loggedIn();
    /// Signs out: forgets the session, tells the service without waiting for
    /// its answer, shows the sign-in screen. The player goes on playing.
    /// Does nothing while a sign-out runs (the session's `signingOut`).
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void changed();
    /// A short message for the bottom of the window.
    void showMessage(const QString &text);

private:
    QCoro::Task<> boot();
    QCoro::Task<> signOut();
    /// What follows a sign-in once the service says who is signed in: that
    /// account's offline copies open, the listens kept while offline go,
    /// the queue it left comes back (after emptying a player that still
    /// holds another account's).
    QCoro::Task<> openAccount();
    /// What works without the service for `userId`, last signed in here: its
    /// offline copies, and the kept tracks of the queue it left.
    void openOffline(qint64 userId);
    /// The restore once more, while the shell is offline; does nothing while
    /// one runs.
    QCoro::Task<> reconnect();
    /// The user the service last said was signed in here, if remembered.
    [[nodiscard]] std::optional<qint64> lastUser() const;
    /// The name the queue of `userId` is remembered under.
    [[nodiscard]] QString accountName(qint64 userId) const;
    /// The record of a complete copy of `trackId`, for a queue restored offline.
    [[nodiscard]] std::optional<Track> keptTrack(qint64 trackId) const;
    void setSignedIn(bool signedIn);

    Api *m_api;
    SessionStore *m_store;
    Session *m_session;
    ScreenContext *m_screens;
    VorPlayer *m_player;
    RememberedState *m_remembered = nullptr;
    PlaybackMemory *m_playbackMemory = nullptr;
    Preferences *m_preferences = nullptr;
    Sound *m_sound = nullptr;
    SystemTray *m_tray = nullptr;
    Languages *m_languages;
    OfflineStore *m_offline = nullptr;
    bool m_booting = true;
    bool m_signedIn = false;
    bool m_started = false;
    bool m_reconnecting = false;
};
