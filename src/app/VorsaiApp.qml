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

    Component.onCompleted: app.start()

    Connections {
        target: window.app

        function onShowMessage(text) {
            ScreenContext.showMessage(text)
        }
    }

    // The keys of every screen: the way back from a pushed page, and quitting.
    KeyBindings {
        scope: "window"
        focusItem: window.activeFocusItem
        handlers: ({
            back: () => ScreenContext.navigator.back(),
            quit: () => Qt.quit()
        })
    }

    PageStack {
        id: pageStack

        anchors.fill: parent
        initialItem: screen
        navigator: ScreenContext.navigator
    }

    // The screen of the moment, created anew on every switch.
    Loader {
        id: screen

        readonly property string page: window.app.booting ? "busy" : window.app.signedIn ? "shell" : "signIn"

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
        // A page pushed in one session must not stay over the next screen.
        onLoaded: pageStack.pop(null)
    }

    Connections {
        target: screen.item
        ignoreUnknownSignals: true

        function onLoggedIn() {
            window.app.loggedIn()
        }
        function onLogout() {
            window.app.logout()
        }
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
        queue: ScreenContext.messages
        z: 1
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
