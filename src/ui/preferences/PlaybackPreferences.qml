import QtQuick
import QtQuick.Controls
import Vorsai

// The Playback page: the order the queue plays in. The player keeps these
// between runs itself.
Column {
    id: page

    required property VorPlayer player

    readonly property var repeatChoices: [
        { text: qsTr("Off"), value: VorPlayer.RepeatOff },
        { text: qsTr("The queue"), value: VorPlayer.RepeatAll },
        { text: qsTr("This track"), value: VorPlayer.RepeatOne }
    ]

    spacing: Theme.spacingLarge

    SettingsCard {
        width: page.width
        title: qsTr("Queue")
        iconName: "queue_music"

        PreferenceSwitch {
            width: parent.width
            switchName: "shuffleSwitch"
            iconName: "shuffle"
            title: qsTr("Shuffle")
            line: qsTr("Play the queue in a random order.")
            checked: page.player.shuffle
            onToggled: on => page.player.shuffle = on
        }

        SettingsRow {
            width: parent.width
            iconName: page.player.repeat === VorPlayer.RepeatOne ? "repeat_one" : "repeat"
            title: qsTr("Repeat")

            ComboBox {
                id: repeatChoice

                objectName: "repeatChoice"
                width: 200
                textRole: "text"
                valueRole: "value"
                model: page.repeatChoices
                currentIndex: page.repeatChoices.findIndex(entry => entry.value === page.player.repeat)
                background: FormFieldFrame {
                    focused: repeatChoice.visualFocus
                }
                Accessible.name: qsTr("Repeat")
                onActivated: index => page.player.repeat = page.repeatChoices[index].value
            }
        }
    }
}
