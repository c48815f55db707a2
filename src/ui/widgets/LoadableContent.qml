import QtQuick
import Vorsai

// What a loaded screen shows in its content area: a busy indicator while its
// state loads, the error box with "Try again" after a failed load, the empty
// text when the load brought nothing, and the content otherwise. The three
// faces are `faceHeight` high; the content keeps its own height unless the
// loader is given one.
Loader {
    id: content

    // The screen's state, for `loading` and `error`.
    required property ScreenState screenState
    // The loaded content (a Component).
    property Component body
    // The load brought nothing to show.
    property bool empty: false
    property string emptyText
    // The height of the busy, error and empty faces.
    property real faceHeight: height

    // "Try again" was pressed.
    signal retry()

    objectName: "pageContent"

    // A page that could not load while offline loads again once the service
    // answers.
    Connections {
        target: ScreenContext.connection

        function onOfflineChanged() {
            if (!ScreenContext.connection.offline && content.screenState.error !== "")
                content.retry()
        }
    }
    sourceComponent: screenState.loading ? busy
                     : screenState.error !== "" ? failure
                     : empty ? nothing
                     : body

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    Component {
        id: busy

        BusyPage {
            objectName: "pageBusy"
            height: content.faceHeight
        }
    }

    Component {
        id: failure

        ErrorBox {
            height: content.faceHeight
            // Offline, what failed is the connection: the page says what works.
            message: ScreenContext.connection.offline ? ScreenContext.connection.offlineText
                                                      : content.screenState.error
            onRetry: {
                ScreenContext.connection.tryAgain()
                content.retry()
            }
        }
    }

    Component {
        id: nothing

        Item {
            height: content.faceHeight

            PlainLabel {
                objectName: "pageEmpty"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                text: content.emptyText
                color: Theme.dimmedText
                font.pixelSize: Theme.fontLarge
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // qmllint enable unqualified
}
