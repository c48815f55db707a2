/*
 * Loads the account, security and verification answers together, keeps them as the fields the page
 * shows, and runs the page's actions. A plain method starts its coroutine through tasks::start();
 * the coroutine asks what it needs in dialogs, then sends its request, mostly through attempt(),
 * whose callback updates the fields and emits changed(). The typed texts have fieldsChanged()
 * instead. The page can go during a wait, so a coroutine that uses its fields after a dialog first
 * checks a QPointer to itself.
 */
#include "ui/account/AccountSettingsPageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "platform/Dialogs.h"
#include "ui/account/AccountDialogs.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <exception>
#include <utility>

AccountSettingsPageState::AccountSettingsPageState(QObject *parent)
    : ScreenState(parent, true)
{ }

void AccountSettingsPageState::setDisplayNameField(const QString &text)
{
    if (text == m_displayNameField)
        return;
    m_displayNameField = text;
    Q_EMIT fieldsChanged();
}

void AccountSettingsPageState::setEmailField(const QString &text)
{
    if (text == m_emailField)
        return;
    m_emailField = text;
    Q_EMIT fieldsChanged();
}

void AccountSettingsPageState::setBioField(const QString &text)
{
    if (text == m_bioField)
        return;
    m_bioField = text;
    Q_EMIT fieldsChanged();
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
    // No request reads "Not verified"; a request without a status reads "Request: unknown".
    // m_verified plays no part in this text.
    if (!m_verificationRequest)
        return tr("Not verified");
    return tr("Request: %1").arg(m_verificationRequest->status.value_or(tr("unknown")));
}

QString AccountSettingsPageState::verificationLine() const
{
    // An empty note counts as no note, so a request without one gets the same general line as no
    // request at all.
    const QString note = m_verificationRequest ? m_verificationRequest->adminNote : QString();
    if (!note.isEmpty())
        return tr("Admin note: %1").arg(note);
    return tr("Verification requests are reviewed by Vorsai administrators.");
}

bool AccountSettingsPageState::verificationPending() const
{
    return m_verificationRequest && m_verificationRequest->pending;
}

QString AccountSettingsPageState::sessionCountText() const
{
    return tr("%n active session(s)", "", int(m_sessions.size()));
}

bool AccountSettingsPageState::hasOtherSessions() const
{
    // An empty list gives false too, as does a list that holds just the current session.
    return std::any_of(m_sessions.cbegin(), m_sessions.cend(),
        [](const SignInSession &session) { return !session.current; });
}

