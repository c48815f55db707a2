import QtQuick
import Vorsai

// The heading of a block inside a page.
Item {
    id: section

    property string title

    implicitWidth: label.implicitWidth
    implicitHeight: 28 + label.implicitHeight + 12

    PlainLabel {
        id: label

        objectName: "sectionTitle"
        y: 28
        width: parent.width
        text: section.title
        font.pixelSize: Theme.fontTitle
        font.bold: true
        elide: Text.ElideRight
    }
}
