#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// @brief Where the keyboard is, for a screen just shown.
///
/// A screen that replaces another (the shell after the sign-in, a pushed
/// page, a section's page made anew) often leaves the keyboard on an item
/// that went with the old one, or on a container a screen reader cannot
/// name: the reader then announces nothing, and Tab starts from nowhere in
/// particular. A screen asks here whether it already holds the keyboard
/// before it puts it on its first field.
class ScreenFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Whether the window's keyboard focus is on `item` or on one of its
    /// descendants.
    Q_INVOKABLE static bool holds(const QQuickItem *item);

    /// For a page that holds the keyboard itself, which is no stop of the
    /// Tab order: Tab or Shift+Tab (`keyEvent`, a QML KeyEvent) moves on to
    /// the control after or before it. Left to go on to the page's parents
    /// while one of its controls has the keyboard.
    Q_INVOKABLE static void tabOn(QQuickItem *page, QObject *keyEvent);

    /// While `container` holds the keyboard itself, gives it to the first
    /// control of the Tab order inside it, if it has one.
    Q_INVOKABLE static void toFirstControl(QQuickItem *container);

private:
    [[nodiscard]] static bool holdsItself(const QQuickItem *item);
};
