import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One private conversation: the other user in the top bar (a click opens
// their profile), the messages as bubbles, oldest at the top, and the
// composer at the foot. The bubbles are the rows of one list, so only those
// on screen exist however long the thread is.
PushedPage {
    id: page

    required property artist user
    // The conversation's id, or undefined for one that is still to start.
    required property var conversationId

    objectName: "messageThreadPage"
    // Short messages (a failed send) sit above the composer.
    messageClearance: composer.height + Theme.spacingLarge
    title: user.name
    onCloseRequested: ScreenContext.navigator.back()

    MessageThreadPageState {
        id: thread

        objectName: "threadState"
        user: page.user
        conversationId: page.conversationId
        // Not while another page covers it.
        live: page.visible
        Component.onCompleted: load()
    }

    // F5 and Ctrl+R.
    function refresh() {
        thread.refresh()
    }

    // Back at the window after a while elsewhere, the user looks for
    // replies. (The window's own signal: the attached Window.active also
    // changes when the page is first put in the window.)
    Connections {
        target: page.Window.window

        function onActiveChanged() {
            if (page.Window.active && page.visible)
                thread.update()
        }
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    titleContent: Item {
        AbstractButton {
            id: titleButton

            objectName: "threadTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(titleRow.implicitWidth, parent.width)
            height: titleRow.implicitHeight
            focusPolicy: Qt.TabFocus
            // Qt 6.4 leaves an assistive tool's press unanswered.
            Accessible.onPressAction: titleButton.clicked()
            hoverEnabled: true
            Accessible.name: page.user.name
            onClicked: ScreenContext.navigator.openProfile(page.user.id)

            // A child rather than the contentItem: the style's deferred
            // contentItem cannot hold ids.
            RowLayout {
                id: titleRow

                anchors.fill: parent
                spacing: 0

                Avatar {
                    user: page.user
                    size: 34
                }

                PlainLabel {
                    objectName: "threadName"
                    Layout.leftMargin: 10
                    Layout.fillWidth: true
                    text: page.user.name
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    font.underline: titleButton.hovered
                    elide: Text.ElideRight
                }

                Icon {
                    objectName: "threadVerified"
                    Layout.leftMargin: 5
                    visible: page.user.verified
                    name: "verified"
                    size: Theme.iconInline
                    color: Theme.accent
                }
            }

            FocusRing {
                shown: titleButton.visualFocus
                controlRadius: Theme.radiusSmall
            }
        }
    }
    // qmllint enable unqualified

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LoadableContent {
            Layout.fillWidth: true
            Layout.fillHeight: true
            screenState: thread
            empty: thread.messages.count === 0
            emptyText: qsTr("No messages yet. Say hello!")
            onRetry: thread.load()

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
            body: ListView {
                id: list

                readonly property int sideMargin: Theme.spacingXLarge
                // Where the newest message is fully in view.
                readonly property real endY: Math.max(originY - topMargin,
                                                      originY + contentHeight + bottomMargin - height)
                // The newest message is in view (give or take a pixel of rounding).
                readonly property bool showsEnd: contentY >= endY - 1

                // positionViewAtEnd() leaves out the bottom margin.
                function jumpToEnd() {
                    positionViewAtEnd()
                    contentY = endY
                }

                // After the frame that shows the change: at once, or gliding.
                function showEnd(animated: bool) {
                    endTimer.animated = animated
                    endTimer.restart()
                }

                objectName: "messageList"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: thread.messages
                spacing: 10
                topMargin: Theme.spacingXLarge
                bottomMargin: 20
                // Bubbles that are about to scroll in are made a little
                // early, so a long message does not appear half-drawn.
                cacheBuffer: 600
                ScrollBar.vertical: ScrollBar {}

                delegate: MessageBubble {
                    required property int index

                    x: list.sideMargin
                    width: list.width - 2 * list.sideMargin
                    footer: thread.footer(thread.messages.at(index))
                    createdAt: thread.messages.at(index).createdAt
                }

                NumberAnimation {
                    id: glide

                    objectName: "messageGlide"
                    target: list
                    property: "contentY"
                    duration: 180
                    easing.type: Easing.OutCubic
                    // The sizes of rows far off screen are estimates; the
                    // end is exact once the glide has brought it in.
                    onFinished: list.jumpToEnd()
                }

                Timer {
                    id: endTimer

                    property bool animated

                    interval: 0
                    onTriggered: {
                        list.forceLayout()
                        if (!animated) {
                            list.jumpToEnd()
                            return
                        }
                        glide.from = list.contentY
                        glide.to = list.endY
                        glide.restart()
                    }
                }

                Connections {
                    target: thread

                    function onEndRequested(animated: bool) {
                        list.showEnd(animated)
                    }
                    // Read before the new rows change the list's height: a
                    // user who scrolled up to read keeps the place.
                    function onArriving() {
                        if (list.showsEnd)
                            list.showEnd(true)
                    }
                }
            }
            // qmllint enable unqualified
        }

        MessageComposer {
            id: composer

            Layout.fillWidth: true
            screenState: thread
        }
    }
}
