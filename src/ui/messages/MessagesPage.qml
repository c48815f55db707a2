import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The signed-in user's private conversations, newest activity first as the
// service sends them. The list is one view that fills the page and scrolls
// by itself, its heading row included, so only the rows on screen exist
// however many conversations there are.
LoadablePage {
    id: page

    objectName: "messagesPage"
    title: qsTr("Messages")
    screenState: conversations
    onRetry: conversations.load()

    MessagesPageState {
        id: conversations

        objectName: "messagesState"
        onUnreadCounted: count => page.countReported(count)
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    body: Item {
        height: page.viewportHeight

        ListView {
            id: list

            objectName: "conversationList"
            width: parent.width
            // Down to the page's foot: the list is the page's scroll area,
            // and the page's own never moves.
            height: parent.height + page.bottomMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: conversations.conversations
            spacing: Theme.spacingSmall
            reuseItems: true
            ScrollBar.vertical: ScrollBar {}

            header: RowLayout {
                width: list.width
                height: 56

                PlainLabel {
                    objectName: "conversationsHeading"
                    Layout.fillWidth: true
                    text: qsTr("Private conversations")
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontBody
                }

                IconButton {
                    objectName: "refreshConversations"
                    name: "refresh"
                    label: qsTr("Refresh")
                    onClicked: conversations.load()
                }
            }

            delegate: ConversationRow {
                required property int index
                required property string lastMessageAt

                width: list.width
                when: conversations.sinceText(lastMessageAt)
                onClicked: conversations.openThread(index)
            }

            footer: Item {
                width: list.width
                height: list.count === 0 ? noConversations.implicitHeight + 2 * 90 : page.bottomMargin

                ColumnLayout {
                    id: noConversations

                    objectName: "noConversations"
                    anchors.centerIn: parent
                    visible: list.count === 0
                    spacing: Theme.spacingSmall

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "mark_email_unread"
                        size: 58
                        color: Theme.faintText
                    }

                    PlainLabel {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("No conversations yet.")
                        color: Theme.dimmedText
                        font.pixelSize: Theme.fontLarge
                    }

                    PlainLabel {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Open an artist profile and choose Message.")
                        color: Theme.faintText
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
