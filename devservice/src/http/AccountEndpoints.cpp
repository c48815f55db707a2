/*
 * Answers the signed-in user's requests about their profile, sign-in security and verification.
 * The GET handlers only build JSON from the backend, while the POST handlers for account and
 * security read an action from the body and pass it on to one function. Those functions check the
 * input and the account's state before they write, and report a refusal by throwing HttpError.
 * Changes to sessions answer with the list read again afterwards, so the client can replace its
 * own.
 */
#include "Backend.h"
#include "Clock.h"
#include "HttpError.h"
#include "Limits.h"
#include "Text.h"
#include "Totp.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

#include <algorithm>

namespace {

using Access = ApiRouter::Access;

// For fields that take the existing password; a new one has its own rule in changePassword().
const TextRule passwordRule { "Password", limits::password, false, false };

/// One "@" with text on both sides, a dot in the domain and no blanks: the
/// shape of an address; whether it receives mail is not this service's concern.
bool looksLikeEmail(const std::string &email)
{
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos
        && email.find('.', at + 2) != std::string::npos && email.back() != '.'
        && std::none_of(email.begin(), email.end(), [](unsigned char c) { return c <= 0x20; });
}

Json account(Call &call)
{
    return { { "user", call.backend.views.account(call.userId()) } };
}

// All three fields are read and the address is checked before the one write, so a refused address
// leaves the name and bio as they were.
Json updateProfile(Call &call, const JsonBody &body)
{
    auto &b = call.backend;
    const auto displayName = body.text("display_name", { "Display name", limits::displayName });
    const auto bio = body.text("bio", { "Bio", limits::bio });
    const auto email = body.text("email", { "Email address", limits::email, true });
    if (!looksLikeEmail(email))
        throw HttpError::badRequest("Enter a valid email address.");
    b.accounts.updateProfile(call.userId(), displayName, bio, email);
    return { { "user", b.views.account(call.userId()) }, { "message", "Account updated." } };
}

Json deactivate(Call &call, const JsonBody &body)
{
    auto &b = call.backend;
    const auto user = *b.accounts.find(call.userId());
    b.accounts.requirePassword(user, body.text("password", passwordRule));
    // One transaction for both changes, so that an account is not stored as deactivated while its
    // sessions live on.
    Transaction transaction(b.db);
    b.accounts.deactivate(user.id);
    b.sessions.revokeAllOf(user.id);
    transaction.commit();
    return { { "message", "Your account has been deactivated and signed out everywhere." } };
}

Json accountAction(Call &call)
{
    const auto body = call.body();
    const auto action = body.choice("action", { "update_profile", "deactivate" }, "");
    if (action.empty())
        throw HttpError::badRequest("action is required.");
    // Whatever is not update_profile deactivates the account, so a name added to the choices above
    // needs its own branch here.
    return action == "update_profile" ? updateProfile(call, body) : deactivate(call, body);
}

// Each session is shown together with the id of the one making the request, so that the view can
// tell the current one apart.
Json sessionList(Call &call)
{
    Json sessions = Json::array();
    for (const auto &session : call.backend.sessions.active(call.userId()))
        sessions.push_back(Views::session(session, call.user().sessionId));
    return sessions;
}

Json security(Call &call)
{
    const auto user = *call.backend.accounts.find(call.userId());
    return {
        { "two_factor_enabled", user.twoFactorEnabled() },
        { "has_password", user.hasPassword() },
        { "sessions", sessionList(call) },
    };
}

// Stores the new secret as pending and leaves two-factor off until enableTwoFactor() has seen a
// code made from it. Beginning again puts another secret in its place, and the earlier key is then
// refused there.
Json beginTwoFactor(Call &call, const UserRecord &user, const JsonBody &)
{
    if (user.twoFactorEnabled())
        throw HttpError::conflict("Two-factor authentication is already on.");
    const std::string secret = totp::newSecret();
    call.backend.accounts.setPendingTwoFactorSecret(user.id, secret);
    return { { "secret", secret }, { "otpauth_uri", totp::provisioningUri(secret, user.username) } };
}

Json enableTwoFactor(Call &call, const UserRecord &user, const JsonBody &body)
{
    const auto secret = body.text("secret", { "secret", 128, true });
    const auto code = body.text("code", { "Code", 64, true });
    if (user.twoFactorEnabled())
        throw HttpError::conflict("Two-factor authentication is already on.");
    // The client sends back the secret it was shown. If set-up was begun again elsewhere, this
    // tells the user to start over, where a code from the old key would merely look wrong.
    if (user.totpPendingSecret != secret)
        throw HttpError::badRequest(
            "This set-up key is not the current one. Start the two-factor set-up again.");
    // Proves that the user's app holds the secret before sign-in starts to depend on it; a badly
    // copied key would otherwise lock them out.
    if (!totp::verify(secret, code, clock_time::now()))
        throw HttpError::badRequest("Invalid two-factor authentication code.");
    const auto codes = call.backend.accounts.enableTwoFactor(user.id, secret);
    return { { "recovery_codes", codes }, { "message", "Two-factor authentication enabled." } };
}

// Takes both the password and a second factor, so an open session alone cannot switch it off. The
// state is checked first: an account without two-factor gets a conflict, not a complaint about its
// password or code.
Json disableTwoFactor(Call &call, const UserRecord &user, const JsonBody &body)
{
    const auto password = body.text("password", passwordRule);
    const auto code = body.text("code", { "Code", 64, true });
    if (!user.twoFactorEnabled())
        throw HttpError::conflict("Two-factor authentication is already off.");
    call.backend.accounts.requirePassword(user, password);
    if (!call.backend.accounts.acceptSecondFactor(user, code))
        throw HttpError::badRequest("Invalid two-factor authentication or recovery code.");
    call.backend.accounts.disableTwoFactor(user.id);
    return { { "message", "Two-factor authentication disabled." } };
}

Json changePassword(Call &call, const UserRecord &user, const JsonBody &body)
{
    const auto current = body.text("current_password", passwordRule);
    const auto replacement = body.text("new_password", { "New password", limits::password, true, false });
    if (!call.backend.accounts.checkPassword(user, current))
        throw HttpError::forbidden("The current password is incorrect.");
    if (text::characterCount(replacement) < limits::passwordMin)
        throw HttpError::badRequest(
            "The new password must have at least " + std::to_string(limits::passwordMin) + " characters.");
    call.backend.accounts.setPassword(user.id, replacement);
    // The record was read before the change, so this still tells whether there was a password
    // before: an account that had none gets "Password set."
    return { { "message", user.hasPassword() ? "Password changed." : "Password set." } };
}

Json revokeSession(Call &call, const UserRecord &user, const JsonBody &body)
{
    const auto sessionId = body.id("id");
    const auto type = body.text("type", { "type", 40 });
    // An empty type is passed on as no type at all rather than as an empty one to match. When
    // nothing was revoked the answer is the same 404 whatever the reason, so it does not tell
    // whether the id exists.
    if (!call.backend.sessions.revokeOwned(
            user.id, sessionId, type.empty() ? std::nullopt : std::optional(type)))
        throw HttpError::notFound("Session not found.");
    return { { "sessions", sessionList(call) }, { "message", "Session revoked." } };
}

// Hands over the id of the session making the request as the one to keep, so the user stays signed
// in here.
Json revokeOthers(Call &call, const UserRecord &user, const JsonBody &)
{
    call.backend.sessions.revokeOthers(user.id, call.user().sessionId);
    return { { "sessions", sessionList(call) }, { "message", "Other sessions revoked." } };
}

Json securityAction(Call &call)
{
    using Action = Json (*)(Call &, const UserRecord &, const JsonBody &);
    // The handlers share one signature, so some take a body they do not use. A new action needs
    // only a function and a row here.
    static const std::pair<const char *, Action> actions[] = {
        { "begin_2fa", beginTwoFactor },
        { "enable_2fa", enableTwoFactor },
        { "disable_2fa", disableTwoFactor },
        { "change_password", changePassword },
        { "revoke_session", revokeSession },
        { "revoke_others", revokeOthers },
    };
    const auto body = call.body();
    const auto action = body.text("action", { "action", 40, true });
    // Read once, before the handler runs: its checks see the account as it was then, and its own
    // writes do not show in this copy.
    const auto user = *call.backend.accounts.find(call.userId());
    for (const auto &[name, run] : actions) {
        if (action == name)
            return run(call, user, body);
    }
    throw HttpError::badRequest("Unknown action: " + action + ".");
}

// Gives JSON null for a user without a request, so the "request" key is present in either case.
Json requestJson(const std::optional<VerificationRequest> &request)
{
    if (!request)
        return nullptr;
    return {
        { "id", request->id },
        { "status", request->status },
        { "reason", request->reason },
        { "admin_note", request->adminNote },
        { "created_at", request->createdAt },
    };
}

Json verification(Call &call)
{
    auto &accounts = call.backend.accounts;
    return {
        { "verified", accounts.isVerified(call.userId()) },
        { "request", requestJson(accounts.latestVerificationRequest(call.userId())) },
    };
}

Json requestVerification(Call &call)
{
    const auto reason = call.body().text("reason", { "Reason", limits::verificationReason });
    const auto request = call.backend.accounts.requestVerification(call.userId(), reason);
    // Reached only when the request was accepted, since an exception from the call above skips it.
    call.status = 201;
    return {
        { "request", requestJson(request) },
        { "message", "Verification request sent. Vorsai administrators will review it." },
    };
}

} // namespace

// GET reads and POST changes under the same path. The handlers use call.userId() without checking
// for a user themselves, so each route here has to keep SignedIn.
void addAccountEndpoints(ApiRouter &router)
{
    router.get("account.php", Access::SignedIn, account);
    router.post("account.php", Access::SignedIn, accountAction);
    router.get("security.php", Access::SignedIn, security);
    router.post("security.php", Access::SignedIn, securityAction);
    router.get("verification.php", Access::SignedIn, verification);
    router.post("verification.php", Access::SignedIn, requestVerification);
}
