import QtQuick
import QtQuick.Controls
import Vorsai

// What can be done with one track wherever it shows (a card, a row, a page's
// header, the player bar, the queue): play it, put it next or at the end of
// the queue, open its page or its artist's, copy its link, keep it offline or
// remove its copy; a row of the queue also leaves it. Opened with the right button, the Menu key or Shift+F10; it
// is made when it opens and goes when it closes, and gives the keyboard back
// to what had it.
//
// What Play means is the host's ("playChosen"): from a list, from a playlist,
// the track of a page, a row of the queue.
Menu {
    id: menu

    // The track (a track value).
    required property var track
    // The list the track shows in: its track page's queue.
    property RecordListModel list: null
    // The track's row in the player's queue, for a row of the queue; else -1.
    property int queueRow: -1
    // Whether Play is offered (the player bar has its own button for it).
    property bool playable: true
    // What had the keyboard before the menu opened.
    property Item returnFocus: null

    // Why a track cannot join the queue; "" when it can.
    readonly property string notQueueable: track.isSoundCloud
        ? qsTr("SoundCloud tracks play in SoundCloud's player, not in the queue.") : ""

    // Where kept tracks are; null where none are.
    readonly property OfflineStore offline: ScreenContext.offline
    // The menu lives while it is open: what the store says when it opens holds.
    readonly property bool kept: offline !== null && offline.stateOf(track.id) !== ""
    // Why the track cannot be kept offline; "" when it can.
    readonly property string notKeepable: offline !== null ? offline.refusalOf(track) : ""

    signal playChosen()

    // Opens the menu at `x`, `y` of `item`, or under the item's top left
    // corner when no point is given (the keyboard).
    function openAt(item: Item, x: real, y: real) {
        returnFocus = item.Window.activeFocusItem
        popup(item, x, y)
    }

    objectName: "trackMenu"
    implicitWidth: 264
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall
    onClosed: {
        if (returnFocus)
            returnFocus.forceActiveFocus()
        destroy()
    }

    MenuEntry {
        objectName: "trackMenuPlay"
        glyph: "play_arrow"
        text: qsTr("Play")
        visible: menu.playable
        height: visible ? implicitHeight : 0
        onTriggered: menu.playChosen()
    }
    MenuEntry {
        id: playNextEntry

        objectName: "trackMenuPlayNext"
        glyph: "queue_play_next"
        text: qsTr("Play next")
        enabled: menu.notQueueable === ""

        PlainToolTip {
            text: menu.notQueueable
            visible: playNextEntry.hovered && !playNextEntry.enabled
        }
        onTriggered: ScreenContext.playback.playNext(menu.track)
    }
    MenuEntry {
        id: addEntry

        objectName: "trackMenuAddToQueue"
        glyph: "add_to_queue"
        text: qsTr("Add to queue")
        enabled: menu.notQueueable === ""

        PlainToolTip {
            text: menu.notQueueable
            visible: addEntry.hovered && !addEntry.enabled
        }
        onTriggered: ScreenContext.playback.addToQueue(menu.track)
    }
    MenuSeparator {}
    MenuEntry {
        objectName: "trackMenuOpenTrack"
        glyph: "album"
        text: qsTr("Open track")
        onTriggered: ScreenContext.navigator.openTrack(menu.track.id, menu.list)
    }
    MenuEntry {
        objectName: "trackMenuOpenArtist"
        glyph: "person"
        text: qsTr("Open artist")
        onTriggered: ScreenContext.navigator.openProfile(menu.track.artist.id)
    }
    MenuEntry {
        objectName: "trackMenuCopyLink"
        glyph: "link"
        text: qsTr("Copy link")
        onTriggered: ScreenContext.copyTrackLink(menu.track)
    }
    MenuEntry {
        id: keepEntry

        objectName: "trackMenuKeepOffline"
        glyph: menu.kept ? "delete_outline" : "download_for_offline"
        text: menu.kept ? qsTr("Remove offline copy") : qsTr("Keep offline")
        visible: menu.offline !== null
        height: visible ? implicitHeight : 0
        enabled: menu.kept || menu.notKeepable === ""

        PlainToolTip {
            text: menu.notKeepable
            visible: keepEntry.hovered && !keepEntry.enabled
        }
        onTriggered: {
            if (menu.kept)
                menu.offline.remove(menu.track.id)
            else
                menu.offline.keep(menu.track)
        }
    }
    MenuEntry {
        objectName: "trackMenuRemove"
        glyph: "remove_circle_outline"
        text: qsTr("Remove from queue")
        visible: menu.queueRow >= 0
        height: visible ? implicitHeight : 0
        onTriggered: ScreenContext.player.removeAt(menu.queueRow)
    }
}
