import QtQuick
import QtQuick.Layouts
import Vorsai

// One item of a form: its label in bold above the control, which is the
// block's child and is stretched to its width.
ColumnLayout {
    id: block

    property string label

    spacing: Theme.spacingSmall

    PlainLabel {
        Layout.fillWidth: true
        text: block.label
        font.pixelSize: Theme.fontBody
        font.bold: true
        elide: Text.ElideRight
    }
}
