import QtQuick
import QtQuick.Controls
import Vorsai

// "Request verification": why the account should be verified, up to 1000
// characters. An empty reason is still an answer.
RequestDialog {
    id: dialog

    readonly property int limit: 1000

    objectName: "verificationDialog"
    title: qsTr("Request verification")
    preferredWidth: 500
    onOpened: reason.forceActiveFocus()

    Column {
        width: parent.width
        spacing: Theme.spacingTiny

        PlainLabel {
            width: parent.width
            text: qsTr("Tell us why this account should be verified")
            wrapMode: Text.Wrap
            color: Theme.dimmedText
            font.pixelSize: Theme.fontSmall
        }

        ScrollView {
            width: parent.width
            height: reason.fittedHeight

            MultiLineField {
                id: reason

                objectName: "verificationReason"
                minimumLines: 4
                maximumLines: 7
                wrapMode: TextEdit.Wrap
                leftPadding: Theme.spacingMedium
                rightPadding: Theme.spacingMedium
                // Outlined like the other multi-line fields of the application.
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: "transparent"
                    border.width: reason.activeFocus ? 2 : 1
                    border.color: reason.activeFocus ? Theme.accent : Theme.outline
                }
                Accessible.name: qsTr("Tell us why this account should be verified")
                // A TextArea has no length limit of its own.
                onTextChanged: if (length > dialog.limit) remove(dialog.limit, length)
            }
        }

        CharacterCounter {
            anchors.right: parent.right
            count: reason.length
            limit: dialog.limit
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
            objectName: "sendRequestButton"
            text: qsTr("Send request")
            flat: true
            onClicked: {
                dialog.answer = reason.text.trim()
                dialog.close()
            }
        }
    }
}
