#pragma once

#include "api/Api.h"
#include "config/RememberedState.h"
#include "config/SoundCloudSettings.h"
#include "offline/OfflineStore.h"
#include "platform/Clipboard.h"
#include "platform/DesktopNotifications.h"
#include "platform/Dialogs.h"
#include "platform/MessageQueue.h"
#include "platform/UrlLauncher.h"
#include "player/VorPlayer.h"
#include "session/Session.h"
#include "ui/Navigator.h"
#include "ui/ServiceConnection.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class Playback;
class UploadPageState;

Q_MOC_INCLUDE("ui/Playback.h")
// UploadPageState is a screen state, whose header includes this one, and it
// lives in a feature's folder, which this shared folder never includes: the
// context only names the type, and moc's code for the `upload` property, the
// one place that needs all of it, includes its header.
Q_MOC_INCLUDE("ui/upload/UploadPageState.h")

/// @brief Everything a screen works with, in one object: the API client, the
/// player, the session, the way to other pages, short messages at the bottom,
/// dialogs, the system's browser, clipboard and desktop notices, and where
/// SoundCloud tracks play, what is kept between runs, and the signed-in
/// account's upload.
///
/// The composition root makes one and provides it to its QML engine; every
/// view reads it as the singleton `ScreenContext`, and every screen state made
/// by that engine picks it up by itself, so a page declares nothing to reach
/// them. Tests provide one of stand-ins, or hand it to a state they make.
class ScreenContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Api *api READ api WRITE setApi NOTIFY changed)
    Q_PROPERTY(VorPlayer *player READ player WRITE setPlayer NOTIFY changed)
    Q_PROPERTY(Session *session READ session WRITE setSession NOTIFY changed)
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY changed)
    Q_PROPERTY(MessageQueue *messages READ messages WRITE setMessages NOTIFY changed)
    Q_PROPERTY(Dialogs *dialogs READ dialogs WRITE setDialogs NOTIFY changed)
    Q_PROPERTY(UrlLauncher *launcher READ launcher WRITE setLauncher NOTIFY changed)
    Q_PROPERTY(Clipboard *clipboard READ clipboard WRITE setClipboard NOTIFY changed)
    /// Notices on the desktop; null where the application shows none.
    Q_PROPERTY(DesktopNotifications *notices READ notices WRITE setNotices NOTIFY changed)
    /// Where SoundCloud tracks play; null means SoundCloud's real places.
    Q_PROPERTY(SoundCloudSettings *soundCloud READ soundCloud WRITE setSoundCloud NOTIFY changed)
    /// What is kept between runs; null where nothing is.
    Q_PROPERTY(RememberedState *remembered READ remembered WRITE setRemembered NOTIFY changed)
    /// The state of the signed-in account's upload: the shell keeps it, so
    /// the upload goes on while other pages show and ends with the shell at
    /// sign-out; the Upload page shows it. Null while signed out. Its
    /// accessors are moc's (they need the whole type), and notify only on a
    /// change; C++ writes it with setProperty().
    Q_PROPERTY(UploadPageState *upload MEMBER m_upload NOTIFY changed)
    /// The tracks kept on this computer for the signed-in account; null
    /// where none are kept (tests that do not need them).
    Q_PROPERTY(OfflineStore *offline READ offline WRITE setOffline NOTIFY changed)
    /// How every card, row, page and the media controls start a track.
    Q_PROPERTY(Playback *playback READ playback CONSTANT)
    /// Whether the service can be reached, and the checks while it cannot.
    Q_PROPERTY(ServiceConnection *connection READ connection CONSTANT)

public:
    explicit ScreenContext(QObject *parent = nullptr);

    /// Makes `context` the one that views and states of `engine` get; the
    /// caller keeps it alive as long as the engine. Call it before the engine
    /// loads anything.
    static void provide(QQmlEngine &engine, ScreenContext *context);
    /// The context provided to the engine that made `object`; null for an
    /// object made outside QML or an engine without one.
    [[nodiscard]] static ScreenContext *of(const QObject *object);
    /// The context provided to `engine`; null without one.
    [[nodiscard]] static ScreenContext *providedTo(const QQmlEngine *engine);

    [[nodiscard]] Api *api() const { return m_api; }
    [[nodiscard]] VorPlayer *player() const { return m_player; }
    [[nodiscard]] Session *session() const { return m_session; }
    [[nodiscard]] Navigator *navigator() const { return m_navigator; }
    [[nodiscard]] MessageQueue *messages() const { return m_messages; }
    [[nodiscard]] Dialogs *dialogs() const { return m_dialogs; }
    [[nodiscard]] UrlLauncher *launcher() const { return m_launcher; }
    [[nodiscard]] Clipboard *clipboard() const { return m_clipboard; }
    [[nodiscard]] DesktopNotifications *notices() const { return m_notices; }
    [[nodiscard]] SoundCloudSettings *soundCloud() const { return m_soundCloud; }
    [[nodiscard]] RememberedState *remembered() const { return m_remembered; }
    [[nodiscard]] OfflineStore *offline() const { return m_offline; }
    /// The upload's state, for C++ that includes UploadPageState's header.
    [[nodiscard]] const QPointer<UploadPageState> &upload() const { return m_upload; }
    [[nodiscard]] Playback *playback() const { return m_playback; }
    [[nodiscard]] ServiceConnection *connection() const { return m_connection; }

    void setApi(Api *api);
    void setPlayer(VorPlayer *player);
    void setSession(Session *session);
    void setNavigator(Navigator *navigator);
    void setMessages(MessageQueue *messages);
    void setDialogs(Dialogs *dialogs);
    void setLauncher(UrlLauncher *launcher);
    void setClipboard(Clipboard *clipboard);
    void setNotices(DesktopNotifications *notices);
    void setSoundCloud(SoundCloudSettings *soundCloud);
    void setRemembered(RememberedState *remembered);
    void setOffline(OfflineStore *offline);

    /// A short message at the bottom of the window, for the standard time.
    Q_INVOKABLE void showMessage(const QString &text) const;
    /// Puts the address of `track` on the service on the clipboard, and says so.
    Q_INVOKABLE void copyTrackLink(const Track &track) const;

Q_SIGNALS:
    void changed();

private:
    template<typename T> void set(QPointer<T> &field, T *value);

    QPointer<Api> m_api;
    QPointer<VorPlayer> m_player;
    QPointer<Session> m_session;
    QPointer<Navigator> m_navigator;
    QPointer<MessageQueue> m_messages;
    QPointer<Dialogs> m_dialogs;
    QPointer<UrlLauncher> m_launcher;
    QPointer<Clipboard> m_clipboard;
    QPointer<DesktopNotifications> m_notices;
    QPointer<SoundCloudSettings> m_soundCloud;
    QPointer<RememberedState> m_remembered;
    QPointer<OfflineStore> m_offline;
    QPointer<UploadPageState> m_upload;
    Playback *m_playback;
    ServiceConnection *m_connection;
};
