import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One of the user's playlists: its cover, title, description and count, and
// its tracks, each of which plays, opens or leaves the playlist; the top bar
// deletes the whole playlist. The rows are the rows of one list, so only
// those on screen exist.
LoadablePushedPage {
    id: page

    required property double playlistId
    // The opener's reload after a change; the page waits for it.
    required property AsyncCallback onChanged

    objectName: "playlistPage"
    title: playlistState.title
    screenState: playlistState
    empty: !playlistState.hasPlaylist
    emptyText: qsTr("Playlist not found.")
    onRetry: playlistState.load()
    onCloseRequested: ScreenContext.navigator.back()

    PlaylistPageState {
        id: playlistState

        objectName: "playlistState"
        playlistId: page.playlistId
        changeCallback: page.onChanged
        Component.onCompleted: load()
    }

    // Whether the playlist is kept offline whole, read again when the store
    // says it changed.
    property bool keptOffline: false

    function refreshKeptOffline() {
        keptOffline = ScreenContext.offline !== null && ScreenContext.offline.isPlaylistKept(playlistId)
    }

    Component.onCompleted: refreshKeptOffline()

    Connections {
        target: ScreenContext.offline
        function onPlaylistKeptChanged(changed: double) {
            if (changed === page.playlistId)
                page.refreshKeptOffline()
        }
    }

    Component {
        id: rowMenu

        TrackMenu {}
    }

    // The menu of the track of `row`; Play plays it as the row's button does.
    function openMenu(row: int, item: Item, x: real, y: real) {
        const track = playlistState.tracks.at(row)
        const menu = rowMenu.createObject(page, { track: track, list: playlistState.tracks }) as TrackMenu
        menu.playChosen.connect(() => playlistState.play(track.id))
        menu.openAt(item, x, y)
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    actions: IconButton {
        objectName: "deletePlaylistButton"
        // A playlist loaded earlier keeps its button through a failed reload.
        visible: playlistState.hasPlaylist
        name: "delete"
        label: qsTr("Delete playlist")
        busy: playlistState.deleting
        enabled: !playlistState.deleting && playlistState.removingTrackId === 0
        onClicked: playlistState.deletePlaylist()
    }

    body: ListView {
        id: list

        readonly property int sideMargin: 28

        objectName: "playlistTracks"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: playlistState.tracks
        spacing: Theme.spacingSmall
        reuseItems: true
        // A current item would be kept alive wherever it is; the list has none.
        currentIndex: -1
        keyNavigationEnabled: false
        ScrollBar.vertical: ScrollBar {
            objectName: "playlistScrollBar"
        }

        header: Item {
            width: list.width
            height: headerRow.implicitHeight + 2 * Theme.spacingXLarge

            RowLayout {
                id: headerRow

                x: list.sideMargin
                y: Theme.spacingXLarge
                width: parent.width - 2 * list.sideMargin
                spacing: Theme.spacingXLarge

                Cover {
                    objectName: "playlistCover"
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 150
                    Layout.alignment: Qt.AlignTop
                    radius: 14
                    url: playlistState.playlist.coverUrl
                }

                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: Theme.spacingSmall

                    PlainLabel {
                        objectName: "playlistHeading"
                        width: parent.width
                        text: playlistState.playlist.title
                        font.pixelSize: 30
                        font.bold: true
                        wrapMode: Text.Wrap
                    }

                    PlainLabel {
                        objectName: "playlistDescription"
                        visible: text !== ""
                        width: parent.width
                        text: playlistState.playlist.description
                        color: Theme.dimmedText
                        wrapMode: Text.Wrap
                    }

                    PlainLabel {
                        objectName: "playlistSummary"
                        width: parent.width
                        text: playlistState.summary
                        color: Theme.dimmedText
                        elide: Text.ElideRight
                    }

                    LabeledButton {
                        objectName: "keepPlaylistOfflineButton"
                        visible: ScreenContext.offline !== null
                        text: page.keptOffline ? qsTr("Remove offline copy") : qsTr("Keep offline")
                        iconName: page.keptOffline ? "delete_outline" : "download_for_offline"
                        onClicked: {
                            if (page.keptOffline)
                                playlistState.removeOfflineCopy()
                            else
                                playlistState.keepOffline()
                        }
                    }
                }
            }
        }

        delegate: PlaylistTrackRow {
            required property int index
            required property double recordId

            x: list.sideMargin
            width: list.width - 2 * list.sideMargin
            trackId: recordId
            onClicked: playlistState.openTrack(index)
            onPlayRequested: playlistState.play(recordId)
            onMenuRequested: (x, y) => page.openMenu(index, this, x, y)
            removing: playlistState.removingTrackId === recordId
            removable: !playlistState.deleting && playlistState.removingTrackId === 0
            onRemoveRequested: playlistState.remove(index)
        }

        // Room for the player bar under the last row.
        footer: Item {
            width: list.width
            height: (list.count === 0 ? emptyText.implicitHeight + 2 * Theme.spacingHuge : 0) + 100

            PlainLabel {
                id: emptyText

                objectName: "playlistEmpty"
                visible: list.count === 0
                y: Theme.spacingHuge
                width: parent.width
                text: qsTr("This playlist is empty.")
                color: Theme.dimmedText
                font.pixelSize: Theme.fontLarge
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // qmllint enable unqualified
}
