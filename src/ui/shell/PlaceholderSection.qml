import QtQuick
import Vorsai

// A section whose screen is still to come: its title over an empty page.
PageFrame {
    // Given to every section's page; this one has no use for them yet.
    property Api api
    property VorPlayer player
    property WindowServices services

    objectName: "placeholderPage"
}
