import QtQuick
import QtQuick.Controls
import Vorsai

// Home, Discover or Trending: one feed of tracks in the track grid.
PageFrame {
    id: page

    required property Api api
    required property VorPlayer player
    // "home", "discover" or "trending", for the page's whole life.
    required property string kind

    signal openTrack(var track, var queue)
    signal openProfile(var userId)
    signal showMessage(string text)

    objectName: "feedPage"
    title: feed.heading

    FeedPageState {
        id: feed

        objectName: "feedState"
        api: page.api
        kind: page.kind
        Component.onCompleted: load()
    }

    Loader {
        objectName: "feedBody"
        width: parent.width
        sourceComponent: feed.loading ? busy
                         : feed.error !== "" ? failure
                         : feed.tracks.count > 0 ? trackGrid
                         : empty
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    Component {
        id: busy

        Item {
            height: page.viewportHeight

            BusyIndicator {
                objectName: "feedBusy"
                anchors.centerIn: parent
                running: true
            }
        }
    }

    Component {
        id: failure

        ErrorBox {
            height: page.viewportHeight
            message: feed.error
            onRetry: feed.load()
        }
    }

    Component {
        id: trackGrid

        TrackGrid {
            tracks: feed.tracks
            api: page.api
            player: page.player
            flickable: page.flickable
            onOpenTrack: (track, queue) => page.openTrack(track, queue)
            onOpenProfile: userId => page.openProfile(userId)
            onShowMessage: text => page.showMessage(text)
        }
    }

    Component {
        id: empty

        Item {
            height: page.viewportHeight

            Label {
                objectName: "feedEmpty"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                text: feed.emptyText
                color: Theme.dimmedText
                font.pixelSize: 16
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // qmllint enable unqualified
}
