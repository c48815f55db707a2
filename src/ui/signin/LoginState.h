#pragma once

#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

class LoopbackServer;

/// @brief The sign-in screen: user name or e-mail with password (and a
/// two-factor code when the account asks for one), or a provider's sign-in in
/// the system's browser.
///
/// On success the session adopts the answer's tokens, then loggedIn() tells
/// the application to show the shell. `error` says why the last attempt
/// failed; "" hides the error line.
class LoginState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString identityField READ identityField WRITE setIdentityField NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordField READ passwordField WRITE setPasswordField NOTIFY fieldsChanged)
    Q_PROPERTY(QString codeField READ codeField WRITE setCodeField NOTIFY fieldsChanged)
    /// An attempt (password or browser) is running.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The service asked for a two-factor code: the code field is shown.
    Q_PROPERTY(bool twoFactorRequired READ twoFactorRequired NOTIFY changed)
    /// The last attempt went without a code and the service asked for one:
    /// the error line is that question, a hint rather than a fault.
    Q_PROPERTY(bool codeAsked READ codeAsked NOTIFY changed)
    /// A sign-in in the browser waits for the user there, and may be cancelled.
    Q_PROPERTY(bool waitingForBrowser READ waitingForBrowser NOTIFY changed)

public:
    /// How long a sign-in in the browser may take before it is given up.
    static constexpr std::chrono::seconds defaultBrowserTimeout { 300 };
    /// What a sign-in in the browser waits with for its time to run out: a
    /// timer, unless a test holds the clock.
    using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds length)>;

    explicit LoginState(QObject *parent = nullptr);

    [[nodiscard]] QString identityField() const { return m_identityField; }
    [[nodiscard]] QString passwordField() const { return m_passwordField; }
    [[nodiscard]] QString codeField() const { return m_codeField; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool twoFactorRequired() const { return m_twoFactorRequired; }
    [[nodiscard]] bool codeAsked() const { return m_codeAsked; }
    [[nodiscard]] bool waitingForBrowser() const { return m_waitingForBrowser; }

    void setIdentityField(const QString &text);
    void setPasswordField(const QString &text);
    void setCodeField(const QString &text);
    void setBrowserTimeout(std::chrono::milliseconds timeout) { m_browserTimeout = timeout; }
    void setBrowserPause(Pause pause) { m_browserPause = std::move(pause); }

    /// Signs in with the fields. Does not wait for a running attempt: Enter
    /// in a field may start another one beside it.
    Q_INVOKABLE void go();
    /// Signs in through `provider` ("soundcloud", "discord", "facebook") in the
    /// system's browser; does nothing while an attempt runs.
    Q_INVOKABLE void social(const QString &provider);
    /// Gives up the sign-in in the browser at once: the loopback port is
    /// closed, so a browser that comes back later finds nobody, and a code
    /// already on its way to the service is not used.
    Q_INVOKABLE void cancelBrowserSignIn();

Q_SIGNALS:
    /// A field was typed into; it changes with every key, so apart from changed().
    void fieldsChanged();
    void changed();
    /// The session has the tokens: the application shows the shell.
    void loggedIn();

private:
    QCoro::Task<> signIn();
    QCoro::Task<> signInThroughBrowser(QString provider);
    /// Hands the tokens to the session, then hands over to the shell.
    QCoro::Task<> keep(SessionTokens tokens, Session::RefreshToken refreshToken);
    void setBusy(bool busy);
    /// Whether the context offers what a sign-in needs; says so when not.
    [[nodiscard]] bool canSignIn() const;
    /// Ends an attempt: shows why it failed, if it did (`codeAsked` when
    /// that is the service asking for a code), and leaves busy.
    void endAttempt(const std::optional<QString> &error, bool codeAsked = false);
    void setWaitingForBrowser(bool waiting);

    QString m_identityField;
    QString m_passwordField;
    QString m_codeField;
    bool m_busy = false;
    bool m_twoFactorRequired = false;
    bool m_codeAsked = false;
    bool m_waitingForBrowser = false;
    /// Counts the browser sign-ins begun or cancelled: a run whose number is
    /// no longer the last has been cancelled.
    quint64 m_browserRun = 0;
    /// The callback server of the running browser sign-in.
    QPointer<LoopbackServer> m_callbackServer;
    std::chrono::milliseconds m_browserTimeout = defaultBrowserTimeout;
    Pause m_browserPause;
};
