import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vorsai

// The row of buttons along the foot of a ModalDialog. It draws no background
// of its own: the style's is square and would cut the card's rounded corners,
// and it keeps the buttons clear of those corners.
//
// A dialog whose confirmation cannot be taken back sets `destructive`: its
// confirming button wears the error colour, and Cancel has the keyboard as
// soon as the dialog opens, so an Enter or Space pressed out of habit
// destroys nothing.
DialogButtonBox {
    id: box

    // The dialog these buttons close; it says when it has opened. (The
    // templates' types: the style's own are other types than their users'.)
    property T.Popup dialog: null
    property bool destructive: false
    property T.AbstractButton confirmButton: null
    property T.AbstractButton cancelButton: null

    horizontalPadding: Theme.spacingLarge
    bottomPadding: Theme.spacingMedium
    background: null

    Binding {
        when: box.destructive && box.confirmButton !== null
        target: box.confirmButton
        property: "Material.foreground"
        value: Theme.error
    }

    Connections {
        target: box.dialog
        enabled: box.destructive && box.cancelButton !== null

        function onOpened() {
            box.cancelButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
