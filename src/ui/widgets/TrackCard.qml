import QtQuick
import QtQuick.Controls
import Vorsai

// One card of the track grid: the artwork with the play button over it, the
// title and the artist line. The card only reports where it was clicked.
Rectangle {
    id: card

    required property string title
    required property var coverUrl
    // The track's artist (an artist value).
    required property var artist
    required property bool isSoundCloud
    // The card's track's id, for its offline mark; -1 for none.
    property double trackId: -1
    // The card's track is the player's current track, and it is playing.
    property bool current: false
    property bool playing: false
    // The keyboard is on this card (its grid has the focus).
    property bool keyboardCurrent: false

    // A click anywhere but the play button and the artist line.
    signal openRequested()
    signal artistRequested()
    signal playRequested()
    // The right button: the track's menu, at that point of the card.
    signal menuRequested(real x, real y)

    radius: Theme.radiusLarge
    color: Theme.card
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("%1, by %2").arg(title).arg(artist.name)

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
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                card.menuRequested(mouse.x, mouse.y)
            else
                card.openRequested()
        }
    }

    // The tap highlight, made while the pointer is on the card and until it
    // has faded out after: a grid makes cards all the time while it scrolls,
    // and few of them are ever under the pointer.
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    Loader {
        id: highlight

        // The highlight still shows, fading out.
        property bool fading: false

        anchors.fill: parent
        active: cardArea.containsMouse || cardArea.pressed || fading
        sourceComponent: Rectangle {
            radius: card.radius
            // Transparent at first, so that it fades in.
            color: "transparent"
            Component.onCompleted: color = Qt.binding(() => cardArea.pressed ? Theme.pressedOverlay
                                                          : cardArea.containsMouse ? Theme.hoverOverlay
                                                          : "transparent")
            onColorChanged: highlight.fading = color.a > 0

            Behavior on color {
                ColorAnimation { duration: 120 }
            }
        }
    }
    // qmllint enable unqualified

    // A plain filled circle rather than a Material RoundButton: its
    // elevation layer costs more than the rest of the card, and a long grid
    // makes cards all the time while it scrolls.
    AbstractButton {
        id: playButton

        // What a click does, for the tooltip and assistive tools.
        readonly property string label: card.isSoundCloud ? qsTr("Open in the SoundCloud player")
                                      : card.playing ? qsTr("Playing; play again") : qsTr("Play")

        objectName: "playButton"
        anchors.right: artwork.right
        anchors.bottom: artwork.bottom
        anchors.margins: 10
        width: 44
        height: 44
        // The grid takes the keyboard's Space for it.
        focusPolicy: Qt.NoFocus
        // Qt 6.4 leaves an assistive tool's press unanswered.
        Accessible.onPressAction: playButton.clicked()
        hoverEnabled: true
        text: card.isSoundCloud ? "cloud" : card.playing ? "equalizer" : "play_arrow"
        Accessible.name: card.isSoundCloud ? qsTr("Open %1 in the SoundCloud player").arg(card.title)
                       : card.playing ? qsTr("Play %1 again").arg(card.title) : qsTr("Play %1").arg(card.title)
        onClicked: card.playRequested()

        background: Rectangle {
            radius: width / 2
            color: playButton.pressed ? Theme.accentPressed
                 : playButton.hovered ? Theme.accentHovered
                 : Theme.accent
        }

        contentItem: Icon {
            name: playButton.text
            color: Theme.textOnAccent
        }

        // Made only while the pointer is on the button: a tooltip in every
        // card would cost more than the card, and a long grid makes cards all
        // the time while it scrolls.
        // qmllint disable unqualified
        // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
        Loader {
            active: playButton.hovered
            sourceComponent: PlainToolTip {
                parent: playButton
                text: playButton.label
                visible: true
            }
        }
        // qmllint enable unqualified
    }

    PlainLabel {
        id: titleLabel

        objectName: "cardTitle"
        x: 12
        y: artwork.height + 10
        width: parent.width - 24
        text: card.title
        color: card.current ? Theme.accent : Theme.primaryText
        font.bold: true
        font.pixelSize: Theme.fontLarge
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

        PlainLabel {
            id: artistName

            objectName: "cardArtist"
            width: Math.min(implicitWidth, artistLine.width - (verifiedMark.visible ? verifiedMark.width + 4 : 0))
            text: card.artist.name
            color: Theme.dimmedText
            font.pixelSize: Theme.fontSmall
            font.underline: artistLine.containsMouse
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Icon {
            id: verifiedMark

            objectName: "verifiedMark"
            visible: card.artist.verified
            x: artistName.width + 4
            anchors.verticalCenter: artistName.verticalCenter
            name: "verified"
            size: Theme.iconInline
            color: Theme.accent
        }
    }

    // The track that plays: a tint with a soft edge over the card and a
    // "Now playing" tag on the artwork, unlike the keyboard's ring, a sharp
    // line outside the card. Made only for the current card.
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    Loader {
        anchors.fill: parent
        active: card.current
        sourceComponent: Rectangle {
            objectName: "currentMark"
            radius: card.radius
            color: Theme.nowPlayingTint
            border.width: 1
            border.color: Theme.nowPlayingEdge

            Rectangle {
                objectName: "nowPlayingTag"
                x: 10
                y: 10
                width: tag.implicitWidth + 2 * Theme.spacingSmall
                height: tag.implicitHeight + Theme.spacingTiny
                radius: height / 2
                color: Theme.accent

                Row {
                    id: tag

                    anchors.centerIn: parent
                    spacing: Theme.spacingTiny

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "graphic_eq"
                        size: Theme.iconInline
                        color: Theme.textOnAccent
                    }

                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Now playing")
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                    }
                }
            }
        }
    }
    // qmllint enable unqualified

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    // A kept track's state on its artwork; made only for a track with a copy.
    Loader {
        x: artwork.width - width - Theme.spacingSmall
        y: Theme.spacingSmall
        active: ScreenContext.offline !== null && ScreenContext.offline.count > 0
            && ScreenContext.offline.stateOf(card.trackId) !== ""
        sourceComponent: OfflineMark {
            trackId: card.trackId
        }
    }
    // qmllint enable unqualified

    FocusRing {
        shown: card.keyboardCurrent
        controlRadius: card.radius
    }
}
