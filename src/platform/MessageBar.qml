import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// The short message at the bottom of the window. It draws what the queue
// shows and forwards the action button; the queue decides what and how long.
Rectangle {
    id: bar

    required property MessageQueue queue

    objectName: "messageBar"
    width: Math.min(Math.max(content.implicitWidth + 32, 344), parent.width - 48)
    implicitHeight: Math.max(48, content.implicitHeight + 16)
    radius: 8
    // An inverted surface, as dark Material themes draw their snackbars, so the
    // message stands out from cards and pages alike.
    color: "#E6EAF0"
    opacity: queue.showing ? 1 : 0
    visible: opacity > 0
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: queue.showing ? 24 : 8

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }
    Behavior on anchors.bottomMargin {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8

        Label {
            objectName: "messageText"
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            text: bar.queue.text
            color: "#1B2027"
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }

        Button {
            objectName: "messageAction"
            visible: bar.queue.actionText !== ""
            text: bar.queue.actionText
            flat: true
            Material.foreground: "#0B63C9"
            onClicked: bar.queue.triggerAction()
        }
    }
}
