#include "platform/ControlAccessibility.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace controlaccessibility {

namespace {

/// @brief A Qt Quick focus scope as Qt publishes it, focused only while it
/// is the window's focused item itself, and a slider that describes its
/// place without its number.
class ControlAccessible final : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        const QQuickWindow *window = item()->window();
        state.focused = state.focused && window && window->activeFocusItem() == item();
        return state;
    }

protected:
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && saysItsValue())
            return nullptr;
        return QAccessibleQuickItem::interface_cast(type);
    }

private:
    [[nodiscard]] bool saysItsValue() const
    {
        return role() == QAccessible::Slider && item()->property("valueText").isValid();
    }
};

/// Classes whose interface Qt makes its own way: a page (and every popup)
/// orders its header and footer among its children, a web view publishes
/// the page it shows.
bool hasOwnInterface(const QObject &object)
{
    return object.inherits("QQuickPage") || object.inherits("QQuickWebEngineView");
}

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    // Asked for each class of the object from the most derived one on, by
    // the factories installed last first: answering at the first name keeps
    // Qt Quick's own factory, which answers at QQuickItem, from coming first.
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // Only a focus scope can hold the focus without having it.
    const bool corrected = item->isFocusScope() || item->inherits("QQuickSlider");
    if (!corrected || hasOwnInterface(*item) || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ControlAccessible(item);
}

} // namespace

void install()
{
    QAccessible::installFactory(&controlAccessible);
}

} // namespace controlaccessibility
