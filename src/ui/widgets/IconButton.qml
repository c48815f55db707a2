import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vorsai

// A tool button that shows a Material icon. Its text is the icon's name;
// `label` says what it does, as its tooltip and to assistive tools.
ToolButton {
    id: control

    // Material icon name.
    property string name
    // What the button does.
    property string label
    property int size: Theme.iconMedium
    property color color: Theme.primaryText

    text: name
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    Accessible.name: label

    contentItem: Icon {
        name: control.text
        size: control.size
        color: control.color
        opacity: control.enabled ? 1 : Theme.disabledOpacity
    }

    PlainToolTip {
        text: control.label
        visible: control.hovered && control.label !== ""
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: control.width / 2
    }
}
