import QtQuick

// Artwork of a track or a playlist; its parent sets the size (and a radius
// for rounded corners).
SafeNetworkImage {
    fallbackIcon: "graphic_eq"
    fillMode: Image.PreserveAspectCrop
}
