import QtQuick
import Vorsai

// A one-line outlined field with a length limit and the count of what is
// typed under its right end.
Column {
    id: box

    property alias text: field.text
    property alias label: field.label
    property alias inputMethodHints: field.inputMethodHints
    property int limit: 32767

    // The user changed the text.
    signal textEdited()

    spacing: Theme.spacingTiny

    LoginField {
        id: field

        objectName: "field"
        width: parent.width
        label: ""
        maximumLength: box.limit
        onTextEdited: box.textEdited()
    }

    CharacterCounter {
        objectName: "counter"
        anchors.right: parent.right
        count: field.length
        limit: box.limit
    }
}
