import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// A row of a settings card: an icon, a title over an optional dimmed
// line, and whatever the row ends with (a button, a mark). A row with
// `clickable` reacts to the pointer as a whole.
Item {
    id: row

    property string iconName
    property color iconColor: Theme.secondaryText
    property string title
    property string line
    // The service's timestamp the line tells, told in full over it ("" for none).
    property string lineTime
    property bool clickable: false
    // The items at the row's end.
    default property alias trailing: ending.data

    signal clicked()

    implicitHeight: Math.max(56, texts.implicitHeight + 2 * Theme.spacingSmall)

    // Under the row's items, so the buttons at its end keep their own clicks.
    AbstractButton {
        id: hit

        objectName: "rowButton"
        anchors.fill: parent
        visible: row.clickable
        focusPolicy: Qt.TabFocus
        // Qt 6.4 leaves an assistive tool's press unanswered.
        Accessible.onPressAction: hit.clicked()
        hoverEnabled: true
        Accessible.name: row.title
        onClicked: row.clicked()
        background: Rectangle {
            radius: Theme.radiusSmall
            color: hit.pressed ? Theme.pressedOverlay : hit.hovered ? Theme.hoverOverlay : "transparent"
        }

        FocusRing {
            shown: hit.visualFocus
            controlRadius: Theme.radiusSmall
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingTiny
        anchors.rightMargin: Theme.spacingTiny
        spacing: Theme.spacingLarge

        Icon {
            objectName: "rowIcon"
            name: row.iconName
            color: row.iconColor
        }

        ColumnLayout {
            id: texts

            Layout.fillWidth: true
            spacing: 2

            PlainLabel {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: row.title
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }

            PlainLabel {
                objectName: "rowLine"
                Layout.fillWidth: true
                visible: row.line !== ""
                text: row.line
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap

                TimeHint {
                    time: row.lineTime
                }
            }
        }

        Row {
            id: ending

            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacingSmall
        }
    }
}
