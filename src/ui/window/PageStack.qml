import QtQuick
import QtQuick.Controls
import Vorsai

// The stack of pages over the whole window. It carries out what the
// navigator asks: each page is made from its view with its own inputs, and
// destroyed when it is closed.
StackView {
    id: stack

    // The pushed page on top, or null while only the screen shows.
    readonly property PushedPage currentPage: depth > 1 ? currentItem as PushedPage : null

    objectName: "pages"
    // Only a frame around the screens to a screen reader, which would say
    // "layered pane" before the first field of each.
    Accessible.ignored: true

    // The last page closed and the screen under it shows again, and the place
    // the keyboard was on when the page opened is gone.
    signal screenUncovered()

    // The mouse's back button closes the top page, as in a browser.
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: ScreenContext.navigator.back()
    }

    Connections {
        target: ScreenContext.navigator

        function onPushRequested(request) {
            const before = stack.Window.activeFocusItem
            const page = stack.push(request.view, request.inputs)
            request.accept(page)
            if (page) {
                page.returnFocus = before
                if (!ScreenFocus.holds(page))
                    page.focusFirst()
            }
        }
        function onBackRequested() {
            if (stack.depth <= 1)
                return
            const back = stack.currentPage?.returnFocus ?? null
            stack.pop()
            // The keyboard goes back to where it was when the page opened
            // (the card that opened it), else to the page now on top.
            if (back)
                back.forceActiveFocus()
            else if (stack.currentPage)
                stack.currentPage.focusFirst()
            else
                stack.screenUncovered()
        }
        function onRefreshRequested() {
            if (stack.currentPage)
                stack.currentPage.refresh()
        }
    }
}
