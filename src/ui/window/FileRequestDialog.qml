import QtQuick
import QtQuick.Dialogs
import Vorsai

// The file chooser that DialogHost opens for a request to open or to save a
// file; it answers the request with the chosen file, or nothing, and goes.
// A file of its own, made when first needed: the toolkit's dialogs module
// (three libraries and a plugin) then loads only once a file is chosen.
FileDialog {
    required property QmlDialogs bridge
    required property int request
    // Where the dialog opens; empty leaves the choice to it.
    required property url startFolder
    // The file a save dialog offers, in the folder it opens on.
    property url suggestedFile
    // A save dialog, else one that opens a file.
    property bool saving: false

    objectName: "fileDialog"
    fileMode: saving ? FileDialog.SaveFile : FileDialog.OpenFile
    // Qt Quick's own dialog says "Open" whatever its mode.
    acceptLabel: saving ? qsTr("Save") : ""
    Component.onCompleted: {
        if (String(startFolder) !== "")
            currentFolder = startFolder
        if (String(suggestedFile) !== "")
            selectedFile = suggestedFile
    }
    onAccepted: {
        bridge.answer(request, selectedFile)
        destroy()
    }
    onRejected: {
        bridge.answer(request, undefined)
        destroy()
    }
}
