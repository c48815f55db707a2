import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// The signed-in user at the foot of the side panel: a click opens their
// profile, the gear their account settings.
AbstractButton {
    id: row

    // The user (an artist value).
    required property var user
    // The account settings are shown.
    property bool settingsSelected: false

    signal settingsClicked()

    objectName: "userRow"
    implicitHeight: 58
    hoverEnabled: true
    padding: 8
    // Room for the settings button, which is not part of the row's content.
    rightPadding: 8 + 36 + 4
    Accessible.name: user ? user.name : ""

    background: Rectangle {
        radius: 12
        color: row.hovered ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.035)
    }

    contentItem: RowLayout {
        spacing: 10

        Avatar {
            user: row.user
            size: 40
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "userName"
                Layout.fillWidth: true
                text: row.user ? row.user.name : ""
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "userHandle"
                Layout.fillWidth: true
                text: row.user ? "@" + row.user.username : ""
                color: Theme.dimmedText
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    ToolButton {
        id: settingsButton

        objectName: "settingsButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        padding: 0
        topInset: 0
        bottomInset: 0
        text: "settings"
        font.family: "Material Icons"
        font.pixelSize: 20
        font.capitalization: Font.MixedCase
        Material.foreground: row.settingsSelected ? Theme.accent : Qt.rgba(1, 1, 1, 0.7)
        Accessible.name: "Account settings"
        ToolTip.text: "Account settings"
        ToolTip.visible: hovered
        ToolTip.delay: 500
        background: Rectangle {
            radius: 18
            color: row.settingsSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
                 : settingsButton.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        }
        onClicked: row.settingsClicked()
    }
}
