import QtQuick
import QtQuick.Layouts
import Vorsai

// The head of a profile under its cover picture: the avatar, the names, the
// counts and the bio, and the follow and message buttons.
RowLayout {
    id: header

    // The user shown (an artist value).
    required property var user
    // A follow or an unfollow is on its way.
    property bool busy: false

    signal followRequested()
    signal messageRequested()

    spacing: 20

    Avatar {
        objectName: "profileAvatar"
        Layout.alignment: Qt.AlignTop
        user: header.user
        size: 96
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 0

        // The name, cut short before the verified mark when it is too long.
        Item {
            Layout.fillWidth: true
            implicitHeight: name.implicitHeight

            PlainLabel {
                id: name

                objectName: "profileName"
                width: Math.min(implicitWidth, parent.width - (verifiedMark.visible ? verifiedMark.width + 8 : 0))
                text: header.user.name
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Icon {
                id: verifiedMark

                objectName: "profileVerified"
                visible: header.user.verified
                x: name.width + 8
                anchors.verticalCenter: name.verticalCenter
                name: "verified"
                size: Theme.iconMedium
                color: Theme.accent
            }
        }

        PlainLabel {
            objectName: "profileUsername"
            Layout.fillWidth: true
            text: "@" + header.user.username
            color: Theme.dimmedText
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
        }

        PlainLabel {
            objectName: "profileCounts"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            // Plain integers: no grouping, no short forms.
            text: qsTr("%1 followers  •  %2 following  •  %3 tracks")
                    .arg(String(header.user.followerCount))
                    .arg(String(header.user.followingCount))
                    .arg(String(header.user.trackCount))
            color: Theme.secondaryText
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }

        PlainLabel {
            objectName: "profileBio"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: header.user.bio !== ""
            text: header.user.bio
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        // As wide as the wider button: the buttons fill the column, which
        // would otherwise share the row's free width with the names.
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignTop
        spacing: Theme.spacingSmall

        LabeledButton {
            objectName: "followButton"
            Layout.fillWidth: true
            text: header.user.following ? qsTr("Unfollow") : qsTr("Follow")
            iconName: header.user.following ? "person_remove" : "person_add"
            filled: true
            enabled: !header.busy
            onClicked: header.followRequested()
        }

        LabeledButton {
            objectName: "messageButton"
            Layout.fillWidth: true
            text: qsTr("Message")
            iconName: "mail_outline"
            onClicked: header.messageRequested()
        }
    }
}
