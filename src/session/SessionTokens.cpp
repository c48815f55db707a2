/*
 * Reads both tokens from a JSON answer, passing each one's fallback to textOr.
 */
#include "session/SessionTokens.h"

SessionTokens SessionTokens::fromAnswer(const Json &answer, const SessionTokens &fallback)
{
    return { json::textOr(answer, session::accessTokenKey, fallback.accessToken),
        json::textOr(answer, session::refreshTokenKey, fallback.refreshToken) };
}
