import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One playlist of the library: its cover beside the title, the track count
// with the visibility, and "Open playlist". A click anywhere opens it.
AbstractButton {
    id: card

    required property string title
    required property var coverUrl
    required property double trackCount
    required property string visibility

    objectName: "playlistCard"
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: card.clicked()
    hoverEnabled: true
    Accessible.name: title

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.card
    }

    contentItem: Item {}

    // The cover runs one radius under the text area, so only its left
    // corners are rounded, as the card's are.
    Cover {
        objectName: "playlistCover"
        width: 125 + Theme.radiusLarge
        height: card.height
        radius: Theme.radiusLarge
        url: card.coverUrl
    }

    Rectangle {
        x: 125
        width: card.width - x
        height: card.height
        radius: Theme.radiusLarge
        color: Theme.card

        // Square where it meets the cover.
        Rectangle {
            width: Theme.radiusLarge
            height: parent.height
            color: Theme.card
        }
    }

    Column {
        x: 125 + Theme.radiusLarge
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - x - Theme.radiusLarge
        spacing: Theme.spacingSmall

        PlainLabel {
            objectName: "playlistTitle"
            width: parent.width
            text: card.title
            font.pixelSize: Theme.fontSubtitle
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        PlainLabel {
            objectName: "playlistCount"
            width: parent.width
            // The service's count, which may differ from the tracks it lists.
            text: qsTr("%n track(s) • %1", "", card.trackCount).arg(card.visibility)
            color: Theme.dimmedText
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }

        // Three narrow columns leave less room than the line needs: it is
        // cut short rather than drawn over the card's rounded corner.
        RowLayout {
            width: parent.width
            spacing: Theme.spacingTiny

            Icon {
                name: "chevron_right"
                size: Theme.iconInline
                color: Theme.dimmedText
            }

            PlainLabel {
                objectName: "playlistOpen"
                Layout.fillWidth: true
                text: qsTr("Open playlist")
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    // The tap highlight, over everything.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: card.pressed ? Theme.pressedOverlay : card.hovered ? Theme.hoverOverlay : "transparent"
    }

    FocusRing {
        shown: card.visualFocus
        controlRadius: Theme.radiusLarge
    }
}
