import QtQuick
import QtQuick.Controls
import Vorsai

// An artist among search results: the picture and the name, with a check
// mark for a verified artist. A click asks for the artist's profile.
AbstractButton {
    id: chip

    required property string name
    required property bool verified
    required property var avatarUrl

    readonly property int avatarSize: 28
    readonly property int gap: Theme.spacingSmall

    objectName: "artistChip"
    implicitHeight: 40
    // Wide enough for the whole name; a narrower chip cuts it with an ellipsis.
    implicitWidth: leftPadding + avatarSize + gap + Math.ceil(nameWidth.advanceWidth) + rightPadding
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: chip.clicked()
    hoverEnabled: true
    leftPadding: 6
    rightPadding: Theme.spacingLarge
    font.pixelSize: Theme.fontBody
    text: verified ? name + " ✓" : name
    Accessible.name: text

    TextMetrics {
        id: nameWidth

        font: chip.font
        text: chip.text
    }

    background: Rectangle {
        radius: height / 2
        color: chip.pressed ? Theme.pressedOverlay : chip.hovered ? Theme.hoverOverlay : Theme.raisedOverlay
        border.width: 1
        border.color: chip.hovered ? Theme.strongOutline : Theme.outline
    }

    contentItem: Row {
        spacing: chip.gap

        Avatar {
            anchors.verticalCenter: parent.verticalCenter
            // Avatar reads the picture from an artist value; the chip has its parts.
            user: ({ avatarUrl: chip.avatarUrl })
            size: chip.avatarSize
        }

        PlainLabel {
            objectName: "artistChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, chip.availableWidth - chip.avatarSize - chip.gap))
            text: chip.text
            font: chip.font
            elide: Text.ElideRight
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    FocusRing {
        shown: chip.visualFocus
        controlRadius: chip.height / 2
    }
}
