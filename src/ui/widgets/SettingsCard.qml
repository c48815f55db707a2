import QtQuick
import Vorsai

// One card of a settings page (the account's, the preferences): a header
// with an icon and a bold title, then its own items one under another.
Rectangle {
    id: card

    property string title
    // Material icon name of the header.
    property string iconName
    default property alias content: items.data

    readonly property int padding: Theme.spacingLarge + Theme.spacingTiny

    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radiusLarge + 2
    color: Theme.card
    border.width: 1
    border.color: Theme.divider

    Column {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.spacingLarge

        Row {
            spacing: Theme.spacingMedium

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: card.iconName
                color: Theme.accent
            }

            PlainLabel {
                objectName: "cardTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: card.title
                font.pixelSize: Theme.fontSubtitle + 1
                font.bold: true
            }
        }

        Column {
            id: items

            width: parent.width
            spacing: Theme.spacingMedium
        }
    }
}
