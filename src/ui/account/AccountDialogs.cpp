/*
 * Shows the account page's QML dialogs through Dialogs::open() and turns their results into C++
 * values. A function packs its inputs into a map, names its view in one resource folder and waits
 * for the dialog. Only the verification request reads an answer; for the other two, the end of the
 * wait is the whole result.
 */
#include "ui/account/AccountDialogs.h"

#include <QQmlEngine>

namespace accountDialogs {

namespace {

QUrl viewOf(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Vorsai/ui/account/") + QLatin1String(file));
}

/// The text a dialog answered, or nothing.
QCoro::Task<std::optional<QString>> askText(Dialogs *dialogs, QUrl view, QVariantMap inputs)
{
    if (!dialogs)
        co_return std::nullopt;
    const QVariant answered = co_await dialogs->open(view, inputs);
    // Only an invalid QVariant means nothing was answered. A valid one holding "" comes back as an
    // engaged optional, so a caller can tell an empty reason from a cancel.
    if (!answered.isValid())
        co_return std::nullopt;
    co_return answered.toString();
}

} // namespace

QCoro::Task<std::optional<QString>> askVerificationReason(Dialogs *dialogs)
{
    const QVariantMap inputs;
    co_return co_await askText(dialogs, viewOf("VerificationRequestDialog.qml"), inputs);
}

QCoro::Task<> setUpAuthenticator(
    Dialogs *dialogs, QString setupKey, QString uri, TwoFactorEnrolment *enrolment)
{
    if (!dialogs)
        co_return;
    // The set-up action owns it; the dialog only holds on to it while open.
    QQmlEngine::setObjectOwnership(enrolment, QQmlEngine::CppOwnership);
    // The map carries the enrolment as a bare pointer, so the caller's object has to outlive the
    // wait below.
    const QVariantMap inputs { { QStringLiteral("setupKey"), setupKey }, { QStringLiteral("uri"), uri },
        { QStringLiteral("enrolment"), QVariant::fromValue(enrolment) } };
    co_await dialogs->open(viewOf("AuthenticatorSetupDialog.qml"), inputs);
}

QCoro::Task<> showRecoveryCodes(Dialogs *dialogs, QStringList codes)
{
    if (!dialogs)
        co_return;
    const QVariantMap inputs { { QStringLiteral("codes"), codes } };
    co_await dialogs->open(viewOf("RecoveryCodesDialog.qml"), inputs);
}

} // namespace accountDialogs
