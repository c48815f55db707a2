import QtQuick

// A user's picture in a circle of diameter `size`.
SafeNetworkImage {
    id: avatar

    // The artist value whose avatarUrl is shown.
    required property var user
    property real size: 40

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: size / 2
    url: user ? user.avatarUrl : undefined
    fallbackIcon: "person"
    fillMode: Image.PreserveAspectCrop
}
