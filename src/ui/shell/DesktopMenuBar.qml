import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// The row of drop-down menus across the top of the shell. Every item forwards
// to something that lives elsewhere; the bar keeps no state.
MenuBar {
    id: bar

    required property VorPlayer player
    // Opens the website.
    required property UrlLauncher launcher
    // The service's website.
    required property string website

    // A section of the shell, by its number.
    signal go(int section)
    signal refresh()
    signal logout()
    signal checkForUpdates()

    objectName: "menuBar"
    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
    spacing: 0

    // F5 is the hint at "Refresh"; it runs it while the shell is on screen.
    Shortcut {
        sequence: "F5"
        enabled: bar.visible
        onActivated: bar.refresh()
    }

    background: Rectangle {
        implicitHeight: 38
        color: "#0C121A"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.outline
            opacity: 0.6
        }
    }

    delegate: MenuBarItem {
        id: title

        objectName: "menuTitle_" + text
        implicitHeight: 34
        leftPadding: 12
        rightPadding: 12
        topPadding: 0
        bottomPadding: 0
        font.pixelSize: 14
        ToolTip.text: text
        ToolTip.visible: hovered && !highlighted
        ToolTip.delay: 700

        contentItem: Text {
            text: title.text
            font: title.font
            color: title.highlighted ? "white" : Qt.rgba(1, 1, 1, 0.7)
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: 6
            color: title.highlighted ? Qt.rgba(1, 1, 1, 0.09) : "transparent"
        }
    }

    // A menu entry: an icon, the label and, for "Refresh", the key hint.
    component Entry: MenuItem {
        id: entry

        // Material icon name.
        required property string glyph
        property string hint

        objectName: "menuItem_" + text
        implicitHeight: 48
        leftPadding: 16
        rightPadding: 16

        contentItem: RowLayout {
            spacing: 10

            Text {
                text: entry.glyph
                font.family: "Material Icons"
                font.pixelSize: 20
                color: Qt.rgba(1, 1, 1, 0.75)
            }

            Label {
                Layout.fillWidth: true
                text: entry.text
                font.pixelSize: 14
            }

            Label {
                visible: entry.hint !== ""
                text: entry.hint
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.45)
            }
        }
    }

    component EntryMenu: Menu {
        implicitWidth: 248
        topPadding: 6
        bottomPadding: 6
    }

    EntryMenu {
        title: "File"

        Entry { glyph: "cloud_upload"; text: "Upload track"; onTriggered: bar.go(ShellState.Upload) }
        MenuSeparator {}
        Entry { glyph: "settings"; text: "Account settings"; onTriggered: bar.go(ShellState.AccountSettings) }
        MenuSeparator {}
        Entry { glyph: "logout"; text: "Sign out"; onTriggered: bar.logout() }
    }

    EntryMenu {
        title: "View"

        Entry { glyph: "home"; text: "Home"; onTriggered: bar.go(ShellState.Home) }
        Entry { glyph: "explore"; text: "Discover"; onTriggered: bar.go(ShellState.Discover) }
        Entry { glyph: "search"; text: "Search"; onTriggered: bar.go(ShellState.Search) }
        Entry { glyph: "local_fire_department"; text: "Trending"; onTriggered: bar.go(ShellState.Trending) }
        Entry { glyph: "library_music"; text: "Library"; onTriggered: bar.go(ShellState.Library) }
        MenuSeparator {}
        Entry { glyph: "refresh"; text: "Refresh"; hint: "F5"; onTriggered: bar.refresh() }
    }

    EntryMenu {
        title: "Playback"

        Entry { glyph: "play_arrow"; text: "Play / Pause"; onTriggered: bar.player.toggle() }
        Entry { glyph: "skip_previous"; text: "Previous track"; onTriggered: bar.player.previous() }
        Entry { glyph: "skip_next"; text: "Next track"; onTriggered: bar.player.next() }
    }

    EntryMenu {
        title: "Social"

        Entry { glyph: "notifications"; text: "Notifications"; onTriggered: bar.go(ShellState.Notifications) }
        Entry { glyph: "mail"; text: "Messages"; onTriggered: bar.go(ShellState.Messages) }
    }

    EntryMenu {
        title: "Tools"

        Entry { glyph: "cloud_upload"; text: "Upload track"; onTriggered: bar.go(ShellState.Upload) }
        Entry { glyph: "manage_accounts"; text: "Account settings"; onTriggered: bar.go(ShellState.AccountSettings) }
    }

    EntryMenu {
        title: "Help"

        Entry { glyph: "system_update"; text: "Check for Updates"; onTriggered: bar.checkForUpdates() }
        MenuSeparator {}
        Entry { glyph: "language"; text: "Vorsai website"; onTriggered: WebLink.open(bar.launcher, bar.website) }
        Entry { glyph: "info_outline"; text: "About Vorsai"; onTriggered: about.open() }
    }

    AboutDialog {
        id: about
    }
}
