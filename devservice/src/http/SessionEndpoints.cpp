/*
 * Signs users in and out and renews their tokens. Password sign-in and the social code exchange
 * both end in tokenAnswer, which opens a session and returns its tokens with the account; refresh
 * trades a refresh token for a new pair. Login manages the database lock itself and reports its
 * outcome to the sign-in throttle: failed passwords and wrong codes are recorded through refuse,
 * and success is recorded only once every check has passed.
 */
#include "Backend.h"
#include "Clock.h"
#include "Crypto.h"
#include "HttpError.h"
#include "Limits.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

#include <httplib.h>

namespace {

using Access = ApiRouter::Access;

Json tokenAnswer(Call &call, std::int64_t userId)
{
    const auto tokens = call.backend.sessions.open(userId, call.origin());
    return {
        { "access_token", tokens.accessToken },
        { "refresh_token", tokens.refreshToken },
        { "token_type", "Bearer" },
        { "expires_in", tokens.accessExpiresIn },
        { "user", call.backend.views.account(userId) },
    };
}

/// Runs without the database lock (see ApiRouter::postUnlocked): the password
/// hash takes a tenth of a second on purpose, and every other request would
/// wait for it.
Json login(Call &call)
{
    const auto body = call.body();
    const auto identity = body.text("identity", { "Username or email", limits::email, true });
    const auto password = body.text("password", { "Password", limits::password, true, false });
    const auto code = body.text("two_factor_code", { "Two-factor code", 64 });
    auto &backend = call.backend;
    auto &throttle = backend.signInThrottle;
    const std::string &address = call.request.remote_addr;
    // Asked before the account lookup and the password hash, so a blocked attempt costs neither.
    // The wait is in seconds, as Retry-After expects.
    if (const auto wait = throttle.waitFor(identity, address, clock_time::now()); wait > 0) {
        call.response.set_header("Retry-After", std::to_string(wait));
        throw HttpError::tooManyRequests("Too many failed sign-in attempts. Try again in a few minutes.");
    }
    // Records the failure and returns the exception for the caller to throw. Refusals thrown
    // directly, such as the one for a deactivated account, do not count against the throttle.
    const auto refuse = [&](const std::string &message) {
        throttle.recordFailure(identity, address, clock_time::now());
        return HttpError::unauthorized(message);
    };

    // Held just for the lookup and released before the slow password check.
    std::unique_lock lock(backend.db.mutex());
    const auto user = backend.accounts.findByIdentity(identity);
    lock.unlock();
    // An unknown name and an account without a password get the same message as a wrong password,
    // and the dummy check does password work here too, so the answer does not tell the cases
    // apart.
    if (!user || !user->hasPassword()) {
        crypto::verifyAgainstDummy(password);
        throw refuse("Incorrect username, email or password.");
    }
    if (!backend.accounts.checkPassword(*user, password))
        throw refuse("Incorrect username, email or password.");

    // Taken again for the second factor and for opening the session, and held until the function
    // returns or throws.
    lock.lock();
    // Tested after the password, so only someone who knows it learns that the account is
    // deactivated.
    if (!user->active)
        throw HttpError::forbidden("This account has been deactivated.");
    if (user->twoFactorEnabled()) {
        // The first attempt of a client sends no code: asking for one is no failure.
        if (code.empty())
            throw HttpError::unauthorized("Two-factor authentication code required.");
        if (!backend.accounts.acceptSecondFactor(*user, code))
            throw refuse("Invalid two-factor authentication code.");
    }
    // Reached only after any second factor, so a correct password alone does not count as a
    // success.
    throttle.recordSuccess(identity, address);
    return tokenAnswer(call, user->id);
}

Json refresh(Call &call)
{
    const auto token = call.body().text("refresh_token", { "refresh_token", limits::token, true });
    const auto tokens = call.backend.sessions.refresh(token, call.request.remote_addr);
    if (!tokens)
        throw HttpError::unauthorized("This sign-in has expired. Please sign in again.");
    return {
        { "access_token", tokens->accessToken },
        { "refresh_token", tokens->refreshToken },
        { "token_type", "Bearer" },
        { "expires_in", tokens->accessExpiresIn },
    };
}

Json logout(Call &call)
{
    // Names the session this request was made with, not the user.
    call.backend.sessions.revoke(call.user().sessionId);
    return { { "message", "Signed out." } };
}

Json socialExchange(Call &call)
{
    const auto code = call.body().text("code", { "code", limits::token, true });
    const auto userId = call.backend.socialSignIn.redeemCode(code);
    // A code that cannot be redeemed, a missing account and a deactivated one all end in the same
    // 401.
    const auto user = userId ? call.backend.accounts.find(*userId) : std::nullopt;
    if (!user || !user->active)
        throw HttpError::unauthorized("This sign-in code is invalid, expired or already used.");
    return tokenAnswer(call, user->id);
}

Json me(Call &call)
{
    return { { "user", call.backend.views.account(call.userId()) } };
}

} // namespace

void addSessionEndpoints(ApiRouter &router)
{
    // Login takes the database lock itself, hence postUnlocked; the other handlers here take none
    // of their own.
    router.postUnlocked("login.php", Access::Public, login);
    router.post("refresh.php", Access::Public, refresh);
    router.post("logout.php", Access::SignedIn, logout);
    router.post("social-exchange.php", Access::Public, socialExchange);
    router.get("me.php", Access::SignedIn, me);
}
