import QtQuick
import QtQuick.Controls
import Vorsai

// One notification: who caused it (or the icon of its kind), what happened,
// who and when, and a chevron when a click opens something. An unread one
// stands out with a tinted panel, a bold line and a dot.
AbstractButton {
    id: item

    // The row's fields, from the list of notifications.
    required property int index
    required property string type
    required property string message
    required property bool read
    required property string createdAt
    required property var actor
    required property var trackId
    required property string trackTitle
    required property NotificationsPageState screenState

    readonly property bool hasActor: actor !== undefined && actor !== null
    // A click opens the track, or else the actor's profile.
    readonly property bool opens: hasActor || (trackId !== undefined && trackId !== null)
    readonly property string glyph: screenState.icon(type)
    readonly property string headline: screenState.firstLine(message, trackTitle)
    readonly property int pictureSize: 48

    objectName: "notificationItem"
    implicitHeight: Math.max(pictureSize, texts.height) + 2 * Theme.spacingMedium
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: item.clicked()
    hoverEnabled: true
    Accessible.name: headline

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.card

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: !item.read ? Theme.selectedOverlay
                 : item.pressed ? Theme.pressedOverlay
                 : item.hovered ? Theme.hoverOverlay
                 : "transparent"
        }
    }

    // The picture: the actor's avatar, or a tile with the icon of the kind;
    // the kind's badge on its corner either way.
    Item {
        id: picture

        x: Theme.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        width: item.pictureSize
        height: item.pictureSize

        Avatar {
            objectName: "notificationAvatar"
            visible: item.hasActor
            user: item.hasActor ? item.actor : null
            size: item.pictureSize
        }

        Rectangle {
            objectName: "notificationTile"
            visible: !item.hasActor
            anchors.fill: parent
            radius: width / 2
            color: Theme.placeholder

            Icon {
                objectName: "notificationTileIcon"
                anchors.centerIn: parent
                name: item.glyph
                color: Theme.secondaryText
            }
        }

        Rectangle {
            x: parent.width - width + 3
            y: parent.height - height + 3
            width: 22
            height: 22
            radius: width / 2
            color: Theme.accent
            border.width: 2
            border.color: Theme.card

            Icon {
                objectName: "notificationBadgeIcon"
                anchors.centerIn: parent
                name: item.glyph
                size: 12
                color: Theme.textOnAccent
            }
        }
    }

    Column {
        id: texts

        anchors.left: picture.right
        anchors.leftMargin: Theme.spacingMedium
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spacingMedium
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingTiny

        // What happened, and the dot of an unread one right after it.
        Item {
            width: parent.width
            height: title.height

            PlainLabel {
                id: title

                objectName: "notificationTitle"
                width: Math.min(implicitWidth, parent.width - (item.read ? 0 : dot.width + Theme.spacingSmall))
                text: item.headline
                font.pixelSize: Theme.fontBody
                font.weight: item.read ? Font.Medium : Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Rectangle {
                id: dot

                objectName: "notificationUnreadDot"
                visible: !item.read
                x: title.width + Theme.spacingSmall
                y: Math.round((title.height / Math.max(1, title.lineCount) - height) / 2)
                width: 8
                height: 8
                radius: 4
                color: Theme.accent
            }
        }

        // Who, when there is someone, and when.
        Row {
            width: parent.width
            spacing: Theme.spacingTiny

            PlainLabel {
                objectName: "notificationActor"
                anchors.verticalCenter: parent.verticalCenter
                visible: item.hasActor
                // The name gives way when the line is short of room.
                width: Math.min(implicitWidth, parent.width - verified.width - separator.implicitWidth
                                - time.implicitWidth - 3 * parent.spacing)
                text: item.hasActor ? item.actor.name : ""
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }

            Icon {
                id: verified

                objectName: "notificationActorVerified"
                anchors.verticalCenter: parent.verticalCenter
                visible: item.hasActor && item.actor.verified
                name: "verified"
                size: 14
                color: Theme.accent
            }

            PlainLabel {
                id: separator

                anchors.verticalCenter: parent.verticalCenter
                visible: item.hasActor
                text: "  •  "
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
            }

            PlainLabel {
                id: time

                objectName: "notificationTime"
                anchors.verticalCenter: parent.verticalCenter
                text: item.screenState.timeText(item.createdAt)
                color: Theme.dimmedText
                font.pixelSize: Theme.fontCaption
            }
        }
    }

    Icon {
        id: chevron

        objectName: "notificationChevron"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingMedium
        anchors.verticalCenter: parent.verticalCenter
        visible: item.opens
        width: visible ? implicitWidth : 0
        name: "chevron_right"
        color: Theme.dimmedText
    }

    FocusRing {
        shown: item.visualFocus
        controlRadius: Theme.radiusLarge
    }
}
