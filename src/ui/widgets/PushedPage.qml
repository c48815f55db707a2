import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// A page pushed over the whole window (a track, a profile): a top bar with
// the way back and the page's title, and the page's content below it.
Rectangle {
    id: page

    property string title
    // The content's items; they fill the area under the top bar.
    default property alias content: body.data

    // The back arrow was pressed: the window takes the page away.
    signal closeRequested()

    color: Theme.background

    Rectangle {
        id: topBar

        width: parent.width
        height: 60
        color: Theme.card

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 16
            spacing: 8

            ToolButton {
                objectName: "backButton"
                text: "arrow_back"
                font.family: "Material Icons"
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                Accessible.name: "Back"
                ToolTip.text: "Back"
                ToolTip.visible: hovered
                ToolTip.delay: 700
                onClicked: page.closeRequested()
            }

            Label {
                objectName: "pushedPageTitle"
                Layout.fillWidth: true
                text: page.title
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.outline
            opacity: 0.5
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
