#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QSet>
#include <QString>

/// Finding objects of a view by objectName where QObject::findChild does not
/// reach: items made by a Loader, a view's delegates and a popup's content
/// hang in the visual tree (childItems) rather than under their QObject parent.
namespace itemsearch {

/// Every object below `root`, through both trees, each once, depth first.
inline QList<QObject *> descendants(QObject *root)
{
    QList<QObject *> found;
    QSet<QObject *> seen { root };
    QList<QObject *> pending { root };
    while (!pending.isEmpty()) {
        QObject *object = pending.takeLast();
        QList<QObject *> next = object->children();
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                next.append(child);
        }
        for (QObject *child : next) {
            if (!seen.contains(child)) {
                seen.insert(child);
                found.append(child);
                pending.append(child);
            }
        }
    }
    return found;
}

/// The objects below `root` named `name`; only visible ones when asked.
template<typename T = QObject>
QList<T *> allNamed(QObject *root, const QString &name, bool visibleOnly = false)
{
    QList<T *> found;
    for (QObject *object : descendants(root)) {
        if (object->objectName() != name)
            continue;
        auto *typed = qobject_cast<T *>(object);
        if (!typed)
            continue;
        if (visibleOnly) {
            auto *item = qobject_cast<QQuickItem *>(object);
            if (item && !item->isVisible())
                continue;
        }
        found.append(typed);
    }
    return found;
}

/// The first object below `root` named `name`, or null.
template<typename T = QQuickItem> T *named(QObject *root, const QString &name)
{
    const QList<T *> found = allNamed<T>(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

/// The `text` of the first item below `root` named `name`; empty when there is none.
inline QString textOf(QObject *root, const QString &name)
{
    const QQuickItem *found = named(root, name);
    return found ? found->property("text").toString() : QString();
}

/// Whether an item below `root` named `name` exists and is visible.
inline bool shows(QObject *root, const QString &name)
{
    const QQuickItem *found = named(root, name);
    return found && found->isVisible();
}

} // namespace itemsearch
