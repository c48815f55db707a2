import QtQuick
import Vorsai

// Shows the dialogs that states ask for through `dialogs`. Each request gets
// its own dialog, created for it and destroyed when it closes, so overlapping
// requests do not share fields.
Item {
    id: host

    readonly property Dialogs dialogs: bridge
    // Made from its file when first asked for, so that the toolkit's dialogs
    // module is not loaded while the window starts.
    readonly property url fileDialog: Qt.resolvedUrl("FileRequestDialog.qml")

    QmlDialogs {
        id: bridge

        onConfirmRequested: (request, title, text, confirmLabel, destructive) => {
            host.show(confirmDialog, { request, title, text, confirmLabel, destructive })
        }
        onPromptRequested: (request, title, label, hidden) => host.show(promptDialog, { request, title, label, hidden })
        onOpenFileRequested: (request, title, nameFilters, folder) => {
            host.showView(host.fileDialog, { request, title, nameFilters, startFolder: folder })
        }
        onSaveFileRequested: (request, title, nameFilters, file) => {
            host.showView(host.fileDialog, { request, title, nameFilters, startFolder: host.folderOf(file),
                                             suggestedFile: file, saving: true })
        }
        onDialogRequested: (request, view, inputs) => host.showView(view, Object.assign({ request }, inputs))
    }

    // A dialog that cannot be made (a module missing from the platform)
    // answers nothing at once, so the flow waiting for it goes on.
    function show(component, properties) {
        properties.bridge = bridge
        const dialog = component.createObject(host, properties)
        if (dialog)
            dialog.open()
        else
            bridge.answer(properties.request, undefined)
    }

    function folderOf(file: url): url {
        const text = String(file)
        return text.substring(0, text.lastIndexOf("/"))
    }

    // A feature's own dialog, made from its file (a RequestDialog).
    function showView(view, properties) {
        const component = Qt.createComponent(view)
        if (component.status === Component.Ready)
            show(component, properties)
        else
            bridge.answer(properties.request, undefined)
    }

    Component {
        id: confirmDialog

        RequestDialog {
            id: dialog

            required property string text
            required property string confirmLabel
            required property bool destructive

            objectName: "confirmDialog"

            PlainLabel {
                width: parent.width
                text: dialog.text
                wrapMode: Text.Wrap
                color: Theme.dimmedText
            }

            footer: DialogButtons {
                dialog: dialog
                destructive: dialog.destructive
                confirmButton: confirm
                cancelButton: cancel

                PushButton {
                    id: cancel

                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: {
                        dialog.answer = false
                        dialog.close()
                    }
                }
                PushButton {
                    id: confirm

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
            // What was typed (often a password) does not outlive the dialog.
            onClosed: field.clear()

            function submit() {
                dialog.answer = field.text
                dialog.close()
            }

            LoginField {
                id: field

                objectName: "promptField"
                width: parent.width
                label: dialog.label
                echoMode: dialog.hidden ? TextInput.Password : TextInput.Normal
                // Secrets are typed as they are: no prediction, no corrections.
                inputMethodHints: dialog.hidden ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                                  | Qt.ImhNoAutoUppercase
                                                : Qt.ImhNone
                onAccepted: dialog.submit()
            }

            footer: DialogButtons {
                PushButton {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: dialog.close()
                }
                PushButton {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    flat: true
                    onClicked: dialog.submit()
                }
            }
        }
    }
}
