#include "ui/signin/LoginState.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "platform/LoopbackServer.h"
#include "ui/signin/SocialSignIn.h"

#include <QCoroTimer>
#include <QLoggingCategory>
#include <stdexcept>
#include <utility>

Q_LOGGING_CATEGORY(lcSignIn, "vorsai.signin")

namespace {

/// Gives up the wait for the browser once `pause` is over: closing the
/// server ends the wait without a callback. A callback already in, or a
/// server gone with its run, is left alone.
QCoro::Task<> closeWhenTimeIsUp(
    LoginState::Pause pause, std::chrono::milliseconds timeout, QPointer<LoopbackServer> server)
{
    co_await pause(timeout);
    if (server && !server->callback())
        server->close();
}

/// The service's way of saying that the account needs a two-factor code.
bool asksForTwoFactorCode(const ApiException &refusal)
{
    return refusal.statusCode() == 401 && refusal.message().toLower().contains(QLatin1String("two-factor"));
}

} // namespace

LoginState::LoginState(QObject *parent)
    : ScreenState(parent)
    , m_browserPause([](std::chrono::milliseconds length) { return QCoro::sleepFor(length); })
{ }

void LoginState::setIdentityField(const QString &text)
{
    if (text == m_identityField)
        return;
    m_identityField = text;
    Q_EMIT fieldsChanged();
}

void LoginState::setPasswordField(const QString &text)
{
    if (text == m_passwordField)
        return;
    m_passwordField = text;
    Q_EMIT fieldsChanged();
}

void LoginState::setCodeField(const QString &text)
{
    if (text == m_codeField)
        return;
    m_codeField = text;
    Q_EMIT fieldsChanged();
}

void LoginState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

void LoginState::setWaitingForBrowser(bool waiting)
{
    if (waiting == m_waitingForBrowser)
        return;
    m_waitingForBrowser = waiting;
    Q_EMIT changed();
}

void LoginState::endAttempt(const std::optional<QString> &error, bool codeAsked)
{
    if (error) {
        m_codeAsked = codeAsked;
        setError(*error);
    }
    setWaitingForBrowser(false);
    setBusy(false);
}

bool LoginState::canSignIn() const
{
    if (api() && context()->session())
        return true;
    qCWarning(lcSignIn) << "Sign-in without a client or a session";
    return false;
}

void LoginState::go()
{
    if (canSignIn())
        signIn();
}

void LoginState::social(const QString &provider)
{
    if (m_busy)
        return;
    if (canSignIn())
        signInThroughBrowser(provider);
}

void LoginState::cancelBrowserSignIn()
{
    if (!m_waitingForBrowser)
        return;
    // Counted first: closing the server resumes the run at once, and it must
    // find itself cancelled.
    ++m_browserRun;
    if (m_callbackServer)
        m_callbackServer->close();
    endAttempt(std::nullopt);
}

QCoro::Task<> LoginState::signIn()
{
    QPointer self(this);
    setBusy(true);
    std::optional<QString> error;
    const QString code = m_codeField.trimmed();
    bool codeAsked = false;
    try {
        auto request = endpoints::signIn(api(), m_identityField.trimmed(), m_passwordField, code);
        const SessionTokens tokens = co_await std::move(request);
        if (!self)
            co_return;
        co_await keep(tokens, Session::RefreshToken::Optional);
    } catch (const ApiException &refusal) {
        error = refusal.message();
        if (self) {
            m_twoFactorRequired = asksForTwoFactorCode(refusal);
            // With a code sent, the same answer means the code was wrong.
            codeAsked = m_twoFactorRequired && code.isEmpty();
        }
    } catch (const std::exception &failure) {
        // No answer at all (no connection), an answer without a session, or
        // a session that could not be saved: the user must learn why nothing
        // happened. Whether a code is needed is still unknown, so its field
        // stays as it is.
        error = errorText(failure);
    }
    if (self)
        endAttempt(error, codeAsked);
}

QCoro::Task<> LoginState::signInThroughBrowser(QString provider)
{
    QPointer self(this);
    const quint64 run = ++m_browserRun;
    // Gone with the screen, or given up with Cancel: nothing of it is used.
    const auto dropped = [&] { return gone(self) || run != m_browserRun; };
    setError(QString());
    setBusy(true);
    setWaitingForBrowser(true);
    std::optional<QString> error;
    try {
        // Open from here until the code has been exchanged, closed on every way
        // out of this block, and at once when the screen goes away or the
        // user cancels.
        LoopbackServer server(social::newCallbackPath(), social::callbackPage());
        connect(this, &QObject::destroyed, &server, &LoopbackServer::close);
        m_callbackServer = &server;
        server.listen();
        tasks::start(
            closeWhenTimeIsUp(m_browserPause, m_browserTimeout, &server), "Timing a sign-in in the browser");
        const QUrl start = api()->socialStartUrl(provider, server.callbackUrl().toString());
        UrlLauncher *launcher = context()->launcher();
        if (!launcher || !launcher->openUrl(start))
            throw std::runtime_error(LoginState::tr("Could not open your browser.").toStdString());

        const std::optional<QUrl> callback = co_await server.waitForCallback();
        if (dropped())
            co_return;
        if (!callback)
            throw std::runtime_error(LoginState::tr("Social login timed out.").toStdString());

        auto exchange = endpoints::exchangeSocialCode(api(), social::codeFrom(*callback));
        const SessionTokens tokens = co_await std::move(exchange);
        if (dropped())
            co_return;
        // The session is being kept: too late to cancel.
        setWaitingForBrowser(false);
        co_await keep(tokens, Session::RefreshToken::Required);
    } catch (const std::exception &failure) {
        error = errorText(failure);
    }
    if (!dropped())
        endAttempt(error);
}

QCoro::Task<> LoginState::keep(SessionTokens tokens, Session::RefreshToken refreshToken)
{
    QPointer self(this);
    co_await context()->session()->adopt(std::move(tokens), refreshToken);
    if (self)
        Q_EMIT loggedIn();
}
