import QtQuick
import QtQuick.Controls
import Vorsai

// Help › Keyboard shortcuts: the shortcut table, by group, with each entry's
// keys as people read them, each on a key cap of its own.
ModalDialog {
    id: dialog

    objectName: "shortcutsDialog"
    title: qsTr("Keyboard shortcuts")
    width: 520
    padding: Theme.spacingXLarge

    // The list, and over its foot the sign that it goes on.
    Item {
        width: parent.width
        height: parent.height
        implicitWidth: list.implicitWidth
        implicitHeight: list.implicitHeight

        Flickable {
            id: list

            objectName: "shortcutList"
            width: parent.width
            height: parent.height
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

            // Always drawn while the list goes on below: it shows there is more,
            // and the rows keep clear of it.
            ScrollBar.vertical: ScrollBar {
                id: scrollBar

                objectName: "shortcutScrollBar"
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Column {
                id: groups

                width: list.width - (scrollBar.visible ? scrollBar.width + Theme.spacingMedium : 0)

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
                                id: entry

                                required property var modelData

                                objectName: "shortcutEntry"
                                width: groups.width
                                implicitHeight: Math.max(32, keyChips.height + Theme.spacingTiny)
                                Accessible.role: Accessible.ListItem
                                Accessible.name: qsTr("%1: %2").arg(modelData.text).arg(modelData.spoken)

                                PlainLabel {
                                    anchors.left: parent.left
                                    anchors.right: keyChips.left
                                    anchors.rightMargin: Theme.spacingMedium
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.modelData.text
                                    elide: Text.ElideRight
                                }

                                // Each key on a key cap of its own: no separator to misread.
                                Flow {
                                    id: keyChips

                                    objectName: "shortcutKeys"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, entry.width * 0.6)
                                    layoutDirection: Qt.RightToLeft
                                    spacing: Theme.spacingTiny

                                    Repeater {
                                        model: entry.modelData.keys.slice().reverse()

                                        Rectangle {
                                            required property string modelData

                                            objectName: "shortcutKey"
                                            implicitWidth: keyName.implicitWidth + 2 * Theme.spacingSmall
                                            implicitHeight: keyName.implicitHeight + Theme.spacingTiny
                                            radius: Theme.radiusSmall / 2
                                            color: Theme.raisedOverlay
                                            border.width: 1
                                            border.color: Theme.outline

                                            PlainLabel {
                                                id: keyName

                                                anchors.centerIn: parent
                                                text: parent.modelData
                                                color: Theme.secondaryText
                                                font.pixelSize: Theme.fontCaption
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }

        // A fade over the last rows while the list goes on below them.
        Rectangle {
            objectName: "shortcutMoreBelow"
            anchors.bottom: parent.bottom
            width: groups.width
            height: 28
            visible: !list.atYEnd
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.card }
            }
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
