/*
 * Picks the desktop's notifier from the session bus and holds the on/off choice.
 */
#include "platform/DesktopNotifications.h"

#include "platform/FreedesktopNotifications.h"

#include <QDBusConnection>

DesktopNotifications *DesktopNotifications::forSystem(QObject *parent)
{
    return FreedesktopNotifications::onBus(QDBusConnection::sessionBus(), parent);
}

void DesktopNotifications::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Emitted after the field is stored, so a handler that reads enabled() gets the new value.
    Q_EMIT enabledChanged();
}
