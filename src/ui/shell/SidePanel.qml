import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The shell's left column: the icon with the unread badges, the logo, the
// navigation, and at its foot the signed-in user and "Sign out".
Rectangle {
    id: panel

    required property ShellState shellState

    signal openProfile(var userId)
    signal logout()

    objectName: "sidePanel"
    color: "#0C121A"

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.outline
        opacity: 0.5
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: 12
        spacing: 0

        RowLayout {
            spacing: 6

            Image {
                Layout.preferredWidth: 66
                Layout.preferredHeight: 66
                source: "qrc:/Vorsai/assets/vorsai_icon.png"
                sourceSize.width: 132
                sourceSize.height: 132
                smooth: true
            }

            Item { Layout.fillWidth: true }

            HeaderIcon {
                objectName: "notificationsIcon"
                glyph: "notifications"
                label: "Notifications"
                count: panel.shellState.notificationCount
                selected: panel.shellState.currentSection === ShellState.Notifications
                onClicked: panel.shellState.go(ShellState.Notifications)
            }

            HeaderIcon {
                objectName: "messagesIcon"
                glyph: "mail"
                label: "Messages"
                count: panel.shellState.messageCount
                selected: panel.shellState.currentSection === ShellState.Messages
                onClicked: panel.shellState.go(ShellState.Messages)
            }
        }

        Label {
            Layout.topMargin: 14
            Layout.bottomMargin: 18
            Layout.leftMargin: 4
            text: "VORSAI"
            font.pixelSize: 20
            font.bold: true
            font.letterSpacing: 6
        }

        // qmllint disable unqualified
        // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
        Repeater {
            model: [
                { glyph: "home", label: "Home", section: ShellState.Home },
                { glyph: "explore", label: "Discover", section: ShellState.Discover },
                { glyph: "search", label: "Search", section: ShellState.Search },
                { glyph: "local_fire_department", label: "Trending", section: ShellState.Trending },
                { glyph: "library_music", label: "Library", section: ShellState.Library },
                { glyph: "cloud_upload", label: "Upload", section: ShellState.Upload }
            ]

            Nav {
                required property var modelData

                objectName: "nav_" + modelData.label
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                glyph: modelData.glyph
                label: modelData.label
                selected: panel.shellState.currentSection === modelData.section
                onClicked: panel.shellState.go(modelData.section)
            }
        }
        // qmllint enable unqualified

        Item { Layout.fillHeight: true }

        UserRow {
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            visible: panel.shellState.signedInUser !== undefined
            user: panel.shellState.signedInUser
            settingsSelected: panel.shellState.currentSection === ShellState.AccountSettings
            onClicked: panel.openProfile(user.id)
            onSettingsClicked: panel.shellState.go(ShellState.AccountSettings)
        }

        Nav {
            objectName: "signOut"
            Layout.fillWidth: true
            glyph: "logout"
            label: "Sign out"
            onClicked: panel.logout()
        }
    }
}
