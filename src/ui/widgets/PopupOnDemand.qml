import QtQuick
import QtQuick.Templates as T

// A pop-up (a dialog) made the first time it is asked for, and kept from then
// on: most sessions never open most of the window's dialogs, and each one
// made up front costs its items and bindings at every start.
QtObject {
    id: onDemand

    // What is made, and the item it is made in (it sees that item's window),
    // with the values of its properties.
    required property Component popupComponent
    required property Item host
    property var properties: ({})
    // The pop-up once made; null before.
    property T.Popup popup: null

    // The pop-up, made now if it was not yet.
    function make(): T.Popup {
        if (!popup)
            popup = popupComponent.createObject(host, properties) as T.Popup
        return popup
    }

    function open() {
        make().open()
    }
}
