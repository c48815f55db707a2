#include "ui/account/AccountSettingsPageState.h"

#include "platform/Dialogs.h"
#include "platform/Tasks.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <exception>
#include <utility>

namespace {

/// Only the boolean true counts: an account answer's 1 or "true" is not a
/// switched-on flag, and the page must not claim a protection that is off.
bool isTrue(const Json &value)
{
    return value.is_boolean() && value.get<bool>();
}

bool isCurrent(const Json &session)
{
    return isTrue(json::member(session, "current"));
}

/// The object elements of a list, in order.
std::vector<Json> objectsOf(const Json &list)
{
    std::vector<Json> objects;
    for (const Json &element : list) {
        if (element.is_object())
            objects.push_back(element);
    }
    return objects;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

AccountSettingsPageState::AccountSettingsPageState(QObject *parent)
    : ScreenState(parent, true)
{ }

void AccountSettingsPageState::setDisplayNameField(const QString &text)
{
    if (text == m_displayNameField)
        return;
    m_displayNameField = text;
    Q_EMIT changed();
}

void AccountSettingsPageState::setEmailField(const QString &text)
{
    if (text == m_emailField)
        return;
    m_emailField = text;
    Q_EMIT changed();
}

void AccountSettingsPageState::setBioField(const QString &text)
{
    if (text == m_bioField)
        return;
    m_bioField = text;
    Q_EMIT changed();
}

void AccountSettingsPageState::setReloadHeader(AsyncCallback *callback)
{
    if (callback == m_reloadHeader)
        return;
    m_reloadHeader = callback;
    Q_EMIT changed();
}

QString AccountSettingsPageState::verificationTitle() const
{
    if (!m_verificationRequest)
        return tr("Not verified");
    return tr("Request: %1").arg(json::textOr(*m_verificationRequest, "status", tr("unknown")));
}

QString AccountSettingsPageState::verificationLine() const
{
    const QString note
        = m_verificationRequest ? json::textOr(*m_verificationRequest, "admin_note") : QString();
    if (!note.isEmpty())
        return tr("Admin note: %1").arg(note);
    return tr("Verification requests are reviewed by Vorsai administrators.");
}

bool AccountSettingsPageState::verificationPending() const
{
    const Json &status = m_verificationRequest ? json::member(*m_verificationRequest, "status") : Json();
    return status.is_string() && status.get<std::string>() == "pending";
}

QString AccountSettingsPageState::sessionCountText() const
{
    const auto count = m_sessions.size();
    return count == 1 ? tr("1 active session") : tr("%1 active sessions").arg(count);
}

bool AccountSettingsPageState::hasOtherSessions() const
{
    return std::any_of(
        m_sessions.cbegin(), m_sessions.cend(), [](const Json &session) { return !isCurrent(session); });
}

QVariantList AccountSettingsPageState::sessionRows() const
{
    QVariantList rows;
    for (const Json &session : m_sessions) {
        const bool current = isCurrent(session);
        QString title = json::textOr(session, "device", tr("Session"));
        if (current)
            title += tr(" (This device)");
        const QString line = json::textOr(session, "ip_address") + tr("  •  Last seen: ")
            + json::textOr(session, "last_seen_at");
        const Json &type = json::member(session, "type");
        rows.append(QVariantMap {
            { QStringLiteral("title"), title },
            { QStringLiteral("line"), line },
            { QStringLiteral("web"), type.is_string() && type.get<std::string>() == "web" },
            { QStringLiteral("current"), current },
        });
    }
    return rows;
}

void AccountSettingsPageState::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT changed();
}

// Load ----------------------------------------------------------------------

void AccountSettingsPageState::load()
{
    tasks::start(loadAsync(), "Loading the account settings");
}

QCoro::Task<> AccountSettingsPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(fetchAll(api()), [this](Answers answers) { take(answers); });
}

