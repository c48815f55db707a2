import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The shell's left column: the icon with the unread badges, the logo, the
// navigation, and at its foot the signed-in user and "Sign out".
Rectangle {
    id: panel

    required property ShellState shellState
    // Work under way for a section, by section number: the share done, 0 to
    // 1, or -1 while unknown. That section's row shows it.
    property var sectionProgress: ({})

    signal openProfile(var userId)
    signal logout()

    objectName: "sidePanel"
    color: Theme.chrome

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.divider
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        anchors.bottomMargin: Theme.spacingMedium
        spacing: 0

        RowLayout {
            spacing: Theme.spacingTiny

            Image {
                Accessible.ignored: true
                Layout.preferredWidth: 66
                Layout.preferredHeight: 66
                source: "qrc:/Vorsai/assets/vorsai_icon.png"
                sourceSize.width: 132
                sourceSize.height: 132
                smooth: true
            }

            Item { Layout.fillWidth: true }

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            Repeater {
                model: Sections.at("header")

                HeaderIcon {
                    required property var modelData

                    objectName: modelData.badge + "Icon"
                    glyph: modelData.icon
                    label: modelData.title
                    count: panel.shellState.badges[modelData.badge] ?? 0
                    selected: panel.shellState.currentSection === modelData.section
                    onClicked: panel.shellState.go(modelData.section)
                }
            }
            // qmllint enable unqualified
        }

        PlainLabel {
            Layout.topMargin: 14
            Layout.bottomMargin: 18
            Layout.leftMargin: Theme.spacingTiny
            text: qsTr("VORSAI")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            font.letterSpacing: 6
        }

        // qmllint disable unqualified
        // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
        Repeater {
            model: Sections.at("nav")

            Nav {
                required property var modelData

                objectName: "nav_" + modelData.title
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacingTiny
                glyph: modelData.icon
                label: modelData.title
                selected: panel.shellState.currentSection === modelData.section
                working: panel.sectionProgress[modelData.section] !== undefined
                progress: panel.sectionProgress[modelData.section] ?? -1
                onClicked: panel.shellState.go(modelData.section)
            }
        }
        // qmllint enable unqualified

        Item { Layout.fillHeight: true }

        UserRow {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacingSmall
            visible: panel.shellState.signedInUser !== undefined
            user: panel.shellState.signedInUser
            settingsSelected: panel.shellState.currentSection === section.section
            onClicked: panel.openProfile(user.id)
            onSettingsClicked: panel.shellState.go(section.section)
        }

        Nav {
            id: signOut

            // The stored session is being removed: no second click meanwhile.
            readonly property bool busy: ScreenContext.session?.signingOut ?? false

            objectName: "signOut"
            Layout.fillWidth: true
            glyph: "logout"
            label: busy ? qsTr("Signing out…") : qsTr("Sign out")
            enabled: !busy
            onClicked: panel.logout()

            BusyIndicator {
                objectName: "signOutBusy"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingMedium
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconSmall
                height: Theme.iconSmall
                padding: 0
                visible: signOut.busy
                running: visible
            }
        }
    }
}
