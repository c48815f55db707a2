import QtQuick
import QtQuick.Controls
import Vorsai

// "Save your recovery codes": shown once, after two-factor sign-in is on. A
// click outside does not close it; only "I saved them" does.
RequestDialog {
    id: dialog

    required property var codes // a list of texts

    objectName: "recoveryCodesDialog"
    title: qsTr("Save your recovery codes")
    preferredWidth: 480
    closePolicy: Popup.NoAutoClose

    Column {
        width: parent.width
        spacing: Theme.spacingMedium

        PlainLabel {
            width: parent.width
            text: qsTr("Store these somewhere safe. Each code can be used if you lose access to your authenticator.")
            wrapMode: Text.Wrap
            color: Theme.dimmedText
        }

        TextEdit {
            id: codesText

            objectName: "recoveryCodes"
            width: parent.width
            text: dialog.codes.join("\n")
            readOnly: true
            textFormat: TextEdit.PlainText
            selectByMouse: true
            color: Theme.primaryText
            selectionColor: Theme.accent
            font.family: "monospace"
        }

        Row {
            spacing: Theme.spacingSmall

            CopyButton {
                objectName: "copyCodesButton"
                copiedText: codesText.text
            }
            PushButton {
                objectName: "saveCodesButton"
                text: qsTr("Save as text file…")
                flat: true
                onClicked: codesFile.save()
            }
        }

        PlainLabel {
            objectName: "codesFileStatus"
            width: parent.width
            visible: text !== ""
            text: codesFile.status
            color: codesFile.failed ? Theme.error : Theme.dimmedText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
        }
    }

    RecoveryCodesFile {
        id: codesFile

        codes: dialog.codes
        dialogs: ScreenContext.dialogs
    }

    footer: DialogButtons {
        PushButton {
            objectName: "savedButton"
            text: qsTr("I saved them")
            flat: true
            onClicked: {
                dialog.answer = true
                dialog.close()
            }
        }
    }
}
