import QtQuick
import QtQuick.Controls
import Vorsai

// A choice that is on or off: a row of a settings card ending in a switch.
// The switch only reports a toggle: the owner sets `checked` from the choice.
SettingsRow {
    id: row

    property bool checked
    property alias switchName: control.objectName

    signal toggled(bool on)

    Switch {
        id: control

        focusPolicy: Qt.TabFocus
        checked: row.checked
        Accessible.name: row.title
        Accessible.description: row.line
        // Qt 6.4 leaves an assistive tool's press unanswered.
        Accessible.onPressAction: {
            control.toggle()
            control.toggled()
        }
        onToggled: row.toggled(checked)

        FocusRing {
            shown: control.visualFocus
            controlRadius: Theme.radiusSmall
        }
    }
}
