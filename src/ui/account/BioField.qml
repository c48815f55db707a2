import QtQuick
import QtQuick.Controls
import Vorsai

// The profile's "Bio": a few lines of text with its label above it, growing
// from three to six lines, then scrolling; at most 2000 characters.
Column {
    id: box

    property string text
    readonly property int limit: 2000

    // The user changed the text to `text`.
    signal edited(string text)

    spacing: Theme.spacingTiny

    PlainLabel {
        text: qsTr("Bio")
        color: area.activeFocus ? Theme.accent : Theme.dimmedText
        font.pixelSize: Theme.fontCaption
    }

    ScrollView {
        objectName: "bioScroller"
        width: parent.width
        height: area.fittedHeight

        MultiLineField {
            id: area

            objectName: "bioArea"
            minimumLines: 3
            maximumLines: 6
            text: box.text
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            font.pixelSize: Theme.fontLarge
            leftPadding: Theme.spacingLarge
            rightPadding: Theme.spacingLarge
            topPadding: Theme.spacingMedium
            bottomPadding: Theme.spacingMedium
            Accessible.name: qsTr("Bio")
            background: Rectangle {
                radius: Theme.radiusMedium
                color: "transparent"
                border.width: area.activeFocus ? 2 : 1
                border.color: area.activeFocus ? Theme.accent : Theme.outline
            }
            // A TextArea has no length limit of its own.
            onTextChanged: {
                if (length > box.limit)
                    remove(box.limit, length)
                else if (text !== box.text)
                    box.edited(text)
            }
        }
    }

    CharacterCounter {
        objectName: "counter"
        anchors.right: parent.right
        count: area.length
        limit: box.limit
    }
}
