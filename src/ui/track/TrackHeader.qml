import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The head of a track page: the artwork, and beside it the title, the
// artist, the counts, the description and the actions.
RowLayout {
    id: header

    required property TrackPageState screenState

    readonly property var track: screenState.track
    // The player has this track: Play pauses and resumes it.
    readonly property bool isCurrent: ScreenContext.player.currentTrackId === track.id
    readonly property bool isPlaying: isCurrent && ScreenContext.player.playing
    // Where kept tracks are; null where none are.
    readonly property OfflineStore offline: ScreenContext.offline
    // The track has a copy, in whatever state: read again as copies come and go.
    readonly property bool kept: offline !== null && offline.count >= 0 && offline.stateOf(track.id) !== ""
    // Why the track cannot be kept offline; "" when it can.
    readonly property string notKeepable: offline !== null ? offline.refusalOf(track) : ""

    Component {
        id: trackMenu

        TrackMenu {}
    }

    // The track's menu, at `x`, `y` of `item`; Play is the header's own.
    function openMenu(item: Item, x: real, y: real) {
        const menu = trackMenu.createObject(header, { track: header.track, list: header.screenState.queue }) as TrackMenu
        menu.playChosen.connect(() => header.screenState.play())
        menu.openAt(item, x, y)
    }

    spacing: Theme.spacingHuge

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => header.openMenu(header, eventPoint.position.x, eventPoint.position.y)
    }

    Cover {
        objectName: "trackCover"
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 280
        Layout.preferredHeight: 280
        url: header.track.coverUrl
        radius: Theme.radiusXLarge
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium

            PlainLabel {
                objectName: "trackTitle"
                Layout.fillWidth: true
                // The mark follows the title's last word, not the page's edge.
                Layout.maximumWidth: implicitWidth
                text: header.track.title
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
                wrapMode: Text.Wrap
            }

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
            // The copy's state; made only for a track that has one.
            Loader {
                Layout.alignment: Qt.AlignVCenter
                active: header.kept
                visible: active
                sourceComponent: OfflineMark {
                    trackId: header.track.id
                }
            }
            // qmllint enable unqualified

            Item {
                Layout.fillWidth: true
            }
        }

        // The artist: one target that opens the profile.
        AbstractButton {
            id: artistLine

            objectName: "trackArtist"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingTiny
            focusPolicy: Qt.TabFocus
            // Qt 6.4 leaves an assistive tool's press unanswered.
            Accessible.onPressAction: artistLine.clicked()
            hoverEnabled: true
            Accessible.name: header.track.artist.name
            onClicked: ScreenContext.navigator.openProfile(header.track.artist.id)

            contentItem: RowLayout {
                spacing: Theme.spacingMedium

                Avatar {
                    user: header.track.artist
                    size: 34
                }

                PlainLabel {
                    Layout.maximumWidth: artistLine.width - 34 - 2 * Theme.spacingMedium - Theme.iconSmall
                    text: header.track.artist.name
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.DemiBold
                    font.underline: artistLine.hovered
                    elide: Text.ElideRight
                }

                Icon {
                    objectName: "trackArtistVerified"
                    Layout.leftMargin: 6 - Theme.spacingMedium
                    visible: header.track.artist.verified
                    name: "verified"
                    size: 18
                    color: Theme.accent
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            FocusRing {
                shown: artistLine.visualFocus
                controlRadius: Theme.radiusSmall
            }
        }

        PlainLabel {
            objectName: "trackStatistics"
            Layout.fillWidth: true
            text: header.screenState.statistics
            color: Theme.dimmedText
            wrapMode: Text.Wrap
        }

        PlainLabel {
            objectName: "trackDescription"
            Layout.fillWidth: true
            Layout.topMargin: 18 - Theme.spacingSmall
            visible: text !== ""
            text: header.screenState.description
            lineHeight: 1.5
            wrapMode: Text.Wrap
        }

        Flow {
            objectName: "trackActions"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingLarge
            spacing: 10

            LabeledButton {
                objectName: "playTrackButton"
                filled: true
                enabled: !header.track.isSoundCloud
                text: header.track.isSoundCloud ? qsTr("SoundCloud player below")
                    : header.isPlaying ? qsTr("Pause") : header.isCurrent ? qsTr("Resume") : qsTr("Play")
                iconName: header.track.isSoundCloud ? "cloud" : header.isPlaying ? "pause" : "play_arrow"
                onClicked: header.screenState.play()
            }

            LabeledButton {
                objectName: "likeButton"
                enabled: !header.screenState.busy
                text: header.track.liked ? qsTr("Liked") : qsTr("Like")
                iconName: header.track.liked ? "favorite" : "favorite_border"
                onClicked: header.screenState.like()
            }

            LabeledButton {
                objectName: "repostButton"
                enabled: !header.screenState.busy
                text: header.track.reposted ? qsTr("Reposted") : qsTr("Repost")
                iconName: header.track.reposted ? "repeat_on" : "repeat"
                onClicked: header.screenState.repost()
            }

            // A disabled button hears no pointer: the item around it tells why.
            Item {
                visible: header.offline !== null
                implicitWidth: keepButton.implicitWidth
                implicitHeight: keepButton.implicitHeight

                HoverHandler {
                    id: keepHover
                }

                LabeledButton {
                    id: keepButton

                    objectName: "keepOfflineButton"
                    anchors.fill: parent
                    enabled: header.kept || header.notKeepable === ""
                    text: header.kept ? qsTr("Remove offline copy") : qsTr("Keep offline")
                    iconName: header.kept ? "delete_outline" : "download_for_offline"
                    Accessible.description: header.notKeepable
                    onClicked: {
                        if (header.kept)
                            header.offline.remove(header.track.id)
                        else
                            header.offline.keep(header.track)
                    }
                }

                PlainToolTip {
                    text: header.notKeepable
                    visible: keepHover.hovered && !keepButton.enabled
                }
            }

            LabeledButton {
                objectName: "shareButton"
                text: qsTr("Copy link")
                iconName: "share"
                onClicked: header.screenState.share()
            }

            IconButton {
                id: moreButton

                objectName: "trackMoreButton"
                name: "more_vert"
                label: qsTr("More")
                onClicked: header.openMenu(moreButton, 0, moreButton.height)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
                        header.openMenu(moreButton, 0, moreButton.height)
                        event.accepted = true
                    }
                }
            }
        }
    }
}
