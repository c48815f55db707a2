import QtQuick
import QtQuick.Controls
import Vorsai

// A chip of a row of which one is chosen: outlined at rest, tinted with a
// check mark when chosen. Choosing only reports it; the owner sets `selected`.
AbstractButton {
    id: chip

    property bool selected: false

    implicitWidth: contentRow.implicitWidth + 2 * Theme.spacingMedium
    implicitHeight: 34
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: chip.clicked()
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: Theme.radiusSmall
        color: chip.selected ? Theme.selectedOverlay
             : chip.pressed ? Theme.pressedOverlay
             : chip.hovered ? Theme.hoverOverlay
             : "transparent"
        border.width: 1
        border.color: chip.selected || chip.visualFocus ? Theme.accent : Theme.outline
    }

    // A child rather than the contentItem: the style's deferred contentItem
    // cannot hold ids.
    contentItem: Item {}

    Row {
        id: contentRow

        anchors.centerIn: parent
        spacing: Theme.spacingTiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.selected
            name: "check"
            size: Theme.iconInline
            color: Theme.accent
        }

        PlainLabel {
            objectName: "chipText"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            color: chip.selected ? Theme.primaryText : Theme.secondaryText
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
    }

    FocusRing {
        shown: chip.visualFocus
        controlRadius: Theme.radiusSmall
    }
}
