import QtQuick
import QtQuick.Layouts
import Vorsai

// The signed-in user's account on one scrolling page of five cards: the
// profile, verification, password and two-factor sign-in, the active
// sessions, and deactivation.
LoadablePage {
    id: page

    // The shell's header reload, run after a profile save.
    required property AsyncCallback reloadHeader

    objectName: "accountSettingsPage"
    title: qsTr("Account Settings")
    screenState: accountState
    onRetry: accountState.load()

    AccountSettingsPageState {
        id: accountState

        objectName: "accountState"
        reloadHeader: page.reloadHeader
        onLogoutRequested: page.logoutRequested()
        Component.onCompleted: load()
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that components declared here see this file's ids.)
    body: Column {
        spacing: Theme.spacingLarge

        SettingsCard {
            objectName: "profileCard"
            width: parent.width
            title: qsTr("Profile & account")
            iconName: "manage_accounts"

            LimitedField {
                objectName: "displayNameField"
                width: parent.width
                label: qsTr("Display name")
                limit: 100
                text: accountState.displayNameField
                onTextEdited: accountState.displayNameField = text
            }

            LoginField {
                objectName: "emailField"
                width: parent.width
                label: qsTr("Email address")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: accountState.emailField
                onTextEdited: accountState.emailField = text
            }

            BioField {
                objectName: "bioField"
                width: parent.width
                text: accountState.bioField
                onEdited: text => accountState.bioField = text
            }

            LabeledButton {
                objectName: "saveButton"
                anchors.right: parent.right
                text: qsTr("Save changes")
                iconName: "save"
                filled: true
                busy: accountState.saving
                enabled: !accountState.saving
                onClicked: accountState.saveProfile()
            }
        }

        SettingsCard {
            objectName: "verificationCard"
            width: parent.width
            title: qsTr("Verification")
            iconName: "verified"

            SettingsRow {
                objectName: "verificationRow"
                width: parent.width
                iconName: accountState.verified || !accountState.verificationPending ? "verified"
                                                                                     : "hourglass_top"
                iconColor: accountState.verified ? Theme.accent : Theme.secondaryText
                title: accountState.verified ? qsTr("Verified account") : accountState.verificationTitle
                line: accountState.verified ? qsTr("Your Vorsai account is verified.")
                                            : accountState.verificationLine
            }

            LabeledButton {
                objectName: "requestVerificationButton"
                visible: !accountState.verified && !accountState.verificationPending
                text: qsTr("Request verification")
                iconName: "send"
                onClicked: accountState.requestVerify()
            }
        }

        SettingsCard {
            objectName: "securityCard"
            width: parent.width
            title: qsTr("Password & two-factor authentication")
            iconName: "security"

            SettingsRow {
                objectName: "passwordRow"
                width: parent.width
                iconName: "password"
                title: accountState.hasPassword ? qsTr("Change password") : qsTr("Set a password")
                clickable: true
                onClicked: accountState.changePassword()

                Icon {
                    name: "chevron_right"
                    color: Theme.dimmedText
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }

            SettingsRow {
                objectName: "twoFactorRow"
                width: parent.width
                iconName: accountState.twoFactorEnabled ? "lock" : "no_encryption"
                iconColor: accountState.twoFactorEnabled ? Theme.accent : Theme.secondaryText
                title: accountState.twoFactorEnabled ? qsTr("Two-factor authentication is ON")
                                                     : qsTr("Two-factor authentication is OFF")
                line: qsTr("Use an authenticator app and recovery codes for extra account security.")

                LabeledButton {
                    objectName: "disableTwoFactorButton"
                    visible: accountState.twoFactorEnabled
                    text: qsTr("Disable")
                    onClicked: accountState.disable2fa()
                }

                LabeledButton {
                    objectName: "setUpTwoFactorButton"
                    visible: !accountState.twoFactorEnabled
                    text: qsTr("Set up")
                    filled: true
                    onClicked: accountState.setup2fa()
                }
            }
        }

        SettingsCard {
            objectName: "sessionsCard"
            width: parent.width
            title: qsTr("Active sessions")
            iconName: "devices"

            RowLayout {
                width: parent.width
                spacing: Theme.spacingMedium

                PlainLabel {
                    objectName: "sessionCount"
                    Layout.fillWidth: true
                    text: accountState.sessionCountText
                    color: Theme.dimmedText
                }

                LabeledButton {
                    objectName: "revokeOthersButton"
                    text: qsTr("Sign out other sessions")
                    iconName: "logout"
                    enabled: accountState.hasOtherSessions
                    onClicked: accountState.revokeOthers()
                }
            }

            PlainLabel {
                objectName: "noSessions"
                visible: sessionRepeater.count === 0
                text: qsTr("No active sessions found.")
                color: Theme.dimmedText
            }

            Repeater {
                id: sessionRepeater

                model: accountState.sessionRows

                SettingsRow {
                    required property var modelData
                    required property int index

                    objectName: "sessionRow"
                    width: parent.width
                    iconName: modelData.web ? "public" : "desktop_windows"
                    title: modelData.title
                    line: modelData.line
                    lineTime: modelData.lastSeen

                    Icon {
                        objectName: "currentSessionMark"
                        visible: modelData.current
                        name: "check_circle"
                        color: Theme.success
                    }

                    // Outlined like the page's other actions, so it reads as one.
                    LabeledButton {
                        objectName: "revokeButton"
                        visible: !modelData.current
                        text: qsTr("Revoke")
                        iconName: "logout"
                        onClicked: accountState.revoke(index)
                    }
                }
            }
        }

        SettingsCard {
            objectName: "statusCard"
            width: parent.width
            title: qsTr("Account status")
            iconName: "person_off"

            PlainLabel {
                width: parent.width
                text: qsTr("Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.")
                color: Theme.dimmedText
                wrapMode: Text.Wrap
            }

            LabeledButton {
                objectName: "deactivateButton"
                text: qsTr("Deactivate account")
                iconName: "person_off"
                onClicked: accountState.deactivate()
            }
        }
    }
    // qmllint enable unqualified
}
