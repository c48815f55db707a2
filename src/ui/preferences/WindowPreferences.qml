import QtQuick
import Vorsai

// The Window page: whether closing the window ends the music or leaves it
// playing, with an icon in the tray. Where the desktop has no tray the
// choice cannot be made, and the page says why.
Column {
    id: page

    required property Preferences preferences
    // The application's tray icon; null where it has none.
    required property SystemTray tray

    readonly property bool trayAvailable: tray?.available ?? false

    spacing: Theme.spacingLarge

    SettingsCard {
        width: page.width
        title: qsTr("Closing the window")
        iconName: "web_asset"

        PreferenceSwitch {
            width: parent.width
            switchName: "keepPlayingSwitch"
            enabled: page.trayAvailable
            opacity: enabled ? 1 : Theme.disabledOpacity
            iconName: "music_note"
            title: qsTr("Keep playing in the tray when the window closes")
            line: page.trayAvailable
                  ? qsTr("The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.")
                        .arg(Shortcuts.hint("quit"))
                  : qsTr("This desktop has no tray to show the icon in.")
            checked: page.preferences.keepPlayingInTray
            onToggled: on => page.preferences.keepPlayingInTray = on
        }
    }
}
