#include "session/Session.h"

#include "api/Api.h"
#include "api/ApiException.h"
#include "session/SessionLog.h"
#include "session/SessionStore.h"

#include <stdexcept>

Session::Session(Api *api, SessionStore *store, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_store(store)
{ }

void Session::setClientTokens(const SessionTokens &tokens)
{
    m_api->setAccessToken(tokens.accessToken);
    m_api->setRefreshToken(tokens.refreshToken);
}

QCoro::Task<bool> Session::restore()
{
    QPointer self(this);
    try {
        const SessionTokens stored = co_await m_store->load();
        if (!self)
            co_return false;
        setClientTokens(stored);
        // Without an access token there is no session to check; a refresh
        // token alone is not used.
        if (stored.accessToken.isEmpty())
            co_return false;
        co_return co_await resume();
    } catch (const std::exception &error) {
        qCWarning(lcSession).noquote() << "The session could not be restored:" << errorText(error);
    }
    co_return false;
}

QCoro::Task<bool> Session::resume()
{
    QPointer self(this);
    try {
        co_await m_api->me();
        co_return true;
    } catch (const std::exception &error) {
        // Refused, unreadable or unreachable: the refresh below decides.
        qCInfo(lcSession).noquote() << "The stored session was not accepted:" << errorText(error);
    }
    if (!self || m_api->refreshToken().isEmpty())
        co_return false;
    try {
        const Json answer = co_await m_api->refresh();
        if (!self)
            co_return false;
        const SessionTokens renewed = SessionTokens::fromAnswer(answer, { QString(), m_api->refreshToken() });
        setClientTokens(renewed);
        co_await m_store->save(renewed.accessToken, renewed.refreshToken);
        co_return true;
    } catch (const std::exception &error) {
        // The stored tokens stay on disk: the next start tries them again.
        qCInfo(lcSession).noquote() << "The session could not be renewed:" << errorText(error);
    }
    co_return false;
}

QCoro::Task<> Session::adopt(SessionTokens tokens, RefreshToken refreshToken)
{
    // A service that answers a sign-in with a success status and
    // `{"error": ...}` has signed nobody in.
    if (tokens.accessToken.isEmpty()
        || (refreshToken == RefreshToken::Required && tokens.refreshToken.isEmpty()))
        throw std::runtime_error(tr("The server did not return a valid session.").toStdString());
    setClientTokens(tokens);
    co_await m_store->save(tokens.accessToken, tokens.refreshToken);
}

QCoro::Task<> Session::clear()
{
    QPointer self(this);
    try {
        co_await m_api->logout();
    } catch (const std::exception &error) {
        // Expired, refused or offline: the local session goes in any case.
        qCInfo(lcSession).noquote() << "The service was not told of the sign-out:" << errorText(error);
    }
    if (!self)
        co_return;
    co_await m_store->clear();
    if (self)
        setClientTokens({});
}
