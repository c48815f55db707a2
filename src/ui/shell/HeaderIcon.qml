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
    hoverEnabled: true
    Accessible.name: count > 0 ? label + ", " + badgeText.text + " unread" : label
    ToolTip.text: label
    ToolTip.visible: hovered
    ToolTip.delay: 500

    background: Rectangle {
        radius: 10
        color: control.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
             : control.hovered ? Qt.rgba(1, 1, 1, 0.07)
             : "transparent"
    }

    contentItem: Text {
        text: control.glyph
        font.family: "Material Icons"
        font.pixelSize: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.selected ? Theme.accent : Qt.rgba(1, 1, 1, 0.7)
    }

    Rectangle {
        objectName: "badge"
        visible: control.count > 0
        x: parent.width - width / 2 - 4
        y: -4
        width: Math.max(height, badgeText.implicitWidth + 8)
        height: 17
        radius: height / 2
        color: Theme.accent
        border.width: 2
        border.color: Theme.background

        Text {
            id: badgeText

            objectName: "badgeText"
            anchors.centerIn: parent
            text: control.count >= 100 ? "99+" : String(control.count)
            color: "white"
            font.pixelSize: 10
            font.bold: true
        }
    }
}
