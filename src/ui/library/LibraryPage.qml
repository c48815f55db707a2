import QtQuick
import Vorsai

// The signed-in user's library: five chips with their counts (likes,
// reposts, recently played, playlists, uploads) and a refresh button, and
// under them the chosen section. Choosing a section shows a list the page
// already has; only the refresh button, "Try again" and a change load again.
LoadablePage {
    id: page

    objectName: "libraryPage"
    title: qsTr("Library")
    screenState: library
    onRetry: library.load()

    LibraryPageState {
        id: library

        objectName: "libraryState"
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    body: Column {
        spacing: Theme.spacingXLarge

        Flow {
            objectName: "libraryChips"
            width: parent.width
            spacing: Theme.spacingSmall

            Repeater {
                model: [
                    { name: "likesChip", text: qsTr("Likes (%1)").arg(library.likes.count) },
                    { name: "repostsChip", text: qsTr("Reposts (%1)").arg(library.reposts.count) },
                    { name: "recentlyPlayedChip",
                      text: qsTr("Recently Played (%1)").arg(library.recentlyPlayed.count) },
                    { name: "playlistsChip", text: qsTr("Playlists (%1)").arg(library.playlists.count) },
                    { name: "uploadsChip", text: qsTr("My Uploads (%1)").arg(library.uploads.count) }
                ]

                delegate: FilterChip {
                    required property var modelData
                    required property int index

                    objectName: modelData.name
                    text: modelData.text
                    selected: index === library.tab
                    onClicked: library.tab = index
                }
            }

            IconButton {
                objectName: "refreshLibraryButton"
                name: "refresh"
                label: qsTr("Refresh Library")
                color: Theme.accent
                // Tonal: a tinted disc behind the glyph.
                background: Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: height / 2
                    color: Theme.selectedOverlay
                }
                onClicked: library.load()
            }
        }

        Loader {
            objectName: "librarySection"
            width: parent.width
            sourceComponent: library.tab === LibraryPageState.Playlists ? playlistSection
                             : library.shownTracks.count > 0 ? trackSection
                             : emptySection
        }

        Component {
            id: trackSection

            TrackGrid {
                tracks: library.shownTracks
                flickable: page.flickable
            }
        }

        Component {
            id: playlistSection

            PlaylistLibrary {
                playlists: library.playlists
                creating: library.creating
                onCreateRequested: library.createPlaylist()
                onOpenRequested: playlistId => library.openPlaylist(playlistId)
            }
        }

        Component {
            id: emptySection

            Column {
                objectName: "libraryEmpty"
                topPadding: 64
                bottomPadding: 64
                spacing: Theme.spacingLarge

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "library_music"
                    size: 72
                    color: Theme.faintText
                }

                PlainLabel {
                    objectName: "libraryEmptyText"
                    width: parent.width
                    text: library.emptyText
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontLarge
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    // qmllint enable unqualified
}
