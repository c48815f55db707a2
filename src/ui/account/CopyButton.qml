import QtQuick
import Vorsai

// "Copy": puts `copiedText` on the clipboard, then says "Copied" until that
// text changes.
PushButton {
    id: button

    property string copiedText
    property bool copied: false

    text: copied ? qsTr("Copied") : qsTr("Copy")
    flat: true
    onCopiedTextChanged: copied = false
    onClicked: {
        if (!ScreenContext.clipboard)
            return
        ScreenContext.clipboard.setText(copiedText)
        copied = true
    }
}
