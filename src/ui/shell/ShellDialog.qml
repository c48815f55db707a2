import QtQuick
import QtQuick.Controls

// A modal dialog of the shell, centred over the window on a dark scrim. Its
// buttons keep their labels as written.
Dialog {
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    font.capitalization: Font.MixedCase
    // The dark theme's own scrim is light; a dark one keeps the window calm.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }
}
