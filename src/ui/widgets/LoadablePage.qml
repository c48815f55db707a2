import QtQuick
import Vorsai

// A top-level page whose content comes from a load: a busy indicator while
// its state loads, the error box with "Try again" after a failed load, the
// empty text when the load brought nothing, and the content otherwise.
PageFrame {
    id: page

    // The screen's state, for `loading` and `error`.
    required property ScreenState screenState
    // The loaded content (a Component); sized to the page's width.
    property Component body
    // The load brought nothing to show.
    property bool empty: false
    property string emptyText

    // "Try again" was pressed.
    signal retry()

    Loader {
        objectName: "pageContent"
        width: parent.width
        sourceComponent: page.screenState.loading ? busy
                         : page.screenState.error !== "" ? failure
                         : page.empty ? nothing
                         : page.body
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    Component {
        id: busy

        BusyPage {
            objectName: "pageBusy"
            height: page.viewportHeight
        }
    }

    Component {
        id: failure

        ErrorBox {
            height: page.viewportHeight
            message: page.screenState.error
            onRetry: page.retry()
        }
    }

    Component {
        id: nothing

        Item {
            height: page.viewportHeight

            PlainLabel {
                objectName: "pageEmpty"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                text: page.emptyText
                color: Theme.dimmedText
                font.pixelSize: Theme.fontLarge
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // qmllint enable unqualified
}
