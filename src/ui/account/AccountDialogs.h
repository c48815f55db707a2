#pragma once

#include "platform/Dialogs.h"
#include "ui/account/TwoFactorEnrolment.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

/// The account page's own dialogs, each a view of this folder. Every one
/// yields nothing when there are no dialogs to ask.
namespace accountDialogs {

/// "Request verification" (VerificationRequestDialog.qml): the reason,
/// trimmed, on "Send request" (possibly empty), nothing on "Cancel".
QCoro::Task<std::optional<QString>> askVerificationReason(Dialogs *dialogs);

/// "Set up authenticator" (AuthenticatorSetupDialog.qml), showing the setup
/// key and the authenticator URI. Every code typed goes to `enrolment`; the
/// dialog stays open until it accepts one or the user cancels. Done when it
/// has closed: enrolment->enabled() tells which.
QCoro::Task<> setUpAuthenticator(
    Dialogs *dialogs, QString setupKey, QString uri, TwoFactorEnrolment *enrolment);

/// "Save your recovery codes" (RecoveryCodesDialog.qml); done when the user
/// has closed it with "I saved them" (a click outside does not close it).
QCoro::Task<> showRecoveryCodes(Dialogs *dialogs, QStringList codes);

} // namespace accountDialogs
