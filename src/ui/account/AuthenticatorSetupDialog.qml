import QtQuick
import QtQuick.Controls
import Vorsai

// "Set up authenticator": the setup key to type into an authenticator app,
// the key URI on request, and the code field. It stays open until the
// service accepts a code or the user cancels: a wrong code shows why under
// the field, selected for the next try, and the key stays the same. Nothing
// typed is kept after it closes.
RequestDialog {
    id: dialog

    required property string setupKey
    required property string uri
    required property TwoFactorEnrolment enrolment

    // Sends the code typed, unless one is already with the service.
    function submit() {
        if (enableButton.enabled)
            enrolment.check(code.text)
    }

    objectName: "authenticatorDialog"
    title: qsTr("Set up authenticator")
    preferredWidth: 520
    onOpened: code.forceActiveFocus()
    onClosed: code.clear()

    Connections {
        target: dialog.enrolment

        function onAccepted() {
            dialog.answer = true
            dialog.close()
        }
        function onRefused() {
            code.forceActiveFocus()
            code.selectAll()
        }
    }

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
            width: parent.width - copyKey.width - Theme.spacingSmall
            text: dialog.setupKey
            readOnly: true
            textFormat: TextEdit.PlainText
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.primaryText
            selectionColor: Theme.accent
            font.family: "monospace"
            font.bold: true

            CopyButton {
                id: copyKey

                objectName: "copyKeyButton"
                x: parent.width + Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                copiedText: dialog.setupKey
            }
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
            onAccepted: dialog.submit()
        }

        PlainLabel {
            objectName: "authenticatorError"
            width: parent.width
            visible: text !== ""
            text: dialog.enrolment.error
            color: Theme.error
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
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
            id: enableButton

            readonly property bool busy: dialog.enrolment.checking

            objectName: "enableButton"
            text: qsTr("Enable")
            flat: true
            enabled: !busy && code.text.trim() !== ""
            // Room before the label for the progress circle while the code is checked.
            leftPadding: busy ? horizontalPadding + Theme.iconSmall + Theme.spacingSmall : horizontalPadding
            onClicked: dialog.submit()

            BusyIndicator {
                objectName: "enableBusy"
                x: enableButton.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconSmall
                height: Theme.iconSmall
                padding: 0
                visible: enableButton.busy
                running: visible
            }
        }
    }
}
