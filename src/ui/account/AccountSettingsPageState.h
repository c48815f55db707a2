#pragma once

#include "api/Answers.h"
#include "ui/AsyncCallback.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief The signed-in user's account: the editable profile, the
/// verification status and request, the password and two-factor sign-in, the
/// active sessions, and deactivation.
///
/// A session keeps its id and type as the service sent them, for its
/// revocation. Passwords, codes, the set-up key and the recovery codes exist
/// only inside the action that asks for them: they are never kept in the
/// state, logged or put on the clipboard.
class AccountSettingsPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayNameField READ displayNameField WRITE setDisplayNameField NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailField READ emailField WRITE setEmailField NOTIFY fieldsChanged)
    Q_PROPERTY(QString bioField READ bioField WRITE setBioField NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool twoFactorEnabled READ twoFactorEnabled NOTIFY changed)
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY changed)
    Q_PROPERTY(bool verified READ verified NOTIFY changed)
    /// The verification row while the account is not verified.
    Q_PROPERTY(QString verificationTitle READ verificationTitle NOTIFY changed)
    Q_PROPERTY(QString verificationLine READ verificationLine NOTIFY changed)
    /// A request is under review: an hourglass, and no new request.
    Q_PROPERTY(bool verificationPending READ verificationPending NOTIFY changed)
    /// "3 active sessions", "1 active session".
    Q_PROPERTY(QString sessionCountText READ sessionCountText NOTIFY changed)
    /// Some listed session is not this one, so there is something to sign out.
    Q_PROPERTY(bool hasOtherSessions READ hasOtherSessions NOTIFY changed)
    /// One map per session for the rows: title, line, web, current.
    Q_PROPERTY(QVariantList sessionRows READ sessionRows NOTIFY changed)
    /// Reloads the user at the foot of the shell's navigation after a profile
    /// save; the shell owns it, so it outlives the page.
    Q_PROPERTY(AsyncCallback *reloadHeader READ reloadHeader WRITE setReloadHeader NOTIFY changed)

public:
    explicit AccountSettingsPageState(QObject *parent = nullptr);

    [[nodiscard]] QString displayNameField() const { return m_displayNameField; }
    [[nodiscard]] QString emailField() const { return m_emailField; }
    [[nodiscard]] QString bioField() const { return m_bioField; }
    void setDisplayNameField(const QString &text);
    void setEmailField(const QString &text);
    void setBioField(const QString &text);

    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] bool twoFactorEnabled() const { return m_twoFactorEnabled; }
    [[nodiscard]] bool hasPassword() const { return m_hasPassword; }
    [[nodiscard]] bool verified() const { return m_verified; }
    [[nodiscard]] QString verificationTitle() const;
    [[nodiscard]] QString verificationLine() const;
    [[nodiscard]] bool verificationPending() const;
    [[nodiscard]] QString sessionCountText() const;
    [[nodiscard]] bool hasOtherSessions() const;
    [[nodiscard]] QVariantList sessionRows() const;
    [[nodiscard]] const QList<SignInSession> &sessions() const { return m_sessions; }
    [[nodiscard]] const std::optional<VerificationRequest> &verificationRequest() const
    {
        return m_verificationRequest;
    }

    [[nodiscard]] AsyncCallback *reloadHeader() const { return m_reloadHeader; }
    void setReloadHeader(AsyncCallback *callback);

    /// Loads the account, its security and its verification at once. The
    /// fields are overwritten only by a load that succeeded.
    Q_INVOKABLE void load();
    /// Sends the three fields trimmed; the fields keep what was typed.
    Q_INVOKABLE void saveProfile();
    Q_INVOKABLE void requestVerify();
    Q_INVOKABLE void changePassword();
    Q_INVOKABLE void setup2fa();
    Q_INVOKABLE void disable2fa();
    /// Revokes the session of `row` in sessionRows.
    Q_INVOKABLE void revoke(int row);
    Q_INVOKABLE void revokeOthers();
    Q_INVOKABLE void deactivate();

    QCoro::Task<> loadAsync();
    QCoro::Task<> saveProfileAsync();
    QCoro::Task<> requestVerifyAsync();
    QCoro::Task<> changePasswordAsync();
    QCoro::Task<> setup2faAsync();
    QCoro::Task<> disable2faAsync();
    QCoro::Task<> revokeAsync(SignInSession session);
    QCoro::Task<> revokeOthersAsync();
    QCoro::Task<> deactivateAsync();

Q_SIGNALS:
    /// A field was typed into or loaded; typing changes it with every key,
    /// so apart from changed().
    void fieldsChanged();
    /// The account was deactivated: the application signs out, without a message.
    void logoutRequested();

private:
    /// The prompt every action asks its secrets with: the text as typed, or
    /// nothing when the user cancelled.
    QCoro::Task<std::optional<QString>> askSecret(QString title, QString label, bool obscure = true);
    /// askSecret() only when the account has a password; "" otherwise.
    QCoro::Task<std::optional<QString>> askPasswordIfAny(QString title, QString label);

    /// The three answers of a load.
    struct Answers
    {
        AccountDetails account;
        AccountSecurity security;
        VerificationStatus verification;
    };
    /// Sends the three requests of a load together and waits for all of them.
    static QCoro::Task<Answers> fetchAll(Api *api);
    void take(const Answers &answers);
    /// The answer's sessions when it lists them; otherwise the list stays.
    void takeSessions(const SessionsReply &answer);
    void setSaving(bool saving);

    QString m_displayNameField;
    QString m_emailField;
    QString m_bioField;
    bool m_saving = false;
    bool m_twoFactorEnabled = false;
    bool m_hasPassword = false;
    bool m_verified = false;
    QList<SignInSession> m_sessions;
    std::optional<VerificationRequest> m_verificationRequest;
    QPointer<AsyncCallback> m_reloadHeader;
};
