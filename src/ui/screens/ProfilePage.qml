import QtQuick
import Vorsai

// Until the profile page is built: an empty page with the way back.
PushedPage {
    required property Api api
    required property VorPlayer player
    required property WindowServices services
    required property double userId

    objectName: "profilePage"
    title: qsTr("Profile")
    onCloseRequested: services.navigator.back()
}
