import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// SoundCloud's own player for a SoundCloud track, in an embedded web view, on
// the track's page. It stops the built-in player as it starts. Three faces:
// "Loading" while the web view starts, the player, or the reason the player
// cannot be shown with "Open on SoundCloud". The web view lives exactly as
// long as the card; the card sizes its own height.
Item {
    id: card

    // The SoundCloud track; only its outside address is used.
    required property track track
    // The colour the card sits on: the player's corners are rounded by
    // drawing it over them.
    property color backdrop: Theme.background

    readonly property int boxHeight: 300
    readonly property int boxRadius: 12

    implicitWidth: 480
    implicitHeight: cardState.failed ? fallback.implicitHeight : boxHeight

    SoundCloudLaunchCardState {
        id: cardState

        objectName: "soundCloudCardState"
        track: card.track
        webView: webView
    }

    EmbeddedWebView {
        id: webView

        objectName: "soundCloudWebView"
        host: surface
    }

    Component.onCompleted: cardState.start()

    Rectangle {
        id: playerBox

        objectName: "soundCloudPlayerBox"
        width: card.width
        height: card.boxHeight
        visible: !cardState.failed
        radius: card.boxRadius
        color: Theme.soundCloudSurface

        Column {
            objectName: "soundCloudLoading"
            anchors.centerIn: parent
            visible: !cardState.ready
            spacing: Theme.spacingMedium

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
            }

            PlainLabel {
                objectName: "soundCloudLoadingText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Loading SoundCloud player…")
                color: Theme.dimmedText
            }
        }

        // The web view's surface fills this item once the page is handed over.
        Item {
            id: surface

            objectName: "soundCloudSurface"
            anchors.fill: parent
            visible: cardState.ready
        }

        // Qt Quick 6.4 clips to rectangles only: the rounded corners are
        // the backdrop drawn over the page's corners.
        Item {
            anchors.fill: parent
            visible: cardState.ready
            clip: true

            Rectangle {
                anchors.fill: parent
                anchors.margins: -card.boxRadius
                radius: 2 * card.boxRadius
                color: "transparent"
                border.width: card.boxRadius
                border.color: card.backdrop
            }
        }
    }

    Rectangle {
        id: fallback

        objectName: "soundCloudFallback"
        width: card.width
        implicitHeight: fallbackRow.implicitHeight + 2 * fallbackRow.anchors.margins
        height: implicitHeight
        visible: cardState.failed
        radius: card.boxRadius
        color: Theme.soundCloudSurface

        RowLayout {
            id: fallbackRow

            anchors.fill: parent
            anchors.margins: 18
            spacing: 0

            Icon {
                name: "cloud_off"
                size: 34
            }

            ColumnLayout {
                Layout.leftMargin: 14
                Layout.fillWidth: true
                spacing: Theme.spacingTiny

                PlainLabel {
                    objectName: "soundCloudUnavailable"
                    Layout.fillWidth: true
                    text: qsTr("SoundCloud player unavailable")
                    font.pixelSize: 17
                    font.bold: true
                    wrapMode: Text.Wrap
                }

                PlainLabel {
                    objectName: "soundCloudFailure"
                    Layout.fillWidth: true
                    text: cardState.failure
                    color: Theme.dimmedText
                    wrapMode: Text.Wrap
                }
            }

            LabeledButton {
                objectName: "openOnSoundCloud"
                Layout.leftMargin: Theme.spacingLarge
                iconName: "open_in_new"
                text: qsTr("Open on SoundCloud")
                onClicked: cardState.openExternal()
            }
        }
    }
}