QVariantList AccountSettingsPageState::sessionRows() const
{
    // Row i describes m_sessions[i], and revoke() uses a row number as an index into that same
    // list. Sorting or skipping sessions here would make it revoke the wrong one.
    QVariantList rows;
    for (const SignInSession &session : m_sessions) {
        // The fallback is for a missing device; one given as an empty text stays empty.
        QString title = session.device.value_or(tr("Session"));
        if (session.current)
            title += tr(" (This device)");
        const QString line = session.ipAddress + tr("  •  Last seen: ") + session.lastSeenAt;
        rows.append(QVariantMap {
            { QStringLiteral("title"), title },
            { QStringLiteral("line"), line },
            { QStringLiteral("lastSeen"), session.lastSeenAt },
            { QStringLiteral("web"), session.web },
            { QStringLiteral("current"), session.current },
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
    // The task is returned, not awaited here, which keeps the call and its temporary arguments out
    // of a co_await expression, as ScreenState asks. The callback may use `this`, because reload()
    // calls it after checking that the state still exists.
    return ScreenState::load(fetchAll(api()), [this](Answers answers) { take(answers); });
}

// Works on its argument and its locals alone: the page may be destroyed while the requests run,
// and a fetch must not touch the state after it suspends.
QCoro::Task<AccountSettingsPageState::Answers> AccountSettingsPageState::fetchAll(Api *api)
{
    // All three are on their way before the first wait.
    auto account = endpoints::account(api);
    auto security = endpoints::security(api);
    auto verification = endpoints::verification(api);
    // Every request is awaited, even after one has failed, so none is left
    // running unobserved; the first failure is the load's.
    Answers answers;
    // Holds the first failure until the remaining waits are over. If security and verification
    // both fail, security's failure is rethrown and the other is dropped. A rethrow also discards
    // the answers that did arrive, so the page takes all three or none.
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

// Called from reload(), which emits changed() afterwards, so only the typed fields need a signal
// here. They share one, sent after all three are set. An answer without a user leaves them as they
// were.
void AccountSettingsPageState::take(const Answers &answers)
{
    if (const auto &user = answers.account.user) {
        m_displayNameField = user->displayName;
        m_bioField = user->bio;
        m_emailField = user->email;
        Q_EMIT fieldsChanged();
    }
    m_twoFactorEnabled = answers.security.twoFactorEnabled;
    m_hasPassword = answers.security.hasPassword;
    m_sessions = answers.security.sessions;
    m_verified = answers.verification.verified;
    m_verificationRequest = answers.verification.request;
}

// Profile and verification -------------------------------------------------

void AccountSettingsPageState::saveProfile()
{
    tasks::start(saveProfileAsync(), "Saving the profile");
}

QCoro::Task<> AccountSettingsPageState::saveProfileAsync()
{
    // A save under way turns a second one away. The flag is set before the first wait, so two
    // quick calls do not both send.
    if (m_saving || !api())
        co_return;
    QPointer self(this);
    // The shell's, so the header is reloaded even when this page has gone.
    const QPointer<AsyncCallback> reloadHeader = m_reloadHeader;
    setSaving(true);
    auto sent = endpoints::updateAccount(
        api(), m_displayNameField.trimmed(), m_bioField.trimmed(), m_emailField.trimmed());
    // attempt() would return false both for a failed request and for a page that has gone. This
    // flag keeps the two apart, since the header must be reloaded after a successful save in
    // either case.
    bool saved = false;
    try {
        const ActionReply answer = co_await std::move(sent);
        saved = true;
        if (self)
            showMessage(answer.messageOr(tr("Account updated.")));
    } catch (const std::exception &failure) {
        if (self)
            showMessage(errorText(failure));
    }
    if (saved && reloadHeader) {
        auto reloaded = (*reloadHeader)();
        co_await std::move(reloaded);
    }
    // Comes after the header's reload, so a new save is refused until that has finished as well.
    if (self)
        setSaving(false);
}

void AccountSettingsPageState::requestVerify()
{
    tasks::start(requestVerifyAsync(), "Requesting verification");
}

QCoro::Task<> AccountSettingsPageState::requestVerifyAsync()
{
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    // Checked before the question, so that the user is not asked for a reason that could not be
    // sent.
    if (!dialogs || !api())
        co_return;
    QPointer self(this);
    auto asked = accountDialogs::askVerificationReason(dialogs);
    const std::optional<QString> reason = co_await std::move(asked);
    // An empty reason is still a request.
    if (!self || !reason)
        co_return;
    auto sent = attempt(endpoints::requestVerification(api(), *reason), [this](VerificationReply answer) {
        // A reply without a request keeps the one already held, instead of turning the title back
        // to "Not verified".
        if (answer.request)
            m_verificationRequest = std::move(answer.request);
        Q_EMIT changed();
        showMessage(answer.messageOr(tr("Verification request sent.")));
    });
    co_await std::move(sent);
}

// Security actions ----------------------------------------------------------

QCoro::Task<std::optional<QString>> AccountSettingsPageState::askSecret(
    QString title, QString label, bool obscure)
{
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    // Without dialogs the result is nullopt, on which the callers stop before sending anything.
    if (!dialogs)
        co_return std::nullopt;
    auto asked = dialogs->prompt(title, label, obscure);
    co_return co_await std::move(asked);
}

QCoro::Task<std::optional<QString>> AccountSettingsPageState::askPasswordIfAny(QString title, QString label)
{
    // An account without a password gives an empty text, not nullopt: callers send the first as
    // their answer and take the second as a reason to stop.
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
    // With no password yet, nothing is asked here and an empty current password is sent, so the
    // same action also sets a first password.
    auto askedCurrent = askPasswordIfAny(title, tr("Current password"));
    const std::optional<QString> current = co_await std::move(askedCurrent);
    if (!self || !current)
        co_return;
    auto askedNew = askSecret(title, tr("New password"));
    const std::optional<QString> replacement = co_await std::move(askedNew);
    if (!self || !replacement)
        co_return;
    // The service alone decides what a good password is.
    auto changed
        = attempt(endpoints::changePassword(api(), *current, *replacement), [this](ActionReply answer) {
              showMessage(answer.messageOr(tr("Password changed.")));
              // From now on askPasswordIfAny() asks for the password, without waiting for another
              // load.
              m_hasPassword = true;
              // The local task is called `changed` too and hides the signal's name, hence
              // `this->`.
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
    // Watched by a QPointer of its own, because the dialogs are used again after several waits,
    // even when the page has gone.
    const QPointer<Dialogs> dialogs = context() ? context()->dialogs() : nullptr;
    if (!dialogs || !api())
        co_return;
    QPointer self(this);
    QString setupKey;
    QString uri;
    // Capturing by reference works because setupKey and uri live in this coroutine, which is
    // suspended, not ended, while the request runs.
    auto begun = attempt(endpoints::beginTwoFactor(api()), [&](TwoFactorSetup setup) {
        setupKey = setup.secret;
        uri = setup.otpauthUri;
    });
    // True means that the request succeeded and the page is still there, so api() can be called on
    // it below without another check.
    if (!co_await std::move(begun))
        co_return;
    // The dialog checks every code with this key until one is right; Cancel
    // ends the set-up here, and the next "Set up" begins it again.
    TwoFactorEnrolment enrolment(api(), setupKey);
    // The dialog gets a pointer to a local of this coroutine. Awaiting the dialog before going on
    // keeps `enrolment` alive for as long as it is open.
    auto asked = accountDialogs::setUpAuthenticator(dialogs, setupKey, uri, &enrolment);
    co_await std::move(asked);
    // A Cancel while the service checked a right code still turns it on.
    auto checked = enrolment.settled();
    co_await std::move(checked);
    if (!enrolment.enabled())
        co_return;
    if (self) {
        m_twoFactorEnabled = true;
        Q_EMIT changed();
    }
    // Shown even when the page has gone: the codes are never given again.
    if (dialogs) {
        auto shown = accountDialogs::showRecoveryCodes(dialogs, enrolment.recoveryCodes());
        co_await std::move(shown);
    }
}

void AccountSettingsPageState::disable2fa()
{
    tasks::start(disable2faAsync(), "Switching two-factor sign-in off");
}

QCoro::Task<> AccountSettingsPageState::disable2faAsync()
{
    if (!api())
        co_return;
    // Both answers are collected before anything is sent, so stopping at either question leaves
    // two-factor sign-in as it was.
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
    auto disabled = attempt(endpoints::disableTwoFactor(api(), *password, *code), [this](ActionReply answer) {
        m_twoFactorEnabled = false;
        Q_EMIT changed();
        showMessage(answer.messageOr(tr("Two-factor authentication disabled.")));
    });
    co_await std::move(disabled);
}

void AccountSettingsPageState::takeSessions(const SessionsReply &answer)
{
    // A reply without a list keeps the sessions already shown; one with an empty list clears them.
    if (answer.sessions)
        m_sessions = *answer.sessions;
    Q_EMIT changed();
}

void AccountSettingsPageState::revoke(int row)
{
    // The row comes from the view, so it is checked against the list as it stands now.
    if (row < 0 || row >= m_sessions.size())
        return;
    // The coroutine takes the session by value, so a reply that replaces m_sessions during the
    // wait cannot change which one is being revoked.
    tasks::start(revokeAsync(m_sessions.at(row)), "Revoking a session");
}

QCoro::Task<> AccountSettingsPageState::revokeAsync(SignInSession session)
{
    // The session of this device is left alone here; deactivate() is the action that ends in a
    // logout.
    if (session.current || !api())
        co_return;
    auto revoked = attempt(
        endpoints::revokeSession(api(), session), [this](SessionsReply answer) { takeSessions(answer); });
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
    // The reply's list is taken in the same way as after a single revoke, but this action also
    // confirms its success with a message.
    auto revoked = attempt(endpoints::revokeOtherSessions(api()), [this](SessionsReply answer) {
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
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    if (!dialogs || !api())
        co_return;
    QPointer self(this);
    auto asked = dialogs->confirm(tr("Deactivate account?"),
        tr("Your account will be deactivated and all active sessions will be signed out. This is not the "
           "same as permanently deleting your data."),
        tr("Deactivate"), Dialogs::Consequence::Destructive);
    const std::optional<bool> confirmed = co_await std::move(asked);
    // Stops on false and on nullopt alike, since an empty optional is not equal to true. Testing
    // the optional by itself would let a "no" through.
    if (!self || confirmed != true)
        co_return;
    // An account without a password goes straight from the confirmation to the request, with an
    // empty password.
    auto askedPassword = askPasswordIfAny(tr("Confirm deactivation"), tr("Password"));
    const std::optional<QString> password = co_await std::move(askedPassword);
    if (!self || !password)
        co_return;
    // The sign-out replaces the window, this page with it: nothing follows it here.
    auto deactivated = attempt(
        endpoints::deactivateAccount(api(), *password), [this](ActionReply) { Q_EMIT logoutRequested(); });
    co_await std::move(deactivated);
}
