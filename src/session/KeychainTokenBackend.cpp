/*
 * Keeps each session token as its own entry in the system credential store, all under one service
 * name. Reading, writing and erasing take the access token first, then the refresh token, and each
 * step awaits a fresh QtKeychain job through run(). A job error becomes an exception that ends the
 * operation at that entry, except that a missing entry reads as empty and counts as removed.
 */
#include "session/KeychainTokenBackend.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>
#include <stdexcept>

namespace {

/// Starts a QtKeychain job; the task ends with the job. The job lives on the
/// caller's frame, so it must not delete itself.
QCoro::Task<QKeychain::Job *> run(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    // Waiting starts before the job does, so its end cannot be missed.
    auto finished = qCoro(&job, &QKeychain::Job::finished);
    job.start();
    // The job must outlive this task; callers hold it in their own coroutine frame until the await
    // ends.
    return finished;
}

[[noreturn]] void fail(const QKeychain::Job &job)
{
    throw std::runtime_error(job.errorString().toStdString());
}

} // namespace

KeychainTokenBackend::KeychainTokenBackend(QString service)
    : m_service(std::move(service))
{ }

QString KeychainTokenBackend::description() const
{
    return QStringLiteral("the system credential store");
}

QCoro::Task<SessionTokens> KeychainTokenBackend::read()
{
    SessionTokens tokens;
    tokens.accessToken = co_await readEntry(QString::fromLatin1(SessionTokens::accessTokenKey));
    tokens.refreshToken = co_await readEntry(QString::fromLatin1(SessionTokens::refreshTokenKey));
    co_return tokens;
}

QCoro::Task<> KeychainTokenBackend::write(SessionTokens tokens)
{
    // If this throws, the refresh token's entry is not touched; if the next write throws, the new
    // access token is already stored.
    co_await writeEntry(QString::fromLatin1(SessionTokens::accessTokenKey), tokens.accessToken);
    co_await writeEntry(QString::fromLatin1(SessionTokens::refreshTokenKey), tokens.refreshToken);
}

QCoro::Task<> KeychainTokenBackend::erase()
{
    co_await removeEntry(QString::fromLatin1(SessionTokens::accessTokenKey));
    co_await removeEntry(QString::fromLatin1(SessionTokens::refreshTokenKey));
}

QCoro::Task<QString> KeychainTokenBackend::readEntry(QString key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    co_await run(job);
    if (job.error() == QKeychain::EntryNotFound)
        co_return QString();
    if (job.error() != QKeychain::NoError)
        fail(job);
    co_return job.textData();
}

QCoro::Task<> KeychainTokenBackend::writeEntry(QString key, QString value)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    co_await run(job);
    if (job.error() != QKeychain::NoError)
        fail(job);
}

QCoro::Task<> KeychainTokenBackend::removeEntry(QString key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    co_await run(job);
    // An absent access token is no failure, so erase() still goes on to the refresh token.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        fail(job);
}
