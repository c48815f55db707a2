import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The signed-in user at the foot of the side panel: a click opens their
// profile, the gear their account settings.
AbstractButton {
    id: row

    // The user (an artist value).
    required property var user
    // The section table's row of the account settings, behind the gear.
    readonly property var section: Sections.at("account")[0]
    // The account settings are shown.
    property bool settingsSelected: false

    signal settingsClicked()

    objectName: "userRow"
    implicitHeight: 58
    focusPolicy: Qt.TabFocus
    // Qt 6.4 leaves an assistive tool's press unanswered.
    Accessible.onPressAction: row.clicked()
    hoverEnabled: true
    padding: Theme.spacingSmall
    // Room for the settings button, which is not part of the row's content.
    rightPadding: Theme.spacingTiny + settingsButton.width + Theme.spacingTiny
    Accessible.name: user ? user.name : ""

    background: Rectangle {
        radius: Theme.radiusMedium
        color: row.hovered ? Theme.hoverOverlay : Theme.raisedOverlay
    }

    // The name has the width the panel leaves beside the avatar and the gear,
    // never the width of the name itself: a long name would otherwise widen
    // the row past the panel instead of being cut. The gaps are tight so
    // that a usual first name and surname (about 95 px) fit whole.
    contentItem: RowLayout {
        spacing: Theme.spacingSmall

        Avatar {
            user: row.user
            size: 40
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            PlainLabel {
                objectName: "userName"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: row.user ? row.user.name : ""
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlainLabel {
                objectName: "userHandle"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: row.user ? "@" + row.user.username : ""
                color: Theme.dimmedText
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    IconButton {
        id: settingsButton

        objectName: "settingsButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        padding: 0
        topInset: 0
        bottomInset: 0
        name: row.section.icon
        label: row.section.title
        size: Theme.iconSmall
        color: row.settingsSelected ? Theme.accent : Theme.secondaryText
        background: Rectangle {
            radius: width / 2
            color: row.settingsSelected ? Theme.selectedOverlay
                 : settingsButton.hovered ? Theme.hoverOverlay : "transparent"
        }
        onClicked: row.settingsClicked()
    }

    FocusRing {
        shown: row.visualFocus
        controlRadius: Theme.radiusMedium
    }
}
