import QtQuick
import QtQuick.Controls
import Vorsai

// "Create playlist": a title and a visibility. It checks nothing itself;
// "Create" and Enter in the title answer.
RequestDialog {
    id: dialog

    objectName: "newPlaylistDialog"
    title: qsTr("Create playlist")
    preferredWidth: 430
    onOpened: titleField.forceActiveFocus()

    function submit() {
        dialog.answer = { title: titleField.text, visibility: visibility.currentValue }
        dialog.close()
    }

    Column {
        width: parent.width
        spacing: Theme.spacingMedium

        Column {
            width: parent.width
            spacing: Theme.spacingTiny

            LoginField {
                id: titleField

                objectName: "playlistTitleField"
                width: parent.width
                label: qsTr("Playlist title")
                maximumLength: 150
                onAccepted: dialog.submit()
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
            onClicked: dialog.submit()
        }
    }
}
