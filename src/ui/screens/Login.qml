import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Shapes
import Vorsai

// The sign-in screen: one card in the middle of the window.
Rectangle {
    id: page

    required property Api api
    required property SessionStore store
    required property WindowServices services

    // The session is in the client and saved.
    signal loggedIn()

    objectName: "loginPage"
    color: Theme.background

    LoginState {
        id: loginState

        objectName: "loginState"
        api: page.api
        store: page.store
        launcher: page.services.launcher
        onLoggedIn: page.loggedIn()
    }

    // A thin spinning arc, sized for the inside of a button.
    component Spinner: Item {
        id: spinner

        property color color: "white"

        implicitWidth: 22
        implicitHeight: 22

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: spinner.color
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: spinner.width / 2
                    centerY: spinner.height / 2
                    radiusX: spinner.width / 2 - 1
                    radiusY: spinner.height / 2 - 1
                    startAngle: 0
                    sweepAngle: 270
                }
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible
        }
    }

    // An outlined button with a Material icon before its label.
    component ProviderButton: Button {
        id: button

        required property string glyph

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 46
        leftPadding: 6
        rightPadding: 6
        flat: true

        // Icon and label centred: the fillers on both sides take the rest.
        contentItem: RowLayout {
            spacing: 0
            opacity: button.enabled ? 1 : 0.4

            Item {
                Layout.fillWidth: true
            }
            Text {
                text: button.glyph
                font.family: "Material Icons"
                font.pixelSize: 17
                color: "white"
            }
            Label {
                leftPadding: 6
                text: button.text
                font.pixelSize: 13
                font.weight: Font.Medium
            }
            Item {
                Layout.fillWidth: true
            }
        }

        background: Rectangle {
            radius: 10
            color: button.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
            border.width: 1
            border.color: Theme.outline
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 64)
        boundsBehavior: Flickable.StopAtBounds

        Pane {
            id: card

            objectName: "loginCard"
            width: 430
            anchors.centerIn: parent
            padding: 32
            Material.elevation: 8
            background: Rectangle {
                radius: 18
                color: Theme.card
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.06)
            }

            ColumnLayout {
                width: card.availableWidth
                spacing: 14

                Image {
                    objectName: "appIcon"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 88
                    Layout.preferredHeight: 88
                    source: "qrc:/Vorsai/assets/vorsai_icon.png"
                    // Drawn from the large asset at twice the size, sharp on high-density screens.
                    sourceSize.width: 176
                    sourceSize.height: 176
                    smooth: true
                    mipmap: true
                }

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    text: "Welcome to Vorsai"
                    font.pixelSize: 28
                    font.bold: true
                }

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 10
                    text: "Sign in to your Vorsai account"
                    color: Theme.dimmedText
                    font.pixelSize: 15
                }

                LoginField {
                    objectName: "identityField"
                    Layout.fillWidth: true
                    label: "Username or email"
                    onTextChanged: loginState.identityField = text
                }

                LoginField {
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    label: "Password"
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    onTextChanged: loginState.passwordField = text
                    onAccepted: loginState.go()
                }

                LoginField {
                    objectName: "codeField"
                    Layout.fillWidth: true
                    visible: loginState.twoFactorRequired
                    label: "2FA code"
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onTextChanged: loginState.codeField = text
                    onAccepted: loginState.go()
                }

                Label {
                    objectName: "errorLine"
                    Layout.fillWidth: true
                    visible: loginState.error !== ""
                    text: loginState.error
                    color: Theme.error
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                }

                Button {
                    id: signInButton

                    objectName: "signInButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    implicitHeight: 50
                    text: "Sign in"
                    highlighted: true
                    enabled: !loginState.busy
                    font.pixelSize: 15
                    onClicked: loginState.go()

                    contentItem: Item {
                        implicitHeight: 22

                        Label {
                            anchors.centerIn: parent
                            visible: !loginState.busy
                            text: signInButton.text
                            font: signInButton.font
                            color: "white"
                        }
                        Spinner {
                            objectName: "signInSpinner"
                            anchors.centerIn: parent
                            visible: loginState.busy
                        }
                    }
                    background: Rectangle {
                        radius: 10
                        color: signInButton.down ? Qt.darker(Theme.accent, 1.15)
                                                 : signInButton.hovered ? Qt.lighter(Theme.accent, 1.08) : Theme.accent
                        opacity: signInButton.enabled ? 1 : 0.55
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    spacing: 12

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.outline
                    }
                    Label {
                        text: "or continue with"
                        color: Theme.dimmedText
                        font.pixelSize: 13
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.outline
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    ProviderButton {
                        objectName: "soundcloudButton"
                        text: "SoundCloud"
                        glyph: "cloud"
                        enabled: !loginState.busy
                        onClicked: loginState.social("soundcloud")
                    }
                    ProviderButton {
                        objectName: "discordButton"
                        text: "Discord"
                        glyph: "forum"
                        enabled: !loginState.busy
                        onClicked: loginState.social("discord")
                    }
                    ProviderButton {
                        objectName: "facebookButton"
                        text: "Facebook"
                        glyph: "facebook"
                        enabled: !loginState.busy
                        onClicked: loginState.social("facebook")
                    }
                }
            }
        }
    }
}
