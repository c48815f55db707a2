#pragma once

#include "platform/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QString>
#include <optional>

class QDBusError;

/// @brief Notices through the desktop's notification server
/// (org.freedesktop.Notifications on the session bus), which GNOME, Plasma,
/// dunst, mako and the others serve.
///
/// Every call is asynchronous: a server that is slow, missing or started on
/// demand never holds up the window. The server's capabilities are asked once
/// before the first notice, since only a server that takes markup in the body
/// needs the body's text escaped. A notice whose tag still has a call on its
/// way waits for that call's id, so that it replaces the notice instead of
/// standing beside it; of several waiting, only the newest is shown.
class FreedesktopNotifications final : public DesktopNotifications
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView serviceName { "org.freedesktop.Notifications" };
    static constexpr QLatin1StringView objectPath { "/org/freedesktop/Notifications" };
    static constexpr QLatin1StringView interfaceName { "org.freedesktop.Notifications" };

    /// Notices shown through `bus`; NoDesktopNotifications, after saying why
    /// in the log, when the bus is not connected.
    [[nodiscard]] static DesktopNotifications *onBus(const QDBusConnection &bus, QObject *parent = nullptr);

    void show(const QString &summary, const QString &body, const QString &tag) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    struct Notice
    {
        QString summary;
        QString body;
    };
    /// What is known of the notices of one tag.
    struct Tag
    {
        /// The server's id of the notice still shown; 0 for none.
        uint id = 0;
        /// A Notify call is on its way; the next notice waits for its id.
        bool sending = false;
        std::optional<Notice> waiting;
    };
    enum class Capabilities { Unknown, Asking, Known };

    FreedesktopNotifications(const QDBusConnection &bus, QObject *parent);

    void askCapabilities();
    /// Sends the waiting notice of `tag` unless it must wait still.
    void sendWaiting(const QString &tag);
    void serverChanged();
    void failed(const QDBusError &error);

    QDBusConnection m_bus;
    QDBusServiceWatcher m_server;
    QHash<QString, Tag> m_tags;
    Capabilities m_capabilities = Capabilities::Unknown;
    bool m_bodyMarkup = false;
    bool m_failureLogged = false;
    /// The picture every notice shows; null until the first notice looks for it.
    QString m_image;
};
