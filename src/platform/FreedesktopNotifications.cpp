#include "platform/FreedesktopNotifications.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <utility>

Q_LOGGING_CATEGORY(lcDesktopNotifications, "vorsai.notifications")

namespace {

/// A message's text as a body that the server reads as markup: only &, <
/// and > mean anything there.
QString escapedForMarkup(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

/// A picture of the application for the notice, as a file address: the icon
/// installed under the desktop entry's name, or else (a run from the build
/// folder) the window's icon, written once to the cache. Servers that look
/// icons up by name find the installed one through app_icon; those that do
/// not (dunst as it comes) show this. Empty when there is neither.
QString noticeImage(const QString &iconName)
{
    for (const char *size : { "128x128", "256x256", "48x48" }) {
        const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
            QStringLiteral("icons/hicolor/%1/apps/%2.png").arg(QLatin1StringView(size), iconName));
        if (!installed.isEmpty())
            return QUrl::fromLocalFile(installed).toString();
    }
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull())
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString written = folder + QStringLiteral("/notice-icon.png");
    if (!QFileInfo::exists(written)
        && !(QDir().mkpath(folder) && icon.pixmap(QSize(128, 128)).save(written, "PNG")))
        return {};
    return QUrl::fromLocalFile(written).toString();
}

QDBusMessage serverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(FreedesktopNotifications::serviceName,
        FreedesktopNotifications::objectPath, FreedesktopNotifications::interfaceName, method);
}

} // namespace

DesktopNotifications *FreedesktopNotifications::onBus(const QDBusConnection &bus, QObject *parent)
{
    if (!bus.isConnected()) {
        qCInfo(lcDesktopNotifications) << "No session bus: notices are not shown on the desktop.";
        return new NoDesktopNotifications(parent);
    }
    return new FreedesktopNotifications(bus, parent);
}

FreedesktopNotifications::FreedesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : DesktopNotifications(parent)
    , m_bus(bus)
    , m_server(serviceName, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
        SLOT(actionInvoked(uint, QString)));
    m_bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("NotificationClosed"), this,
        SLOT(notificationClosed(uint, uint)));
    connect(
        &m_server, &QDBusServiceWatcher::serviceOwnerChanged, this, &FreedesktopNotifications::serverChanged);
}

void FreedesktopNotifications::show(const QString &summary, const QString &body, const QString &tag)
{
    if (!enabled())
        return;
    // Only the newest notice of a tag counts: one that is still waiting is
    // replaced before it was ever shown.
    m_tags[tag].waiting = Notice { summary, body };
    sendWaiting(tag);
}

void FreedesktopNotifications::askCapabilities()
{
    if (m_capabilities == Capabilities::Asking)
        return;
    m_capabilities = Capabilities::Asking;
    auto *watcher
        = new QDBusPendingCallWatcher(m_bus.asyncCall(serverCall(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *watcher) {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (reply.isError()) {
            failed(reply.error());
            // Nothing can be shown now; the next notice asks again, so a
            // server started later is found.
            m_capabilities = Capabilities::Unknown;
            for (Tag &tag : m_tags)
                tag.waiting.reset();
            return;
        }
        m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        m_capabilities = Capabilities::Known;
        const QStringList tags = m_tags.keys();
        for (const QString &tag : tags)
            sendWaiting(tag);
    });
}

void FreedesktopNotifications::sendWaiting(const QString &tag)
{
    if (m_capabilities != Capabilities::Known) {
        askCapabilities();
        return;
    }
    Tag &state = m_tags[tag];
    if (state.sending || !state.waiting)
        return;
    const Notice notice = *std::exchange(state.waiting, std::nullopt);
    state.sending = true;

    QDBusMessage call = serverCall(QStringLiteral("Notify"));
    // The icon is installed under the desktop entry's name; the entry lets
    // the desktop group the notices under the application and apply its
    // settings for it.
    const QString desktopEntry = QGuiApplication::desktopFileName();
    QVariantMap hints { { QStringLiteral("desktop-entry"), desktopEntry } };
    if (m_image.isNull())
        m_image = noticeImage(desktopEntry);
    if (!m_image.isEmpty())
        hints.insert(QStringLiteral("image-path"), m_image);
    // A server calls the action of a click on the notice itself "default";
    // the label is for servers that show actions as buttons.
    call << QGuiApplication::applicationDisplayName() << state.id << desktopEntry << notice.summary
         << (m_bodyMarkup ? escapedForMarkup(notice.body) : notice.body)
         << QStringList { QStringLiteral("default"), tr("Open") } << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, tag](QDBusPendingCallWatcher *watcher) {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        Tag &state = m_tags[tag];
        state.sending = false;
        if (reply.isError())
            failed(reply.error());
        else
            state.id = reply.value();
        sendWaiting(tag);
    });
}

void FreedesktopNotifications::actionInvoked(uint id, const QString &actionKey)
{
    // Any action counts as a click: servers differ in the key they send for
    // the notice itself. The signal goes to every client of the server, so
    // only ids shown here are answered.
    Q_UNUSED(actionKey)
    if (id == 0)
        return;
    for (auto tag = m_tags.cbegin(); tag != m_tags.cend(); ++tag) {
        if (tag->id == id) {
            Q_EMIT activated(tag.key());
            return;
        }
    }
}

void FreedesktopNotifications::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    if (id == 0)
        return;
    for (Tag &tag : m_tags) {
        if (tag.id == id)
            tag.id = 0;
    }
}

void FreedesktopNotifications::serverChanged()
{
    // Ids are the server's own: a new server counts from the start again, and
    // an old id would replace, or be clicked as, another program's notice.
    // The new server may take markup or not.
    for (Tag &tag : m_tags)
        tag.id = 0;
    if (m_capabilities == Capabilities::Known)
        m_capabilities = Capabilities::Unknown;
}

void FreedesktopNotifications::failed(const QDBusError &error)
{
    if (std::exchange(m_failureLogged, true))
        return;
    qCInfo(lcDesktopNotifications).noquote()
        << "Notices are not shown on the desktop:" << error.name() << error.message();
}
