import QtQuick
import Vorsai

// The tracks of a screen as a grid of cards. The grid is as tall as all its
// rows and scrolls with the page around it; only the cards near the visible
// part of the page exist, so a list of hundreds stays light.
//
// For the keyboard the grid is one stop of the Tab order: the arrow keys,
// Home and End move between its cards (the page scrolls to show the one
// reached), Enter opens that card's track and Space plays it (or pauses and
// resumes it, when it is the track that plays). A card played with the mouse
// becomes the keyboard's card.
Item {
    id: grid

    required property RecordListModel tracks
    // The scroll area that moves the grid; the nearest one among the
    // ancestors when not given.
    property Flickable flickable: null
    // Whose current track the cards mark.
    readonly property VorPlayer player: ScreenContext.player

    // The card the keyboard is on; -1 until the grid first has the focus.
    property int keyIndex: -1

    objectName: "trackGrid"
    activeFocusOnTab: tracks.count > 0
    Accessible.role: Accessible.List
    // The card the keyboard is on, for a screen reader that reads the grid.
    Accessible.name: keyIndex >= 0 && keyIndex < tracks.count
                     ? qsTr("Tracks: %1").arg(tracks.at(keyIndex).title) : qsTr("Tracks")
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

    // The first card on screen, where the keyboard starts.
    function firstShownIndex(): int {
        const row = Math.ceil(viewTop / view.cellHeight)
        return Math.min(tracks.count - 1, row * columns)
    }

    // Space on the card that plays pauses or resumes it; on any other card it
    // starts that one.
    function playOrToggle(trackId: double) {
        if (trackId === player.currentTrackId)
            player.toggle()
        else
            ScreenContext.playback.play(tracks, trackId)
    }

    Component {
        id: cardMenu

        TrackMenu {}
    }

    // The menu of the track of `index`, at `x`, `y` of `item`.
    function openMenu(index: int, item: Item, x: real, y: real) {
        const track = tracks.at(index)
        const menu = cardMenu.createObject(grid, { track: track, list: tracks }) as TrackMenu
        menu.playChosen.connect(() => ScreenContext.playback.play(tracks, track.id))
        menu.openAt(item, x, y)
    }

    function moveKey(index: int) {
        keyIndex = Math.max(0, Math.min(tracks.count - 1, index))
        reveal(keyIndex)
    }

    // Scrolls the page just enough to show the card of `index` whole, with
    // its focus ring.
    function reveal(index: int) {
        if (!flickable)
            return
        const top = offsetInContent + Math.floor(index / columns) * view.cellHeight - Theme.spacingSmall
        const bottom = top + cellHeight + 2 * Theme.spacingSmall
        const maxY = Math.max(0, flickable.contentHeight - flickable.height)
        if (top < flickable.contentY)
            flickable.contentY = Math.min(maxY, top)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(maxY, bottom - flickable.height)
    }

    // A reload may leave fewer cards than the keyboard's place.
    Connections {
        target: grid.tracks

        function onCountChanged() {
            if (grid.keyIndex >= grid.tracks.count)
                grid.keyIndex = grid.tracks.count - 1
        }
    }

    onActiveFocusChanged: {
        if (activeFocus && (keyIndex < 0 || keyIndex >= tracks.count))
            moveKey(firstShownIndex())
    }

    Keys.onPressed: event => {
        if (tracks.count === 0)
            return
        // The Menu key or Shift+F10: the menu of the keyboard's card.
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            const card = view.itemAtIndex(keyIndex)
            if (card)
                openMenu(keyIndex, card, Theme.spacingLarge, card.height / 2)
            event.accepted = true
            return
        }
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        switch (event.key) {
        case Qt.Key_Left: moveKey(keyIndex - 1); break
        case Qt.Key_Right: moveKey(keyIndex + 1); break
        case Qt.Key_Up:
            if (keyIndex < columns)
                return // the first row: the key is the page's
            moveKey(keyIndex - columns)
            break
        case Qt.Key_Down:
            if (Math.floor(keyIndex / columns) === Math.floor((tracks.count - 1) / columns))
                return // the last row
            moveKey(keyIndex + columns)
            break
        case Qt.Key_Home: moveKey(0); break
        case Qt.Key_End: moveKey(tracks.count - 1); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            ScreenContext.navigator.openTrack(tracks.at(keyIndex).id, tracks)
            break
        case Qt.Key_Space: playOrToggle(tracks.at(keyIndex).id); break
        default: return
        }
        event.accepted = true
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
            trackId: recordId
            width: grid.cellWidth
            height: grid.cellHeight
            current: recordId === grid.player.currentTrackId
            keyboardCurrent: grid.activeFocus && index === grid.keyIndex
            playing: current && grid.player.playing
            // The track page gets the grid's list as its queue.
            onOpenRequested: ScreenContext.navigator.openTrack(recordId, grid.tracks)
            onArtistRequested: ScreenContext.navigator.openProfile(artist.id)
            onMenuRequested: (x, y) => {
                grid.keyIndex = index
                grid.openMenu(index, this, x, y)
            }
            onPlayRequested: {
                // The keyboard goes on from the card the mouse played.
                grid.keyIndex = index
                ScreenContext.playback.play(grid.tracks, recordId)
            }
        }
        // qmllint enable unqualified
    }

    onViewTopChanged: view.syncContent()
}
