/*
 * Tells whether an item, or something inside it, has its window's keyboard focus, and moves focus
 * onward only while the page or container holds it itself.
 */
#include "ui/ScreenFocus.h"

#include <QQuickItem>
#include <QQuickWindow>

bool ScreenFocus::holds(const QQuickItem *item)
{
    if (!item || !item->window())
        return false;
    const QQuickItem *focused = item->window()->activeFocusItem();
    return focused && (focused == item || item->isAncestorOf(focused));
}

bool ScreenFocus::holdsItself(const QQuickItem *item)
{
    return item && item->window() && item->window()->activeFocusItem() == item;
}

void ScreenFocus::tabOn(QQuickItem *page, QObject *keyEvent)
{
    const bool itself = holdsItself(page);
    // Left unaccepted, the key goes on to other handlers when a control inside the page has focus.
    keyEvent->setProperty("accepted", itself);
    if (!itself)
        return;
    // A key other than Key_Tab, such as Key_Backtab, walks the chain backwards.
    const bool forward = keyEvent->property("key").toInt() == Qt::Key_Tab;
    QQuickItem *next = page->nextItemInFocusChain(forward);
    if (next && next != page)
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ScreenFocus::toFirstControl(QQuickItem *container)
{
    if (!holdsItself(container))
        return;
    // The chain can lead out of a container without controls; focus then stays put.
    QQuickItem *first = container->nextItemInFocusChain(true);
    // Not the Tab reason: a dialog opened with the mouse shows no ring.
    if (first && container->isAncestorOf(first))
        first->forceActiveFocus(Qt::PopupFocusReason);
}
