import QtQuick
import QtQuick.Controls
import Vorsai

// "Create playlist": a title and a visibility. It checks nothing itself;
// Enter in the title does nothing, only "Create" answers.
RequestDialog {
    id: dialog

    objectName: "newPlaylistDialog"
    title: qsTr("Create playlist")
    preferredWidth: 430
    onOpened: titleField.forceActiveFocus()

    Column {
        width: parent.width
        spacing: Theme.spacingMedium

        Column {
            width: parent.width
            spacing: Theme.spacingTiny

            // Above the field, so it stays readable while the user types.
            PlainLabel {
                text: qsTr("Playlist title")
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
            }

            TextField {
                id: titleField

                objectName: "playlistTitleField"
                width: parent.width
                maximumLength: 150
                Accessible.name: qsTr("Playlist title")
            }

            CharacterCounter {
                anchors.right: parent.right
                count: titleField.length
                limit: titleField.maximumLength
            }
        }

        Column {
            width: parent.width
            spacing: Theme.spacingTiny

            PlainLabel {
                text: qsTr("Visibility")
                color: Theme.dimmedText
                font.pixelSize: Theme.fontSmall
            }

            ComboBox {
                id: visibility

                objectName: "playlistVisibility"
                width: parent.width
                textRole: "text"
                valueRole: "value"
                model: [{ text: qsTr("Public"), value: "public" }, { text: qsTr("Private"), value: "private" }]
                Accessible.name: qsTr("Visibility")
            }
        }
    }

    footer: DialogButtons {
        PushButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            flat: true
            onClicked: dialog.close()
        }
        PushButton {
            objectName: "createButton"
            text: qsTr("Create")
            flat: true
            onClicked: {
                dialog.answer = { title: titleField.text, visibility: visibility.currentValue }
                dialog.close()
            }
        }
    }
}
