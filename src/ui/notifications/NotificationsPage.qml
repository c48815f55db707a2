import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The signed-in user's notifications: how many are unread, "Mark all read",
// and one item per notification, which opens its track or the profile of
// whoever caused it. The items are the rows of one list that fills the page,
// so only those on screen exist however many there are.
LoadablePage {
    id: page

    objectName: "notificationsPage"
    title: qsTr("Notifications")
    screenState: notificationsState
    bodyScrolls: true
    onRetry: notificationsState.load()

    function unreadRose() {
        notificationsState.update()
    }

    NotificationsPageState {
        id: notificationsState

        objectName: "notificationsState"
        onCountReported: count => page.countReported(count)
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    body: ListView {
        id: list

        objectName: "notificationList"
        height: page.viewportHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: notificationsState.notifications
        spacing: Theme.spacingSmall
        reuseItems: true
        // A current item would be kept alive wherever it is; the list has none.
        currentIndex: -1
        keyNavigationEnabled: false
        ScrollBar.vertical: ScrollBar {
            objectName: "notificationScrollBar"
        }

        header: Item {
            width: list.width
            height: headerRow.implicitHeight + Theme.spacingLarge

            RowLayout {
                id: headerRow

                x: page.sideMargin
                width: parent.width - 2 * page.sideMargin
                spacing: Theme.spacingSmall

                PlainLabel {
                    objectName: "notificationsSummary"
                    Layout.fillWidth: true
                    text: notificationsState.summary
                    color: Theme.dimmedText
                    elide: Text.ElideRight
                }

                LabeledButton {
                    objectName: "markAllReadButton"
                    text: qsTr("Mark all read")
                    iconName: "done_all"
                    busy: notificationsState.markingAll
                    enabled: notificationsState.unreadCount !== 0 && !notificationsState.markingAll
                    onClicked: notificationsState.markAll()
                }

                IconButton {
                    objectName: "refreshNotificationsButton"
                    name: "refresh"
                    label: qsTr("Refresh")
                    onClicked: notificationsState.load()
                }
            }
        }

        delegate: NotificationItem {
            x: page.sideMargin
            width: list.width - 2 * page.sideMargin
            screenState: notificationsState
            onClicked: notificationsState.open(index)
        }

        footer: Item {
            width: list.width
            height: (list.count === 0 ? nothing.implicitHeight + 2 * Theme.spacingHuge : 0) + page.bottomMargin

            Column {
                id: nothing

                objectName: "noNotifications"
                visible: list.count === 0
                y: Theme.spacingHuge
                width: parent.width
                spacing: Theme.spacingMedium

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "notifications_none"
                    size: 64
                    color: Theme.faintText
                }

                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No notifications yet.")
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontLarge
                }
            }
        }
    }
    // qmllint enable unqualified
}
