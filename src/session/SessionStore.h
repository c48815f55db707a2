#pragma once

#include "models/SessionTokens.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <stdexcept>

class TokenBackend;

/// A session could not be saved or removed; the text says why, for the user.
class SessionStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// @brief Keeps the two session tokens between runs: the only state of its own
/// that the application keeps on disk.
///
/// The tokens go to the system's credential store (the vault). Whether there
/// is one shows only when writing: without a session bus or an unlocked
/// keyring a read looks exactly like "nothing stored". So the first save
/// decides: when the vault takes the tokens it is used from then on; when it
/// refuses them, an owner-only file takes them for the rest of the process.
/// Loading and clearing look at both places, and the file never keeps a token
/// once the vault holds the session.
class SessionStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one session store.")

public:
    /// Where saves go in this process.
    enum class Place { Undecided, Vault, File };

    /// `vault` may be null (no credential store is tried at all).
    SessionStore(
        std::unique_ptr<TokenBackend> vault, std::unique_ptr<TokenBackend> file, QObject *parent = nullptr);
    ~SessionStore() override;

    /// The store of the user running the application: the credential store
    /// under the service name "Vorsai", else FileTokenBackend::defaultPath().
    [[nodiscard]] static SessionStore *forCurrentUser(QObject *parent = nullptr);

    [[nodiscard]] Place place() const { return m_place; }

    /// The stored tokens, "" for each one absent. Never fails: a place that
    /// cannot be read is reported on the console and counts as empty.
    QCoro::Task<SessionTokens> load();
    /// Stores the access token, then the refresh token. Throws SessionStoreError.
    QCoro::Task<> save(QString accessToken, QString refreshToken);
    /// Removes both tokens from both places. Throws SessionStoreError when
    /// they may still be stored.
    QCoro::Task<> clear();

private:
    /// Says on the console where the tokens are, each time that place changes.
    void announce(Place place, const QString &reason = {});

    std::unique_ptr<TokenBackend> m_vault;
    std::unique_ptr<TokenBackend> m_file;
    Place m_place = Place::Undecided;
    Place m_announced = Place::Undecided;
    /// The vault is known to hold tokens of ours (read or written this run).
    bool m_vaultHoldsTokens = false;
};
