import QtQuick
import Vorsai

// The tracks of a screen as a grid of cards. The grid is as tall as all its
// rows and scrolls with the page around it; only the cards near the visible
// part of the page exist, so a list of hundreds stays light.
Item {
    id: grid

    required property RecordListModel tracks
    // The scroll area that moves the grid; the nearest one among the
    // ancestors when not given.
    property Flickable flickable: null
    // Whose current track the cards mark.
    readonly property VorPlayer player: ScreenContext.player

    objectName: "trackGrid"
    implicitHeight: CardGrids.tracks.height(width, tracks.count)
    height: implicitHeight

    readonly property int columns: CardGrids.tracks.columns(width)
    readonly property real cellWidth: CardGrids.tracks.cellWidth(width)
    readonly property real cellHeight: CardGrids.tracks.cellHeight(width)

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

        tracks: grid.tracks
    }

    // A window onto the grid that stays over the visible part of the page and
    // shows what lies under it, so it creates only the cards on screen.
    GridView {
        id: view

        objectName: "trackGridView"
        y: grid.viewTop
        width: grid.width + CardGrids.tracks.spacing
        height: grid.viewHeight
        interactive: false
        // A current item would be kept alive wherever it is; the grid has none.
        currentIndex: -1
        keyNavigationEnabled: false
        reuseItems: true
        cacheBuffer: Math.round(grid.cellHeight)
        cellWidth: grid.cellWidth + CardGrids.tracks.spacing
        cellHeight: grid.cellHeight + CardGrids.tracks.spacing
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
            onOpenRequested: ScreenContext.navigator.openTrack(recordId, grid.tracks)
            onArtistRequested: ScreenContext.navigator.openProfile(artist.id)
            onPlayRequested: actions.play(index)
        }
        // qmllint enable unqualified
    }

    onViewTopChanged: view.syncContent()
}
