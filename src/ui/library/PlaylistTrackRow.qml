import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One track of a playlist: its cover, title and artist, and the buttons
// Play and "Remove from playlist". A click elsewhere on the row opens the
// track. The row only reports what was pressed.
AbstractButton {
    id: row

    required property string title
    required property var coverUrl
    // The track's artist (an artist value).
    required property var artist
    required property bool isSoundCloud
    // The row's track's id, for its offline mark; -1 for none.
    property double trackId: -1
    // This track is on its way out of the playlist.
    property bool removing: false
    // Another change of the playlist runs: removing waits for it.
    property bool removable: true

    signal playRequested()
    signal removeRequested()
    // The right button, the Menu key or Shift+F10: the track's menu, at that point of the row.
    signal menuRequested(real x, real y)

    objectName: "playlistTrackRow"
    implicitHeight: 72
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: row.clicked()
    hoverEnabled: true
    Accessible.name: title

    background: Rectangle {
        radius: Theme.radiusMedium
        color: Theme.card

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: row.pressed ? Theme.pressedOverlay : row.hovered ? Theme.hoverOverlay : "transparent"
        }
    }

    contentItem: Item {}

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => row.menuRequested(eventPoint.position.x, eventPoint.position.y)
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            row.menuRequested(Theme.spacingLarge, row.height / 2)
            event.accepted = true
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingMedium

        Cover {
            objectName: "rowCover"
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            radius: Theme.radiusSmall
            url: row.coverUrl
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            PlainLabel {
                objectName: "rowTitle"
                width: parent.width
                text: row.title
                font.pixelSize: Theme.fontLarge
                font.bold: true
                elide: Text.ElideRight
            }

            PlainLabel {
                objectName: "rowArtist"
                width: parent.width
                text: row.artist.name
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
        }

            // qmllint disable unqualified
        // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
        // A kept track's state; made only for a track with a copy.
        Loader {
            active: ScreenContext.offline !== null && ScreenContext.offline.count > 0
                && ScreenContext.offline.stateOf(row.trackId) !== ""
            visible: active
            sourceComponent: OfflineMark {
                trackId: row.trackId
            }
        }
        // qmllint enable unqualified

        IconButton {
            objectName: "rowPlayButton"
            name: row.isSoundCloud ? "cloud" : "play_arrow"
            label: qsTr("Play")
            onClicked: row.playRequested()
        }

        IconButton {
            objectName: "rowRemoveButton"
            name: "remove_circle_outline"
            label: qsTr("Remove from playlist")
            busy: row.removing
            enabled: row.removable && !row.removing
            onClicked: row.removeRequested()
        }
    }

    FocusRing {
        shown: row.visualFocus
        controlRadius: Theme.radiusMedium
    }
}
