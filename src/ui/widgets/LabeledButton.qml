import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vorsai

// A button with a Material icon before its label, either filled with the
// accent colour (the main action of a block) or outlined (the others).
AbstractButton {
    id: control

    // Material icon name; none when empty.
    property string iconName
    // Filled with the accent colour rather than outlined.
    property bool filled: false
    // The action is on its way: a small progress circle in place of the icon.
    property bool busy: false

    implicitWidth: implicitContentWidth + 2 * 20
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: control.filled
               ? (control.pressed ? Theme.accentPressed : control.hovered ? Theme.accentHovered : Theme.accent)
               : (control.pressed ? Theme.pressedOverlay : control.hovered ? Theme.hoverOverlay : "transparent")
        border.width: control.filled ? 0 : 1
        border.color: control.visualFocus ? Theme.accent : Theme.outline
    }

    // No ids inside: the style defers creating its content item.
    // Sized by the row's own size, not its place: a button stretched by a
    // layout would otherwise feed its width back into its implicit width.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingSmall

            BusyIndicator {
                objectName: "buttonBusy"
                anchors.verticalCenter: parent.verticalCenter
                visible: control.busy
                running: visible
                // The accent would vanish on the filled button's own accent.
                Material.accent: control.filled ? Theme.textOnAccent : Theme.accent
                implicitWidth: Theme.iconSmall
                implicitHeight: Theme.iconSmall
                padding: 0
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.iconName !== "" && !control.busy
                name: control.iconName
                size: Theme.iconSmall
                color: control.filled ? Theme.textOnAccent : Theme.accent
            }

            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                color: control.filled ? Theme.textOnAccent : Theme.primaryText
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
            }
        }
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: control.height / 2
    }
}
