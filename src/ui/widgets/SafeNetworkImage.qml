import QtQuick
import Vorsai

// A network picture that never shows a broken image: while it loads, when it
// fails, and at once when its address is unusable, a dark tile with an icon
// stands in. It fills the box its parent gives it.
Item {
    id: root

    // The address as the service gave it; may be undefined, blank or garbage.
    property var url
    // Material icon name of the stand-in tile.
    property string fallbackIcon: "image"
    // Image.PreserveAspectCrop or Image.PreserveAspectFit; a rounded picture always crops.
    property int fillMode: Image.PreserveAspectCrop
    // Corner radius; half the side makes a circle.
    property real radius: 0

    // The address that is requested; "" (no request) when it is not usable.
    readonly property string source: ImageUrl.valid(url)
    readonly property bool loaded: plainPicture.status === Image.Ready
                                   || roundedPicture.status === RoundedPicture.Ready

    // Pictures decorate; the names beside them say what they show.
    Accessible.ignored: true

    Rectangle {
        objectName: "fallbackTile"
        anchors.fill: parent
        visible: !root.loaded
        radius: root.radius
        color: Theme.placeholder

        Icon {
            anchors.centerIn: parent
            name: root.fallbackIcon
            // Large as designed; smaller boxes (a 28-pixel avatar) get a glyph that fits.
            size: Math.max(1, Math.min(Theme.iconLarge, parent.width, parent.height))
            opacity: Theme.placeholderIconOpacity
        }
    }

    // Square pictures: Qt's image loader, with its cache, decoding at the drawn size.
    Image {
        id: plainPicture
        objectName: "plainPicture"
        anchors.fill: parent
        // Wait for the layout: a request before it would decode at full size.
        source: root.radius > 0 || width <= 0 || height <= 0 ? "" : root.source
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        asynchronous: true
        fillMode: root.fillMode
        visible: status === Image.Ready
    }

    // Rounded pictures, whose corners are cut out of the picture itself.
    RoundedPicture {
        id: roundedPicture
        objectName: "roundedPicture"
        anchors.fill: parent
        source: root.radius > 0 ? root.source : ""
        radius: root.radius
        visible: status === RoundedPicture.Ready
    }
}
