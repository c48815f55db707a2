import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// A menu entry: an icon, the label and the key that does the same from
// anywhere in the window (the shortcut table's), if there is one.
MenuItem {
    id: entry

    // Material icon name.
    required property string glyph
    property string hint

    objectName: "menuItem_" + text
    implicitHeight: 48
    leftPadding: Theme.spacingLarge
    rightPadding: Theme.spacingLarge

    contentItem: RowLayout {
        spacing: Theme.spacingMedium
        opacity: entry.enabled ? 1 : Theme.disabledOpacity

        Icon {
            name: entry.glyph
            size: Theme.iconSmall
            color: Theme.secondaryText
        }

        PlainLabel {
            Layout.fillWidth: true
            text: entry.text
            font.pixelSize: Theme.fontBody
        }

        PlainLabel {
            visible: entry.hint !== ""
            text: entry.hint
            font.pixelSize: Theme.fontCaption
            color: Theme.faintText
        }
    }
}
