/*
 * Checks authenticator codes against one set-up key until the service accepts one. check() starts
 * checkAsync(), which sends the key and code, stores the outcome, clears the checking flag and
 * then emits accepted() or refused(). m_checking admits one request at a time, and m_enabled, once
 * set, blocks further checks.
 */
#include "ui/account/TwoFactorEnrolment.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/Tasks.h"

#include <QCoroSignal>
#include <exception>
#include <utility>

TwoFactorEnrolment::TwoFactorEnrolment(Api *api, QString setupKey, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_setupKey(std::move(setupKey))
{ }

void TwoFactorEnrolment::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged();
}

void TwoFactorEnrolment::setError(const QString &text)
{
    if (text == m_error)
        return;
    m_error = text;
    Q_EMIT errorChanged();
}

void TwoFactorEnrolment::check(const QString &code)
{
    tasks::start(checkAsync(code), "Checking an authenticator code");
}

QCoro::Task<> TwoFactorEnrolment::checkAsync(QString code)
{
    if (m_checking || m_enabled || !m_api)
        co_return;
    QPointer self(this);
    setError(QString());
    setChecking(true);
    // The service alone knows a right code from a wrong one.
    auto sent = endpoints::enableTwoFactor(m_api, m_setupKey, code.trimmed());
    std::optional<QString> failure;
    try {
        const RecoveryCodes answer = co_await std::move(sent);
        if (!self)
            co_return;
        m_recoveryCodes = answer.codes;
        m_enabled = true;
    } catch (const std::exception &refusal) {
        failure = errorText(refusal);
    }
    // The path through the catch gets here without having looked at `self`.
    if (!self)
        co_return;
    if (failure)
        setError(*failure);
    // Cleared after the codes, m_enabled and the error are set, so whoever wakes on
    // checkingChanged() finds the outcome complete.
    setChecking(false);
    if (m_enabled)
        Q_EMIT accepted();
    else
        Q_EMIT refused();
}

QCoro::Task<> TwoFactorEnrolment::settled()
{
    // While a check runs, the next checkingChanged() can only be its end; without this test an
    // idle object would wait for a signal that may never come.
    if (m_checking)
        co_await qCoro(this, &TwoFactorEnrolment::checkingChanged);
}
