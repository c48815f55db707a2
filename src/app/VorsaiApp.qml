import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vorsai

// The one window. It shows a busy page while the session is restored, then
// the sign-in screen or the shell, created anew on every switch so that
// nothing of the earlier screen survives. Pages the navigator opens cover the
// whole window; short messages and dialogs appear above everything.
ApplicationWindow {
    id: window

    required property AppState app

    title: qsTr("Vorsai")
    width: 1280
    height: 820
    minimumWidth: 880
    minimumHeight: 600
    visible: true
    color: Theme.background

    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.card

    // The window's normal place, kept while it is maximised: what is
    // remembered when it closes.
    property rect normalGeometry: Qt.rect(x, y, width, height)

    function trackNormalGeometry() {
        if (visibility === Window.Windowed)
            normalGeometry = Qt.rect(x, y, width, height)
    }
    onXChanged: trackNormalGeometry()
    onYChanged: trackNormalGeometry()
    onWidthChanged: trackNormalGeometry()
    onHeightChanged: trackNormalGeometry()

    // Whether `place` (its top middle, where the title bar is grabbed) is on
    // one of the screens there are now.
    function onSomeScreen(place: rect): bool {
        // qmllint disable type
        // (qmllint 6.4 sees the core application type, without the screens a GUI one has.)
        const screens = Qt.application.screens
        // qmllint enable type
        for (let i = 0; i < screens.length; ++i) {
            const screen = screens[i]
            const middle = place.x + place.width / 2
            if (middle >= screen.virtualX && middle < screen.virtualX + screen.width
                    && place.y + 20 >= screen.virtualY && place.y + 20 < screen.virtualY + screen.height)
                return true
        }
        return false
    }

    // Puts the window where the last run left it, if that place is still on
    // one of the screens (a screen may have gone since).
    function placeAsRemembered() {
        const remembered = app.remembered
        if (!remembered)
            return
        const place = remembered.windowGeometry
        if (place.width > 0 && onSomeScreen(place)) {
            x = place.x
            y = place.y
            width = Math.max(place.width, minimumWidth)
            height = Math.max(place.height, minimumHeight)
        }
        if (remembered.windowMaximized)
            showMaximized()
    }

    onClosing: {
        if (!app.remembered)
            return
        app.remembered.windowGeometry = normalGeometry
        app.remembered.windowMaximized = visibility === Window.Maximized
    }

    Component.onCompleted: {
        placeAsRemembered()
        app.start()
    }

    Connections {
        target: window.app

        function onShowMessage(text) {
            ScreenContext.showMessage(text)
        }
    }

    // The keys of every screen: the way back from a pushed page, quitting, and
    // the player, which goes on while the sign-in screen shows.
    KeyBindings {
        scope: "window"
        focusItem: window.activeFocusItem
        handlers: ({
            back: () => ScreenContext.navigator.back(),
            quit: () => Qt.quit(),
            preferences: () => window.openPreferences(),
            playPause: () => ScreenContext.player.toggle(),
            pause: () => {
                if (ScreenContext.player.playing)
                    ScreenContext.player.toggle()
            },
            stop: () => ScreenContext.player.stop(),
            next: () => ScreenContext.player.next(),
            previous: () => ScreenContext.player.previous(),
            nextChapter: () => ScreenContext.player.nextChapter(),
            previousChapter: () => ScreenContext.player.previousChapter(),
            seekBy: milliseconds => ScreenContext.player.seekBy(milliseconds),
            volumeBy: percent => ScreenContext.player.volume = ScreenContext.player.volume + percent,
            mute: () => ScreenContext.player.muted = !ScreenContext.player.muted,
            shuffle: () => ScreenContext.player.shuffle = !ScreenContext.player.shuffle,
            repeat: () => ScreenContext.player.cycleRepeat()
        })
    }

    PageStack {
        id: pageStack

        anchors.fill: parent
        initialItem: screen
        onScreenUncovered: {
            if (screen.shell)
                screen.shell.focusFirst()
        }
    }

    // The screen of the moment, created anew on every switch.
    Loader {
        id: screen

        readonly property string page: window.app.booting ? "busy" : window.app.signedIn ? "shell" : "signIn"
        // The screen as the shell, or null while another shows.
        readonly property Shell shell: item as Shell

        function show() {
            if (page === "busy") {
                sourceComponent = busyPage
            } else {
                source = page === "shell" ? "qrc:/Vorsai/ui/shell/Shell.qml" : "qrc:/Vorsai/ui/signin/Login.qml"
            }
        }

        objectName: "screen"
        onPageChanged: show()
        Component.onCompleted: show()
        onLoaded: {
            // A page pushed in one session must not stay over the next screen.
            pageStack.pop(null)
            // The shell opens on the section the last run ended on, with the
            // keyboard on its page.
            const remembered = window.app.remembered
            if (shell && remembered && Sections.entry(remembered.section) !== undefined)
                shell.open(remembered.section)
            else if (shell)
                shell.focusFirst()
        }
    }

    Connections {
        target: screen.item as Login

        function onLoggedIn() {
            window.app.loggedIn()
        }
    }

    Connections {
        target: screen.shell

        function onCurrentSectionChanged() {
            if (window.app.remembered)
                window.app.remembered.section = screen.shell.currentSection
        }
        function onLogout() {
            window.app.logout()
        }
        function onPreferencesRequested() {
            window.openPreferences()
        }
    }

    // File › Preferences, on every screen; there are none to show without
    // the remembered state they are kept in (tests).
    function openPreferences() {
        if (app.preferences && app.sound)
            preferencesDialog.open()
    }

    PopupOnDemand {
        id: preferencesDialog

        host: window.contentItem
        popupComponent: PreferencesDialog {}
        properties: ({
            preferences: window.app.preferences,
            outputDevices: window.app.sound?.outputDevices ?? null,
            player: window.app.player,
            tray: window.app.tray,
            languages: window.app.languages
        })
    }

    Component {
        id: busyPage

        Item {
            objectName: "busyPage"

            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }

    MessageBar {
        z: 1
        // A pushed page or the shell with controls along the bottom of the
        // window says how tall they are with `messageClearance`.
        clearance: pageStack.currentPage ? pageStack.currentPage.messageClearance
                 : screen.shell ? screen.shell.messageClearance : 0
    }

    // The window's dialogs are the ones every screen asks.
    DialogHost {
        id: dialogHost
    }

    Binding {
        target: ScreenContext
        property: "dialogs"
        value: dialogHost.dialogs
    }
}
