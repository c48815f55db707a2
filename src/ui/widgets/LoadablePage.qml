import QtQuick
import Vorsai

// A top-level page whose content comes from a load: the busy, error and empty
// faces in the middle of the visible area, and the content, as tall as it
// is, in the page's scroll area.
PageFrame {
    id: page

    // The screen's state, for `loading` and `error`.
    required property ScreenState screenState
    // The loaded content (a Component); sized to the page's width.
    property Component body
    // The load brought nothing to show.
    property bool empty: false
    property string emptyText

    // "Try again" was pressed.
    signal retry()

    LoadableContent {
        width: parent.width
        faceHeight: page.viewportHeight
        screenState: page.screenState
        body: page.body
        empty: page.empty
        emptyText: page.emptyText
        onRetry: page.retry()
    }
}
