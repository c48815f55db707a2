import QtQuick
import QtQuick.Controls
import Vorsai

// A square icon button of the side panel's header with an unread badge:
// the count, "99+" from 100 on, and no badge at 0.
AbstractButton {
    id: control

    // Material icon name.
    required property string glyph
    // Shown as the tooltip.
    required property string label
    property int count: 0
    property bool selected: false

    implicitWidth: 38
    implicitHeight: 38
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    hoverEnabled: true
    Accessible.name: count > 0 ? qsTr("%1, %2 unread").arg(label).arg(badgeText.text) : label

    background: Rectangle {
        radius: Theme.radiusMedium
        color: control.selected ? Theme.selectedOverlay
             : control.hovered ? Theme.hoverOverlay
             : "transparent"
    }

    contentItem: Icon {
        name: control.glyph
        color: control.selected ? Theme.accent : Theme.secondaryText
    }

    HoverToolTip {
        control: control
        text: control.label
        shown: control.hovered
    }

    // Over the focus ring, whose line its rim of the panel's colour cuts
    // cleanly, with room around the count.
    Rectangle {
        objectName: "badge"
        z: 1
        visible: control.count > 0
        x: parent.width - width / 2 - 2
        y: -6
        width: Math.max(height, badgeText.implicitWidth + 2 * Theme.spacingSmall)
        height: badgeText.implicitHeight + 2 * border.width + 2
        radius: height / 2
        color: Theme.accent
        border.width: 2
        border.color: Theme.chrome

        PlainLabel {
            id: badgeText

            objectName: "badgeText"
            anchors.centerIn: parent
            text: control.count >= 100 ? "99+" : String(control.count)
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontBadge
            font.bold: true
        }
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: Theme.radiusMedium
    }
}
