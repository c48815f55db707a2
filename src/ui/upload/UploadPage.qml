import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The form that publishes a new track: the audio file and the cover (chosen
// in the system's file dialog or dropped on the page), the texts, the two
// choices, downloads, and "Publish Track" with the upload's progress under it.
PageFrame {
    id: page

    // The signed-in account's upload, which the shell keeps: it goes on when
    // the page closes, and the page shows it again when it comes back.
    readonly property UploadPageState uploadState: ScreenContext.upload
    readonly property bool idle: !page.uploadState.busy
    readonly property var visibilityChoices: page.uploadState.visibilityChoices()
    readonly property var trackTypeChoices: page.uploadState.trackTypeChoices()

    objectName: "uploadPage"
    title: qsTr("Upload Track")

    // The texts as the state holds them: as they were left when the page
    // comes back, and empty again after a track went out.
    function showForm() {
        const fields = [[titleField, page.uploadState.title], [descriptionField, page.uploadState.description],
                        [genreField, page.uploadState.genre], [tagsField, page.uploadState.tags]]
        for (const [field, text] of fields) {
            if (field.text !== text)
                field.text = text
        }
    }

    Component.onCompleted: showForm()

    // The control of a field the state names.
    function control(field: string): Item {
        if (field === "audio")
            return audioButton
        return titleField
    }

    // The end of an upload adds a line above Publish and a message at the
    // bottom of the window: the button stays in sight, clear of the message,
    // once the form has been laid out with the line.
    property bool publishToReveal: false
    onIdleChanged: publishToReveal = idle

    Connections {
        target: page.Window.window
        enabled: page.publishToReveal

        function onFrameSwapped() {
            page.publishToReveal = false
            page.reveal(publishButton, page.bottomMargin)
        }
    }

    Connections {
        target: page.uploadState

        function onFieldsChanged() {
            page.showForm()
        }
        // The error line names the field; the user is taken to it.
        function onProblemFound(field) {
            const control = page.control(field)
            control.forceActiveFocus()
            page.reveal(control)
        }
    }

    // At least as tall as the visible area, so a file dropped anywhere on the
    // page below the card is taken too.
    DropArea {
        id: dropArea

        objectName: "uploadDropArea"
        width: parent.width
        height: Math.max(card.height, page.viewportHeight)
        onEntered: drag => {
            drag.accepted = page.uploadState.acceptsDrop(drag.urls)
        }
        onDropped: drop => {
            page.uploadState.chooseDropped(drop.urls)
            drop.acceptProposedAction()
        }

        Rectangle {
            id: card

            objectName: "uploadCard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(760, parent.width)
            height: form.implicitHeight + 2 * Theme.spacingXLarge
            radius: Theme.radiusLarge
            color: Theme.card
            border.width: dropArea.containsDrag ? 2 : 1
            border.color: dropArea.containsDrag ? Theme.accent : Theme.divider

            ColumnLayout {
                id: form

                x: Theme.spacingXLarge
                y: Theme.spacingXLarge
                width: parent.width - 2 * x
                spacing: Theme.spacingLarge

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingTiny

                    PlainLabel {
                        Layout.fillWidth: true
                        text: qsTr("Publish to Vorsai")
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        wrapMode: Text.Wrap
                    }

                    PlainLabel {
                        Layout.fillWidth: true
                        text: dropArea.containsDrag
                              ? qsTr("Drop the file to choose it.")
                              : qsTr("Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.")
                        color: dropArea.containsDrag ? Theme.accent : Theme.dimmedText
                        wrapMode: Text.Wrap
                    }
                }

                FormBlock {
                    Layout.fillWidth: true
                    label: qsTr("Audio file *")

                    FileChoiceButton {
                        id: audioButton

                        objectName: "audioButton"
                        Layout.fillWidth: true
                        iconName: "audio_file"
                        text: page.uploadState.audioPath === ""
                              ? qsTr("Choose audio file")
                              : page.uploadState.fileName(page.uploadState.audioPath)
                        enabled: page.idle
                        onClicked: page.uploadState.pickAudio()
                    }
                }

                FormBlock {
                    Layout.fillWidth: true
                    label: qsTr("Cover artwork")

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingSmall

                        FileChoiceButton {
                            objectName: "coverButton"
                            Layout.fillWidth: true
                            iconName: "image"
                            text: page.uploadState.coverPath === ""
                                  ? qsTr("Choose JPG, PNG or WebP (optional)")
                                  : page.uploadState.fileName(page.uploadState.coverPath)
                            enabled: page.idle
                            onClicked: page.uploadState.pickCover()
                        }

                        IconButton {
                            objectName: "removeCoverButton"
                            visible: page.uploadState.coverPath !== ""
                            name: "close"
                            label: qsTr("Remove artwork")
                            enabled: page.idle
                            onClicked: page.uploadState.removeCover()
                        }
                    }
                }

                FormBlock {
                    Layout.fillWidth: true
                    label: qsTr("Track title *")

                    TextField {
                        id: titleField

                        objectName: "titleField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Track title")
                        enabled: page.idle
                        selectByMouse: true
                        leftPadding: Theme.spacingMedium
                        rightPadding: Theme.spacingMedium
                        background: FormFieldFrame {
                            focused: titleField.activeFocus
                        }
                        // The limit counts the characters a reader sees, so an
                        // emoji is one; the publish check counts UTF-16 units.
                        onTextChanged: {
                            if (page.uploadState.perceivedLength(text) > page.uploadState.maxTitleLength)
                                text = page.uploadState.perceivedPrefix(text, page.uploadState.maxTitleLength)
                            page.uploadState.title = text
                        }
                    }

                    CharacterCounter {
                        objectName: "titleCounter"
                        Layout.alignment: Qt.AlignRight
                        count: page.uploadState.perceivedLength(page.uploadState.title)
                        limit: page.uploadState.maxTitleLength
                    }
                }

                FormBlock {
                    Layout.fillWidth: true
                    label: qsTr("Description")

                    // Three lines, growing to six, then scrolling.
                    ScrollView {
                        id: descriptionScroller

                        objectName: "descriptionScroller"
                        Layout.fillWidth: true
                        Layout.preferredHeight: descriptionField.fittedHeight
                        enabled: page.idle

                        MultiLineField {
                            id: descriptionField

                            objectName: "descriptionField"
                            minimumLines: 3
                            maximumLines: 6
                            placeholderText: qsTr("Tell listeners about the track")
                            wrapMode: TextEdit.Wrap
                            selectByMouse: true
                            leftPadding: Theme.spacingMedium
                            rightPadding: Theme.spacingMedium
                            topPadding: Theme.spacingMedium
                            bottomPadding: Theme.spacingMedium
                            background: FormFieldFrame {
                                focused: descriptionField.activeFocus
                            }
                            onTextChanged: page.uploadState.description = text
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingLarge

                    FormBlock {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Genre")

                        TextField {
                            id: genreField

                            objectName: "genreField"
                            Layout.fillWidth: true
                            placeholderText: qsTr("e.g. House")
                            enabled: page.idle
                            selectByMouse: true
                            leftPadding: Theme.spacingMedium
                            rightPadding: Theme.spacingMedium
                            background: FormFieldFrame {
                                focused: genreField.activeFocus
                            }
                            onTextChanged: page.uploadState.genre = text
                        }
                    }

                    FormBlock {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Tags")

                        TextField {
                            id: tagsField

                            objectName: "tagsField"
                            Layout.fillWidth: true
                            placeholderText: qsTr("club, remix, 2026")
                            enabled: page.idle
                            selectByMouse: true
                            leftPadding: Theme.spacingMedium
                            rightPadding: Theme.spacingMedium
                            background: FormFieldFrame {
                                focused: tagsField.activeFocus
                            }
                            onTextChanged: page.uploadState.tags = text
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingLarge

                    FormBlock {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Visibility")

                        ComboBox {
                            id: visibilityChoice

                            objectName: "visibilityChoice"
                            Layout.fillWidth: true
                            textRole: "label"
                            valueRole: "value"
                            model: page.visibilityChoices
                            // From the list itself: indexOfValue() knows no
                            // values before the box has read its model.
                            currentIndex: page.visibilityChoices.findIndex(entry => entry.value === page.uploadState.visibility)
                            enabled: page.idle
                            background: FormFieldFrame {
                                focused: visibilityChoice.visualFocus
                            }
                            Accessible.name: qsTr("Visibility")
                            onActivated: page.uploadState.visibility = visibilityChoice.currentValue
                        }
                    }

                    FormBlock {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Track type")

                        ComboBox {
                            id: trackTypeChoice

                            objectName: "trackTypeChoice"
                            Layout.fillWidth: true
                            textRole: "label"
                            valueRole: "value"
                            model: page.trackTypeChoices
                            // From the list itself: indexOfValue() knows no
                            // values before the box has read its model.
                            currentIndex: page.trackTypeChoices.findIndex(entry => entry.value === page.uploadState.trackType)
                            enabled: page.idle
                            background: FormFieldFrame {
                                focused: trackTypeChoice.visualFocus
                            }
                            Accessible.name: qsTr("Track type")
                            onActivated: page.uploadState.trackType = trackTypeChoice.currentValue
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingMedium

                    // A plain column: its height follows the wrapped line at
                    // once, where a nested layout kept a height measured at
                    // another width, and the switch beside it dropped.
                    Column {
                        objectName: "downloadsLabel"
                        Layout.fillWidth: true
                        spacing: 2

                        PlainLabel {
                            width: parent.width
                            text: qsTr("Allow downloads")
                            font.pixelSize: Theme.fontLarge
                        }

                        PlainLabel {
                            width: parent.width
                            text: qsTr("Let listeners download the uploaded audio file.")
                            color: Theme.dimmedText
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                        }
                    }

                    Switch {
                        id: downloadsSwitch

                        objectName: "downloadsSwitch"
                        focusPolicy: Qt.TabFocus
                        // Qt 6.4 leaves an assistive tool's press unanswered.
                        Accessible.onPressAction: {
                            downloadsSwitch.toggle()
                            downloadsSwitch.toggled()
                        }
                        checked: page.uploadState.downloadsEnabled
                        enabled: page.idle
                        Accessible.name: qsTr("Allow downloads")
                        onToggled: page.uploadState.downloadsEnabled = checked

                        FocusRing {
                            shown: downloadsSwitch.visualFocus
                            controlRadius: Theme.radiusSmall
                        }
                    }
                }

                PlainLabel {
                    objectName: "uploadError"
                    Layout.fillWidth: true
                    visible: page.uploadState.error !== ""
                    text: page.uploadState.error
                    color: Theme.error
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }

                PlainLabel {
                    objectName: "uploadNotice"
                    Layout.fillWidth: true
                    visible: page.uploadState.notice !== ""
                    text: page.uploadState.notice
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                }

                PlainLabel {
                    objectName: "uploadSuccess"
                    Layout.fillWidth: true
                    visible: page.uploadState.success !== ""
                    text: page.uploadState.success
                    color: Theme.success
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }

                LabeledButton {
                    id: publishButton

                    objectName: "publishButton"
                    Layout.fillWidth: true
                    filled: true
                    busy: page.uploadState.busy
                    enabled: page.idle
                    iconName: "cloud_upload"
                    text: page.uploadState.busy ? qsTr("Uploading…") : qsTr("Publish Track")
                    onClicked: page.uploadState.upload()
                }

                ColumnLayout {
                    objectName: "uploadProgress"
                    Layout.fillWidth: true
                    visible: page.uploadState.busy
                    spacing: Theme.spacingSmall

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingMedium

                        ProgressBar {
                            objectName: "uploadProgressBar"
                            Layout.fillWidth: true
                            indeterminate: page.uploadState.progress < 0
                            value: Math.max(0, page.uploadState.progress)
                        }

                        LabeledButton {
                            objectName: "cancelUploadButton"
                            iconName: "close"
                            text: qsTr("Cancel upload")
                            onClicked: page.uploadState.cancelUpload()
                        }
                    }

                    PlainLabel {
                        objectName: "uploadProgressText"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: page.uploadState.progressText
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontSmall
                        horizontalAlignment: Text.AlignHCenter
                    }

                    PlainLabel {
                        Layout.fillWidth: true
                        text: qsTr("The upload goes on while you visit other sections. Signing out or quitting cancels it.")
                        color: Theme.dimmedText
                        font.pixelSize: Theme.fontSmall
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
