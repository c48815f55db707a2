#include "session/Session.h"

#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/Tasks.h"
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
    co_return co_await resumeStored() == Restored::Resumed;
}

QCoro::Task<Session::Restored> Session::resumeStored()
{
    QPointer self(this);
    try {
        const SessionTokens stored = co_await m_store->load();
        if (!self)
            co_return Restored::Refused;
        setClientTokens(stored);
        // Without an access token there is no session to check; a refresh
        // token alone is not used.
        if (stored.accessToken.isEmpty())
            co_return Restored::Refused;
        co_return co_await resume();
    } catch (const std::exception &error) {
        qCWarning(lcSession).noquote() << "The session could not be restored:" << errorText(error);
    }
    co_return Restored::Refused;
}

namespace {

/// Whether `error` is the network's, not an answer of the service.
bool unanswered(const std::exception &error)
{
    return dynamic_cast<const TransportError *>(&error) != nullptr;
}

} // namespace

QCoro::Task<Session::Restored> Session::resume()
{
    QPointer self(this);
    bool checkAnswered = true;
    try {
        co_await endpoints::me(m_api);
        co_return Restored::Resumed;
    } catch (const std::exception &error) {
        // Refused, unreadable or unreachable: the refresh below decides.
        qCInfo(lcSession).noquote() << "The stored session was not accepted:" << errorText(error);
        checkAnswered = !unanswered(error);
    }
    // Nobody has said no to a session the service could not be asked about.
    const Restored refused = checkAnswered ? Restored::Refused : Restored::Unreachable;
    if (!self)
        co_return Restored::Refused;
    if (m_api->refreshToken().isEmpty())
        co_return refused;
    SessionTokens renewed;
    try {
        renewed = co_await endpoints::refresh(m_api);
    } catch (const std::exception &error) {
        // The stored tokens stay on disk: the next start tries them again.
        qCInfo(lcSession).noquote() << "The session could not be renewed:" << errorText(error);
        co_return unanswered(error) ? refused : Restored::Refused;
    }
    if (!self)
        co_return Restored::Refused;
    setClientTokens(renewed);
    try {
        co_await m_store->save(renewed.accessToken, renewed.refreshToken);
    } catch (const std::exception &error) {
        // The service has replaced the pair already, so the one still stored
        // will most likely be refused next time: worth a warning, as a full
        // disk or a locked credential store is for the user to mend.
        qCWarning(lcSession).noquote() << errorText(error);
        co_return Restored::Refused;
    }
    co_return Restored::Resumed;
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

namespace {

/// Waits for the service's answer to a sign-out, which nobody else waits for.
QCoro::Task<> tellService(QCoro::Task<ActionReply> signOut)
{
    try {
        co_await std::move(signOut);
    } catch (const std::exception &error) {
        // Expired, refused or offline: the local session has gone in any case.
        qCInfo(lcSession).noquote() << "The service was not told of the sign-out:" << errorText(error);
    }
}

} // namespace

void Session::setSigningOut(bool signingOut)
{
    if (signingOut == m_signingOut)
        return;
    m_signingOut = signingOut;
    Q_EMIT signingOutChanged();
}

QCoro::Task<> Session::clear()
{
    if (m_signingOut)
        co_return;
    QPointer self(this);
    setSigningOut(true);
    try {
        // The stored tokens first: when they cannot be removed, the session
        // stays whole, here and at the service.
        co_await m_store->clear();
    } catch (...) {
        if (self)
            setSigningOut(false);
        throw;
    }
    if (!self)
        co_return;
    // The request takes the client's token as it is sent, which is now, so
    // the client may forget it right after.
    tasks::start(tellService(endpoints::signOut(m_api)), "Telling the service of the sign-out");
    setClientTokens({});
    setSigningOut(false);
}
