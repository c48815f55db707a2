import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The tracklist of a mix, read from its description: one row per chapter,
// its time and its label. A click plays the mix from there (or moves there
// when it already plays); the chapter that plays is marked.
Column {
    id: tracklist

    required property TrackPageState screenState

    // qmllint disable type
    // (qmllint 6.4 knows no 64-bit integer type; QML compares it as a number.)
    readonly property bool playsHere: ScreenContext.player.currentTrackId === screenState.trackId
    // qmllint enable type

    objectName: "tracklist"
    visible: screenState.chapters.length > 0 && !screenState.track.isSoundCloud

    Section {
        width: parent.width
        title: qsTr("Tracklist")
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
    Repeater {
        model: tracklist.screenState.chapters

        delegate: AbstractButton {
            id: row

            required property var modelData
            required property int index
            readonly property bool current: tracklist.playsHere && ScreenContext.player.chapterIndex === index

            objectName: "chapterRow"
            width: tracklist.width
            implicitHeight: 36
            // Once the mix's length is known, chapters past its end are not offered.
            visible: !tracklist.playsHere || ScreenContext.player.duration <= 0
                     || index < ScreenContext.player.chapters.length
            focusPolicy: Qt.TabFocus
            hoverEnabled: true
            Accessible.role: Accessible.ListItem
            Accessible.name: qsTr("Play from %1, %2").arg(modelData.time).arg(modelData.label)
            // Qt 6.4 leaves an assistive tool's press unanswered.
            Accessible.onPressAction: row.clicked()
            onClicked: tracklist.screenState.playFrom(modelData.start)

            background: Rectangle {
                radius: Theme.radiusSmall
                color: row.pressed ? Theme.pressedOverlay : row.hovered ? Theme.hoverOverlay
                     : row.current ? Theme.selectedOverlay : "transparent"
            }

            contentItem: RowLayout {
                spacing: Theme.spacingMedium

                Icon {
                    Layout.leftMargin: Theme.spacingSmall
                    Layout.preferredWidth: Theme.iconSmall
                    name: "equalizer"
                    size: Theme.iconSmall
                    color: Theme.accent
                    opacity: row.current ? 1 : 0
                }

                PlainLabel {
                    objectName: "chapterTime"
                    Layout.preferredWidth: 64
                    text: row.modelData.time
                    color: row.current ? Theme.accent : Theme.dimmedText
                }

                PlainLabel {
                    objectName: "chapterLabel"
                    Layout.fillWidth: true
                    text: row.modelData.label
                    color: row.current ? Theme.accent : Theme.primaryText
                    font.bold: row.current
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            FocusRing {
                shown: row.visualFocus
                controlRadius: Theme.radiusSmall
            }
        }
    }
    // qmllint enable unqualified
}
