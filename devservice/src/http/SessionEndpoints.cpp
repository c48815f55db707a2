#include "Backend.h"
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

Json login(Call &call)
{
    const auto body = call.body();
    const auto identity = body.text("identity", { "Username or email", limits::email, true });
    const auto password = body.text("password", { "Password", limits::password, true, false });
    const auto code = body.text("two_factor_code", { "Two-factor code", 64 });
    auto &accounts = call.backend.accounts;
    const auto user = accounts.findByIdentity(identity);
    if (!user || !user->hasPassword()) {
        crypto::verifyAgainstDummy(password);
        throw HttpError::unauthorized("Incorrect username, email or password.");
    }
    if (!accounts.checkPassword(*user, password))
        throw HttpError::unauthorized("Incorrect username, email or password.");
    if (!user->active)
        throw HttpError::forbidden("This account has been deactivated.");
    if (user->twoFactorEnabled()) {
        if (code.empty())
            throw HttpError::unauthorized("Two-factor authentication code required.");
        if (!accounts.acceptSecondFactor(*user, code))
            throw HttpError::unauthorized("Invalid two-factor authentication code.");
    }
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
    call.backend.sessions.revoke(call.user().sessionId);
    return { { "message", "Signed out." } };
}

Json socialExchange(Call &call)
{
    const auto code = call.body().text("code", { "code", limits::token, true });
    const auto userId = call.backend.socialSignIn.redeemCode(code);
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
    router.post("login.php", Access::Public, login);
    router.post("refresh.php", Access::Public, refresh);
    router.post("logout.php", Access::SignedIn, logout);
    router.post("social-exchange.php", Access::Public, socialExchange);
    router.get("me.php", Access::SignedIn, me);
}
