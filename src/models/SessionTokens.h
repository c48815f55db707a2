#pragma once

#include "models/Json.h"

#include <QString>

/// The pair of session tokens; "" stands for a token that is not there.
struct SessionTokens
{
    /// The names of the two tokens: in the service's answers and in the stores.
    static constexpr char accessTokenKey[] = "access_token";
    static constexpr char refreshTokenKey[] = "refresh_token";

    QString accessToken;
    QString refreshToken;

    /// The tokens of a sign-in or refresh answer: the text form of each
    /// member, or the token of `fallback` when the member is missing or null.
    [[nodiscard]] static SessionTokens fromAnswer(const Json &answer, const SessionTokens &fallback = {});

    [[nodiscard]] bool isEmpty() const { return accessToken.isEmpty() && refreshToken.isEmpty(); }
    friend bool operator==(const SessionTokens &, const SessionTokens &) = default;
};
