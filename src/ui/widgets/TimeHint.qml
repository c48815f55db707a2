import QtQuick
import Vorsai

// Over a time shown short: the time in full (TimeText.hint) in a tooltip
// while the pointer rests on it. The tooltip is made the first time the
// pointer comes: every row of a list has one.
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

    HoverToolTip {
        control: box
        shown: hover.hovered
        text: box.text
    }
}
