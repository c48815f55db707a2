import QtQuick
import Vorsai

// The ring around a control that has the keyboard focus, just outside its
// edge and rounded like it. Only focus that came from the keyboard shows it
// (a control's visualFocus): a click never leaves a ring behind.
Rectangle {
    // The control's focus came from the keyboard.
    required property bool shown
    // The control's own corner radius.
    property real controlRadius: 0

    readonly property int outset: Theme.focusRingWidth + Theme.focusRingGap

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -outset
    visible: shown
    radius: controlRadius > 0 ? controlRadius + outset : 0
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
}
