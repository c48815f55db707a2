import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// A newer release of the application: its version and notes, "Later", and
// "Download Update", which opens the download address in the browser. The
// application never downloads or installs anything itself.
ModalDialog {
    id: dialog

    // The shell's state, which opens the download.
    required property ShellState shellState
    property updateRelease release

    // Shows the dialog for `newRelease`.
    function show(newRelease) {
        release = newRelease
        open()
    }

    objectName: "updateDialog"
    width: 480 + leftPadding + rightPadding
    padding: Theme.spacingXLarge
    topPadding: Theme.spacingMedium

    header: RowLayout {
        spacing: Theme.spacingMedium

        Icon {
            Layout.leftMargin: Theme.spacingXLarge
            Layout.topMargin: Theme.spacingXLarge
            name: "system_update"
            color: Theme.accent
        }

        PlainLabel {
            objectName: "updateTitle"
            Layout.fillWidth: true
            Layout.rightMargin: Theme.spacingXLarge
            Layout.topMargin: Theme.spacingXLarge
            text: qsTr("Vorsai %1 available").arg(dialog.release.latestVersion)
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("You are using Vorsai %1.").arg(dialog.shellState.currentVersion)
            wrapMode: Text.Wrap
        }

        PlainLabel {
            visible: dialog.release.hasReleaseNotes
            Layout.topMargin: Theme.spacingLarge
            text: qsTr("What's new")
            font.bold: true
        }

        ScrollView {
            visible: dialog.release.hasReleaseNotes
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            Layout.maximumHeight: 280
            Layout.preferredHeight: Math.min(notes.implicitHeight, 280)
            clip: true

            PlainLabel {
                id: notes

                objectName: "releaseNotes"
                width: dialog.availableWidth
                text: dialog.release.releaseNotes
                wrapMode: Text.Wrap
                color: Theme.dimmedText
            }
        }
    }

    footer: DialogButtons {
        PushButton {
            objectName: "laterButton"
            text: qsTr("Later")
            flat: true
            onClicked: dialog.close()
        }
        PushButton {
            id: downloadButton

            objectName: "downloadButton"
            text: qsTr("Download Update")
            highlighted: true
            enabled: dialog.release.hasDownloadUrl
            contentItem: RowLayout {
                spacing: Theme.spacingSmall
                opacity: downloadButton.enabled ? 1 : Theme.disabledOpacity

                Icon {
                    name: "download"
                    size: Theme.iconSmall
                    color: Theme.textOnAccent
                }
                PlainLabel {
                    text: downloadButton.text
                    font: downloadButton.font
                    color: Theme.textOnAccent
                }
            }
            onClicked: {
                dialog.shellState.openDownload(dialog.release)
                dialog.close()
            }
        }
    }
}
