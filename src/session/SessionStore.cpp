#include "session/SessionStore.h"

#include "session/FileTokenBackend.h"
#include "session/KeychainTokenBackend.h"
#include "session/SessionLog.h"

namespace {

QString reasonOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

SessionStore::SessionStore(
    std::unique_ptr<TokenBackend> vault, std::unique_ptr<TokenBackend> file, QObject *parent)
    : QObject(parent)
    , m_vault(std::move(vault))
    , m_file(std::move(file))
{
    Q_ASSERT(m_file);
}

SessionStore::~SessionStore() = default;

SessionStore *SessionStore::forCurrentUser(QObject *parent)
{
    return new SessionStore(std::make_unique<KeychainTokenBackend>(),
        std::make_unique<FileTokenBackend>(FileTokenBackend::defaultPath()), parent);
}

QCoro::Task<SessionTokens> SessionStore::load()
{
    SessionTokens inVault;
    if (m_vault) {
        try {
            inVault = co_await m_vault->read();
        } catch (const std::exception &error) {
            qCDebug(lcSession).noquote() << "The system credential store cannot be read:" << reasonOf(error);
        }
    }
    SessionTokens inFile;
    try {
        inFile = co_await m_file->read();
    } catch (const std::exception &error) {
        qCWarning(lcSession).noquote() << reasonOf(error);
    }
    // The file is written only when the vault refused a save, and a save to
    // the vault empties the file; so tokens in the file are the newer session.
    if (!inFile.isEmpty()) {
        announce(Place::File);
        co_return inFile;
    }
    if (!inVault.isEmpty()) {
        m_vaultHoldsTokens = true;
        announce(Place::Vault);
    }
    co_return inVault;
}

QCoro::Task<> SessionStore::save(QString accessToken, QString refreshToken)
{
    const SessionTokens tokens { accessToken, refreshToken };
    bool vaultRefused = false;
    if (m_vault && m_place != Place::File) {
        QString refusal;
        try {
            co_await m_vault->write(tokens);
        } catch (const std::exception &error) {
            refusal = reasonOf(error);
        }
        if (refusal.isEmpty()) {
            m_place = Place::Vault;
            m_vaultHoldsTokens = true;
            announce(Place::Vault);
            try {
                co_await m_file->erase();
            } catch (const std::exception &error) {
                qCWarning(lcSession).noquote() << "An older session stays in the file:" << reasonOf(error);
            }
            co_return;
        }
        // A vault that took tokens earlier in this run is there: its refusal is
        // a real failure, and the session is not moved to a weaker place.
        if (m_place == Place::Vault)
            throw SessionStoreError(tr("Could not save your session: %1").arg(refusal).toStdString());
        m_place = Place::File;
        vaultRefused = true;
        announce(Place::File, refusal);
    }
    try {
        co_await m_file->write(tokens);
    } catch (const std::exception &error) {
        // Nothing has been removed: the last saved session stays where it is.
        throw SessionStoreError(tr("Could not save your session: %1").arg(reasonOf(error)).toStdString());
    }
    m_place = Place::File;
    announce(Place::File);
    if (vaultRefused) {
        // The vault may have taken half of the pair before it refused; the
        // file holds the session now.
        try {
            co_await m_vault->erase();
        } catch (const std::exception &) {
            // A vault that cannot be reached holds nothing of this save.
        }
    }
}

QCoro::Task<> SessionStore::clear()
{
    QString failure;
    if (m_vault) {
        try {
            co_await m_vault->erase();
            m_vaultHoldsTokens = false;
        } catch (const std::exception &error) {
            // A vault that is not there holds nothing this run could have put
            // into it; one that holds our tokens must really forget them.
            if (m_vaultHoldsTokens || m_place == Place::Vault)
                failure = reasonOf(error);
        }
    }
    try {
        co_await m_file->erase();
    } catch (const std::exception &error) {
        failure = reasonOf(error);
    }
    if (!failure.isEmpty())
        throw SessionStoreError(tr("Could not remove your saved session: %1").arg(failure).toStdString());
}

void SessionStore::announce(Place place, const QString &reason)
{
    if (place == m_announced || place == Place::Undecided)
        return;
    m_announced = place;
    if (place == Place::Vault) {
        qCInfo(lcSession).noquote() << "Session tokens are kept in"
                                    << m_vault->description() + QLatin1Char('.');
    } else if (reason.isEmpty()) {
        qCInfo(lcSession).noquote() << "Session tokens are kept in"
                                    << m_file->description() + QLatin1Char('.');
    } else {
        qCInfo(lcSession).noquote() << "No system credential store is available (" + reason
                + "); session tokens are kept in"
                                    << m_file->description() + QLatin1Char('.');
    }
}
