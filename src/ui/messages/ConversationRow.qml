import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One conversation of the list: the other user's picture and name, the last
// message, its time and the unread count. A conversation with unread
// messages stands out: a lighter surface, a bolder name and a badge. The
// whole row opens the conversation.
AbstractButton {
    id: row

    required property var user
    required property string lastMessage
    // The time of the last message as the list writes it ("5m"), or "".
    property string when
    required property double unreadCount

    readonly property bool unread: unreadCount >= 1

    objectName: "conversationRow"
    implicitHeight: content.implicitHeight + 2 * 14
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: row.clicked()
    hoverEnabled: true
    Accessible.name: user.name

    background: Rectangle {
        objectName: "conversationSurface"
        radius: Theme.radiusLarge
        color: row.unread ? Theme.unreadSurface : Theme.readSurface

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: row.pressed ? Theme.pressedOverlay : row.hovered ? Theme.hoverOverlay : "transparent"
        }
    }

    // A child rather than the contentItem: the style's deferred contentItem
    // cannot hold ids.
    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 14
        spacing: 0

        Avatar {
            user: row.user
            size: 52
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            spacing: 5

            // The name as wide as it is, less when the row is narrow; the
            // mark follows it. Plain bindings rather than a layout: the
            // name's width follows its font as the row turns read.
            Item {
                Layout.fillWidth: true
                implicitHeight: nameLabel.implicitHeight

                PlainLabel {
                    id: nameLabel

                    objectName: "conversationName"
                    width: Math.min(implicitWidth, parent.width - (mark.visible ? mark.width + 5 : 0))
                    text: row.user.name
                    font.pixelSize: Theme.fontLarge
                    font.weight: row.unread ? Font.ExtraBold : Font.DemiBold
                    elide: Text.ElideRight
                }

                Icon {
                    id: mark

                    objectName: "conversationVerified"
                    x: nameLabel.width + 5
                    anchors.verticalCenter: nameLabel.verticalCenter
                    visible: row.user.verified
                    name: "verified"
                    size: Theme.iconInline
                    color: Theme.accent
                }
            }

            PlainLabel {
                id: preview

                objectName: "conversationPreview"
                Layout.fillWidth: true
                text: row.lastMessage !== "" ? row.lastMessage : qsTr("Start a conversation")
                color: row.unread ? Theme.primaryText : Theme.dimmedText
                font.pixelSize: Theme.fontBody
                font.weight: row.unread ? Font.DemiBold : Font.Normal
                maximumLineCount: 1
                elide: Text.ElideRight
                // A message of several lines shows its first one.
                wrapMode: Text.NoWrap
            }
        }

        ColumnLayout {
            Layout.leftMargin: 12
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            spacing: Theme.spacingSmall

            PlainLabel {
                objectName: "conversationTime"
                Layout.alignment: Qt.AlignRight
                text: row.when
                color: Theme.faintText
                font.pixelSize: Theme.fontCaption
            }

            Rectangle {
                objectName: "unreadBadge"
                Layout.alignment: Qt.AlignRight
                visible: row.unread
                implicitWidth: badgeText.implicitWidth + 2 * Theme.spacingSmall
                implicitHeight: badgeText.implicitHeight + 2 * 3
                radius: 20
                color: Theme.accent

                PlainLabel {
                    id: badgeText

                    objectName: "unreadBadgeText"
                    anchors.centerIn: parent
                    text: String(row.unreadCount)
                    color: Theme.textOnAccent
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
            }
        }
    }

    FocusRing {
        shown: row.visualFocus
        controlRadius: Theme.radiusLarge
    }
}
