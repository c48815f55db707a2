import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// The strip along the bottom of the shell: the current track, previous,
// play/pause and next, the position slider with the times, and the volume.
// It keeps no state: everything is drawn from the player's fields.
Rectangle {
    id: bar

    required property VorPlayer player
    readonly property var track: player.currentTrack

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
        }

        ColumnLayout {
            Layout.preferredWidth: 220
            Layout.minimumWidth: 220
            Layout.maximumWidth: 220
            Layout.leftMargin: Theme.spacingMedium
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            PlainLabel {
                objectName: "trackTitle"
                Layout.fillWidth: true
                text: bar.track ? bar.track.title : ""
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlainLabel {
                objectName: "artistName"
                Layout.fillWidth: true
                text: bar.track ? bar.track.artist.name : ""
                color: Theme.dimmedText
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

        Slider {
            id: positionSlider

            objectName: "positionSlider"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingSmall
            focusPolicy: Qt.TabFocus
            // Ten seconds a key, as Shift with the arrows moves.
            stepSize: 10000
            Accessible.name: qsTr("Position")
            Accessible.description: qsTr("%1 of %2").arg(PlaybackTime.fmt(bar.player.position))
                                                     .arg(PlaybackTime.fmt(bar.player.duration))
            // Qt 6.4 leaves an assistive tool's steps unanswered.
            Accessible.onIncreaseAction: bar.player.seekBy(10)
            Accessible.onDecreaseAction: bar.player.seekBy(-10)
            from: 0
            to: PlaybackTime.sliderMaximum(bar.player.duration)
            // Follows the player's reports only: a user's move seeks, and the
            // handle settles where the engine says the position now is. The
            // control's own writes while dragging leave this binding in place.
            value: PlaybackTime.sliderValue(bar.player.position, bar.player.duration)
            onMoved: bar.player.seek(value)

            FocusRing {
                shown: positionSlider.visualFocus
                controlRadius: Theme.radiusSmall
            }
        }

        PlainLabel {
            objectName: "timeText"
            Layout.leftMargin: Theme.spacingSmall
            text: qsTr("%1 / %2").arg(PlaybackTime.fmt(bar.player.position)).arg(PlaybackTime.fmt(bar.player.duration))
            color: Theme.dimmedText
        }

        IconButton {
            objectName: "muteButton"
            Layout.leftMargin: Theme.spacingLarge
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
            Accessible.name: qsTr("Volume")
            Accessible.description: qsTr("%1 %").arg(Math.round(value))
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
