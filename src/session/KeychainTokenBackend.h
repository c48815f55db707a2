#pragma once

#include "session/TokenBackend.h"

/// @brief The tokens in the system's credential store through QtKeychain
/// (on Linux the Secret Service, e.g. GNOME Keyring or KWallet), one entry
/// per token under the service name.
///
/// QtKeychain's clear-text fallback stays off: when no store answers, every
/// operation fails and the session store decides what to do.
class KeychainTokenBackend final : public TokenBackend
{
public:
    explicit KeychainTokenBackend(QString service = QStringLiteral("Vorsai"));

    [[nodiscard]] QString description() const override;
    QCoro::Task<SessionTokens> read() override;
    QCoro::Task<> write(SessionTokens tokens) override;
    QCoro::Task<> erase() override;

private:
    /// The entry's text, or "" when the store has no such entry.
    QCoro::Task<QString> readEntry(QString key);
    QCoro::Task<> writeEntry(QString key, QString value);
    QCoro::Task<> removeEntry(QString key);

    QString m_service;
};
