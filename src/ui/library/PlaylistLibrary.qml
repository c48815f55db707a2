import QtQuick
import QtQuick.Layouts
import Vorsai

// The Playlists section of the library: "Your playlists" with "New
// playlist", and a grid of cards whose column count follows the width. It
// holds nothing of its own; the library page owns the list and acts on the
// two requests.
Column {
    id: library

    required property RecordListModel playlists
    // A new playlist is on its way.
    property bool creating: false

    // "New playlist" was pressed.
    signal createRequested()
    // A card was pressed.
    signal openRequested(double playlistId)

    objectName: "playlistLibrary"
    spacing: Theme.spacingLarge

    RowLayout {
        width: parent.width
        spacing: Theme.spacingMedium

        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("Your playlists")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }

        LabeledButton {
            objectName: "newPlaylistButton"
            text: qsTr("New playlist")
            iconName: "playlist_add"
            filled: true
            busy: library.creating
            enabled: !library.creating
            onClicked: library.createRequested()
        }
    }

    PlainLabel {
        objectName: "noPlaylists"
        visible: library.playlists.count === 0
        width: parent.width
        topPadding: 48
        bottomPadding: 48
        text: qsTr("You have not created any playlists yet.")
        color: Theme.dimmedText
        font.pixelSize: Theme.fontLarge
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    // A user keeps a handful of playlists: every card exists, and the grid
    // scrolls with the page.
    Grid {
        id: grid

        objectName: "playlistGrid"
        visible: library.playlists.count > 0
        width: parent.width
        columns: CardGrids.playlists.columns(width)
        spacing: CardGrids.playlists.spacing

        Repeater {
            model: library.playlists

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            delegate: PlaylistCard {
                required property double recordId

                width: CardGrids.playlists.cellWidth(grid.width)
                height: CardGrids.playlists.cellHeight(grid.width)
                onClicked: library.openRequested(recordId)
            }
            // qmllint enable unqualified
        }
    }
}
