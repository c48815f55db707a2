import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The tracks kept on this computer, newest first unless another order is
// chosen: a search field, the order, the space they take of the space
// allowed and "Remove all"; one row per track with its title, artist, size
// and state, Play (the kept tracks shown are the queue) and Remove. The rows
// are those of one list, so only those on screen exist.
LoadablePage {
    id: page

    objectName: "offlinePage"
    title: qsTr("Offline")
    screenState: offlineState
    bodyScrolls: true

    OfflinePageState {
        id: offlineState

        objectName: "offlineState"
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    body: ListView {
        id: list

        objectName: "offlineList"
        height: page.viewportHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: offlineState.tracks
        spacing: Theme.spacingSmall
        reuseItems: true
        currentIndex: -1
        keyNavigationEnabled: false
        ScrollBar.vertical: ScrollBar {}

        header: Item {
            width: list.width
            height: headerRow.implicitHeight + Theme.spacingLarge

            RowLayout {
                id: headerRow

                x: page.sideMargin
                width: parent.width - 2 * page.sideMargin
                spacing: Theme.spacingSmall

                TextField {
                    objectName: "offlineFilter"
                    Layout.preferredWidth: 280
                    placeholderText: qsTr("Search kept tracks")
                    text: offlineState.filter
                    onTextEdited: offlineState.filter = text
                    Accessible.name: qsTr("Search kept tracks")
                }

                ComboBox {
                    objectName: "offlineOrder"
                    Layout.preferredWidth: 180
                    textRole: "text"
                    valueRole: "value"
                    model: [
                        { value: OfflinePageState.Newest, text: qsTr("Newest first") },
                        { value: OfflinePageState.Title, text: qsTr("By title") },
                        { value: OfflinePageState.Artist, text: qsTr("By artist") },
                        { value: OfflinePageState.Size, text: qsTr("Largest first") }
                    ]
                    Component.onCompleted: currentIndex = indexOfValue(offlineState.order)
                    onActivated: offlineState.order = currentValue
                    Accessible.name: qsTr("Order")
                }

                PlainLabel {
                    objectName: "offlineSpace"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: offlineState.spaceText
                    color: Theme.dimmedText
                    elide: Text.ElideLeft
                }

                LabeledButton {
                    objectName: "offlineRemoveAll"
                    text: qsTr("Remove all")
                    iconName: "delete_sweep"
                    enabled: !offlineState.empty
                    onClicked: offlineState.removeAll()
                }
            }
        }

        delegate: AbstractButton {
            id: row

            required property int index
            required property double recordId
            required property string title
            required property var artist

            objectName: "offlineRow"
            x: page.sideMargin
            width: list.width - 2 * page.sideMargin
            implicitHeight: 60
            focusPolicy: Qt.TabFocus
            // Qt 6.4 leaves an assistive tool's press unanswered.
            Accessible.onPressAction: row.clicked()
            Accessible.name: qsTr("%1, by %2").arg(title).arg(artist.name)
            onClicked: ScreenContext.navigator.openTrack(recordId, offlineState.tracks)

            background: Rectangle {
                radius: Theme.radiusMedium
                color: Theme.card

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: row.pressed ? Theme.pressedOverlay : row.hovered ? Theme.hoverOverlay : "transparent"
                }
            }

            contentItem: RowLayout {
                spacing: Theme.spacingMedium

                OfflineMark {
                    Layout.leftMargin: Theme.spacingMedium
                    trackId: row.recordId
                }

                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    PlainLabel {
                        objectName: "offlineRowTitle"
                        width: parent.width
                        text: row.title
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    PlainLabel {
                        width: parent.width
                        text: row.artist.name
                        color: Theme.dimmedText
                        font.pixelSize: Theme.fontSmall
                        elide: Text.ElideRight
                    }
                }

                PlainLabel {
                    objectName: "offlineRowSize"
                    // Read again as the copy grows.
                    text: offlineState.spaceText, offlineState.sizeText(row.recordId)
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontSmall
                }

                IconButton {
                    objectName: "offlineRowPlay"
                    name: "play_arrow"
                    label: qsTr("Play")
                    onClicked: ScreenContext.playback.play(offlineState.tracks, row.recordId)
                }

                IconButton {
                    objectName: "offlineRowRemove"
                    Layout.rightMargin: Theme.spacingSmall
                    name: "delete_outline"
                    label: qsTr("Remove offline copy")
                    onClicked: offlineState.remove(row.recordId)
                }
            }
        }

        footer: Item {
            width: list.width
            height: (list.count === 0 ? nothing.implicitHeight + 2 * Theme.spacingHuge : 0) + page.bottomMargin

            Column {
                id: nothing

                objectName: "noOfflineTracks"
                visible: list.count === 0
                y: Theme.spacingHuge
                width: parent.width
                spacing: Theme.spacingMedium

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "download_for_offline"
                    size: 64
                    color: Theme.faintText
                }

                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: offlineState.empty ? qsTr("No tracks kept offline yet. Choose “Keep offline” in a track's menu.")
                        : qsTr("No kept track matches.")
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontLarge
                }
            }
        }
    }
    // qmllint enable unqualified
}
