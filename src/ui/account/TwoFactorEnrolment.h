#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Api;

/// @brief One set-up of two-factor sign-in, from the key the service handed
/// out until it accepts a code computed from it.
///
/// The set-up dialog sends every code typed through check() and stays open
/// until one is accepted: a wrong code costs a retry, not the key (a new
/// set-up would need a new key, so the authenticator would have to be set up
/// again). The key and the recovery codes live only as long as this object,
/// which the set-up action keeps for its own duration.
class TwoFactorEnrolment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account page begins a set-up.")
    /// A code is with the service.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    /// Why the last code was refused; "" before the first check and while one runs.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    TwoFactorEnrolment(Api *api, QString setupKey, QObject *parent = nullptr);

    [[nodiscard]] bool checking() const { return m_checking; }
    [[nodiscard]] QString error() const { return m_error; }
    /// The service accepted a code: two-factor sign-in is on.
    [[nodiscard]] bool enabled() const { return m_enabled; }
    /// The codes the service gave for an account without its authenticator.
    [[nodiscard]] QStringList recoveryCodes() const { return m_recoveryCodes; }

    /// Sends `code`, trimmed, with the key. Ignored while a check runs or
    /// once a code was accepted.
    Q_INVOKABLE void check(const QString &code);
    QCoro::Task<> checkAsync(QString code);
    /// Done when no check runs any more.
    QCoro::Task<> settled();

Q_SIGNALS:
    void checkingChanged();
    void errorChanged();
    /// The code was accepted.
    void accepted();
    /// The code was refused, or could not be checked: `error` says why.
    void refused();

private:
    void setChecking(bool checking);
    void setError(const QString &text);

    QPointer<Api> m_api;
    QString m_setupKey;
    bool m_checking = false;
    bool m_enabled = false;
    QString m_error;
    QStringList m_recoveryCodes;
};
