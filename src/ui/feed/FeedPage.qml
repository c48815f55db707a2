import QtQuick
import Vorsai

// Home, Discover or Trending: one feed of tracks in the track grid.
LoadablePage {
    id: page

    required property Api api
    required property VorPlayer player
    required property WindowServices services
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
        api: page.api
        player: page.player
        services: page.services
        kind: page.kind
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    body: TrackGrid {
        tracks: feed.tracks
        api: page.api
        player: page.player
        services: page.services
        flickable: page.flickable
    }
    // qmllint enable unqualified
}
