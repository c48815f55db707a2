import QtQuick
import QtQuick.Controls
import Vorsai

// The Language page: the language of the window's texts, the system's unless
// another is chosen. The open window takes the new one at once.
Column {
    id: page

    required property Preferences preferences
    required property Languages languages

    readonly property var choices: languages.choices

    spacing: Theme.spacingLarge

    SettingsCard {
        width: page.width
        title: qsTr("Language")
        iconName: "translate"

        SettingsRow {
            width: parent.width
            iconName: "language"
            title: qsTr("Language of the texts")

            ComboBox {
                id: languageChoice

                objectName: "languageChoice"
                width: 280
                model: page.choices
                textRole: "name"
                valueRole: "code"
                currentIndex: Math.max(0, page.choices.findIndex(choice => choice.code === page.preferences.language))
                background: FormFieldFrame {
                    focused: languageChoice.visualFocus
                }
                Accessible.name: qsTr("Language of the texts")
                onActivated: index => page.preferences.language = page.choices[index].code
            }
        }
    }
}
