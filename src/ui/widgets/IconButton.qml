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
    // The action is on its way: a small progress circle in place of the icon.
    // The button is not disabled by it; whoever sets it decides that.
    property bool busy: false

    text: name
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    Accessible.name: label

    contentItem: Icon {
        name: control.text
        size: control.size
        color: control.color
        opacity: control.busy ? 0 : control.enabled ? 1 : Theme.disabledOpacity
    }

    // Made while the button is busy: a window has dozens of these buttons,
    // and the style's circle brings its animations with it.
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    Loader {
        anchors.centerIn: parent
        active: control.busy
        sourceComponent: BusyIndicator {
            objectName: "buttonBusy"
            implicitWidth: control.size
            implicitHeight: control.size
            padding: 0
            // Set once made, so that the circle fades in as the style draws it.
            running: false
            Component.onCompleted: running = true
        }
    }
    // qmllint enable unqualified

    HoverToolTip {
        control: control
        text: control.label
        shown: control.hovered
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: control.width / 2
    }
}
