#include "platform/AccessibilityBridge.h"

#include <QAccessible>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace accessibilitybridge {

namespace {

/// The name of the changed property on the bus, or null for an event the
/// bridge sends right.
const char *changedText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged:
        return "accessible-name";
    case QAccessible::DescriptionChanged:
        return "accessible-description";
    default:
        return nullptr;
    }
}

/// Where the bridge publishes `object` on the bus: every object but the
/// application by its unique id.
QString pathOf(QAccessibleInterface *object)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(object));
}

/// Sends the change of a name or description with its new text, as the bus
/// describes a property's change.
void sendChange(QSpiAccessibleBridge &bridge, QAccessibleEvent &event, const char *property)
{
    QAccessibleInterface *object = event.accessibleInterface();
    if (!object || !object->isValid() || object->role() == QAccessible::Application)
        return;
    const QString text = object->text(
        event.type() == QAccessible::NameChanged ? QAccessible::Name : QAccessible::Description);
    QDBusMessage change = QDBusMessage::createSignal(
        pathOf(object), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    bridge.dBusConnection().send(change);
}

bool hasValue(QAccessibleEvent &event)
{
    QAccessibleInterface *object = event.accessibleInterface();
    return object && (object->valueInterface() || object->role() == QAccessible::ComboBox);
}

} // namespace

void publish(QAccessibleEvent *event)
{
    if (!QAccessible::isActive())
        return;
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility *bridge = platform ? platform->accessibility() : nullptr;
    if (!bridge)
        return;
    // A slider that says its place in its name has no number to send; the
    // bridge would log each of its moves as an error.
    if (event->type() == QAccessible::ValueChanged && !hasValue(*event))
        return;
    auto *busBridge = dynamic_cast<QSpiAccessibleBridge *>(bridge);
    if (const char *property = changedText(event->type()); property && busBridge)
        sendChange(*busBridge, *event, property);
    else
        bridge->notifyAccessibilityUpdate(event);
}

} // namespace accessibilitybridge
