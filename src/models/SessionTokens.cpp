/*
 * Picks each token separately, so an answer with only a new access token keeps the fallback's
 * refresh token.
 */
#include "models/SessionTokens.h"

SessionTokens SessionTokens::fromAnswer(const Json &answer, const SessionTokens &fallback)
{
    return { json::textOr(answer, SessionTokens::accessTokenKey, fallback.accessToken),
        json::textOr(answer, SessionTokens::refreshTokenKey, fallback.refreshToken) };
}
