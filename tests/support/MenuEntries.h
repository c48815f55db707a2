#pragma once

#include "ItemSearch.h"

#include <QQmlListReference>

/// The menu bar makes a menu's entries the first time the menu opens. Tests
/// that reach an entry without opening its menu make them all first.
namespace menuentries {

/// Makes the entries of every menu of the menu bar below `root` (its
/// submenus make theirs when they open).
inline void makeAll(QObject *root)
{
    auto *bar = itemsearch::named<QObject>(root, QStringLiteral("menuBar"));
    if (!bar)
        return;
    QQmlListReference menus(bar, "menus");
    for (qsizetype index = 0; index < menus.count(); ++index)
        QMetaObject::invokeMethod(menus.at(index), "make");
}

} // namespace menuentries
