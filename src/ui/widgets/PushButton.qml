import QtQuick
import QtQuick.Controls
import Vorsai

// A Material push button of a dialog, a form or a message. It takes the focus
// from Tab only, so Space and Enter never press the last clicked button
// again, and shows the focus ring while it has it.
Button {
    id: control

    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    Accessible.name: text

    FocusRing {
        shown: control.visualFocus
        controlRadius: Theme.radiusSmall
    }
}
