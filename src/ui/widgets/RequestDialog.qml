import QtQuick
import QtQuick.Controls
import Vorsai

// A modal dialog that answers its request once, when it has closed: `answer`
// stays undefined when it is closed with Escape or a click outside.
ModalDialog {
    required property QmlDialogs bridge
    required property int request
    property var answer: undefined
    property int preferredWidth: 440

    width: Math.min(preferredWidth, Overlay.overlay ? Overlay.overlay.width - 2 * Theme.spacingXLarge
                                                    : preferredWidth)
    onClosed: {
        bridge.answer(request, answer)
        destroy()
    }
}
