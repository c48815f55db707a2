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
    color: "#0E141D"

    component IconButton: ToolButton {
        // Material icon name; the button's text is the ligature.
        property string glyph
        // What the button does, for tooltips and assistive tools.
        property string label
        property int glyphSize: 26

        text: glyph
        font.family: "Material Icons"
        font.pixelSize: glyphSize
        // Material buttons capitalise their text; ligatures are lower case.
        font.capitalization: Font.MixedCase
        Accessible.name: label
        ToolTip.text: label
        ToolTip.visible: hovered && label !== ""
        ToolTip.delay: 700
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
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
            Layout.leftMargin: 12
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Label {
                objectName: "trackTitle"
                Layout.fillWidth: true
                text: bar.track ? bar.track.title : ""
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "artistName"
                Layout.fillWidth: true
                text: bar.track ? bar.track.artist.name : ""
                color: Material.secondaryTextColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        IconButton {
            objectName: "previousButton"
            Layout.leftMargin: 8
            glyph: "skip_previous"
            label: qsTr("Previous")
            onClicked: bar.player.previous()
        }
        IconButton {
            objectName: "playPauseButton"
            glyph: bar.player.playing ? "pause_circle_filled" : "play_circle_filled"
            glyphSize: 40
            label: bar.player.playing ? qsTr("Pause") : qsTr("Play")
            onClicked: bar.player.toggle()
        }
        IconButton {
            objectName: "nextButton"
            glyph: "skip_next"
            label: qsTr("Next")
            onClicked: bar.player.next()
        }

        Slider {
            objectName: "positionSlider"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            from: 0
            to: PlaybackTime.sliderMaximum(bar.player.duration)
            // Follows the player's reports only: a user's move seeks, and the
            // handle settles where the engine says the position now is. The
            // control's own writes while dragging leave this binding in place.
            value: PlaybackTime.sliderValue(bar.player.position, bar.player.duration)
            onMoved: bar.player.seek(value)
        }

        Label {
            objectName: "timeText"
            Layout.leftMargin: 8
            text: PlaybackTime.fmt(bar.player.position) + " / " + PlaybackTime.fmt(bar.player.duration)
            color: Material.secondaryTextColor
        }

        IconButton {
            objectName: "muteButton"
            Layout.leftMargin: 16
            glyph: bar.player.muted || bar.player.volume === 0 ? "volume_off"
                 : bar.player.volume < 50 ? "volume_down" : "volume_up"
            label: bar.player.muted ? qsTr("Unmute") : qsTr("Mute")
            onClicked: bar.player.muted = !bar.player.muted
        }
        Slider {
            objectName: "volumeSlider"
            Layout.preferredWidth: 96
            from: 0
            to: 100
            value: bar.player.muted ? 0 : bar.player.volume
            onMoved: bar.player.volume = value
        }
    }
}
