#include "ui/signin/LoginState.h"

#include "api/ApiException.h"
#include "platform/LoopbackServer.h"
#include "ui/signin/SocialSignIn.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcSignIn, "vorsai.signin")

namespace {

/// The service's way of saying that the account needs a two-factor code.
bool asksForTwoFactorCode(const ApiException &refusal)
{
    return refusal.statusCode() == 401 && refusal.message().toLower().contains(QLatin1String("two-factor"));
}

/// What a sign-in answer must carry besides an access token. The browser
/// sign-in needs both tokens; a password sign-in may come without a refresh
/// token (the session then lasts as long as its access token).
enum class RefreshToken { Required, Optional };

/// Refuses an answer that holds no session: a service that answers a sign-in
/// with a success status and `{"error": ...}` has signed nobody in.
void requireSession(const SessionTokens &tokens, RefreshToken refreshToken)
{
    if (tokens.accessToken.isEmpty()
        || (refreshToken == RefreshToken::Required && tokens.refreshToken.isEmpty()))
        throw std::runtime_error(LoginState::tr("The server did not return a valid session.").toStdString());
}

} // namespace

LoginState::LoginState(QObject *parent)
    : QObject(parent)
{ }

void LoginState::setApi(Api *api)
{
    if (api == m_api)
        return;
    m_api = api;
    Q_EMIT changed();
}

void LoginState::setStore(SessionStore *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT changed();
}

void LoginState::setLauncher(UrlLauncher *launcher)
{
    if (launcher == m_launcher)
        return;
    m_launcher = launcher;
    Q_EMIT changed();
}

void LoginState::setIdentityField(const QString &text)
{
    if (text == m_identityField)
        return;
    m_identityField = text;
    Q_EMIT changed();
}

void LoginState::setPasswordField(const QString &text)
{
    if (text == m_passwordField)
        return;
    m_passwordField = text;
    Q_EMIT changed();
}

void LoginState::setCodeField(const QString &text)
{
    if (text == m_codeField)
        return;
    m_codeField = text;
    Q_EMIT changed();
}

void LoginState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

void LoginState::endAttempt(const std::optional<QString> &error)
{
    if (error)
        m_error = *error;
    m_busy = false;
    Q_EMIT changed();
}

void LoginState::go()
{
    if (!m_api || !m_store) {
        qCWarning(lcSignIn) << "Sign-in without a client or a session store";
        return;
    }
    signIn();
}

void LoginState::social(const QString &provider)
{
    if (m_busy)
        return;
    if (!m_api || !m_store) {
        qCWarning(lcSignIn) << "Sign-in without a client or a session store";
        return;
    }
    signInThroughBrowser(provider);
}

QCoro::Task<> LoginState::signIn()
{
    QPointer self(this);
    setBusy(true);
    std::optional<QString> error;
    try {
        const Json answer
            = co_await m_api->login(m_identityField.trimmed(), m_passwordField, m_codeField.trimmed());
        if (!self)
            co_return;
        const SessionTokens tokens = SessionTokens::fromAnswer(answer);
        requireSession(tokens, RefreshToken::Optional);
        co_await keep(tokens);
    } catch (const ApiException &refusal) {
        error = refusal.message();
        if (self)
            m_twoFactorRequired = asksForTwoFactorCode(refusal);
    } catch (const std::exception &failure) {
        // No answer at all (no connection), an answer without a session, or
        // a session that could not be saved: the user must learn why nothing
        // happened. Whether a code is
        // needed is still unknown, so its field stays as it is.
        error = errorText(failure);
    }
    if (self)
        endAttempt(error);
}

QCoro::Task<> LoginState::signInThroughBrowser(QString provider)
{
    QPointer self(this);
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    std::optional<QString> error;
    try {
        // Open from here until the code has been exchanged, closed on every way
        // out of this block, and at once when the screen goes away.
        LoopbackServer server(QString::fromLatin1(social::callbackPath), social::callbackPage());
        connect(this, &QObject::destroyed, &server, &LoopbackServer::close);
        server.listen();
        const QDeadlineTimer deadline(m_browserTimeout);
        const QUrl start = m_api->socialStartUrl(provider, server.callbackUrl().toString());
        if (!m_launcher || !m_launcher->openUrl(start))
            throw std::runtime_error(LoginState::tr("Could not open your browser.").toStdString());

        const std::optional<QUrl> callback
            = co_await server.waitForCallback(std::chrono::milliseconds(deadline.remainingTime()));
        if (!self)
            co_return;
        if (!callback)
            throw std::runtime_error(LoginState::tr("Social login timed out.").toStdString());

        const Json answer = co_await m_api->socialExchange(social::codeFrom(*callback));
        if (!self)
            co_return;
        const SessionTokens tokens = SessionTokens::fromAnswer(answer);
        m_api->setAccessToken(tokens.accessToken);
        m_api->setRefreshToken(tokens.refreshToken);
        requireSession(tokens, RefreshToken::Required);
        co_await keep(tokens);
    } catch (const std::exception &failure) {
        error = errorText(failure);
    }
    if (self)
        endAttempt(error);
}

QCoro::Task<> LoginState::keep(SessionTokens tokens)
{
    QPointer self(this);
    m_api->setAccessToken(tokens.accessToken);
    m_api->setRefreshToken(tokens.refreshToken);
    co_await m_store->save(tokens.accessToken, tokens.refreshToken);
    if (self)
        Q_EMIT loggedIn();
}
