/*
 * Keeps the context as a dynamic property of the QML engine, and finds it again from an object
 * through that object's engine. The services are guarded pointers set from outside, so one that
 * has been destroyed reads as null. Their setters share one path, which announces a change through
 * a single signal.
 */
#include "ui/ScreenContext.h"

#include "models/WebAddress.h"
#include "ui/Playback.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {

/// Where an engine keeps the context provided to it.
constexpr char providedContext[] = "vorsaiScreenContext";

} // namespace

// Playback only stores this pointer while it is constructed, so it can be made before a service is
// set.
ScreenContext::ScreenContext(QObject *parent)
    : QObject(parent)
    , m_playback(new Playback(this))
    , m_connection(new ServiceConnection(this))
{ }

void ScreenContext::provide(QQmlEngine &engine, ScreenContext *context)
{
    // Owned by the caller: the engine must not delete it with its singletons.
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    // Stored as a plain QObject pointer, the type providedTo() reads before its cast; a later call
    // for the same engine replaces the context.
    engine.setProperty(providedContext, QVariant::fromValue<QObject *>(context));
}

ScreenContext *ScreenContext::providedTo(const QQmlEngine *engine)
{
    // Without the property the variant is invalid and gives a null pointer, which qobject_cast
    // passes on.
    return engine ? qobject_cast<ScreenContext *>(engine->property(providedContext).value<QObject *>())
                  : nullptr;
}

ScreenContext *ScreenContext::of(const QObject *object)
{
    return providedTo(qmlEngine(object));
}

template<typename T> void ScreenContext::set(QPointer<T> &field, T *value)
{
    // A destroyed service has already cleared its pointer, without changed(); setting null after
    // that counts as equal and stays silent.
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void ScreenContext::setApi(Api *api)
{
    set(m_api, api);
}

void ScreenContext::setPlayer(VorPlayer *player)
{
    set(m_player, player);
}

void ScreenContext::setSession(Session *session)
{
    set(m_session, session);
}

void ScreenContext::setNavigator(Navigator *navigator)
{
    set(m_navigator, navigator);
}

void ScreenContext::setMessages(MessageQueue *messages)
{
    set(m_messages, messages);
}

void ScreenContext::setDialogs(Dialogs *dialogs)
{
    set(m_dialogs, dialogs);
}

void ScreenContext::setLauncher(UrlLauncher *launcher)
{
    set(m_launcher, launcher);
}

void ScreenContext::setClipboard(Clipboard *clipboard)
{
    set(m_clipboard, clipboard);
}

void ScreenContext::setNotices(DesktopNotifications *notices)
{
    set(m_notices, notices);
}

void ScreenContext::setSoundCloud(SoundCloudSettings *soundCloud)
{
    set(m_soundCloud, soundCloud);
}

void ScreenContext::setRemembered(RememberedState *remembered)
{
    set(m_remembered, remembered);
}

void ScreenContext::setOffline(OfflineStore *offline)
{
    set(m_offline, offline);
}

void ScreenContext::showMessage(const QString &text) const
{
    if (m_messages)
        m_messages->show(text);
}

void ScreenContext::copyTrackLink(const Track &track) const
{
    // The link is built on the client's base address, so without a client nothing is copied or
    // said.
    if (!m_clipboard || !m_api)
        return;
    m_clipboard->setText(models::trackShareLink(m_api->baseUrl(), track.slug()));
    showMessage(tr("Track link copied to clipboard."));
}
