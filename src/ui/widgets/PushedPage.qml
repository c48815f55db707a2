import QtQuick
import QtQuick.Layouts
import Vorsai

// A page pushed over the whole window (a track, a profile): a top bar with
// the way back, the page's title and, while a track plays, the player in
// small, and the page's content below it.
Rectangle {
    id: page

    property string title
    // Drawn in place of the title's text when the title is more than words
    // (a conversation shows the other user's picture and name).
    property Component titleContent: null
    // Buttons at the end of the top bar (a playlist's delete), or none.
    property Component actions: null
    // The content's items; they fill the area under the top bar.
    default property alias content: body.data
    // How tall the controls along the bottom of the page are (a composer):
    // the window's short messages sit above them.
    property real messageClearance: 0

    // The back arrow was pressed: the window takes the page away.
    signal closeRequested()

    // F5 or Ctrl+R while the page is on top: a page that can load again what
    // it shows overrides this.
    function refresh() {}
    // Puts the keyboard on the page when it opens and nothing of it has
    // taken it: a screen reader names the page, and Tab goes on from its top.
    function focusFirst() {
        page.forceActiveFocus()
    }
    Keys.onTabPressed: event => ScreenFocus.tabOn(page, event)
    Keys.onBacktabPressed: event => ScreenFocus.tabOn(page, event)
    // Where the keyboard was when the page opened, for it to go back to when
    // the page closes; null once that item is gone.
    property Item returnFocus: null

    color: Theme.background
    // A screen reader names the page by its title.
    Accessible.role: Accessible.Pane
    Accessible.name: title

    Rectangle {
        id: topBar

        width: parent.width
        height: 60
        color: Theme.card

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingSmall
            anchors.rightMargin: Theme.spacingLarge
            spacing: Theme.spacingSmall

            IconButton {
                objectName: "backButton"
                name: "arrow_back"
                label: qsTr("Back")
                onClicked: page.closeRequested()
            }

            PlainLabel {
                objectName: "pushedPageTitle"
                Layout.fillWidth: true
                visible: page.titleContent === null
                text: page.title
                font.pixelSize: Theme.fontTitle
                font.bold: true
                elide: Text.ElideRight
            }

            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: page.titleContent !== null
                visible: active
                sourceComponent: page.titleContent
            }

            // The player stays in reach while the page covers the bar.
            NowPlaying {
                Layout.leftMargin: Theme.spacingLarge
            }

            Loader {
                objectName: "pushedPageActions"
                active: page.actions !== null
                visible: active
                sourceComponent: page.actions
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    Item {
        id: body

        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
