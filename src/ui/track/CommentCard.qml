import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// One comment under a track: the author's picture and name (both open the
// profile), the text, and the time as the service wrote it.
Rectangle {
    id: card

    required property string body
    required property string createdAt
    required property var user

    // The author's picture or name was pressed.
    signal authorRequested()

    objectName: "commentCard"
    implicitHeight: row.implicitHeight + 2 * Theme.spacingLarge
    radius: Theme.radiusLarge
    color: Theme.card

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingMedium

        Avatar {
            objectName: "commentAvatar"
            Layout.alignment: Qt.AlignTop
            user: card.user
            size: 42

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: card.authorRequested()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 0

            AbstractButton {
                id: nameLine

                objectName: "commentAuthor"
                Layout.fillWidth: true
                focusPolicy: Qt.TabFocus
                // Qt 6.4 leaves an assistive tool's press unanswered.
                Accessible.onPressAction: nameLine.clicked()
                hoverEnabled: true
                Accessible.name: card.user.name
                onClicked: card.authorRequested()

                contentItem: RowLayout {
                    spacing: Theme.spacingTiny

                    PlainLabel {
                        Layout.maximumWidth: nameLine.width - Theme.iconInline - Theme.spacingTiny
                        text: card.user.name
                        font.bold: true
                        font.underline: nameLine.hovered
                        elide: Text.ElideRight
                    }

                    Icon {
                        visible: card.user.verified
                        name: "verified"
                        size: Theme.iconInline
                        color: Theme.accent
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }

                FocusRing {
                    shown: nameLine.visualFocus
                    controlRadius: Theme.radiusSmall
                }
            }

            PlainLabel {
                objectName: "commentBody"
                Layout.fillWidth: true
                Layout.topMargin: 5
                text: card.body
                wrapMode: Text.Wrap
            }

            PlainLabel {
                objectName: "commentTime"
                Layout.fillWidth: true
                Layout.topMargin: 6
                visible: card.createdAt !== ""
                text: card.createdAt
                color: Theme.faintText
                font.pixelSize: Theme.fontCaption

                TimeHint {
                    time: card.createdAt
                }
            }
        }
    }
}
