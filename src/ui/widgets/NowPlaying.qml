import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The player in small, for the top bar of a page that covers the window: the
// cover, "title · artist" (a click opens the queue), play or pause, and next.
// It shows only while the player has a track.
RowLayout {
    id: nowPlaying

    readonly property VorPlayer player: ScreenContext.player
    readonly property var track: player.currentTrack

    objectName: "nowPlaying"
    visible: track !== undefined
    spacing: Theme.spacingSmall
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Now playing")

    Cover {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        url: nowPlaying.track ? nowPlaying.track.coverUrl : undefined
    }

    AbstractButton {
        id: titleButton

        objectName: "nowPlayingTitle"
        Layout.maximumWidth: 260
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        text: nowPlaying.track ? qsTr("%1 · %2").arg(nowPlaying.track.title).arg(nowPlaying.track.artist.name) : ""
        Accessible.name: qsTr("%1; show the queue").arg(text)
        // Qt 6.4 leaves an assistive tool's press unanswered.
        Accessible.onPressAction: titleButton.clicked()
        onClicked: ScreenContext.navigator.openQueue()

        contentItem: PlainLabel {
            text: titleButton.text
            elide: Text.ElideRight
            maximumLineCount: 1
            font.underline: titleButton.hovered
        }

        // Made only while the pointer is on the title: every pushed page has one.
        // qmllint disable unqualified
        // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
        Loader {
            active: titleButton.hovered
            sourceComponent: PlainToolTip {
                parent: titleButton
                text: qsTr("Show the queue")
                visible: true
            }
        }
        // qmllint enable unqualified

        FocusRing {
            shown: titleButton.visualFocus
            controlRadius: Theme.radiusSmall
        }
    }

    IconButton {
        objectName: "nowPlayingPlayPause"
        name: nowPlaying.player.playing ? "pause_circle_filled" : "play_circle_filled"
        label: nowPlaying.player.playing ? qsTr("Pause") : qsTr("Play")
        onClicked: nowPlaying.player.toggle()
    }
    IconButton {
        objectName: "nowPlayingNext"
        name: "skip_next"
        label: qsTr("Next track")
        enabled: nowPlaying.player.canGoNext
        onClicked: nowPlaying.player.next()
    }
}
