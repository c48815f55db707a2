import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Vorsai

// The row of drop-down menus across the top of the shell. Every item forwards
// to something that lives elsewhere; the bar keeps no state.
MenuBar {
    id: bar

    // The player that the Playback menu drives.
    readonly property VorPlayer player: ScreenContext.player
    // The service's website.
    required property string website

    // A section of the shell, by its number.
    signal go(int section)
    signal refresh()
    signal logout()
    signal checkForUpdates()
    signal showShortcuts()
    signal showPreferences()

    // Opens the first menu, for the keyboard: the arrow keys go on from there.
    function openFirstMenu() {
        (itemAt(0) as MenuBarItem).triggered()
    }

    // Qt's menu bar takes a menu closed by Escape while the pointer rests on
    // its title for one still open: the next title the pointer reaches opens
    // by itself, and the click on it closes it again. Closing it the way its
    // title does puts the bar right; the keyboard then goes back to where it
    // was before the menu opened. (A menu its title closed leaves the focus on
    // the title; one closed by a choice leaves its title unlit.)
    function settle(menu: Menu, returnFocus: Item) {
        for (let index = 0; index < count; ++index) {
            const title = itemAt(index) as MenuBarItem
            if (menuAt(index) === menu && title.highlighted && !title.activeFocus) {
                title.triggered()
                if (returnFocus)
                    returnFocus.forceActiveFocus()
            }
        }
    }

    objectName: "menuBar"
    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
    spacing: 0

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

        // The pointer lights a title up as it passes: only an open menu
        // makes the name redundant.
        HoverToolTip {
            control: title
            text: title.text
            shown: title.hovered && !(title.menu && title.menu.visible)
        }
    }

    // The section table's entries of the menu `name`, put first in `menu` in
    // table order, each with a line under it where the table asks for one.
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    component SectionEntries: Instantiator {
        id: entries

        required property Menu menu
        required property string name
        // Where the next entry goes: after those already put.
        property int position: 0

        model: Sections.inMenu(name)
        delegate: Component {
            MenuEntry {
                required property var modelData

                glyph: modelData.glyph
                text: modelData.text
                hint: Shortcuts.hint("section", modelData.section)
                onTriggered: bar.go(modelData.section)
            }
        }
        onObjectAdded: (index, entry) => {
            entries.menu.insertItem(entries.position++, entry)
            if (entries.model[index].separatorAfter)
                entries.menu.insertItem(entries.position++, separator.createObject(bar))
        }
    }
    // qmllint enable unqualified

    Component {
        id: separator

        MenuSeparator {}
    }

    // A menu whose entries are made the first time it opens: the bar needs a
    // menu for each title, but most sessions open few of them, and every
    // entry made up front costs its items, bindings and the style's
    // animations at each start.
    // qmllint disable unqualified
    component EntryMenu: Menu {
        id: menu

        // What had the keyboard before the menu opened.
        property Item returnFocus: null
        // The entries, a MenuEntryList made on the first open.
        property Component entries: null
        property bool made: false

        // Makes the entries, unless they are made already.
        function make() {
            if (made || !entries)
                return
            made = true
            const list = entries.createObject(menu) as MenuEntryList
            for (let index = 0; index < list.entries.length; ++index) {
                const entry = list.entries[index]
                if (entry instanceof Menu)
                    menu.addMenu(entry as Menu)
                else if (entry instanceof Item)
                    menu.addItem(entry as Item)
            }
        }

        // As wide as its widest entry, and never narrower than the bar's
        // usual width: a longer text (another language) must not run into
        // its key.
        implicitWidth: {
            let widest = 248
            for (let index = 0; index < count; ++index) {
                const entry = itemAt(index)
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth + leftPadding + rightPadding)
            }
            return widest
        }
        topPadding: Theme.spacingSmall
        bottomPadding: Theme.spacingSmall
        onAboutToShow: {
            make()
            returnFocus = bar.Window.activeFocusItem
        }
        onClosed: bar.settle(menu, returnFocus)

        // The style's own, but with its shadow drawn only while the menu
        // shows: a closed menu kept an offscreen layer and four shader
        // effects of it, for each title of the bar.
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: menu.Material.menuItemHeight
            radius: 3
            color: menu.Material.dialogColor
            layer.enabled: menu.visible && menu.Material.elevation > 0
            layer.effect: ElevationEffect {
                elevation: menu.Material.elevation
            }
        }
    }
    // qmllint enable unqualified

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that the entries' components see this file's ids.)
    EntryMenu {
        id: fileMenu

        title: qsTr("File")
        entries: MenuEntryList {
            SectionEntries { menu: fileMenu; name: "File" }
            MenuEntry {
                glyph: "settings"
                text: qsTr("Preferences…")
                hint: Shortcuts.hint("preferences")
                onTriggered: bar.showPreferences()
            }
            MenuSeparator {}
            // Waits while a sign-out runs, whichever control started it.
            MenuEntry {
                glyph: "logout"
                text: qsTr("Sign out")
                enabled: !(ScreenContext.session?.signingOut ?? false)
                onTriggered: bar.logout()
            }
            MenuEntry { glyph: "power_settings_new"; text: qsTr("Quit"); hint: Shortcuts.hint("quit"); onTriggered: Qt.quit() }
        }
    }

    EntryMenu {
        id: viewMenu

        title: qsTr("View")
        entries: MenuEntryList {
            SectionEntries { menu: viewMenu; name: "View" }
            MenuEntry { glyph: "refresh"; text: qsTr("Refresh"); hint: Shortcuts.hint("refresh"); onTriggered: bar.refresh() }
            MenuEntry {
                glyph: "queue_music"
                text: qsTr("Up next")
                hint: Shortcuts.hint("queue")
                onTriggered: ScreenContext.navigator.openQueue()
            }
            MenuSeparator {}
            // New messages and notifications on the desktop while the window is
            // behind others (where the application shows them; tests have none);
            // the check box is the entry's own icon.
            MenuEntry {
                glyph: checked ? "check_box" : "check_box_outline_blank"
                text: qsTr("Desktop notifications")
                checkable: true
                checked: ScreenContext.notices?.enabled ?? false
                enabled: ScreenContext.notices !== null
                indicator: null
                onToggled: ScreenContext.notices.enabled = checked
            }
        }
    }

    EntryMenu {
        title: qsTr("Playback")
        // Room for the chapter entries' keys beside their names.
        implicitWidth: 300
        // The sleep timer's submenu opens from an entry like the others.
        delegate: MenuEntry {
            glyph: "bedtime"
        }
        entries: MenuEntryList {
            MenuEntry {
                glyph: "play_arrow"
                text: qsTr("Play / Pause")
                hint: Shortcuts.hint("playPause")
                onTriggered: bar.player.toggle()
            }
            MenuEntry {
                glyph: "skip_previous"
                text: qsTr("Previous track")
                hint: Shortcuts.hint("previous")
                onTriggered: bar.player.previous()
            }
            MenuEntry { glyph: "skip_next"; text: qsTr("Next track"); hint: Shortcuts.hint("next"); onTriggered: bar.player.next() }
            MenuEntry {
                glyph: "shuffle"
                text: bar.player.shuffleText
                hint: Shortcuts.hint("shuffle")
                onTriggered: bar.player.shuffle = !bar.player.shuffle
            }
            MenuEntry {
                glyph: bar.player.repeat === VorPlayer.RepeatOne ? "repeat_one" : "repeat"
                text: bar.player.repeatText
                hint: Shortcuts.hint("repeat")
                onTriggered: bar.player.cycleRepeat()
            }
            MenuSeparator {}
            MenuEntry {
                glyph: "fast_rewind"
                text: qsTr("Previous chapter")
                hint: Shortcuts.hint("previousChapter")
                enabled: bar.player.chapters.length > 0
                onTriggered: bar.player.previousChapter()
            }
            MenuEntry {
                glyph: "fast_forward"
                text: qsTr("Next chapter")
                hint: Shortcuts.hint("nextChapter")
                enabled: bar.player.chapters.length > 0
                onTriggered: bar.player.nextChapter()
            }
            MenuSeparator {}
            EntryMenu {
                title: qsTr("Sleep timer")
                entries: MenuEntryList {
                    MenuEntry {
                        glyph: "stop_circle"
                        text: qsTr("Stop after this track")
                        enabled: bar.player.currentTrack !== undefined
                        onTriggered: bar.player.sleepTimer.stopAfterTrack()
                    }
                    MenuEntry { glyph: "bedtime"; text: qsTr("In 15 minutes"); onTriggered: bar.player.sleepTimer.stopIn(15) }
                    MenuEntry { glyph: "bedtime"; text: qsTr("In 30 minutes"); onTriggered: bar.player.sleepTimer.stopIn(30) }
                    MenuEntry { glyph: "bedtime"; text: qsTr("In 45 minutes"); onTriggered: bar.player.sleepTimer.stopIn(45) }
                    MenuEntry { glyph: "bedtime"; text: qsTr("In 60 minutes"); onTriggered: bar.player.sleepTimer.stopIn(60) }
                    MenuEntry {
                        glyph: "timer_off"
                        text: qsTr("Cancel sleep timer")
                        enabled: bar.player.sleepTimer.active
                        onTriggered: bar.player.sleepTimer.cancel()
                    }
                }
            }
        }
    }

    EntryMenu {
        id: socialMenu

        title: qsTr("Social")
        entries: MenuEntryList {
            SectionEntries { menu: socialMenu; name: "Social" }
        }
    }

    EntryMenu {
        id: toolsMenu

        title: qsTr("Tools")
        entries: MenuEntryList {
            SectionEntries { menu: toolsMenu; name: "Tools" }
        }
    }

    EntryMenu {
        title: qsTr("Help")
        entries: MenuEntryList {
            MenuEntry {
                glyph: "keyboard"
                text: qsTr("Keyboard shortcuts")
                hint: Shortcuts.hint("shortcuts")
                onTriggered: bar.showShortcuts()
            }
            MenuEntry { glyph: "system_update"; text: qsTr("Check for Updates"); onTriggered: bar.checkForUpdates() }
            MenuSeparator {}
            MenuEntry {
                glyph: "language"
                text: qsTr("Vorsai website")
                onTriggered: WebLink.open(ScreenContext.launcher, bar.website)
            }
            MenuEntry { glyph: "info_outline"; text: qsTr("About Vorsai"); onTriggered: about.open() }
        }
    }
    // qmllint enable unqualified

    PopupOnDemand {
        id: about

        host: bar
        popupComponent: AboutDialog {}
    }
}
