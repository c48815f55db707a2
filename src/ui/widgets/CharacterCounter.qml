import QtQuick
import Vorsai

// How much of a field's limit is used, "10 / 100", under the field's right
// end; every limited field of the application writes it the same way.
PlainLabel {
    // The characters typed, and the most the field takes.
    required property int count
    required property int limit

    text: qsTr("%1 / %2").arg(count).arg(limit)
    color: Theme.dimmedText
    font.pixelSize: Theme.fontCaption
}
