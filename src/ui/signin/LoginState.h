#pragma once

#include "api/Api.h"
#include "platform/UrlLauncher.h"
#include "session/SessionStore.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

/// @brief The sign-in screen: user name or e-mail with password (and a
/// two-factor code when the account asks for one), or a provider's sign-in in
/// the system's browser.
///
/// On success the tokens go into the client and the store, then loggedIn()
/// tells the application to show the shell.
class LoginState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Api *api READ api WRITE setApi NOTIFY changed)
    Q_PROPERTY(SessionStore *store READ store WRITE setStore NOTIFY changed)
    /// Opens the provider's sign-in in the browser.
    Q_PROPERTY(UrlLauncher *launcher READ launcher WRITE setLauncher NOTIFY changed)
    Q_PROPERTY(QString identityField READ identityField WRITE setIdentityField NOTIFY changed)
    Q_PROPERTY(QString passwordField READ passwordField WRITE setPasswordField NOTIFY changed)
    Q_PROPERTY(QString codeField READ codeField WRITE setCodeField NOTIFY changed)
    /// Why the last attempt failed; "" hides the error line.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    /// An attempt (password or browser) is running.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The service asked for a two-factor code: the code field is shown.
    Q_PROPERTY(bool twoFactorRequired READ twoFactorRequired NOTIFY changed)

public:
    /// How long a sign-in in the browser may take before it is given up.
    static constexpr std::chrono::seconds defaultBrowserTimeout { 300 };

    explicit LoginState(QObject *parent = nullptr);

    [[nodiscard]] Api *api() const { return m_api; }
    [[nodiscard]] SessionStore *store() const { return m_store; }
    [[nodiscard]] UrlLauncher *launcher() const { return m_launcher; }
    [[nodiscard]] QString identityField() const { return m_identityField; }
    [[nodiscard]] QString passwordField() const { return m_passwordField; }
    [[nodiscard]] QString codeField() const { return m_codeField; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool twoFactorRequired() const { return m_twoFactorRequired; }

    void setApi(Api *api);
    void setStore(SessionStore *store);
    void setLauncher(UrlLauncher *launcher);
    void setIdentityField(const QString &text);
    void setPasswordField(const QString &text);
    void setCodeField(const QString &text);
    void setBrowserTimeout(std::chrono::milliseconds timeout) { m_browserTimeout = timeout; }

    /// Signs in with the fields. Does not wait for a running attempt: Enter
    /// in a field may start another one beside it.
    Q_INVOKABLE void go();
    /// Signs in through `provider` ("soundcloud", "discord", "facebook") in the
    /// system's browser; does nothing while an attempt runs.
    Q_INVOKABLE void social(const QString &provider);

Q_SIGNALS:
    void changed();
    /// The tokens are in the client and saved: the application shows the shell.
    void loggedIn();

private:
    QCoro::Task<> signIn();
    QCoro::Task<> signInThroughBrowser(QString provider);
    /// Puts the tokens into the client, saves them and hands over to the shell.
    QCoro::Task<> keep(SessionTokens tokens);
    void setBusy(bool busy);
    /// Ends an attempt: shows why it failed, if it did, and leaves busy.
    void endAttempt(const std::optional<QString> &error);

    QPointer<Api> m_api;
    QPointer<SessionStore> m_store;
    QPointer<UrlLauncher> m_launcher;
    QString m_identityField;
    QString m_passwordField;
    QString m_codeField;
    QString m_error;
    bool m_busy = false;
    bool m_twoFactorRequired = false;
    std::chrono::milliseconds m_browserTimeout = defaultBrowserTimeout;
};
