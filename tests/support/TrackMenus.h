#pragma once

#include "ItemSearch.h"

#include <QQuickWindow>

/// The track menus of a window under test: one is made when it opens and
/// goes once it has closed and faded.
namespace trackmenus {

/// The track menu open in `window`, or null.
inline QObject *open(const QQuickWindow *window)
{
    for (QObject *menu : itemsearch::allNamed<QObject>(window->contentItem(), QStringLiteral("trackMenu"))) {
        if (menu->property("opened").toBool())
            return menu;
    }
    return nullptr;
}

/// Whether no track menu is left in `window`.
inline bool none(const QQuickWindow *window)
{
    return itemsearch::allNamed<QObject>(window->contentItem(), QStringLiteral("trackMenu")).isEmpty();
}

} // namespace trackmenus
