import QtQuick
import QtQuick.Controls
import Vorsai

// The Sound page: where the sound goes, the same loudness for every track,
// and the equaliser. Each choice applies to what plays at once.
Column {
    id: page

    required property Preferences preferences
    required property OutputDevices outputDevices

    // The presets' names as people read them, by the preferences' names.
    readonly property var presetTexts: ({
        "flat": qsTr("Flat"),
        "bass-boost": qsTr("Bass boost"),
        "treble-boost": qsTr("Treble boost"),
        "vocal": qsTr("Vocal"),
        "club": qsTr("Club"),
        "own": qsTr("Your own")
    })
    readonly property var presetChoices: choicesOf(preferences.equalizerPresets)

    function choicesOf(names): var {
        const choices = []
        for (let i = 0; i < names.length; ++i)
            choices.push({ text: presetTexts[names[i]] ?? names[i], value: names[i] })
        return choices
    }

    spacing: Theme.spacingLarge

    // Devices come and go while the page shows: the engine looks again then.
    onVisibleChanged: {
        if (visible)
            outputDevices.watch()
    }
    Component.onCompleted: {
        if (visible)
            outputDevices.watch()
    }

    SettingsCard {
        width: page.width
        title: qsTr("Output")
        iconName: "speaker"

        SettingsRow {
            width: parent.width
            iconName: "headphones"
            title: qsTr("Output device")

            ComboBox {
                id: deviceChoice

                objectName: "deviceChoice"
                width: 280
                model: page.outputDevices
                textRole: "description"
                currentIndex: page.outputDevices.chosenRow
                background: FormFieldFrame {
                    focused: deviceChoice.visualFocus
                }
                Accessible.name: qsTr("Output device")
                onActivated: index => page.outputDevices.choose(index)
            }
        }

        PreferenceSwitch {
            width: parent.width
            switchName: "evenLoudnessSwitch"
            iconName: "equalizer"
            title: qsTr("Play every track at the same loudness")
            line: qsTr("A quiet mix and a loud one sound about as loud.")
            checked: page.preferences.evenLoudness
            onToggled: on => page.preferences.evenLoudness = on
        }
    }

    SettingsCard {
        width: page.width
        title: qsTr("Equaliser")
        iconName: "tune"

        PreferenceSwitch {
            width: parent.width
            switchName: "equalizerSwitch"
            iconName: "graphic_eq"
            title: qsTr("Equaliser")
            line: qsTr("Raise or lower ten bands of the sound.")
            checked: page.preferences.equalizerOn
            onToggled: on => page.preferences.equalizerOn = on
        }

        SettingsRow {
            width: parent.width
            enabled: page.preferences.equalizerOn
            opacity: enabled ? 1 : Theme.disabledOpacity
            iconName: "library_music"
            title: qsTr("Preset")

            ComboBox {
                id: presetChoice

                objectName: "presetChoice"
                width: 200
                textRole: "text"
                valueRole: "value"
                model: page.presetChoices
                currentIndex: page.presetChoices.findIndex(entry => entry.value === page.preferences.equalizerPreset)
                background: FormFieldFrame {
                    focused: presetChoice.visualFocus
                }
                Accessible.name: qsTr("Equaliser preset")
                onActivated: index => page.preferences.equalizerPreset = page.presetChoices[index].value
            }
        }

        EqualizerBands {
            width: parent.width
            enabled: page.preferences.equalizerOn
            opacity: enabled ? 1 : Theme.disabledOpacity
            preferences: page.preferences
        }
    }
}