QCoro::Task<AccountSettingsPageState::Answers> AccountSettingsPageState::fetchAll(Api *api)
{
    // All three are on their way before the first wait.
    auto account = api->account();
    auto security = api->security();
    auto verification = api->verification();
    // Every request is awaited, even after one has failed, so none is left
    // running unobserved; the first failure is the load's.
    Answers answers;
    std::exception_ptr failure;
    try {
        answers.account = co_await std::move(account);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        answers.security = co_await std::move(security);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    try {
        answers.verification = co_await std::move(verification);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return answers;
}

void AccountSettingsPageState::take(const Answers &answers)
{
    if (const Json &user = json::member(answers.account, "user"); user.is_object()) {
        m_displayNameField = json::textOr(user, "display_name");
        m_bioField = json::textOr(user, "bio");
        m_emailField = json::textOr(user, "email");
    }
    m_twoFactorEnabled = isTrue(json::member(answers.security, "two_factor_enabled"));
    m_hasPassword = isTrue(json::member(answers.security, "has_password"));
    m_sessions = objectsOf(json::member(answers.security, "sessions"));
    m_verified = isTrue(json::member(answers.verification, "verified"));
    const Json &request = json::member(answers.verification, "request");
    m_verificationRequest = request.is_object() ? std::optional(request) : std::nullopt;
}

// Profile and verification -------------------------------------------------

void AccountSettingsPageState::saveProfile()
{
    tasks::start(saveProfileAsync(), "Saving the profile");
}

QCoro::Task<> AccountSettingsPageState::saveProfileAsync()
{
    if (m_saving || !api())
        co_return;
    QPointer self(this);
    // The shell's, so the header is reloaded even when this page has gone.
    const QPointer<AsyncCallback> reloadHeader = m_reloadHeader;
    setSaving(true);
    auto sent
        = api()->updateAccount(m_displayNameField.trimmed(), m_bioField.trimmed(), m_emailField.trimmed());
    bool saved = false;
    try {
        const Json answer = co_await std::move(sent);
        saved = true;
        if (self)
            showMessage(json::textOr(answer, "message", tr("Account updated.")));
    } catch (const std::exception &failure) {
        if (self)
            showMessage(errorText(failure));
    }
    if (saved && reloadHeader) {
        auto reloaded = (*reloadHeader)();
        co_await std::move(reloaded);
    }
    if (self)
        setSaving(false);
}

void AccountSettingsPageState::requestVerify()
{
    tasks::start(requestVerifyAsync(), "Requesting verification");
}

QCoro::Task<> AccountSettingsPageState::requestVerifyAsync()
{
    Dialogs *dialogs = services() ? services()->dialogs() : nullptr;
    if (!dialogs || !api())
        co_return;
    QPointer self(this);
    auto asked = dialogs->verificationReason();
    const std::optional<QString> reason = co_await std::move(asked);
    // An empty reason is still a request.
    if (!self || !reason)
        co_return;
    auto sent = attempt(api()->requestVerification(*reason), [this](Json answer) {
        if (const Json &request = json::member(answer, "request"); request.is_object())
            m_verificationRequest = request;
        Q_EMIT changed();
        showMessage(json::textOr(answer, "message", tr("Verification request sent.")));
    });
    co_await std::move(sent);
}

// Security actions ----------------------------------------------------------

QCoro::Task<std::optional<QString>> AccountSettingsPageState::askSecret(
    QString title, QString label, bool obscure)
{
    Dialogs *dialogs = services() ? services()->dialogs() : nullptr;
    if (!dialogs)
        co_return std::nullopt;
    auto asked = dialogs->prompt(title, label, obscure);
    co_return co_await std::move(asked);
}

QCoro::Task<std::optional<QString>> AccountSettingsPageState::askPasswordIfAny(QString title, QString label)
{
    if (!m_hasPassword)
        co_return QString();
    auto asked = askSecret(title, label);
    co_return co_await std::move(asked);
}

void AccountSettingsPageState::changePassword()
{
    tasks::start(changePasswordAsync(), "Changing the password");
}

QCoro::Task<> AccountSettingsPageState::changePasswordAsync()
{
    if (!api())
        co_return;
    QPointer self(this);
    const QString title = tr("Change password");
    auto askedCurrent = askPasswordIfAny(title, tr("Current password"));
    const std::optional<QString> current = co_await std::move(askedCurrent);
    if (!self || !current)
        co_return;
    auto askedNew = askSecret(title, tr("New password"));
    const std::optional<QString> replacement = co_await std::move(askedNew);
    if (!self || !replacement)
        co_return;
    // The service alone decides what a good password is.
    Json fields = { { "current_password", utf8(*current) }, { "new_password", utf8(*replacement) } };
    auto changed
        = attempt(api()->securityAction(QStringLiteral("change_password"), fields), [this](Json answer) {
              showMessage(json::textOr(answer, "message", tr("Password changed.")));
              m_hasPassword = true;
              Q_EMIT this->changed();
          });
    co_await std::move(changed);
}

void AccountSettingsPageState::setup2fa()
{
    tasks::start(setup2faAsync(), "Setting up two-factor sign-in");
}

QCoro::Task<> AccountSettingsPageState::setup2faAsync()
{
    Dialogs *dialogs = services() ? services()->dialogs() : nullptr;
    if (!dialogs || !api())
        co_return;
    QPointer self(this);
    QString setupKey;
    QString uri;
    auto begun = attempt(api()->securityAction(QStringLiteral("begin_2fa")), [&](Json answer) {
        setupKey = json::textOr(answer, "secret");
        uri = json::textOr(answer, "otpauth_uri");
    });
    if (!co_await std::move(begun))
        co_return;
    auto asked = dialogs->authenticatorCode(setupKey, uri);
    const std::optional<QString> code = co_await std::move(asked);
    // Cancel ends the set-up here; the next "Set up" begins it again.
    if (!self || !code)
        co_return;
    // Not checked here: the service tells a wrong code.
    Json fields = { { "secret", utf8(setupKey) }, { "code", utf8(code->trimmed()) } };
    QStringList recoveryCodes;
    auto enabled = attempt(api()->securityAction(QStringLiteral("enable_2fa"), fields), [&](Json answer) {
        if (const Json &codes = json::member(answer, "recovery_codes"); codes.is_array()) {
            for (const Json &entry : codes)
                recoveryCodes.append(json::textOf(entry));
        }
        m_twoFactorEnabled = true;
        Q_EMIT changed();
    });
    if (!co_await std::move(enabled))
        co_return;
    auto shown = dialogs->showRecoveryCodes(recoveryCodes);
    co_await std::move(shown);
}

void AccountSettingsPageState::disable2fa()
{
    tasks::start(disable2faAsync(), "Switching two-factor sign-in off");
}

QCoro::Task<> AccountSettingsPageState::disable2faAsync()
{
    if (!api())
        co_return;
    QPointer self(this);
    const QString title = tr("Disable two-factor authentication");
    auto askedPassword = askPasswordIfAny(title, tr("Password"));
    const std::optional<QString> password = co_await std::move(askedPassword);
    if (!self || !password)
        co_return;
    // A recovery code is long and random: the user sees what is typed.
    auto askedCode = askSecret(title, tr("Authenticator or recovery code"), false);
    const std::optional<QString> code = co_await std::move(askedCode);
    if (!self || !code)
        co_return;
    Json fields = { { "password", utf8(*password) }, { "code", utf8(*code) } };
    auto disabled
        = attempt(api()->securityAction(QStringLiteral("disable_2fa"), fields), [this](Json answer) {
              m_twoFactorEnabled = false;
              Q_EMIT changed();
              showMessage(json::textOr(answer, "message", tr("Two-factor authentication disabled.")));
          });
    co_await std::move(disabled);
}

void AccountSettingsPageState::takeSessions(const Json &answer)
{
    if (const Json &sessions = json::member(answer, "sessions"); sessions.is_array())
        m_sessions = objectsOf(sessions);
    Q_EMIT changed();
}

void AccountSettingsPageState::revoke(int row)
{
    if (row < 0 || row >= int(m_sessions.size()))
        return;
    tasks::start(revokeAsync(m_sessions.at(std::size_t(row))), "Revoking a session");
}

QCoro::Task<> AccountSettingsPageState::revokeAsync(Json session)
{
    if (isCurrent(session) || !api())
        co_return;
    Json fields = { { "id", json::member(session, "id") }, { "type", json::member(session, "type") } };
    auto revoked = attempt(api()->securityAction(QStringLiteral("revoke_session"), fields),
        [this](Json answer) { takeSessions(answer); });
    co_await std::move(revoked);
}

void AccountSettingsPageState::revokeOthers()
{
    tasks::start(revokeOthersAsync(), "Signing out the other sessions");
}

QCoro::Task<> AccountSettingsPageState::revokeOthersAsync()
{
    if (!api())
        co_return;
    auto revoked = attempt(api()->securityAction(QStringLiteral("revoke_others")), [this](Json answer) {
        takeSessions(answer);
        showMessage(tr("Other sessions revoked."));
    });
    co_await std::move(revoked);
}

void AccountSettingsPageState::deactivate()
{
    tasks::start(deactivateAsync(), "Deactivating the account");
}

QCoro::Task<> AccountSettingsPageState::deactivateAsync()
{
    Dialogs *dialogs = services() ? services()->dialogs() : nullptr;
    if (!dialogs || !api())
        co_return;
    QPointer self(this);
    auto asked = dialogs->confirm(tr("Deactivate account?"),
        tr("Your account will be deactivated and all active sessions will be signed out. This is not the "
           "same as permanently deleting your data."),
        tr("Deactivate"));
    const std::optional<bool> confirmed = co_await std::move(asked);
    if (!self || confirmed != true)
        co_return;
    auto askedPassword = askPasswordIfAny(tr("Confirm deactivation"), tr("Password"));
    const std::optional<QString> password = co_await std::move(askedPassword);
    if (!self || !password)
        co_return;
    // The sign-out replaces the window, this page with it: nothing follows it here.
    auto deactivated
        = attempt(api()->deactivateAccount(*password), [this](Json) { Q_EMIT logoutRequested(); });
    co_await std::move(deactivated);
}
