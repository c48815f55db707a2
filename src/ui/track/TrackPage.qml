import QtQuick
import QtQuick.Controls
import Vorsai

// The page of one track: its artwork, names and counts, the actions, the
// SoundCloud player for SoundCloud tracks, and the comments. The comments
// are the rows of one list that scrolls the whole page, so only those on
// screen exist however many there are.
LoadablePushedPage {
    id: page

    required property double trackId
    // The list the track was chosen from: the queue it plays with.
    required property RecordListModel queue

    readonly property int margin: Theme.spacingXLarge

    objectName: "trackPage"
    title: qsTr("Track")
    screenState: trackState
    empty: !trackState.hasTrack
    emptyText: qsTr("Track unavailable")
    onRetry: trackState.load()
    onCloseRequested: ScreenContext.navigator.back()

    TrackPageState {
        id: trackState

        objectName: "trackState"
        trackId: page.trackId
        queue: page.queue
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    body: ListView {
        id: list

        objectName: "trackPageList"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: trackState.comments
        spacing: Theme.spacingMedium
        // Rows that are about to scroll in are made a little early, so a
        // long comment does not appear half-drawn.
        cacheBuffer: 600
        ScrollBar.vertical: ScrollBar {}

        // The header grows upwards once its texts and the player card have
        // their sizes, which would leave the page scrolled past the title;
        // until the user scrolls, the page stays at its top.
        property bool scrolledByUser: false
        onMovementStarted: scrolledByUser = true
        onOriginYChanged: {
            if (!scrolledByUser)
                positionViewAtBeginning()
        }

        header: Column {
            x: page.margin
            width: list.width - 2 * page.margin
            topPadding: page.margin
            bottomPadding: Theme.spacingMedium

            TrackHeader {
                width: parent.width
                screenState: trackState
            }

            Tracklist {
                width: parent.width
                screenState: trackState
            }

            Loader {
                width: parent.width
                active: trackState.track.isSoundCloud
                visible: active
                sourceComponent: Column {
                    Section {
                        width: parent.width
                        title: qsTr("SoundCloud Player")
                    }

                    SoundCloudLaunchCard {
                        objectName: "soundCloudCard"
                        width: parent.width
                        track: trackState.track
                    }
                }
            }

            Section {
                width: parent.width
                title: qsTr("Comments")
            }

            CommentComposer {
                width: parent.width
                screenState: trackState
            }
        }

        delegate: CommentCard {
            x: page.margin
            width: list.width - 2 * page.margin
            onAuthorRequested: ScreenContext.navigator.openProfile(user.id)
        }

        footer: Item {
            width: list.width
            height: (list.count === 0 ? noComments.implicitHeight + 2 * Theme.spacingLarge : 0) + 80

            PlainLabel {
                id: noComments

                objectName: "noComments"
                x: page.margin
                y: Theme.spacingLarge
                visible: list.count === 0
                text: qsTr("No comments yet.")
                color: Theme.dimmedText
            }
        }
    }
    // qmllint enable unqualified
}
