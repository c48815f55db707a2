import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Shapes
import Vorsai

// The sign-in screen: one card in the middle of the window.
Rectangle {
    id: page

    // The session is in the client and saved.
    signal loggedIn()

    objectName: "loginPage"
    color: Theme.background

    LoginState {
        id: loginState

        objectName: "loginState"
        onLoggedIn: page.loggedIn()
    }

    // A thin spinning arc, sized for the inside of a button.
    component Spinner: Item {
        id: spinner

        property color color: Theme.textOnAccent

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
    component ProviderButton: PushButton {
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
            opacity: button.enabled ? 1 : Theme.disabledOpacity

            Item {
                Layout.fillWidth: true
            }
            Icon {
                name: button.glyph
                size: Theme.iconInline
            }
            PlainLabel {
                leftPadding: 6
                text: button.text
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Medium
            }
            Item {
                Layout.fillWidth: true
            }
        }

        background: Rectangle {
            radius: Theme.radiusMedium
            color: button.down ? Theme.pressedOverlay : button.hovered ? Theme.hoverOverlay : "transparent"
            border.width: 1
            border.color: button.hovered ? Theme.strongOutline : Theme.outline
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
            padding: Theme.spacingHuge
            Material.elevation: 8
            background: Rectangle {
                radius: Theme.radiusXLarge
                color: Theme.card
                border.width: 1
                border.color: Theme.divider
            }

            ColumnLayout {
                width: card.availableWidth
                spacing: 14

                Image {
                    objectName: "appIcon"
                    Accessible.ignored: true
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

                PlainLabel {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.spacingTiny
                    text: qsTr("Welcome to Vorsai")
                    font.pixelSize: Theme.fontHeadline
                    font.bold: true
                }

                PlainLabel {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 10
                    text: qsTr("Sign in to your Vorsai account")
                    color: Theme.dimmedText
                    font.pixelSize: Theme.fontLarge
                }

                LoginField {
                    objectName: "identityField"
                    Layout.fillWidth: true
                    label: qsTr("Username or email")
                    onTextChanged: loginState.identityField = text
                    // The screen is there to type into it.
                    Component.onCompleted: forceActiveFocus()
                }

                LoginField {
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    label: qsTr("Password")
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    onTextChanged: loginState.passwordField = text
                    onAccepted: loginState.go()
                }

                LoginField {
                    objectName: "codeField"
                    Layout.fillWidth: true
                    visible: loginState.twoFactorRequired
                    label: qsTr("2FA code")
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onTextChanged: loginState.codeField = text
                    onAccepted: loginState.go()
                    // Shown because the service asks for the code: it is the
                    // next thing to type.
                    onVisibleChanged: {
                        if (visible)
                            forceActiveFocus()
                    }
                }

                PlainLabel {
                    objectName: "errorLine"
                    Layout.fillWidth: true
                    visible: loginState.error !== ""
                    text: loginState.error
                    color: loginState.codeAsked ? Theme.secondaryText : Theme.error
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                }

                PushButton {
                    id: signInButton

                    objectName: "signInButton"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingTiny
                    implicitHeight: 50
                    text: qsTr("Sign in")
                    highlighted: true
                    enabled: !loginState.busy
                    font.pixelSize: Theme.fontLarge
                    onClicked: loginState.go()

                    contentItem: Item {
                        implicitHeight: 22

                        PlainLabel {
                            anchors.centerIn: parent
                            visible: !loginState.busy
                            text: signInButton.text
                            font: signInButton.font
                            color: Theme.textOnAccent
                        }
                        Spinner {
                            objectName: "signInSpinner"
                            anchors.centerIn: parent
                            visible: loginState.busy
                        }
                    }
                    background: Rectangle {
                        radius: Theme.radiusMedium
                        color: signInButton.down ? Theme.accentPressed
                                                 : signInButton.hovered ? Theme.accentHovered : Theme.accent
                        opacity: signInButton.enabled ? 1 : Theme.disabledOpacity
                    }
                }

                // While the browser has the sign-in: where to finish it, and
                // the way out when the user changes their mind there.
                RowLayout {
                    objectName: "browserWait"
                    Layout.fillWidth: true
                    visible: loginState.waitingForBrowser
                    spacing: Theme.spacingSmall

                    PlainLabel {
                        objectName: "browserHint"
                        Layout.fillWidth: true
                        text: qsTr("Finish signing in in your browser")
                        color: Theme.dimmedText
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                    }
                    PushButton {
                        objectName: "cancelBrowserButton"
                        text: qsTr("Cancel")
                        flat: true
                        font.capitalization: Font.MixedCase
                        onClicked: loginState.cancelBrowserSignIn()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    spacing: Theme.spacingMedium

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.outline
                    }
                    PlainLabel {
                        text: qsTr("or continue with")
                        color: Theme.dimmedText
                        font.pixelSize: Theme.fontSmall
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
                        text: qsTr("SoundCloud")
                        glyph: "cloud"
                        enabled: !loginState.busy
                        onClicked: loginState.social("soundcloud")
                    }
                    ProviderButton {
                        objectName: "discordButton"
                        text: qsTr("Discord")
                        glyph: "forum"
                        enabled: !loginState.busy
                        onClicked: loginState.social("discord")
                    }
                    ProviderButton {
                        objectName: "facebookButton"
                        text: qsTr("Facebook")
                        glyph: "facebook"
                        enabled: !loginState.busy
                        onClicked: loginState.social("facebook")
                    }
                }
            }
        }
    }
}
