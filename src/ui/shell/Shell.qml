import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// The signed-in window: the menu bar, the side panel with the header badges
// and the navigation, the current section's page, and the player bar.
// Track and profile pages are pushed over the whole window; short messages
// and pushed pages go through the window's services.
Rectangle {
    id: shell

    required property Api api
    required property VorPlayer player
    required property WindowServices services

    // Asks the application to sign out.
    signal logout()

    objectName: "shell"
    color: Theme.background

    // The helpers every page of the shell uses to move and to report.
    function openTrack(track, queue) {
        services.pages.push(trackPage, { track: track, queue: queue })
    }
    function openProfile(userId) {
        services.pages.push(profilePage, { userId: userId })
    }
    function showMessage(text) {
        services.messages.show(text)
    }

    ShellState {
        id: shellState

        objectName: "shellState"
        api: shell.api
        launcher: shell.services.launcher
        onShowMessage: text => shell.showMessage(text)
        onUpdateAnnounced: (notice, release) => {
            // The notice may outlive the shell (a sign-out while it shows):
            // the action then finds the dialog destroyed, without its
            // functions, and does nothing.
            const dialog = updateDialog
            shell.services.messages.show(notice, "VIEW UPDATE", () => {
                if (typeof dialog.show === "function")
                    dialog.show(release)
            }, 12000)
        }
        onUpdateDialogRequested: release => updateDialog.show(release)
    }

    Component.onCompleted: shellState.start()

    FirstFrame {
        window: shell.Window.window
        onShown: shellState.checkForUpdates(true)
    }

    Connections {
        target: shell.player

        function onPlaybackFailed(message) {
            shell.showMessage(message)
        }
    }

    UpdateDialog {
        id: updateDialog

        shellState: shellState
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DesktopMenuBar {
            Layout.fillWidth: true
            player: shell.player
            launcher: shell.services.launcher
            website: shellState.website
            onGo: section => shellState.go(section)
            onRefresh: shellState.refreshCurrent()
            onLogout: shell.logout()
            onCheckForUpdates: shellState.checkForUpdates(false)
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            SidePanel {
                Layout.preferredWidth: 230
                Layout.fillHeight: true
                shellState: shellState
                onOpenProfile: userId => shell.openProfile(userId)
                onLogout: shell.logout()
            }

            Loader {
                id: content

                objectName: "content"
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: shell.pageOf(shellState.currentSection)
            }

            // Every page reports through the same signals; a page without
            // one of them simply never sends it.
            Connections {
                target: content.item
                ignoreUnknownSignals: true

                function onOpenTrack(track, queue) {
                    shell.openTrack(track, queue)
                }
                function onOpenProfile(userId) {
                    shell.openProfile(userId)
                }
                function onShowMessage(text) {
                    shell.showMessage(text)
                }
            }
        }

        PlayerBar {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            player: shell.player
        }
    }

    function pageOf(section) {
        const pages = [homePage, discoverPage, searchPage, trendingPage, notificationsPage,
                       messagesPage, uploadPage, accountSettingsPage, libraryPage]
        return section >= 0 && section < pages.length ? pages[section] : busyPage
    }

    // Sections whose screens are still to come.
    component PlaceholderSection: PageFrame {
        objectName: "placeholderPage"
    }

    // Every section has its own component, so a switch always makes a new page.
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    Component { id: homePage; FeedPage { kind: "home"; api: shell.api; player: shell.player } }
    Component { id: discoverPage; FeedPage { kind: "discover"; api: shell.api; player: shell.player } }
    Component { id: searchPage; PlaceholderSection { title: "Search" } }
    Component { id: trendingPage; FeedPage { kind: "trending"; api: shell.api; player: shell.player } }
    Component { id: notificationsPage; PlaceholderSection { title: "Notifications" } }
    Component { id: messagesPage; PlaceholderSection { title: "Messages" } }
    Component { id: uploadPage; PlaceholderSection { title: "Upload" } }
    Component { id: accountSettingsPage; PlaceholderSection { title: "Account settings" } }
    Component { id: libraryPage; PlaceholderSection { title: "Library" } }

    Component {
        id: busyPage

        Item {
            BusyIndicator {
                objectName: "sectionBusy"
                anchors.centerIn: parent
                running: true
            }
        }
    }

    // Until the track page exists: the track's title over the whole window.
    Component {
        id: trackPage

        PushedPage {
            property var track
            property var queue

            objectName: "trackPage"
            title: "Track"
            onCloseRequested: shell.services.pages.pop()

            Label {
                objectName: "trackPageTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 48)
                text: track ? track.title : ""
                font.pixelSize: 28
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // Until the profile page exists.
    Component {
        id: profilePage

        PushedPage {
            property var userId

            objectName: "profilePage"
            title: "Profile"
            onCloseRequested: shell.services.pages.pop()
        }
    }
    // qmllint enable unqualified
}
