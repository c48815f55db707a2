import QtQuick
import QtQuick.Controls
import Vorsai

// An outlined button that chooses a file: an icon, and the chosen file's
// name (cut with an ellipsis when long) or what to choose.
AbstractButton {
    id: control

    // Material icon name.
    property string iconName

    implicitHeight: 44
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    leftPadding: Theme.spacingLarge
    rightPadding: Theme.spacingLarge
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radiusSmall
        color: control.pressed ? Theme.pressedOverlay : control.hovered ? Theme.hoverOverlay : "transparent"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.accent : Theme.outline
    }

    // No ids inside: the style defers creating its content item.
    contentItem: Item {
        implicitHeight: Theme.iconSmall

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: control.iconName
            size: Theme.iconSmall
            color: Theme.accent
        }

        PlainLabel {
            objectName: "fileChoiceText"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.iconSmall + Theme.spacingSmall
            width: parent.width - x
            text: control.text
            elide: Text.ElideMiddle
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: Theme.radiusSmall
    }
}
