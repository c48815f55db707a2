import QtQuick
import QtQuick.Controls

// The heading of a block inside a page.
Item {
    id: section

    property string title

    implicitWidth: label.implicitWidth
    implicitHeight: 28 + label.implicitHeight + 12

    Label {
        id: label

        objectName: "sectionTitle"
        y: 28
        width: parent.width
        text: section.title
        font.pixelSize: 20
        font.bold: true
        elide: Text.ElideRight
    }
}
