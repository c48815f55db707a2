import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// The short message at the bottom of the window. It draws what the window's
// message queue shows and forwards the action button; the queue decides what
// and how long.
Rectangle {
    id: bar

    // What the screen keeps at the bottom of the window (the player bar, a
    // composer): the message sits above it and never covers a control.
    property real clearance: 0

    objectName: "messageBar"
    width: Math.min(Math.max(content.implicitWidth + 32, 344), parent.width - 48)
    implicitHeight: Math.max(48, content.implicitHeight + 16)
    radius: Theme.radiusSmall
    // An inverted surface, as dark Material themes draw their snackbars, so the
    // message stands out from cards and pages alike.
    color: Theme.inverseSurface
    opacity: ScreenContext.messages.showing ? 1 : 0
    visible: opacity > 0
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: clearance + (ScreenContext.messages.showing ? Theme.spacingXLarge : Theme.spacingSmall)

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }
    Behavior on anchors.bottomMargin {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    // The bar is a surface: a click on it, beside its button, never reaches
    // the card beneath, and the pointer resting on it keeps the message.
    MouseArea {
        objectName: "messageSurface"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    HoverHandler {
        id: hover
    }

    Binding {
        target: ScreenContext.messages
        property: "held"
        value: hover.hovered && bar.visible
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall

        PlainLabel {
            objectName: "messageText"
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            text: ScreenContext.messages.text
            color: Theme.inverseText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
        }

        PushButton {
            objectName: "messageAction"
            visible: ScreenContext.messages.actionText !== ""
            text: ScreenContext.messages.actionText
            flat: true
            Material.foreground: Theme.inverseAccent
            onClicked: ScreenContext.messages.triggerAction()
        }
    }
}
