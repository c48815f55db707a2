import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Vorsai

// One row of the side panel's navigation: an icon and a label, highlighted
// while its section is shown.
AbstractButton {
    id: control

    // Material icon name.
    required property string glyph
    required property string label
    property bool selected: false
    // Work of the section is under way (an upload): a ring beside the label
    // fills with `progress`, 0 to 1, and the percentage shows; a progress
    // below 0 (not known yet) turns the ring instead.
    property bool working: false
    property real progress: -1

    // A small ring that fills with `progress` (0 to 1) from the top, or turns
    // while the progress is not known (below 0).
    component ProgressRing: Item {
        id: ring

        property real progress: -1
        // A full turn of the ring is the whole work.
        readonly property real sweep: progress < 0 ? 90 : 360 * progress

        implicitWidth: Theme.iconInline
        implicitHeight: Theme.iconInline

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: Theme.divider
                strokeWidth: 2
                fillColor: "transparent"

                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.width / 2 - 1
                    radiusY: ring.height / 2 - 1
                    sweepAngle: 360
                }
            }

            ShapePath {
                strokeColor: Theme.accent
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.width / 2 - 1
                    radiusY: ring.height / 2 - 1
                    startAngle: -90
                    sweepAngle: ring.sweep
                }
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: ring.visible && ring.progress < 0
            onStopped: ring.rotation = 0
        }
    }

    implicitHeight: 42
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: control.clicked()
    hoverEnabled: true
    leftPadding: Theme.spacingMedium
    rightPadding: Theme.spacingMedium
    Accessible.name: label
    Accessible.description: working && progress >= 0 ? qsTr("%1% done").arg(Math.floor(progress * 100)) : ""

    background: Rectangle {
        radius: Theme.radiusMedium
        color: control.selected ? Theme.selectedOverlay
             : control.hovered ? Theme.hoverOverlay
             : "transparent"
    }

    contentItem: RowLayout {
        spacing: Theme.spacingMedium

        Icon {
            name: control.glyph
            color: control.selected ? Theme.accent : Theme.secondaryText
        }

        PlainLabel {
            Layout.fillWidth: true
            text: control.label
            font.pixelSize: Theme.fontLarge
            font.weight: control.selected ? Font.DemiBold : Font.Normal
            color: control.selected ? Theme.primaryText : Theme.secondaryText
            elide: Text.ElideRight
        }

        PlainLabel {
            objectName: "navProgressText"
            visible: control.working && control.progress >= 0
            text: qsTr("%1%").arg(Math.floor(control.progress * 100))
            font.pixelSize: Theme.fontSmall
            color: Theme.accent
        }

        ProgressRing {
            objectName: "navProgressRing"
            visible: control.working
            progress: control.progress
        }
    }

    FocusRing {
        shown: control.visualFocus
        controlRadius: Theme.radiusMedium
    }
}
