import QtQuick
import QtQuick.Controls
import Vorsai

// Help › Keyboard shortcuts: the shortcut table, by group, with each entry's
// keys as the desktop writes them.
ModalDialog {
    id: dialog

    objectName: "shortcutsDialog"
    title: qsTr("Keyboard shortcuts")
    width: 520
    padding: Theme.spacingXLarge

    Flickable {
        id: list

        objectName: "shortcutList"
        width: parent.width
        implicitHeight: Math.min(groups.height, dialog.parent ? dialog.parent.height - 220 : groups.height)
        contentHeight: groups.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The list is read, not chosen from: the keys scroll it.
        activeFocusOnTab: true
        Keys.onUpPressed: flick(0, 800)
        Keys.onDownPressed: flick(0, -800)
        Accessible.role: Accessible.List
        Accessible.name: dialog.title

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: groups

            width: list.width - Theme.spacingMedium

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            Repeater {
                model: Shortcuts.described()

                Column {
                    required property var modelData

                    width: groups.width

                    PlainLabel {
                        topPadding: Theme.spacingMedium
                        bottomPadding: Theme.spacingTiny
                        text: parent.modelData.group
                        color: Theme.accent
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Repeater {
                        model: parent.modelData.entries

                        Item {
                            required property var modelData

                            width: groups.width
                            implicitHeight: 30
                            Accessible.role: Accessible.ListItem
                            Accessible.name: qsTr("%1: %2").arg(modelData.text).arg(modelData.keys)

                            PlainLabel {
                                anchors.left: parent.left
                                anchors.right: keyLabel.left
                                anchors.rightMargin: Theme.spacingMedium
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.modelData.text
                                elide: Text.ElideRight
                            }

                            PlainLabel {
                                id: keyLabel

                                objectName: "shortcutKeys"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.modelData.keys
                                color: Theme.dimmedText
                                font.pixelSize: Theme.fontCaption
                            }
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    footer: DialogButtons {
        PushButton {
            objectName: "closeShortcutsButton"
            text: qsTr("Close")
            flat: true
            onClicked: dialog.close()
        }
    }
}
