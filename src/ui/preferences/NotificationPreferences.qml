import QtQuick
import Vorsai

// The Notifications page: whether new messages and notifications show on
// the desktop while the window is behind others.
Column {
    id: page

    required property Preferences preferences

    spacing: Theme.spacingLarge

    SettingsCard {
        width: page.width
        title: qsTr("On the desktop")
        iconName: "notifications"

        PreferenceSwitch {
            width: parent.width
            switchName: "desktopNoticesSwitch"
            iconName: "desktop_windows"
            title: qsTr("Desktop notifications")
            line: qsTr("Show new messages and notifications while the window is behind others.")
            checked: page.preferences.desktopNotices
            onToggled: on => page.preferences.desktopNotices = on
        }
    }
}
