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

    // The mouse's back button closes the top page, as in a browser.
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: ScreenContext.navigator.back()
    }

    Connections {
        target: ScreenContext.navigator

        function onPushRequested(request) {
            request.accept(stack.push(request.view, request.inputs))
        }
        function onBackRequested() {
            if (stack.depth > 1)
                stack.pop()
        }
        function onRefreshRequested() {
            if (stack.currentPage)
                stack.currentPage.refresh()
        }
    }
}
