import QtQuick
import QtQuick.Controls
import Vorsai

// "Set up authenticator": the setup key to type into an authenticator app,
// the key URI on request, and the code field. Nothing typed is kept after it
// closes.
RequestDialog {
    id: dialog

    required property string setupKey
    required property string uri

    objectName: "authenticatorDialog"
    title: qsTr("Set up authenticator")
    preferredWidth: 520
    onOpened: code.forceActiveFocus()
    onClosed: code.clear()

    Column {
        width: parent.width
        spacing: Theme.spacingMedium

        PlainLabel {
            width: parent.width
            text: qsTr("Add this account to your authenticator app using the setup key below, then enter the 6-digit code.")
            wrapMode: Text.Wrap
            color: Theme.dimmedText
        }

        // The same key as a picture for the phone's camera, on its own white.
        QrCodeItem {
            objectName: "authenticatorQrCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 188
            height: 188
            visible: modules > 0
            text: dialog.uri
            Accessible.name: qsTr("QR code of the authenticator URI")
        }

        TextEdit {
            objectName: "setupKey"
            width: parent.width
            text: dialog.setupKey
            readOnly: true
            textFormat: TextEdit.PlainText
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.primaryText
            selectionColor: Theme.accent
            font.family: "monospace"
            font.bold: true
        }

        Column {
            width: parent.width

            ItemDelegate {
                id: uriToggle

                objectName: "uriToggle"
                focusPolicy: Qt.TabFocus
                // Qt 6.4 leaves an assistive tool's press unanswered.
                Accessible.onPressAction: uriToggle.clicked()
                width: parent.width
                checkable: true
                text: qsTr("Authenticator URI")

                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    name: uriToggle.checked ? "expand_less" : "expand_more"
                    color: Theme.dimmedText
                }

                FocusRing {
                    shown: uriToggle.visualFocus
                    controlRadius: Theme.radiusSmall
                }
            }

            TextEdit {
                objectName: "authenticatorUri"
                visible: uriToggle.checked
                width: parent.width
                text: dialog.uri
                readOnly: true
                textFormat: TextEdit.PlainText
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.dimmedText
                selectionColor: Theme.accent
                font.family: "monospace"
            }
        }

        LoginField {
            id: code

            objectName: "authenticatorCode"
            width: parent.width
            label: qsTr("Authenticator code")
            // Some authenticators give eight digits.
            maximumLength: 8
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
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
            objectName: "enableButton"
            text: qsTr("Enable")
            flat: true
            onClicked: {
                dialog.answer = code.text
                dialog.close()
            }
        }
    }
}
