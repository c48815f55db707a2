import QtQuick
import QtQuick.Shapes
import Vorsai

// Where a kept track shows (a card, a row, a page's header): waiting, a ring
// with the percentage while it comes, a mark once it is kept, or why it
// failed with "Try again" on a click. Made only for a track that has a copy
// (a Loader active while
// `ScreenContext.offline.count` and stateOf() say so), so a grid of tracks that have none makes none.
Item {
    id: mark

    required property double trackId

    // What the store says of the copy, read again when it changes.
    property string copyState: ""
    property real progress: 0
    property string reason: ""

    function refresh() {
        const store = ScreenContext.offline
        copyState = store ? store.stateOf(trackId) : ""
        progress = store ? store.progressOf(trackId) : 0
        reason = store ? store.reasonOf(trackId) : ""
    }

    objectName: "offlineMark"
    implicitWidth: Theme.iconMedium + 4
    implicitHeight: Theme.iconMedium + 4
    Component.onCompleted: refresh()
    onTrackIdChanged: refresh()
    Accessible.role: copyState === "failed" ? Accessible.Button : Accessible.StaticText
    Accessible.name: copyState === "kept" ? qsTr("Kept offline")
        : copyState === "failed" ? qsTr("Not kept offline: %1. Try again").arg(reason)
        : copyState === "downloading" ? qsTr("Keeping offline, %1 %").arg(Math.round(progress * 100))
        : qsTr("Waiting to be kept offline")
    Accessible.onPressAction: retry()

    function retry() {
        if (copyState === "failed" && ScreenContext.offline)
            ScreenContext.offline.retry(trackId)
    }

    Connections {
        target: ScreenContext.offline
        function onCopyChanged(changed: double) {
            if (changed === mark.trackId)
                mark.refresh()
        }
        function onCopiesChanged() {
            mark.refresh()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.scrim
    }

    Icon {
        anchors.centerIn: parent
        visible: mark.copyState !== "downloading"
        size: Theme.iconInline
        name: mark.copyState === "kept" ? "offline_pin"
            : mark.copyState === "failed" ? "error_outline" : "schedule"
        color: mark.copyState === "kept" ? Theme.accent
            : mark.copyState === "failed" ? Theme.error : Theme.secondaryText
    }

    Shape {
        id: ring

        objectName: "offlineRing"
        anchors.fill: parent
        visible: mark.copyState === "downloading"
        antialiasing: true

        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 2
                radiusY: ring.height / 2 - 2
                startAngle: -90
                sweepAngle: 360 * mark.progress
            }
        }
    }

    PlainLabel {
        objectName: "offlinePercent"
        anchors.centerIn: parent
        visible: mark.copyState === "downloading"
        text: Math.round(mark.progress * 100)
        font.pixelSize: Theme.fontBadge
        color: Theme.primaryText
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: mark.copyState === "failed" ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: mark.retry()

        PlainToolTip {
            visible: pointer.containsMouse
            text: mark.Accessible.name
        }
    }
}
