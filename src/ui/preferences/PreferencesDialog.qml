import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// File › Preferences: the listener's choices, a page of them at a time, the
// pages listed down the side. Every choice takes effect as it is made and is
// remembered; there is nothing to confirm, only Close.
ModalDialog {
    id: dialog

    required property Preferences preferences
    required property OutputDevices outputDevices
    required property VorPlayer player
    // The application's tray icon; null where it has none.
    required property SystemTray tray
    required property Languages languages

    // The pages, in the order the side lists them: each its name (the
    // page's objectName and its button's prefix), title, icon and view.
    readonly property var pages: [
        { name: "playback", title: qsTr("Playback"), glyph: "play_circle", view: playbackPage },
        { name: "sound", title: qsTr("Sound"), glyph: "volume_up", view: soundPage },
        { name: "notifications", title: qsTr("Notifications"), glyph: "notifications", view: notificationsPage },
        { name: "window", title: qsTr("Window"), glyph: "web_asset", view: windowPage },
        { name: "language", title: qsTr("Language"), glyph: "translate", view: languagePage }
    ]
    property int currentPage: 0

    // Shows the page of that name ("sound").
    function show(name: string) {
        const index = pages.findIndex(page => page.name === name)
        if (index >= 0)
            currentPage = index
    }

    objectName: "preferencesDialog"
    title: qsTr("Preferences")
    width: Math.min(900, parent ? parent.width - 2 * Theme.spacingHuge : 900)
    height: Math.min(760, parent ? parent.height - 2 * Theme.spacingHuge : 760)
    padding: Theme.spacingXLarge

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingXLarge

        Column {
            objectName: "preferencesPages"
            Layout.preferredWidth: 190
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacingTiny
            Accessible.role: Accessible.PageTabList
            Accessible.name: dialog.title

            // qmllint disable unqualified
            // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
            Repeater {
                model: dialog.pages

                ItemDelegate {
                    id: pageButton

                    required property var modelData
                    required property int index

                    objectName: modelData.name + "PageButton"
                    width: parent.width
                    text: modelData.title
                    highlighted: dialog.currentPage === index
                    focusPolicy: Qt.TabFocus
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.title
                    Accessible.selected: highlighted
                    // Qt 6.4 leaves an assistive tool's press unanswered.
                    Accessible.onPressAction: pageButton.clicked()
                    onClicked: dialog.currentPage = index
                    contentItem: Row {
                        spacing: Theme.spacingMedium

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: pageButton.modelData.glyph
                            color: pageButton.highlighted ? Theme.accent : Theme.secondaryText
                        }

                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: pageButton.text
                            font.pixelSize: Theme.fontLarge
                            font.weight: pageButton.highlighted ? Font.DemiBold : Font.Normal
                        }
                    }
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: pageButton.highlighted ? Theme.selectedOverlay
                             : pageButton.pressed ? Theme.pressedOverlay
                             : pageButton.hovered ? Theme.hoverOverlay : "transparent"
                    }

                    FocusRing {
                        shown: pageButton.visualFocus
                        controlRadius: Theme.radiusSmall
                    }
                }
            }
            // qmllint enable unqualified
        }

        // The page shown, made when it is first shown.
        ScrollView {
            id: scroller

            objectName: "preferencesScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            Loader {
                id: pageLoader

                objectName: "preferencesPage"
                width: scroller.availableWidth
                sourceComponent: dialog.pages[dialog.currentPage].view
            }
        }
    }

    footer: DialogButtons {
        dialog: dialog

        PushButton {
            objectName: "closeButton"
            text: qsTr("Close")
            flat: true
            onClicked: dialog.close()
        }
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    Component {
        id: playbackPage

        PlaybackPreferences {
            objectName: "playbackPage"
            player: dialog.player
        }
    }

    Component {
        id: soundPage

        SoundPreferences {
            objectName: "soundPage"
            preferences: dialog.preferences
            outputDevices: dialog.outputDevices
        }
    }

    Component {
        id: notificationsPage

        NotificationPreferences {
            objectName: "notificationsPage"
            preferences: dialog.preferences
        }
    }

    Component {
        id: windowPage

        WindowPreferences {
            objectName: "windowPage"
            preferences: dialog.preferences
            tray: dialog.tray
        }
    }

    Component {
        id: languagePage

        LanguagePreferences {
            objectName: "languagePage"
            preferences: dialog.preferences
            languages: dialog.languages
        }
    }
    // qmllint enable unqualified
}
