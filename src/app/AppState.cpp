#include "app/AppState.h"

#include "api/ApiException.h"
#include "app/AppLog.h"

#include <QPointer>

AppState::AppState(const QUrl &baseUrl, SessionStore *store, VorPlayer *player, QObject *parent)
    : QObject(parent)
    , m_api(new Api(baseUrl, this))
    , m_store(store)
    , m_player(player)
{
    m_store->setParent(this);
    m_player->setParent(this);
}

void AppState::start()
{
    if (m_started)
        return;
    m_started = true;
    boot();
}

void AppState::loggedIn()
{
    setSignedIn(true);
}

void AppState::logout()
{
    signOut();
}

void AppState::setSignedIn(bool signedIn)
{
    if (signedIn == m_signedIn)
        return;
    m_signedIn = signedIn;
    Q_EMIT changed();
}

QCoro::Task<> AppState::boot()
{
    QPointer self(this);
    try {
        const SessionTokens stored = co_await m_store->load();
        if (!self)
            co_return;
        m_api->setAccessToken(stored.accessToken);
        m_api->setRefreshToken(stored.refreshToken);
        // Without an access token there is no session to check; a refresh
        // token alone is not used.
        if (!stored.accessToken.isEmpty()) {
            const bool resumed = co_await resumeSession();
            if (!self)
                co_return;
            m_signedIn = resumed;
        }
    } catch (const std::exception &error) {
        qCWarning(lcApp).noquote() << "The session could not be restored:" << errorText(error);
    }
    if (!self)
        co_return;
    m_booting = false;
    Q_EMIT changed();
}

QCoro::Task<bool> AppState::resumeSession()
{
    QPointer self(this);
    try {
        co_await m_api->me();
        co_return true;
    } catch (const std::exception &error) {
        // Refused, unreadable or unreachable: the refresh below decides.
        qCInfo(lcApp).noquote() << "The stored session was not accepted:" << errorText(error);
    }
    if (!self || m_api->refreshToken().isEmpty())
        co_return false;
    try {
        const Json answer = co_await m_api->refresh();
        if (!self)
            co_return false;
        const SessionTokens renewed = SessionTokens::fromAnswer(answer, { QString(), m_api->refreshToken() });
        m_api->setAccessToken(renewed.accessToken);
        m_api->setRefreshToken(renewed.refreshToken);
        co_await m_store->save(renewed.accessToken, renewed.refreshToken);
        co_return true;
    } catch (const std::exception &error) {
        // The stored tokens stay on disk: the next start tries them again.
        qCInfo(lcApp).noquote() << "The session could not be renewed:" << errorText(error);
    }
    co_return false;
}

QCoro::Task<> AppState::signOut()
{
    QPointer self(this);
    try {
        try {
            co_await m_api->logout();
        } catch (const std::exception &error) {
            // Expired, refused or offline: the local session goes in any case.
            qCInfo(lcApp).noquote() << "The service was not told of the sign-out:" << errorText(error);
        }
        if (!self)
            co_return;
        co_await m_store->clear();
        if (!self)
            co_return;
        m_api->setAccessToken(QString());
        m_api->setRefreshToken(QString());
        setSignedIn(false);
    } catch (const std::exception &error) {
        // The session is still stored: stay signed in and say why.
        if (self)
            Q_EMIT showMessage(errorText(error));
    }
}
