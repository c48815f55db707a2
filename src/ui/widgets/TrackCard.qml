import QtQuick
import QtQuick.Controls
import Vorsai

// One card of the track grid: the artwork with the play button over it, the
// title and the artist line. The card only reports where it was clicked.
Rectangle {
    id: card

    required property string title
    required property var coverUrl
    required property string artistName
    required property bool artistVerified
    required property bool soundCloud

    // A click anywhere but the play button and the artist line.
    signal openRequested()
    signal artistRequested()
    signal playRequested()

    radius: 14
    color: Theme.card

    readonly property real textHeight: titleLabel.implicitHeight + 10 + 2 + artistLine.height + 12

    // The artwork's area: all the height the two text lines leave.
    Item {
        id: artwork

        width: parent.width
        height: Math.max(0, parent.height - card.textHeight)
    }

    // The picture runs one corner radius past the artwork's bottom edge, under
    // the text area, so only its top corners are rounded, as the card's are.
    Cover {
        objectName: "cardCover"
        width: parent.width
        height: artwork.height + card.radius
        radius: card.radius
        url: card.coverUrl
    }

    Rectangle {
        y: artwork.height
        width: parent.width
        height: card.radius
        color: card.color
    }

    MouseArea {
        id: cardArea

        objectName: "cardArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.openRequested()
    }

    // The tap highlight.
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "white"
        opacity: cardArea.pressed ? 0.10 : cardArea.containsMouse ? 0.05 : 0

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }

    // A plain filled circle rather than a Material RoundButton: its
    // elevation layer costs more than the rest of the card, and a long grid
    // makes cards all the time while it scrolls.
    AbstractButton {
        id: playButton

        objectName: "playButton"
        anchors.right: artwork.right
        anchors.bottom: artwork.bottom
        anchors.margins: 10
        width: 44
        height: 44
        hoverEnabled: true
        text: card.soundCloud ? "cloud" : "play_arrow"
        Accessible.name: card.soundCloud ? "Open in the SoundCloud player" : "Play"
        ToolTip.text: Accessible.name
        ToolTip.visible: hovered
        ToolTip.delay: 700
        onClicked: card.playRequested()

        background: Rectangle {
            radius: width / 2
            color: playButton.pressed ? Qt.darker(Theme.accent, 1.2)
                 : playButton.hovered ? Qt.lighter(Theme.accent, 1.12)
                 : Theme.accent
        }

        contentItem: Text {
            text: playButton.text
            font.family: "Material Icons"
            font.pixelSize: 26
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Label {
        id: titleLabel

        objectName: "cardTitle"
        x: 12
        y: artwork.height + 10
        width: parent.width - 24
        text: card.title
        font.bold: true
        font.pixelSize: 15
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    // The artist line is a click target of its own: the artist's profile.
    MouseArea {
        id: artistLine

        objectName: "artistLine"
        x: 12
        y: titleLabel.y + titleLabel.height + 2
        width: parent.width - 24
        height: artistName.implicitHeight
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.artistRequested()

        Label {
            id: artistName

            objectName: "cardArtist"
            width: Math.min(implicitWidth, artistLine.width - (verifiedMark.visible ? verifiedMark.width + 4 : 0))
            text: card.artistName
            color: "white"
            opacity: 0.6
            font.pixelSize: 13
            font.underline: artistLine.containsMouse
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Text {
            id: verifiedMark

            objectName: "verifiedMark"
            visible: card.artistVerified
            x: artistName.width + 4
            anchors.verticalCenter: artistName.verticalCenter
            text: "verified"
            font.family: "Material Icons"
            font.pixelSize: 15
            color: Theme.accent
        }
    }
}
