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
    // Where SoundCloud tracks play; SoundCloud's own places when not given.
    property SoundCloudSettings soundCloud: null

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

    WindowServices {
        id: windowServices

        navigator: Navigator {}
        messages: MessageQueue { id: messageQueue }
        dialogs: dialogHost.dialogs
        launcher: DesktopUrlLauncher {}
        clipboard: SystemClipboard {}
        soundCloud: window.soundCloud
    }

    Connections {
        target: window.app

        function onShowMessage(text) {
            messageQueue.show(text)
        }
    }

    PageStack {
        id: pageStack

        anchors.fill: parent
        initialItem: screen
        navigator: windowServices.navigator
        commonInputs: ({ api: window.app.api, player: window.app.player, services: windowServices })
    }

    // The screen of the moment, created anew on every switch.
    Loader {
        id: screen

        readonly property string page: window.app.booting ? "busy" : window.app.signedIn ? "shell" : "signIn"

        function show() {
            if (page === "busy") {
                sourceComponent = busyPage
            } else if (page === "shell") {
                setSource("qrc:/Vorsai/ui/shell/Shell.qml", {
                    api: window.app.api,
                    player: window.app.player,
                    services: windowServices
                })
            } else {
                setSource("qrc:/Vorsai/ui/signin/Login.qml", {
                    api: window.app.api,
                    store: window.app.store,
                    services: windowServices
                })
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
        queue: messageQueue
        z: 1
    }

    DialogHost {
        id: dialogHost
    }
}
