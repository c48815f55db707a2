import QtQuick
import Vorsai

// One message of a thread: the user's own at the right edge on the accent,
// the other person's at the left on a surface of its own, at most 560 wide;
// the text, and under it the time (and "Read" on the user's own read ones).
Item {
    id: bubble

    required property string body
    required property bool mine
    // The time line under the text, and the service's time it tells.
    property string footer
    property string createdAt

    readonly property int maxWidth: 560
    readonly property int sidePadding: 14

    objectName: "messageBubble"
    implicitHeight: box.height

    Rectangle {
        id: box

        objectName: "messageBox"
        x: bubble.mine ? bubble.width - width : 0
        width: Math.min(bubble.maxWidth, bubble.width,
                        Math.max(bodyText.implicitWidth, footerText.implicitWidth) + 2 * bubble.sidePadding)
        height: column.implicitHeight + 10 + 8
        radius: 16
        color: bubble.mine ? Theme.accent : Theme.otherBubble

        Column {
            id: column

            x: bubble.sidePadding
            y: 10
            width: box.width - 2 * bubble.sidePadding
            spacing: 5

            PlainLabel {
                id: bodyText

                objectName: "messageBody"
                width: parent.width
                text: bubble.body
                color: bubble.mine ? Theme.textOnAccent : Theme.primaryText
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                horizontalAlignment: bubble.mine ? Text.AlignRight : Text.AlignLeft
            }

            PlainLabel {
                id: footerText

                objectName: "messageFooter"
                width: parent.width
                text: bubble.footer
                color: Theme.dimmedText
                font.pixelSize: Theme.fontBadge
                horizontalAlignment: bubble.mine ? Text.AlignRight : Text.AlignLeft

                TimeHint {
                    time: bubble.createdAt
                }
            }
        }
    }
}
