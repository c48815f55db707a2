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
        id: refreshKey

        sequence: "F5"
        enabled: bar.visible
        onActivated: bar.refresh()
    }

    background: Rectangle {
        implicitHeight: 38
        color: Theme.chrome

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    delegate: MenuBarItem {
        id: title

        objectName: "menuTitle_" + text
        implicitHeight: 34
        leftPadding: Theme.spacingMedium
        rightPadding: Theme.spacingMedium
        topPadding: 0
        bottomPadding: 0
        font.pixelSize: Theme.fontBody

        contentItem: PlainLabel {
            text: title.text
            font: title.font
            color: title.highlighted ? Theme.primaryText : Theme.secondaryText
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: Theme.radiusSmall
            color: title.highlighted ? Theme.pressedOverlay : title.hovered ? Theme.hoverOverlay : "transparent"
        }

        PlainToolTip {
            text: title.text
            visible: title.hovered && !title.highlighted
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
        leftPadding: Theme.spacingLarge
        rightPadding: Theme.spacingLarge

        contentItem: RowLayout {
            spacing: Theme.spacingMedium

            Icon {
                name: entry.glyph
                size: Theme.iconSmall
                color: Theme.secondaryText
            }

            PlainLabel {
                Layout.fillWidth: true
                text: entry.text
                font.pixelSize: Theme.fontBody
            }

            PlainLabel {
                visible: entry.hint !== ""
                text: entry.hint
                font.pixelSize: Theme.fontCaption
                color: Theme.faintText
            }
        }
    }

    // An entry that goes to a section: its title and icon unless given.
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    component SectionEntry: Entry {
        required property int section

        glyph: Sections.entry(section).icon
        text: Sections.entry(section).title
        onTriggered: bar.go(section)
    }
    // qmllint enable unqualified

    component EntryMenu: Menu {
        implicitWidth: 248
        topPadding: Theme.spacingSmall
        bottomPadding: Theme.spacingSmall
    }

    EntryMenu {
        title: qsTr("File")

        SectionEntry { section: ShellState.Upload; text: qsTr("Upload track") }
        MenuSeparator {}
        SectionEntry { section: ShellState.AccountSettings }
        MenuSeparator {}
        Entry { glyph: "logout"; text: qsTr("Sign out"); onTriggered: bar.logout() }
    }

    EntryMenu {
        title: qsTr("View")

        SectionEntry { section: ShellState.Home }
        SectionEntry { section: ShellState.Discover }
        SectionEntry { section: ShellState.Search }
        SectionEntry { section: ShellState.Trending }
        SectionEntry { section: ShellState.Library }
        MenuSeparator {}
        Entry { glyph: "refresh"; text: qsTr("Refresh"); hint: refreshKey.nativeText; onTriggered: bar.refresh() }
    }

    EntryMenu {
        title: qsTr("Playback")

        Entry { glyph: "play_arrow"; text: qsTr("Play / Pause"); onTriggered: bar.player.toggle() }
        Entry { glyph: "skip_previous"; text: qsTr("Previous track"); onTriggered: bar.player.previous() }
        Entry { glyph: "skip_next"; text: qsTr("Next track"); onTriggered: bar.player.next() }
    }

    EntryMenu {
        title: qsTr("Social")

        SectionEntry { section: ShellState.Notifications }
        SectionEntry { section: ShellState.Messages }
    }

    EntryMenu {
        title: qsTr("Tools")

        SectionEntry { section: ShellState.Upload; text: qsTr("Upload track") }
        SectionEntry { section: ShellState.AccountSettings; glyph: "manage_accounts" }
    }

    EntryMenu {
        title: qsTr("Help")

        Entry { glyph: "system_update"; text: qsTr("Check for Updates"); onTriggered: bar.checkForUpdates() }
        MenuSeparator {}
        Entry { glyph: "language"; text: qsTr("Vorsai website"); onTriggered: WebLink.open(bar.launcher, bar.website) }
        Entry { glyph: "info_outline"; text: qsTr("About Vorsai"); onTriggered: about.open() }
    }

    AboutDialog {
        id: about
    }
}
