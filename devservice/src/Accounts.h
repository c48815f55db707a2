#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Database;

/// A user as the account code needs it; the public profile is built by Views.
struct UserRecord
{
    std::int64_t id = 0;
    std::string username;
    std::string email;
    std::string displayName;
    std::optional<std::string> passwordHash;
    bool active = true;
    std::optional<std::string> totpSecret;
    std::optional<std::string> totpPendingSecret;

    [[nodiscard]] bool hasPassword() const { return passwordHash.has_value(); }
    [[nodiscard]] bool twoFactorEnabled() const { return totpSecret.has_value(); }
};

struct NewUser
{
    std::string username;
    std::string email;
    std::string displayName;
    std::string bio;
    std::optional<std::string> password;
    std::optional<std::string> avatarFile;
    std::optional<std::string> coverFile;
    bool verified = false;
    std::string createdAt;
};

struct VerificationRequest
{
    std::int64_t id = 0;
    std::string status;
    std::string reason;
    std::string adminNote;
    std::string createdAt;
};

/// Users, their passwords, two-factor secrets, recovery codes and
/// verification requests.
class Accounts
{
public:
    explicit Accounts(Database &db)
        : m_db(db)
    { }

    std::int64_t create(const NewUser &user);

    [[nodiscard]] std::optional<UserRecord> find(std::int64_t id);
    /// The account whose user name or e-mail address is `identity` (any letter case).
    [[nodiscard]] std::optional<UserRecord> findByIdentity(const std::string &identity);
    /// Active accounts whose user name or display name contains `query`, best known first.
    [[nodiscard]] std::vector<std::int64_t> search(const std::string &query, int limit);
    /// An active account, or a 404 refusal.
    UserRecord requireActive(std::int64_t id);

    /// True when the account has no password and `password` is empty, or when it matches.
    /// Reads no database, so it may run without the database lock.
    [[nodiscard]] bool checkPassword(const UserRecord &user, const std::string &password);
    /// Refuses with 403 unless checkPassword() holds.
    void requirePassword(const UserRecord &user, const std::string &password);

    void updateProfile(
        std::int64_t id, const std::string &displayName, const std::string &bio, const std::string &email);
    void setPassword(std::int64_t id, const std::string &password);
    void deactivate(std::int64_t id);

    void setPendingTwoFactorSecret(std::int64_t id, const std::string &secret);
    /// Turns two-factor on with `secret` and returns fresh single-use recovery codes.
    std::vector<std::string> enableTwoFactor(std::int64_t id, const std::string &secret);
    void disableTwoFactor(std::int64_t id);
    /// True for the current authenticator code or an unused recovery code, which is spent.
    [[nodiscard]] bool acceptSecondFactor(const UserRecord &user, const std::string &code);

    [[nodiscard]] std::optional<VerificationRequest> latestVerificationRequest(std::int64_t userId);
    VerificationRequest requestVerification(std::int64_t userId, const std::string &reason);
    void addVerificationRequest(std::int64_t userId, const VerificationRequest &request);
    [[nodiscard]] bool isVerified(std::int64_t userId);

    void linkSocialIdentity(std::int64_t userId, const std::string &provider);
    [[nodiscard]] std::optional<std::int64_t> socialUser(const std::string &provider);

private:
    bool spendRecoveryCode(std::int64_t userId, const std::string &code);

    Database &m_db;
};
