#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Database;

/// The simulated sign-in through SoundCloud, Discord or Facebook: a pending
/// request per consent page, then a one-time code that the application trades
/// for tokens. Requests and codes are stored as digests and used once.
class SocialSignIn
{
public:
    explicit SocialSignIn(Database &db)
        : m_db(db)
    { }

    /// The provider's name for people ("SoundCloud"), or nothing for an unknown provider.
    [[nodiscard]] static std::optional<std::string> providerName(const std::string &provider);
    /// True only for http://<loopback host>[:port]/oauth/callback, without anything else.
    [[nodiscard]] static bool isAllowedCallback(const std::string &callback);

    struct Request
    {
        std::string provider;
        std::string callback;
    };
    /// Remembers a request for the consent page and returns its one-time key.
    std::string beginRequest(const Request &request);
    /// The request behind `key`, which stops working; nothing when unknown or expired.
    std::optional<Request> takeRequest(const std::string &key);

    /// A code valid for five minutes that signs `userId` in once.
    std::string issueCode(std::int64_t userId, const std::string &provider);
    std::optional<std::int64_t> redeemCode(const std::string &code);

private:
    Database &m_db;
};
