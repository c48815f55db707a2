import QtQuick
import Vorsai

// The outline of a text field of a form, in the accent while the field has
// the focus.
Rectangle {
    property bool focused: false

    implicitHeight: 44
    radius: Theme.radiusSmall
    color: "transparent"
    border.width: focused ? 2 : 1
    border.color: focused ? Theme.accent : Theme.outline
}
