import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vorsai

// A modal dialog centred over the window on the dark scrim, drawn as a card.
// Its title is plain text (a title may carry a name from the service) and its
// buttons keep their labels as written.
Dialog {
    id: dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // The keyboard goes with the dialog: Escape closes it, Tab stays in it.
    focus: true
    font.capitalization: Font.MixedCase
    // The dialog itself is no control a screen reader announces when it
    // takes the keyboard: its first control does, with the dialog around
    // it, unless a field of the dialog took the keyboard already.
    onOpened: ScreenFocus.toFirstControl(contentItem.parent)

    // The dark theme's own scrim is light; a dark one keeps the window calm.
    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.card
        border.width: 1
        border.color: Theme.divider
    }

    header: PlainLabel {
        objectName: "dialogTitle"
        visible: dialog.title !== ""
        text: dialog.title
        elide: Text.ElideRight
        padding: Theme.spacingXLarge
        bottomPadding: 0
        color: Theme.primaryText
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
}
