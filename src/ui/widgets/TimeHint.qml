import QtQuick
import Vorsai

// Over a time shown short: the time in full (TimeText.hint) in a tooltip
// while the pointer rests on it. The tooltip is made only then: every row
// of a list has one.
Item {
    id: box

    // The service's timestamp.
    property string time
    readonly property string text: time === "" ? "" : TimeText.hint(time)

    objectName: "timeHint"
    anchors.fill: parent

    HoverHandler {
        id: hover

        enabled: box.text !== ""
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    Loader {
        active: hover.hovered
        sourceComponent: PlainToolTip {
            objectName: "timeHintTip"
            parent: box
            text: box.text
            visible: true
        }
    }
    // qmllint enable unqualified
}
