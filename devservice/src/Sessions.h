#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Database;

/// The pair handed to a client at sign-in and on every refresh. Only digests
/// of both tokens are stored.
struct TokenPair
{
    std::string accessToken;
    std::string refreshToken;
    std::int64_t accessExpiresIn = 0;
};

/// Who is calling: the signed-in user and the session the token belongs to.
struct Caller
{
    std::int64_t userId = 0;
    std::int64_t sessionId = 0;
};

struct SessionRecord
{
    std::int64_t id = 0;
    std::string type;
    std::string device;
    std::string ipAddress;
    std::string lastSeenAt;
};

/// Where a session was opened from: "desktop" when the client names its
/// device, "web" for a browser.
struct SessionOrigin
{
    std::string type;
    std::string device;
    std::string ipAddress;
};

/// Sign-in sessions and their tokens: access tokens expire after the
/// configured time, refresh tokens are replaced on every use.
class Sessions
{
public:
    Sessions(Database &db, std::int64_t accessTtlSeconds)
        : m_db(db)
        , m_accessTtl(accessTtlSeconds)
    { }

    TokenPair open(std::int64_t userId, const SessionOrigin &origin);

    enum class Check { Valid, Unknown, Expired };
    struct Authentication
    {
        Check check = Check::Unknown;
        Caller caller;
    };
    /// Looks the access token up and, when it is valid, notes the session as seen now.
    Authentication authenticate(const std::string &accessToken, const std::string &ipAddress);

    /// A new pair for a valid refresh token; the old refresh token and the
    /// session's access tokens stop working. Nothing for an unknown token.
    std::optional<TokenPair> refresh(const std::string &refreshToken, const std::string &ipAddress);

    [[nodiscard]] std::vector<SessionRecord> active(std::int64_t userId);
    void revoke(std::int64_t sessionId);
    /// Revokes the session when it belongs to `userId` (and has `type`, when one is given).
    bool revokeOwned(std::int64_t userId, std::int64_t sessionId, const std::optional<std::string> &type);
    void revokeAllOf(std::int64_t userId);
    void revokeOthers(std::int64_t userId, std::int64_t keptSessionId);

    /// A past session without tokens, as a record of another device (demo content).
    void addHistoricSession(std::int64_t userId, const SessionOrigin &origin, const std::string &lastSeenAt);

private:
    TokenPair issue(std::int64_t sessionId);

    Database &m_db;
    std::int64_t m_accessTtl;
};
