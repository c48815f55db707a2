import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// "Up next": the track that plays and what follows, over whatever page shows,
// at the window's right edge. A row plays with Enter or a double click; the
// rows after the current one move by dragging their handle or with Alt+Up
// and Alt+Down, and leave with their remove button or Delete; the right
// button, the Menu key and Shift+F10 open a row's menu. Clear keeps the
// current track.
Drawer {
    id: pane

    objectName: "queuePane"
    edge: Qt.RightEdge
    width: Math.min(400, parent ? parent.width - 2 * Theme.spacingXLarge : 400)
    height: parent ? parent.height : 0
    // The list takes the keyboard as the pane opens.
    onOpened: list.forceActiveFocus(Qt.PopupFocusReason)

    QueuePaneState {
        id: queue

        objectName: "queueState"
        player: ScreenContext.player
    }

    // One context menu at a time, made for the row it opens on.
    Component {
        id: rowMenu

        TrackMenu {}
    }

    function openMenu(row: int, item: Item, x: real, y: real) {
        const menu = rowMenu.createObject(pane.contentItem, {
            track: queue.tracks.at(row), queueRow: row > 0 ? queue.queueRow(row) : -1
        }) as TrackMenu
        menu.playChosen.connect(() => queue.play(row))
        menu.openAt(item, x, y)
    }

    // Moves the row `from` to `to`, and the keyboard goes with it.
    function moveRow(from: int, to: int): bool {
        if (!queue.move(from, to))
            return false
        list.currentIndex = to
        return true
    }

    background: Rectangle {
        color: Theme.chrome

        Rectangle {
            width: 1
            height: parent.height
            color: Theme.divider
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("Up next")

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            spacing: Theme.spacingSmall

            PlainLabel {
                objectName: "queueTitle"
                Layout.fillWidth: true
                text: qsTr("Up next")
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            PushButton {
                objectName: "queueClear"
                text: qsTr("Clear")
                flat: true
                enabled: queue.hasUpcoming
                onClicked: queue.clear()
            }
            IconButton {
                objectName: "queueClose"
                name: "close"
                label: qsTr("Close")
                onClicked: pane.close()
            }
        }

        PlainLabel {
            objectName: "queueEmpty"
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLarge
            visible: queue.tracks.count === 0
            text: qsTr("Nothing is queued. Play a track, or add one with its menu.")
            color: Theme.dimmedText
            wrapMode: Text.Wrap
        }

        ListView {
            id: list

            objectName: "queueList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: queue.tracks
            keyNavigationEnabled: true
            activeFocusOnTab: true
            highlightFollowsCurrentItem: false
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Up next")

            Keys.onPressed: event => {
                const row = list.currentIndex
                if (row < 0 || row >= queue.tracks.count)
                    return
                const alt = event.modifiers === Qt.AltModifier
                // Alt with an arrow moves the row, or nothing (at the ends); it never moves the keyboard.
                if (alt && event.key === Qt.Key_Up)
                    pane.moveRow(row, row - 1)
                else if (alt && event.key === Qt.Key_Down)
                    pane.moveRow(row, row + 1)
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    queue.play(row)
                else if (event.key === Qt.Key_Delete && row > 0)
                    queue.remove(row)
                else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier))
                    pane.openMenu(row, list.currentItem, 0, list.currentItem.height)
                else
                    return
                event.accepted = true
            }

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            delegate: Rectangle {
                id: row

                required property int index
                required property string title
                required property var coverUrl
                required property var artist

                readonly property bool current: index === 0 && ScreenContext.player.currentTrackId >= 0
                readonly property bool keyboardCurrent: list.activeFocus && ListView.isCurrentItem

                objectName: "queueRow"
                width: list.width
                height: 64
                color: rowArea.containsMouse ? Theme.hoverOverlay : "transparent"
                z: handleArea.drag.active ? 1 : 0
                Accessible.role: Accessible.ListItem
                Accessible.name: current ? qsTr("Now playing: %1, by %2").arg(title).arg(artist.name)
                                         : qsTr("%1, by %2").arg(title).arg(artist.name)

                MouseArea {
                    id: rowArea

                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => {
                        list.currentIndex = row.index
                        if (mouse.button === Qt.RightButton)
                            pane.openMenu(row.index, row, mouse.x, mouse.y)
                    }
                    onDoubleClicked: queue.play(row.index)
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacingLarge
                    anchors.rightMargin: Theme.spacingSmall
                    spacing: Theme.spacingMedium

                    Cover {
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        url: row.coverUrl
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        PlainLabel {
                            objectName: "queueRowTitle"
                            Layout.fillWidth: true
                            text: row.title
                            font.bold: true
                            color: row.current ? Theme.accent : Theme.primaryText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            text: row.current ? qsTr("Now playing · %1").arg(row.artist.name) : row.artist.name
                            color: Theme.dimmedText
                            font.pixelSize: Theme.fontSmall
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    IconButton {
                        objectName: "queueRowRemove"
                        visible: row.index > 0
                        name: "remove_circle_outline"
                        label: qsTr("Remove from the queue")
                        onClicked: queue.remove(row.index)
                    }
                    // Dragged up or down, the row goes where it is let go.
                    Icon {
                        objectName: "queueRowHandle"
                        visible: row.index > 0
                        name: "drag_indicator"
                        color: Theme.dimmedText

                        MouseArea {
                            id: handleArea

                            anchors.fill: parent
                            anchors.margins: -Theme.spacingSmall
                            cursorShape: Qt.SizeVerCursor
                            drag.target: row
                            drag.axis: Drag.YAxis
                            onReleased: {
                                const to = Math.max(1, Math.min(queue.tracks.count - 1,
                                                                Math.round(row.y / row.height)))
                                // A move makes the rows anew, this one too: nothing of it is
                                // touched after the pane's moveRow().
                                if (!pane.moveRow(row.index, to))
                                    row.y = row.index * row.height // back to its place
                            }
                        }
                    }
                }

                FocusRing {
                    shown: row.keyboardCurrent
                    controlRadius: Theme.radiusSmall
                }
            }
            // qmllint enable unqualified
        }
    }
}
