import QtQuick
import QtQuick.Controls
import Vorsai

// A top-level page of the shell: the heading strip, and below it the page's
// body in one vertical scroll area. The body sizes itself to its content
// (grids and lists inside never scroll on their own); items that should sit
// in the middle of the visible area can use `viewportHeight`.
Item {
    id: frame

    property string title
    // The body's items.
    default property alias content: body.data
    // The scroll area, for content that needs to know what is on screen.
    readonly property alias flickable: scroller
    // The height the body has on screen above its bottom margin.
    readonly property real viewportHeight: bodyScrolls ? scroller.height
                                                       : Math.max(0, scroller.height - bottomMargin)
    // The body is one list that scrolls by itself and makes only the rows on
    // screen: it fills the area under the heading from edge to edge, keeps
    // the side and bottom margins inside, and the page's scroll area stays still.
    property bool bodyScrolls: false

    readonly property int sideMargin: 28
    readonly property int bottomMargin: 100

    // What the shell may ask of a section's page, and hear from it: a page
    // overrides focusFirst() where it has a first field, and emits the
    // signals of what it has.

    // Puts the keyboard on the page's first field, when the section is
    // opened from a key or a menu, or the page comes in place of one that
    // had it. A page without one takes it itself: a screen reader names the
    // page, and Tab goes on from its top.
    function focusFirst() {
        frame.forceActiveFocus()
    }
    Keys.onTabPressed: event => ScreenFocus.tabOn(frame, event)
    Keys.onBacktabPressed: event => ScreenFocus.tabOn(frame, event)
    // The header found more unread items for the page's badge than before:
    // a page that lists them loads them again.
    function unreadRose() {}
    // The page's unread count changed: the section table names the header
    // badge that shows it.
    signal countReported(int count)
    // The account is gone (deactivated): the application signs out.
    signal logoutRequested()

    // A screen reader names the page by its title.
    Accessible.role: Accessible.Pane
    Accessible.name: title

    // Tab to a control below the fold scrolls the page to it; an item taller
    // than the view (a grid) shows its own part.
    Connections {
        target: frame.Window.window

        function onActiveFocusItemChanged() {
            frame.reveal(frame.Window.activeFocusItem)
        }
    }

    // `clearance` is room kept free under the item, for what may show at
    // the bottom of the window (a short message).
    function reveal(item: Item, clearance: real) {
        if (!item || bodyScrolls || item.height > scroller.height)
            return
        let inside = false
        for (let ancestor = item.parent; ancestor && !inside; ancestor = ancestor.parent)
            inside = ancestor === body
        if (!inside)
            return
        const top = item.mapToItem(body, 0, 0).y - Theme.spacingSmall
        const bottom = top + item.height + 2 * Theme.spacingSmall + (clearance || 0)
        const maxY = Math.max(0, scroller.contentHeight - scroller.height)
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top)
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(maxY, bottom - scroller.height)
    }

    PlainLabel {
        id: heading

        objectName: "pageTitle"
        x: frame.sideMargin
        width: parent.width - 2 * frame.sideMargin
        height: 76
        verticalAlignment: Text.AlignVCenter
        text: frame.title
        font.pixelSize: Theme.fontHeadline
        font.bold: true
        elide: Text.ElideRight
    }

    Flickable {
        id: scroller

        objectName: "pageScroller"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: frame.bodyScrolls ? height : body.height + frame.bottomMargin
        interactive: !frame.bodyScrolls
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        ScrollBar.vertical: ScrollBar {
            objectName: "pageScrollBar"
        }

        Item {
            id: body

            objectName: "pageBody"
            x: frame.bodyScrolls ? 0 : frame.sideMargin
            width: scroller.width - 2 * x
            height: childrenRect.height
        }
    }
}
