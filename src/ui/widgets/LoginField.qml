import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vorsai

// An outlined text field whose label sits inside it while it is empty and
// rests on its outline once it has focus or text.
TextField {
    id: field

    required property string label
    readonly property bool raised: activeFocus || text !== ""

    implicitHeight: 54
    leftPadding: 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14
    font.pixelSize: Theme.fontLarge
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    Accessible.name: label
    // Qt blanks the accessible name of a password field; the description,
    // which it takes from the placeholder, still says what the field is.
    // The label above shows instead of the placeholder.
    placeholderText: echoMode === TextInput.Password ? label : ""
    placeholderTextColor: "transparent"

    background: Rectangle {
        radius: Theme.radiusMedium
        color: "transparent"
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent
                                        : field.hovered ? Theme.strongOutline : Theme.outline

        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }
    }

    PlainLabel {
        objectName: "fieldLabel"
        x: 12
        y: field.raised ? -height / 2 : (field.height - height) / 2
        leftPadding: 4
        rightPadding: 4
        text: field.label
        font.pixelSize: field.raised ? Theme.fontCaption : Theme.fontLarge
        color: field.activeFocus ? Theme.accent : Theme.dimmedText
        // Masks the outline behind the raised label.
        background: Rectangle {
            color: Theme.card
            visible: field.raised
        }

        Behavior on y {
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
        Behavior on font.pixelSize {
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
    }
}
