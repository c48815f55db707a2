import QtQuick
import QtQuick.Layouts
import Vorsai

// Across the top of the shell while the service cannot be reached: what
// still works, and "Try again" to check at once instead of at the next check.
Rectangle {
    id: bar

    objectName: "offlineBar"
    // Made in the shell, across its width.
    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight + 2 * Theme.spacingSmall
    color: Theme.unreadSurface

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacingLarge
        spacing: Theme.spacingMedium

        PlainLabel {
            objectName: "offlineText"
            Layout.fillWidth: true
            text: ScreenContext.connection.offlineText
            wrapMode: Text.Wrap
        }

        PushButton {
            objectName: "offlineRetry"
            text: qsTr("Try again")
            font.capitalization: Font.MixedCase
            onClicked: ScreenContext.connection.tryAgain()
        }
    }
}
