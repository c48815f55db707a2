import QtQuick
import QtQuick.Layouts
import Vorsai

// The signed-in window: the menu bar, the side panel with the header badges
// and the navigation, the current section's page, and the player bar.
// Track and profile pages open over the whole window through the navigator.
// It draws no background of its own: the window's colour is the same, and a
// fill of the whole window would be painted again with every redraw.
Item {
    id: shell

    // Asks the application to sign out.
    signal logout()
    // Asks the application for its preferences.
    signal preferencesRequested()

    // The section shown, for the window to remember.
    readonly property int currentSection: shellState.currentSection
    // Short messages sit above the player bar.
    readonly property real messageClearance: playerBar.height

    objectName: "shell"

    ShellState {
        id: shellState

        objectName: "shellState"
        onUpdateAnnounced: (notice, release) => {
            // The notice may outlive the shell (a sign-out while it shows):
            // its action goes with the dialog, its owner.
            ScreenContext.messages.show(notice, qsTr("VIEW UPDATE"), () => updateDialog.show(release), 12000,
                                        updateDialog)
        }
        onUpdateDialogRequested: release => updateDialog.show(release)
        onNoticeOpened: badge => {
            const row = Sections.all.find(row => row.badge === badge)
            if (row !== undefined)
                shell.open(row.section)
        }
        // The page that lists what the badge counts must not go stale beside it.
        onUnreadRose: badge => {
            if (content.page && Sections.entry(content.section)?.badge === badge)
                content.page.unreadRose()
        }
    }

    // The header loads again when the window comes back after a while.
    readonly property bool windowActive: Window.active
    onWindowActiveChanged: shellState.setWindowActive(windowActive)

    Component.onCompleted: {
        followConnection()
        shellState.setWindowActive(windowActive)
        shellState.start()
    }

    // Shows `section` and puts the keyboard on its page's first field.
    function open(section: int) {
        shellState.go(section)
        focusFirst()
    }

    function focusFirst() {
        if (content.page)
            content.page.focusFirst()
    }

    // The signed-in keys. Those about the shell's own pages wait while a
    // pushed page covers it; a refresh then goes to that page.
    KeyBindings {
        scope: "shell"
        focusItem: shell.Window.activeFocusItem
        handlers: ({
            section: section => {
                if (shell.visible)
                    shell.open(section)
            },
            refresh: () => {
                if (shell.visible)
                    shellState.refreshCurrent()
                else
                    ScreenContext.navigator.refresh()
            },
            menus: () => {
                if (shell.visible)
                    menuBar.openFirstMenu()
            },
            shortcuts: () => shortcutsDialog.open(),
            queue: () => shell.showQueue()
        })
    }

    PopupOnDemand {
        id: shortcutsDialog

        host: shell
        popupComponent: ShortcutsDialog {}
    }

    FirstFrame {
        window: shell.Window.window
        onShown: shellState.checkForUpdates(true)
    }

    Connections {
        target: ScreenContext.player

        function onPlaybackFailed(message) {
            ScreenContext.showMessage(message)
        }
        function onResumed(milliseconds, time) {
            const player = ScreenContext.player
            ScreenContext.messages.show(qsTr("Resumed at %1").arg(time),
                                        qsTr("Start over"), () => player.seek(0))
        }
    }

    PopupOnDemand {
        id: updateDialog

        function show(release) {
            (make() as UpdateDialog).show(release)
        }

        host: shell
        popupComponent: UpdateDialog {}
        properties: ({ shellState: shellState })
    }

    // "Up next", over whatever page shows, the shell's or a pushed one; made
    // the first time it is asked for.
    property QueuePane queuePane: null

    Component {
        id: queuePaneComponent

        QueuePane {}
    }

    function showQueue() {
        if (!queuePane)
            queuePane = queuePaneComponent.createObject(shell.Window.contentItem) as QueuePane
        queuePane.open()
    }

    // The bar across the top while offline, made only then: a window online
    // has nothing of it. Back online, the header loads what it could not.
    property Item offlineBar: null

    function followConnection() {
        const offline = ScreenContext.connection.offline
        if (offline && !offlineBar)
            offlineBar = offlineBarComponent.createObject(shell)
        else if (!offline && offlineBar) {
            offlineBar.destroy()
            offlineBar = null
            shellState.loadHeader()
        }
    }

    Component {
        id: offlineBarComponent

        OfflineBar {}
    }

    Connections {
        target: ScreenContext.connection

        function onOfflineChanged() {
            shell.followConnection()
        }
    }

    Connections {
        target: ScreenContext.navigator

        function onQueueRequested() {
            shell.showQueue()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: shell.offlineBar ? shell.offlineBar.height : 0
        spacing: 0

        // Everything above the player bar. While a track plays the bar
        // changes about once a second, and every change redraws the whole
        // window: kept as one picture meanwhile, this part is then copied
        // instead of drawn again (under a software rasterizer, its cards and
        // texts cost more than twice the copy).
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            layer.enabled: ScreenContext.player.playing

            DesktopMenuBar {
                id: menuBar

                Layout.fillWidth: true
                website: shellState.website
                onGo: section => shell.open(section)
                onRefresh: shellState.refreshCurrent()
                onShowShortcuts: shortcutsDialog.open()
                onShowPreferences: shell.preferencesRequested()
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
                    sectionProgress: accountUpload.busy ? { [Sections.Upload]: accountUpload.progress } : ({})
                    onOpenProfile: userId => ScreenContext.navigator.openProfile(userId)
                    onLogout: shell.logout()
                }

                // The page of the current section, made anew whenever the
                // section changes; a busy indicator while a refresh has none.
                Loader {
                    id: content

                    // A number, not the table row: the state announces all its
                    // fields at once, and only a new number makes a new page.
                    readonly property int section: shellState.currentSection
                    // The section's page; null while the busy page shows.
                    readonly property PageFrame page: item as PageFrame

                    function show() {
                        const entry = Sections.entry(section)
                        // The same view for another section (Home, then Discover)
                        // must still be a new page.
                        source = ""
                        if (entry === undefined) {
                            sourceComponent = busyPage
                            return
                        }
                        setSource(entry.view, entry.inputs(shellState))
                    }

                    objectName: "content"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onSectionChanged: show()
                    Component.onCompleted: show()
                    // A new page whose keyboard went with the screen or the
                    // page before it (the sign-in, a refresh) takes it.
                    onLoaded: {
                        if (page && shell.visible && !ScreenFocus.holds(shell))
                            page.focusFirst()
                    }

                    // The page of a section with a header badge reports its
                    // unread count; the table names the badge it goes to.
                    Connections {
                        target: content.page

                        function onCountReported(count: int) {
                            const badge = Sections.entry(content.section)?.badge
                            if (badge !== undefined)
                                shellState.setBadge(badge, count)
                        }

                        // The account was deactivated.
                        function onLogoutRequested() {
                            shell.logout()
                        }
                    }
                }
            }
        }

        PlayerBar {
            id: playerBar

            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }

    Component {
        id: busyPage

        BusyPage {
            objectName: "sectionBusy"
        }
    }

    // The account's upload lives as long as the shell, not as the Upload
    // page: it goes on in other sections, and a sign-out, which ends the
    // shell, cancels it. Declared last, so that it goes after the page that
    // shows it.
    UploadPageState {
        id: accountUpload

        objectName: "accountUpload"
    }

    Binding {
        target: ScreenContext
        property: "upload"
        value: accountUpload
    }
}
