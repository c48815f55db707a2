import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Vorsai

// The strip along the bottom of the shell: the current track (and the
// chapter of a mix that plays), previous, play/pause and next, the position
// slider with the chapters' marks and the times, the sleep timer's time left,
// and the volume. It keeps no state: everything is drawn from the player's
// fields.
//
// Every change of what it shows redraws the whole window, many times a
// second while a track plays were each report drawn: the slider follows the
// position in steps (PlayerBarPosition) and by whole device pixels, and the
// texts change only when what they say does.
Rectangle {
    id: bar

    // Every part of the bar draws from the player.
    readonly property VorPlayer player: ScreenContext.player
    readonly property var track: player.currentTrack

    PlayerBarPosition {
        id: shownPosition

        objectName: "shownPosition"
        player: bar.player
    }

    // A click on the cover or the title opens the track's page; the right
    // button opens the track's menu.
    component TrackOpener: MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                bar.openMenu(this, mouse.x, mouse.y)
            else if (bar.track)
                ScreenContext.navigator.openTrack(bar.track.id, null)
        }
    }

    Component {
        id: trackMenu

        TrackMenu {
            playable: false
        }
    }

    function openMenu(item: Item, x: real, y: real) {
        if (!track)
            return
        const menu = trackMenu.createObject(bar, { track: bar.track }) as TrackMenu
        menu.openAt(item, x, y)
    }

    objectName: "playerBar"
    // Without a current track the bar draws nothing and takes no room.
    visible: track !== undefined
    implicitHeight: visible ? 92 : 0
    color: Theme.chrome

    // The line between the page and the bar.
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.divider
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacingLarge
        spacing: 0

        Cover {
            objectName: "playerCover"
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            url: bar.track ? bar.track.coverUrl : undefined

            TrackOpener {}
        }

        ColumnLayout {
            // A mix's chapter goes beside its title: more room, taken from the slider.
            readonly property int columnWidth: bar.player.chapters.length > 0 ? 340 : 220

            Layout.preferredWidth: columnWidth
            // A narrow window takes room from the title before the slider.
            Layout.minimumWidth: 160
            Layout.maximumWidth: columnWidth
            Layout.leftMargin: Theme.spacingMedium
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            PlainLabel {
                id: title

                objectName: "trackTitle"
                Layout.fillWidth: true
                text: !bar.track ? "" : bar.player.chapterLabel === "" ? bar.track.title
                      : qsTr("%1 · %2").arg(bar.track.title).arg(bar.player.chapterLabel)
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1

                HoverHandler {
                    id: titleHover
                }
                HoverToolTip {
                    control: title
                    text: title.text
                    shown: titleHover.hovered && title.truncated
                }
                TrackOpener {}
            }
            PlainLabel {
                objectName: "artistName"
                Layout.fillWidth: true
                text: bar.track ? bar.track.artist.name : ""
                color: Theme.dimmedText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlainLabel {
                objectName: "reconnecting"
                Layout.fillWidth: true
                visible: bar.player.reconnecting
                text: qsTr("Reconnecting…")
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        IconButton {
            objectName: "previousButton"
            Layout.leftMargin: Theme.spacingSmall
            name: "skip_previous"
            label: qsTr("Previous track")
            onClicked: bar.player.previous()
        }
        IconButton {
            objectName: "playPauseButton"
            name: bar.player.playing ? "pause_circle_filled" : "play_circle_filled"
            size: Theme.iconLarge
            label: bar.player.playing ? qsTr("Pause") : qsTr("Play")
            onClicked: bar.player.toggle()
        }
        IconButton {
            objectName: "nextButton"
            name: "skip_next"
            label: qsTr("Next track")
            onClicked: bar.player.next()
        }
        IconButton {
            objectName: "shuffleButton"
            name: "shuffle"
            color: bar.player.shuffle ? Theme.accent : Theme.primaryText
            label: bar.player.shuffleText
            Accessible.checkable: true
            Accessible.checked: bar.player.shuffle
            onClicked: bar.player.shuffle = !bar.player.shuffle
        }
        IconButton {
            objectName: "repeatButton"
            name: bar.player.repeat === VorPlayer.RepeatOne ? "repeat_one" : "repeat"
            color: bar.player.repeat === VorPlayer.RepeatOff ? Theme.primaryText : Theme.accent
            label: bar.player.repeatText
            onClicked: bar.player.cycleRepeat()
        }

        Slider {
            id: positionSlider

            objectName: "positionSlider"
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            Layout.leftMargin: Theme.spacingSmall
            focusPolicy: Qt.TabFocus
            // Ten seconds a key, as Shift with the arrows moves.
            stepSize: 10000
            // Read as the time; the slider's number (milliseconds) is left
            // out, as valueText says (platform/ControlAccessibility).
            Accessible.name: qsTr("Position, %1").arg(valueText)
            // Qt 6.4 leaves an assistive tool's steps unanswered.
            Accessible.onIncreaseAction: stepBy(stepSize)
            Accessible.onDecreaseAction: stepBy(-stepSize)
            from: 0
            to: PlaybackTime.sliderMaximum(bar.player.duration)
            // Follows the player's reports only: a user's move seeks, and the
            // handle settles where the engine says the position now is. The
            // control's own writes while dragging leave this binding in place.
            value: PlaybackTime.sliderValue(shownPosition.position, bar.player.duration,
                                            grooveWidth * Screen.devicePixelRatio)
            onMoved: {
                bar.player.seek(value)
                tell(value)
            }

            readonly property real grooveWidth: background ? background.width : availableWidth

            // The time a screen reader says. While the slider has the
            // keyboard it changes with the user's own moves only: playback
            // moving it on would have the reader say the time every second.
            property string valueText
            Binding on valueText {
                when: !positionSlider.activeFocus
                value: qsTr("%1 of %2").arg(bar.player.positionText).arg(bar.player.durationText)
                restoreMode: Binding.RestoreNone
            }
            function tell(milliseconds: real) {
                valueText = qsTr("%1 of %2").arg(PlaybackTime.fmt(milliseconds)).arg(bar.player.durationText)
            }
            function stepBy(milliseconds: real) {
                const target = Math.max(0, Math.min(bar.player.duration, bar.player.position + milliseconds))
                bar.player.seekBy(milliseconds)
                tell(target)
            }

            // A thin mark at the start of each chapter of a mix, once its
            // length is known; the pointer on one shows the chapter's name.
            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            Repeater {
                model: bar.player.duration > 0 ? bar.player.chapters : []

                delegate: Item {
                    id: mark

                    required property var modelData

                    objectName: "chapterMark"
                    x: (positionSlider.background ? positionSlider.background.x : positionSlider.leftPadding)
                       + positionSlider.grooveWidth * modelData.start / bar.player.duration - width / 2
                    y: (positionSlider.height - height) / 2
                    width: 9
                    height: 14

                    Rectangle {
                        anchors.centerIn: parent
                        width: 2
                        height: 10
                        radius: 1
                        color: Theme.secondaryText
                        opacity: hover.hovered ? 1 : 0.6
                    }

                    HoverHandler {
                        id: hover
                    }

                    HoverToolTip {
                        control: mark
                        text: mark.modelData.label
                        shown: hover.hovered
                    }
                }
            }
            // qmllint enable unqualified

            // The pointer over the groove shows the time there (and a mix's chapter).
            HoverHandler {
                id: grooveHover

                onHoveredChanged: {
                    if (hovered)
                        positionHint.active = true
                }
            }
            // Made the first time the pointer comes over the groove.
            // qmllint disable unqualified
            Loader {
                id: positionHint

                active: false
                sourceComponent: PlainToolTip {
                    objectName: "positionHint"
                    readonly property real pointerX: grooveHover.point.position.x
                        - (positionSlider.background ? positionSlider.background.x : positionSlider.leftPadding)
                    parent: positionSlider
                    x: grooveHover.point.position.x - width / 2
                    y: -height - Theme.spacingSmall
                    text: bar.player.describePosition(
                              Math.max(0, Math.min(1, pointerX / positionSlider.grooveWidth)) * bar.player.duration)
                    delay: 0
                    visible: grooveHover.hovered && bar.player.duration > 0
                }
            }
            // qmllint enable unqualified

            FocusRing {
                shown: positionSlider.visualFocus
                controlRadius: Theme.radiusSmall
            }
        }

        PlainLabel {
            objectName: "timeText"
            Layout.leftMargin: Theme.spacingSmall
            text: qsTr("%1 / %2").arg(bar.player.positionText).arg(bar.player.durationText)
            color: Theme.dimmedText
        }

        // The sleep timer, while one is set: a moon and the time left.
        RowLayout {
            objectName: "sleepTimerIndicator"
            Layout.leftMargin: Theme.spacingMedium
            visible: bar.player.sleepTimer.active
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Sleep timer: %1").arg(bar.player.sleepTimer.remainingText)

            Icon {
                name: "bedtime"
                size: Theme.iconSmall
                color: Theme.dimmedText
            }
            PlainLabel {
                objectName: "sleepTimerText"
                text: bar.player.sleepTimer.remainingText
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
            }
        }

        IconButton {
            objectName: "queueButton"
            Layout.leftMargin: Theme.spacingMedium
            name: "queue_music"
            label: qsTr("Up next")
            onClicked: ScreenContext.navigator.openQueue()
        }

        IconButton {
            objectName: "muteButton"
            Layout.leftMargin: Theme.spacingSmall
            name: bar.player.muted || bar.player.volume === 0 ? "volume_off"
                 : bar.player.volume < 50 ? "volume_down" : "volume_up"
            label: bar.player.muted ? qsTr("Unmute") : qsTr("Mute")
            onClicked: bar.player.muted = !bar.player.muted
        }
        Slider {
            id: volumeSlider

            objectName: "volumeSlider"
            Layout.preferredWidth: 96
            focusPolicy: Qt.TabFocus
            stepSize: 5
            // Read as a percentage, without the number beside it.
            readonly property string valueText: qsTr("%1 %").arg(Math.round(value))
            Accessible.name: qsTr("Volume, %1").arg(valueText)
            Accessible.onIncreaseAction: bar.player.volume = bar.player.volume + 5
            Accessible.onDecreaseAction: bar.player.volume = bar.player.volume - 5
            from: 0
            to: 100
            value: bar.player.muted ? 0 : bar.player.volume
            onMoved: bar.player.volume = value

            FocusRing {
                shown: volumeSlider.visualFocus
                controlRadius: Theme.radiusSmall
            }
        }
    }
}
