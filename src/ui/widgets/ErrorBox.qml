import QtQuick
import QtQuick.Layouts
import Vorsai

// Stands in for a screen's content when its last load failed: the failure's
// text and "Try again", centred in the space it gets. It has no busy state of
// its own: the screen shows its loading state while the retry runs.
Item {
    id: box

    property string message

    // "Try again" was pressed.
    signal retry()

    objectName: "errorBox"
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(implicitWidth, box.width)
        spacing: Theme.spacingMedium

        PlainLabel {
            objectName: "errorMessage"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Math.max(0, box.width)
            text: box.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        PushButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Try again")
            highlighted: true
            font.capitalization: Font.MixedCase
            onClicked: box.retry()
        }
    }
}
