import QtQuick
import Vorsai

// The tracks of a screen as a grid of cards. The grid is as tall as all its
// rows and scrolls with the page around it; only the cards near the visible
// part of the page exist, so a list of hundreds stays light.
Item {
    id: grid

    required property RecordListModel tracks
    required property VorPlayer player
    required property Api api
    required property WindowServices services
    // The scroll area that moves the grid; the nearest one among the
    // ancestors when not given.
    property Flickable flickable: null

    objectName: "trackGrid"
    implicitHeight: TrackGridLayout.height(width, tracks.count)
    height: implicitHeight

    readonly property int columns: TrackGridLayout.columns(width)
    readonly property real cellWidth: TrackGridLayout.cellWidth(width)
    readonly property real cellHeight: TrackGridLayout.cellHeight(width)

    // Where the grid's top is in the scroll area's content. Read again
    // whenever the content or the grid moves.
    readonly property real offsetInContent: {
        if (!flickable)
            return 0
        flickable.contentHeight
        grid.y
        grid.height
        return grid.mapToItem(flickable.contentItem, 0, 0).y
    }
    // The part of the grid on screen, in the grid's own coordinates.
    readonly property real viewHeight: flickable ? Math.min(height, flickable.height) : height
    readonly property real viewTop: flickable
        ? Math.max(0, Math.min(flickable.contentY - offsetInContent, height - viewHeight))
        : 0

    function findFlickable() {
        for (let item = grid.parent; item; item = item.parent) {
            if (item instanceof Flickable)
                return item
        }
        return null
    }

    Component.onCompleted: {
        if (!flickable)
            flickable = findFlickable()
    }

    TrackGridActions {
        id: actions

        api: grid.api
        player: grid.player
        services: grid.services
        tracks: grid.tracks
    }

    // A window onto the grid that stays over the visible part of the page and
    // shows what lies under it, so it creates only the cards on screen.
    GridView {
        id: view

        objectName: "trackGridView"
        y: grid.viewTop
        width: grid.width + TrackGridLayout.spacing
        height: grid.viewHeight
        interactive: false
        // A current item would be kept alive wherever it is; the grid has none.
        currentIndex: -1
        keyNavigationEnabled: false
        reuseItems: true
        cacheBuffer: Math.round(grid.cellHeight)
        cellWidth: grid.cellWidth + TrackGridLayout.spacing
        cellHeight: grid.cellHeight + TrackGridLayout.spacing
        model: grid.tracks

        // GridView moves its content by itself on a model reset; the window
        // must always show the part under it.
        onContentYChanged: syncContent()
        onCountChanged: syncContent()
        function syncContent() {
            if (contentY !== grid.viewTop)
                contentY = grid.viewTop
        }

        // qmllint disable unqualified
        // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
        delegate: TrackCard {
            required property int index
            required property double recordId

            objectName: "trackCard"
            width: grid.cellWidth
            height: grid.cellHeight
            current: recordId === grid.player.currentTrackId
            playing: current && grid.player.playing
            // The track page gets the grid's list as its queue.
            onOpenRequested: grid.services.navigator.openTrack(recordId, grid.tracks)
            onArtistRequested: grid.services.navigator.openProfile(artist.id)
            onPlayRequested: actions.play(index)
        }
        // qmllint enable unqualified
    }

    onViewTopChanged: view.syncContent()
}
