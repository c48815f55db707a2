import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// "About Vorsai": the icon, the name and one paragraph, with the licences of
// the components the application ships behind "View licenses".
ShellDialog {
    id: dialog

    objectName: "aboutDialog"
    width: 460
    padding: 24

    RowLayout {
        width: parent.width
        spacing: 20

        Image {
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
            spacing: 8

            Label {
                objectName: "aboutName"
                text: "Vorsai"
                font.pixelSize: 22
                font.bold: true
            }

            Label {
                objectName: "aboutText"
                Layout.fillWidth: true
                text: "Native Vorsai Windows desktop application."
                wrapMode: Text.Wrap
                color: Theme.dimmedText
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "viewLicensesButton"
            text: "View licenses"
            flat: true
            onClicked: licenses.open()
        }
        Button {
            objectName: "closeAboutButton"
            text: "Close"
            flat: true
            onClicked: dialog.close()
        }
    }

    ShellDialog {
        id: licenses

        objectName: "licensesDialog"
        width: 520
        // Over the about dialog, whose scrim already dims the window.
        dim: false
        title: "Licenses"

        ListView {
            id: list

            width: parent.width
            implicitHeight: Math.min(contentHeight, 480)
            clip: true
            spacing: 14
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            model: [
                { name: "Qt 6", license: "LGPL-3.0-only", note: "The Qt Company Ltd. and other contributors. Window toolkit, networking, QML." },
                { name: "libmpv", license: "GPL-2.0-or-later, parts LGPL-2.1-or-later", note: "The mpv developers. Audio decoding and playback." },
                { name: "QCoro", license: "MIT", note: "Daniel Vrátil. C++ coroutines for Qt." },
                { name: "nlohmann::json", license: "MIT", note: "Niels Lohmann. JSON for modern C++." },
                { name: "QtKeychain", license: "BSD-2-Clause", note: "Frank Osterfeld and contributors. Access to the system's credential store." },
                { name: "Material Icons font", license: "Apache-2.0", note: "Google. The icons of the interface." }
            ]

            delegate: ColumnLayout {
                id: entry

                required property var modelData

                width: ListView.view.width
                spacing: 2

                Label {
                    text: entry.modelData.name
                    font.bold: true
                    font.pixelSize: 15
                }
                Label {
                    text: entry.modelData.license
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.modelData.note
                    wrapMode: Text.Wrap
                    color: Theme.dimmedText
                }
            }
        }

        footer: DialogButtonBox {
            Button {
                objectName: "closeLicensesButton"
                text: "Close"
                flat: true
                onClicked: licenses.close()
            }
        }
    }
}
