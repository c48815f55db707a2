import QtQuick
import Vorsai

// A pushed page whose content comes from a load (a track, a profile): the
// busy, error and "unavailable" faces fill the area under the top bar, and so
// does the content, which scrolls by itself.
PushedPage {
    id: page

    // The screen's state, for `loading` and `error`.
    required property ScreenState screenState
    // The loaded content (a Component); it fills the area under the top bar.
    property Component body
    // The load brought nothing to show, and the text that says so.
    property bool empty: false
    property string emptyText

    // "Try again" was pressed.
    signal retry()

    LoadableContent {
        anchors.fill: parent
        screenState: page.screenState
        body: page.body
        empty: page.empty
        emptyText: page.emptyText
        onRetry: page.retry()
    }
}
