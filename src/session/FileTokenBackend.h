#pragma once

#include "session/TokenBackend.h"

/// @brief The tokens in a small JSON file that only its owner may read or
/// write (0600, in a folder that only the owner may enter, 0700: the
/// application's own settings folder), made so again on every read and
/// write. Used only where the system offers no credential store.
class FileTokenBackend final : public TokenBackend
{
public:
    explicit FileTokenBackend(QString path);

    /// "session.json" in the user's configuration folder of the application
    /// (on Linux ~/.config/Vorsai).
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString description() const override;
    QCoro::Task<SessionTokens> read() override;
    QCoro::Task<> write(SessionTokens tokens) override;
    QCoro::Task<> erase() override;

private:
    QString m_path;
};
