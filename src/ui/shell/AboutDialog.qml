import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// "About Vorsai": the icon, the name and one paragraph, with the licences of
// the components the application ships behind "View licenses".
ModalDialog {
    id: dialog

    objectName: "aboutDialog"
    width: 460
    padding: Theme.spacingXLarge

    RowLayout {
        width: parent.width
        spacing: Theme.spacingXLarge

        Image {
            Accessible.ignored: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            source: "qrc:/Vorsai/assets/vorsai_icon.png"
            sourceSize.width: 96
            sourceSize.height: 96
            smooth: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall

            PlainLabel {
                objectName: "aboutName"
                text: qsTr("Vorsai")
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }

            PlainLabel {
                objectName: "aboutText"
                Layout.fillWidth: true
                text: qsTr("Native Vorsai desktop application for %1.").arg(HostSystem.name)
                wrapMode: Text.Wrap
                color: Theme.dimmedText
            }
        }
    }

    footer: DialogButtons {
        PushButton {
            objectName: "viewLicensesButton"
            text: qsTr("View licenses")
            flat: true
            onClicked: licenses.open()
        }
        PushButton {
            objectName: "closeAboutButton"
            text: qsTr("Close")
            flat: true
            onClicked: dialog.close()
        }
    }

    ModalDialog {
        id: licenses

        objectName: "licensesDialog"
        width: 520
        // Over the about dialog, whose scrim already dims the window.
        dim: false
        title: qsTr("Licenses")

        ListView {
            id: list

            width: parent.width
            implicitHeight: Math.min(contentHeight, 480)
            clip: true
            spacing: Theme.spacingMedium
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            // Names and licence identifiers are not translated; what each part does is.
            model: [
                { name: "Qt 6", license: "LGPL-3.0-only", note: qsTr("The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.") },
                { name: "libmpv", license: "GPL-2.0-or-later, parts LGPL-2.1-or-later", note: qsTr("The mpv developers. Audio decoding and playback.") },
                { name: "QCoro", license: "MIT", note: qsTr("Daniel Vrátil. C++ coroutines for Qt.") },
                { name: "nlohmann::json", license: "MIT", note: qsTr("Niels Lohmann. JSON for modern C++.") },
                { name: "QtKeychain", license: "BSD-2-Clause", note: qsTr("Frank Osterfeld and contributors. Access to the system's credential store.") },
                { name: qsTr("Material Icons font"), license: "Apache-2.0", note: qsTr("Google. The icons of the interface.") }
            ]

            delegate: ColumnLayout {
                id: entry

                required property var modelData

                width: ListView.view.width
                spacing: 2

                PlainLabel {
                    text: entry.modelData.name
                    font.bold: true
                    font.pixelSize: Theme.fontLarge
                }
                PlainLabel {
                    text: entry.modelData.license
                    color: Theme.accent
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: entry.modelData.note
                    wrapMode: Text.Wrap
                    color: Theme.dimmedText
                }
            }
        }

        footer: DialogButtons {
            PushButton {
                objectName: "closeLicensesButton"
                text: qsTr("Close")
                flat: true
                onClicked: licenses.close()
            }
        }
    }
}
