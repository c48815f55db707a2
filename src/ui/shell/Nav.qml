import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One row of the side panel's navigation: an icon and a label, highlighted
// while its section is shown.
AbstractButton {
    id: control

    // Material icon name.
    required property string glyph
    required property string label
    property bool selected: false

    implicitHeight: 42
    hoverEnabled: true
    leftPadding: 14
    rightPadding: 14
    Accessible.name: label

    background: Rectangle {
        radius: 10
        color: control.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
             : control.hovered ? Qt.rgba(1, 1, 1, 0.06)
             : "transparent"
    }

    contentItem: RowLayout {
        spacing: 14

        Text {
            text: control.glyph
            font.family: "Material Icons"
            font.pixelSize: 22
            color: control.selected ? Theme.accent : Qt.rgba(1, 1, 1, 0.72)
        }

        Label {
            Layout.fillWidth: true
            text: control.label
            font.pixelSize: 15
            font.weight: control.selected ? Font.DemiBold : Font.Normal
            color: control.selected ? "white" : Qt.rgba(1, 1, 1, 0.82)
            elide: Text.ElideRight
        }
    }
}
