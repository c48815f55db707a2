#include "ui/account/AccountDialogs.h"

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

QCoro::Task<std::optional<QString>> askAuthenticatorCode(Dialogs *dialogs, QString setupKey, QString uri)
{
    const QVariantMap inputs { { QStringLiteral("setupKey"), setupKey }, { QStringLiteral("uri"), uri } };
    co_return co_await askText(dialogs, viewOf("AuthenticatorSetupDialog.qml"), inputs);
}

QCoro::Task<> showRecoveryCodes(Dialogs *dialogs, QStringList codes)
{
    if (!dialogs)
        co_return;
    const QVariantMap inputs { { QStringLiteral("codes"), codes } };
    co_await dialogs->open(viewOf("RecoveryCodesDialog.qml"), inputs);
}

} // namespace accountDialogs
