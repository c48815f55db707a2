import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Vorsai

// Shows the dialogs that states ask for through `dialogs`. Each request gets
// its own dialog, created for it and destroyed when it closes, so overlapping
// requests do not share fields.
Item {
    id: host

    readonly property Dialogs dialogs: bridge

    QmlDialogs {
        id: bridge

        onConfirmRequested: (request, title, text, confirmLabel) => {
            confirmDialog.createObject(host, { bridge, request, title, text, confirmLabel }).open()
        }
        onPromptRequested: (request, title, label, hidden) => {
            promptDialog.createObject(host, { bridge, request, title, label, hidden }).open()
        }
        onOpenFileRequested: (request, title, nameFilters) => {
            fileDialog.createObject(host, { bridge, request, title, nameFilters }).open()
        }
    }

    // A modal dialog that answers its request once, when it has closed:
    // `answer` stays undefined when it is closed with Escape or a click outside.
    component RequestDialog: ModalDialog {
        required property QmlDialogs bridge
        required property int request
        property var answer: undefined

        width: Math.min(440, Overlay.overlay ? Overlay.overlay.width - 2 * Theme.spacingXLarge : 440)
        onClosed: {
            bridge.answer(request, answer)
            destroy()
        }
    }

    Component {
        id: confirmDialog

        RequestDialog {
            id: dialog

            required property string text
            required property string confirmLabel

            objectName: "confirmDialog"

            PlainLabel {
                width: parent.width
                text: dialog.text
                wrapMode: Text.Wrap
                color: Theme.dimmedText
            }

            footer: DialogButtons {
                Button {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: {
                        dialog.answer = false
                        dialog.close()
                    }
                }
                Button {
                    objectName: "confirmButton"
                    text: dialog.confirmLabel
                    flat: true
                    onClicked: {
                        dialog.answer = true
                        dialog.close()
                    }
                }
            }
        }
    }

    Component {
        id: promptDialog

        RequestDialog {
            id: dialog

            required property string label
            required property bool hidden

            objectName: "promptDialog"
            onOpened: field.forceActiveFocus()

            function submit() {
                dialog.answer = field.text
                dialog.close()
            }

            Column {
                width: parent.width
                spacing: Theme.spacingTiny

                // Above the field, so it stays readable while the user types.
                PlainLabel {
                    objectName: "promptLabel"
                    text: dialog.label
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontSmall
                }

                TextField {
                    id: field

                    objectName: "promptField"
                    width: parent.width
                    echoMode: dialog.hidden ? TextInput.Password : TextInput.Normal
                    // Secrets are typed as they are: no prediction, no corrections.
                    inputMethodHints: dialog.hidden ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                                      | Qt.ImhNoAutoUppercase
                                                    : Qt.ImhNone
                    Accessible.name: dialog.label
                    onAccepted: dialog.submit()
                }
            }

            footer: DialogButtons {
                Button {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: dialog.close()
                }
                Button {
                    objectName: "okButton"
                    text: qsTr("OK")
                    flat: true
                    onClicked: dialog.submit()
                }
            }
        }
    }

    Component {
        id: fileDialog

        FileDialog {
            required property QmlDialogs bridge
            required property int request

            fileMode: FileDialog.OpenFile
            onAccepted: {
                bridge.answer(request, selectedFile)
                destroy()
            }
            onRejected: {
                bridge.answer(request, undefined)
                destroy()
            }
        }
    }
}
