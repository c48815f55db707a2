import QtQuick
import QtQuick.Controls

// A busy indicator in the middle of the space it is given.
Item {
    BusyIndicator {
        anchors.centerIn: parent
        running: true
    }
}
