#pragma once

#include "platform/Dialogs.h"
#include "ui/account/TwoFactorEnrolment.h"
#include "ui/library/NewPlaylist.h"

#include <QCoroTimer>
#include <QList>
#include <QVariant>
#include <chrono>

/// @brief Dialogs that answer from a script, for state tests.
///
/// Each call takes the next answer: a bool for confirm, a QString for prompt,
/// openFile, saveFile, verificationReason and authenticatorCode, a PlaylistDraft for
/// newPlaylist, anything for showRecoveryCodes, or an invalid QVariant for
/// "closed without a choice"; an empty script answers nothing. A feature's
/// dialog (open()) is one of the last four, by its view's file, and answers
/// as that view does: the authenticator set-up asks for one code after
/// another until the service accepts one. Answers arrive after a turn of the event
/// loop, as a real dialog's would, so code that checks its screen after the
/// wait is exercised. Every request is recorded.
class ScriptedDialogs : public Dialogs
{
    Q_OBJECT

public:
    struct Request
    {
        QString kind; ///< "confirm", "prompt", "openFile" or "saveFile"
        QString title;
        QString text; ///< the question, the prompt's label, or the error under a code field
        QString confirmLabel;
        bool hidden = false;
        QStringList nameFilters;
        QStringList shown; ///< the setup key and URI, or the recovery codes
        bool destructive = false; ///< a confirmation that cannot be taken back
        QString folder {}; ///< where a file dialog opens
    };

    using Dialogs::Dialogs;

    QList<QVariant> answers;
    QList<Request> requests;

    QCoro::Task<std::optional<bool>> confirm(
        QString title, QString text, QString confirmLabel, Consequence consequence) override
    {
        requests.append({ QStringLiteral("confirm"), title, text, confirmLabel, false, {}, {},
            consequence == Consequence::Destructive });
        const QVariant answer = co_await next();
        if (!answer.isValid())
            co_return std::nullopt;
        co_return answer.toBool();
    }

    QCoro::Task<std::optional<QString>> prompt(QString title, QString label, bool hidden) override
    {
        requests.append({ QStringLiteral("prompt"), title, label, {}, hidden, {}, {} });
        co_return textOf(co_await next());
    }

    QCoro::Task<std::optional<QString>> openFile(
        QString title, QStringList nameFilters, QString folder = QString()) override
    {
        requests.append({ QStringLiteral("openFile"), title, {}, {}, false, nameFilters, {}, false, folder });
        co_return textOf(co_await next());
    }

    /// Recorded with the suggested path as its folder.
    QCoro::Task<std::optional<QString>> saveFile(
        QString title, QStringList nameFilters, QString suggestedPath) override
    {
        requests.append(
            { QStringLiteral("saveFile"), title, {}, {}, false, nameFilters, {}, false, suggestedPath });
        co_return textOf(co_await next());
    }

    QCoro::Task<QVariant> open(QUrl view, QVariantMap inputs) override
    {
        const QString file = view.fileName();
        if (file == QLatin1String("NewPlaylistDialog.qml")) {
            const std::optional<PlaylistDraft> draft = co_await newPlaylist();
            if (!draft)
                co_return QVariant();
            co_return QVariantMap { { QStringLiteral("title"), draft->title },
                { QStringLiteral("visibility"), draft->visibility } };
        }
        if (file == QLatin1String("VerificationRequestDialog.qml"))
            co_return variantOf(co_await verificationReason());
        if (file == QLatin1String("AuthenticatorSetupDialog.qml"))
            co_return co_await setUpAuthenticator(inputs);
        if (file == QLatin1String("RecoveryCodesDialog.qml")) {
            co_await showRecoveryCodes(inputs.value(QStringLiteral("codes")).toStringList());
            co_return true;
        }
        qWarning() << "ScriptedDialogs: no script for the dialog" << view;
        co_return QVariant();
    }

    // The features' dialogs, which a test may play itself.

    virtual QCoro::Task<std::optional<PlaylistDraft>> newPlaylist()
    {
        requests.append(
            { QStringLiteral("newPlaylist"), QStringLiteral("Create playlist"), {}, {}, false, {}, {} });
        const QVariant answer = co_await next();
        if (!answer.canConvert<PlaylistDraft>())
            co_return std::nullopt;
        co_return answer.value<PlaylistDraft>();
    }

    virtual QCoro::Task<std::optional<QString>> verificationReason()
    {
        requests.append({ QStringLiteral("verificationReason"), QStringLiteral("Request verification"), {},
            {}, false, {}, {} });
        co_return textOf(co_await next());
    }

    /// One code typed into the set-up dialog, which shows `error` under the
    /// field ("" before the first try).
    virtual QCoro::Task<std::optional<QString>> authenticatorCode(
        QString setupKey, QString uri, QString error)
    {
        requests.append({ QStringLiteral("authenticatorCode"), QStringLiteral("Set up authenticator"), error,
            {}, false, {}, { setupKey, uri } });
        co_return textOf(co_await next());
    }

    virtual QCoro::Task<void> showRecoveryCodes(QStringList codes)
    {
        requests.append({ QStringLiteral("recoveryCodes"), QStringLiteral("Save your recovery codes"), {}, {},
            false, {}, codes });
        co_await next();
    }

private:
    /// The set-up dialog: every code goes to the enrolment, until it accepts
    /// one (true) or the user cancels (nothing).
    QCoro::Task<QVariant> setUpAuthenticator(QVariantMap inputs)
    {
        auto *enrolment = inputs.value(QStringLiteral("enrolment")).value<TwoFactorEnrolment *>();
        const QString setupKey = inputs.value(QStringLiteral("setupKey")).toString();
        const QString uri = inputs.value(QStringLiteral("uri")).toString();
        while (enrolment) {
            const std::optional<QString> code = co_await authenticatorCode(setupKey, uri, enrolment->error());
            if (!code)
                break;
            auto checked = enrolment->checkAsync(*code);
            co_await std::move(checked);
            if (enrolment->enabled())
                co_return true;
        }
        co_return QVariant();
    }

    QCoro::Task<QVariant> next()
    {
        const QVariant answer = answers.isEmpty() ? QVariant() : answers.takeFirst();
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_return answer;
    }

    static QVariant variantOf(const std::optional<QString> &text)
    {
        return text ? QVariant(*text) : QVariant();
    }

    static std::optional<QString> textOf(const QVariant &answer)
    {
        if (!answer.isValid())
            return std::nullopt;
        return answer.toString();
    }
};
