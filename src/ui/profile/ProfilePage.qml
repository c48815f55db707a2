import QtQuick
import QtQuick.Controls
import Vorsai

// The page of one user: cover, header, and their tracks, reposts or likes in
// the track grid. The whole page is one scroll area; the grid makes only the
// cards on screen, so a long list scrolls as lightly as a short one.
LoadablePushedPage {
    id: page

    required property double userId

    objectName: "profilePage"
    title: profile.title
    screenState: profile
    empty: profile.profile === undefined
    emptyText: qsTr("Artist unavailable")
    onRetry: profile.load()
    onCloseRequested: ScreenContext.navigator.back()

    ProfilePageState {
        id: profile

        objectName: "profileState"
        userId: page.userId
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    body: Flickable {
        id: scroller

        objectName: "profileScroller"
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        ScrollBar.vertical: ScrollBar {
            objectName: "profileScrollBar"
        }

        Column {
            id: column

            width: scroller.width

            SafeNetworkImage {
                objectName: "profileCover"
                width: parent.width
                height: 190
                url: profile.profile.coverUrl
                fallbackIcon: "landscape"
                fillMode: Image.PreserveAspectCrop
            }

            Item {
                width: parent.width
                height: header.implicitHeight + 56

                ProfileHeader {
                    id: header

                    x: 28
                    y: 28
                    width: parent.width - 56
                    user: profile.profile
                    busy: profile.busy
                    onFollowRequested: profile.toggleFollow()
                    // A new conversation: the thread starts empty.
                    onMessageRequested: ScreenContext.navigator.openConversation(profile.profile, undefined)
                }
            }

            SegmentedSelector {
                objectName: "listSelector"
                x: 28
                width: Math.min(implicitWidth, parent.width - 56)
                current: profile.tab
                segments: [
                    { name: "tracksTab", text: qsTr("Tracks"), glyph: "music_note" },
                    { name: "repostsTab", text: qsTr("Reposts"), glyph: "repeat" },
                    { name: "likesTab", text: qsTr("Likes"), glyph: "favorite" }
                ]
                onChosen: value => profile.tab = value
            }

            // The chosen list, with 28 pixels around it.
            Item {
                width: parent.width
                height: (grid.visible ? grid.height : emptyList.height) + 56

                TrackGrid {
                    id: grid

                    x: 28
                    y: 28
                    width: parent.width - 56
                    visible: profile.shownTracks.count > 0
                    tracks: profile.shownTracks
                    flickable: scroller
                }

                PlainLabel {
                    id: emptyList

                    objectName: "emptyList"
                    visible: !grid.visible
                    x: 28
                    y: 28
                    width: parent.width - 56
                    padding: 40
                    text: profile.emptyText
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontLarge
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Item {
                width: parent.width
                height: 80
            }
        }
    }
    // qmllint enable unqualified
}
