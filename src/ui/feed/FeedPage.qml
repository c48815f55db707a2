import QtQuick
import Vorsai

// Home, Discover or Trending: one feed of tracks in the track grid.
LoadablePage {
    id: page

    // "home", "discover" or "trending", for the page's whole life.
    required property string kind

    objectName: "feedPage"
    title: feed.heading
    screenState: feed
    empty: feed.tracks.count === 0
    emptyText: feed.emptyText
    onRetry: feed.load()

    FeedPageState {
        id: feed

        objectName: "feedState"
        kind: page.kind
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    body: TrackGrid {
        tracks: feed.tracks
        flickable: page.flickable
    }
    // qmllint enable unqualified
}
