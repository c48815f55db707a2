import QtQuick
import QtQuick.Controls
import Vorsai

// A row of segments of which exactly one is chosen, each a Material icon and
// a label. Choosing a segment only reports it: the owner sets `current`.
Rectangle {
    id: selector

    // One entry per segment: { name, text, glyph }; `name` is the segment's
    // objectName, and its value is its place in the list.
    required property var segments
    // The value of the chosen segment.
    property int current: 0

    // The width each segment asks for; the segments share the width given.
    property real segmentWidth: 150

    signal chosen(int value)

    implicitWidth: segments.length * segmentWidth
    implicitHeight: 40
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Theme.outline
    clip: true

    Row {
        id: row

        anchors.fill: parent

        Repeater {
            model: selector.segments

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            delegate: AbstractButton {
                id: segment

                required property var modelData
                required property int index

                readonly property bool selected: index === selector.current

                objectName: modelData.name
                width: row.width / selector.segments.length
                height: row.height
                focusPolicy: Qt.TabFocus
                // Qt 6.4 leaves an assistive tool's press unanswered.
                Accessible.onPressAction: segment.clicked()
                hoverEnabled: true
                text: modelData.text
                Accessible.name: text
                Accessible.checked: selected
                onClicked: selector.chosen(index)

                // The outer ends follow the selector's round corners: the
                // first and last fills are rounded shapes one radius wider,
                // cut straight where they meet their neighbour.
                background: Item {
                    clip: true

                    Rectangle {
                        readonly property bool first: segment.index === 0
                        readonly property bool last: segment.index === selector.segments.length - 1

                        x: first || !last ? 0 : -selector.radius
                        width: parent.width + (first !== last ? selector.radius : 0)
                        height: parent.height
                        radius: first || last ? selector.radius : 0
                        color: segment.selected ? Theme.selectedOverlay
                             : segment.down ? Theme.pressedOverlay
                             : segment.hovered ? Theme.hoverOverlay : "transparent"
                    }
                }

                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.spacingSmall

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: segment.modelData.glyph
                            size: Theme.iconSmall
                            color: segment.selected ? Theme.primaryText : Theme.secondaryText
                        }

                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.text
                            color: segment.selected ? Theme.primaryText : Theme.secondaryText
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.Medium
                        }
                    }
                }

                // The lines between segments.
                Rectangle {
                    visible: segment.index > 0
                    width: 1
                    height: parent.height
                    color: Theme.outline
                }

                FocusRing {
                    shown: segment.visualFocus
                    controlRadius: segment.height / 2
                }
            }
            // qmllint enable unqualified
        }
    }
}
