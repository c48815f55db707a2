#pragma once

#include "models/SessionTokens.h"

#include <QCoroTask>
#include <QString>

/// @brief One place where the session tokens can be kept (the system's
/// credential store, a private file). The session store decides which one to use.
///
/// Failures are exceptions whose text says why, in words for the user.
/// No operation ever puts a token into a failure's text.
class TokenBackend
{
public:
    virtual ~TokenBackend() = default;

    /// The place as a console line names it, e.g. "the system credential store".
    [[nodiscard]] virtual QString description() const = 0;
    /// The tokens kept here, "" for each one that is not.
    virtual QCoro::Task<SessionTokens> read() = 0;
    /// Writes the access token, then the refresh token.
    virtual QCoro::Task<> write(SessionTokens tokens) = 0;
    /// Removes the access token, then the refresh token; tokens that are not
    /// there are no failure.
    virtual QCoro::Task<> erase() = 0;
};
