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
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    hoverEnabled: true
    leftPadding: Theme.spacingMedium
    rightPadding: Theme.spacingMedium
    Accessible.name: label

    background: Rectangle {
        radius: Theme.radiusMedium
        color: control.selected ? Theme.selectedOverlay
             : control.hovered ? Theme.hoverOverlay
             : "transparent"
    }

    contentItem: RowLayout {
        spacing: Theme.spacingMedium

        Icon {
            name: control.glyph
            color: control.selected ? Theme.accent : Theme.secondaryText
        }

        PlainLabel {
            Layout.fillWidth: true
            text: control.label
            font.pixelSize: Theme.fontLarge
            font.weight: control.selected ? Font.DemiBold : Font.Normal
            color: control.selected ? Theme.primaryText : Theme.secondaryText
            elide: Text.ElideRight
        }
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: Theme.radiusMedium
    }
}
