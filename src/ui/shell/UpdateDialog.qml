import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// A newer release of the application: its version and notes, "Later", and
// "Download Update", which opens the download address in the browser. The
// application never downloads or installs anything itself.
ShellDialog {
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
    padding: 24
    topPadding: 8

    header: RowLayout {
        spacing: 12

        Text {
            Layout.leftMargin: 24
            Layout.topMargin: 24
            text: "system_update"
            font.family: "Material Icons"
            font.pixelSize: 26
            color: Theme.accent
        }

        Label {
            objectName: "updateTitle"
            Layout.fillWidth: true
            Layout.rightMargin: 24
            Layout.topMargin: 24
            text: "Vorsai " + dialog.release.latestVersion + " available"
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: "You are using Vorsai " + dialog.shellState.currentVersion + "."
            wrapMode: Text.Wrap
        }

        Label {
            visible: dialog.release.hasReleaseNotes
            Layout.topMargin: 18
            text: "What's new"
            font.bold: true
        }

        ScrollView {
            visible: dialog.release.hasReleaseNotes
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.maximumHeight: 280
            Layout.preferredHeight: Math.min(notes.implicitHeight, 280)
            clip: true

            Label {
                id: notes

                objectName: "releaseNotes"
                width: dialog.availableWidth
                text: dialog.release.releaseNotes
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.dimmedText
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "laterButton"
            text: "Later"
            flat: true
            onClicked: dialog.close()
        }
        Button {
            id: downloadButton

            objectName: "downloadButton"
            text: "Download Update"
            highlighted: true
            enabled: dialog.release.hasDownloadUrl
            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: "download"
                    font.family: "Material Icons"
                    font.pixelSize: 18
                    color: downloadButton.enabled ? "white" : Qt.rgba(1, 1, 1, 0.38)
                }
                Label {
                    text: downloadButton.text
                    font: downloadButton.font
                    color: downloadButton.enabled ? "white" : Qt.rgba(1, 1, 1, 0.38)
                }
            }
            onClicked: {
                dialog.shellState.openDownload(dialog.release)
                dialog.close()
            }
        }
    }
}
