/*
 * Keeps user accounts in the database: lookup, passwords, two-factor secrets with recovery codes,
 * verification requests and links to social sign-in providers. Lookups copy a row into a
 * UserRecord, and the password and second-factor checks then work on that copy, so a record
 * fetched before a change still carries the old values. Refusals leave as HttpError exceptions,
 * while plain lookups return an empty optional. Changes that touch both the user row and the
 * recovery codes run in one transaction.
 */
#include "Accounts.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "Text.h"
#include "Totp.h"

namespace {

constexpr int recoveryCodeCount = 8;

// The column order is a contract with readUser(), which reads by position. A NULL email comes back
// as an empty text, whereas the password hash and both secrets stay NULL so that their absence can
// be told apart.
constexpr const char *userColumns
    = "SELECT id, username, COALESCE(email, ''), display_name, password_hash, active, totp_secret, "
      "totp_pending_secret FROM users ";

UserRecord readUser(const Statement &row)
{
    UserRecord user;
    user.id = row.integer(0);
    user.username = row.text(1);
    user.email = row.text(2);
    user.displayName = row.text(3);
    user.passwordHash = row.optionalText(4);
    user.active = row.boolean(5);
    user.totpSecret = row.optionalText(6);
    user.totpPendingSecret = row.optionalText(7);
    return user;
}

// Lets create() store a missing email as NULL, which userColumns turns back into an empty text.
std::optional<std::string> nullIfEmpty(const std::string &value)
{
    return value.empty() ? std::nullopt : std::optional(value);
}

} // namespace

std::int64_t Accounts::create(const NewUser &user)
{
    // Only an absent password leaves the hash NULL; an empty text that is present is hashed like
    // any other.
    const std::optional<std::string> hash
        = user.password ? std::optional(crypto::hashPassword(*user.password)) : std::nullopt;
    m_db.execute(
        "INSERT INTO users (username, email, display_name, bio, password_hash, avatar_file, cover_file, "
        "verified, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
        user.username, nullIfEmpty(user.email), user.displayName, user.bio, hash, user.avatarFile,
        user.coverFile, user.verified, user.createdAt.empty() ? clock_time::nowText() : user.createdAt);
    return m_db.lastInsertId();
}

// Returns deactivated accounts too, so callers that need a live one must look at `active` or use
// requireActive().
std::optional<UserRecord> Accounts::find(std::int64_t id)
{
    auto row = m_db.prepare(std::string(userColumns) + "WHERE id = ?1");
    row.bindAll(id);
    return row.step() ? std::optional(readUser(row)) : std::nullopt;
}

std::optional<UserRecord> Accounts::findByIdentity(const std::string &identity)
{
    auto row = m_db.prepare(std::string(userColumns) + "WHERE username = ?1 OR email = ?1");
    row.bindAll(identity);
    return row.step() ? std::optional(readUser(row)) : std::nullopt;
}

std::vector<std::int64_t> Accounts::search(const std::string &query, int limit)
{
    // Verified accounts come first, then those with more followers, and the lower id settles a
    // tie. The ESCAPE clause makes a backslash in the pattern turn a following % or _ into a plain
    // character.
    return m_db.integers("SELECT id FROM users WHERE active = 1 "
                         "AND (username LIKE ?1 ESCAPE '\\' OR display_name LIKE ?1 ESCAPE '\\') "
                         "ORDER BY verified DESC, "
                         "(SELECT COUNT(*) FROM follows f WHERE f.followee_id = users.id) DESC, id LIMIT ?2",
        text::likePattern(query), limit);
}

UserRecord Accounts::requireActive(std::int64_t id)
{
    // A missing and a deactivated account get the same answer, so the caller cannot tell which it
    // was.
    auto user = find(id);
    if (!user || !user->active)
        throw HttpError::notFound("User not found.");
    return *user;
}

bool Accounts::checkPassword(const UserRecord &user, const std::string &password)
{
    return user.passwordHash ? crypto::verifyPassword(password, *user.passwordHash) : password.empty();
}

void Accounts::requirePassword(const UserRecord &user, const std::string &password)
{
    if (!checkPassword(user, password))
        throw HttpError::forbidden("The password is incorrect.");
}

void Accounts::updateProfile(
    std::int64_t id, const std::string &displayName, const std::string &bio, const std::string &email)
{
    // Excluding the account's own id lets a user save the profile with the email unchanged.
    // Deactivated accounts still hold on to their addresses here.
    if (m_db.exists("SELECT 1 FROM users WHERE email = ?1 AND id <> ?2", email, id))
        throw HttpError::conflict("That email address is already used by another account.");
    m_db.execute("UPDATE users SET display_name = ?1, bio = ?2, email = ?3 WHERE id = ?4", displayName, bio,
        email, id);
}

void Accounts::setPassword(std::int64_t id, const std::string &password)
{
    m_db.execute("UPDATE users SET password_hash = ?1 WHERE id = ?2", crypto::hashPassword(password), id);
}

void Accounts::deactivate(std::int64_t id)
{
    // The row stays: find() still returns it, while search(), requireActive() and socialUser()
    // pass over it.
    m_db.execute("UPDATE users SET active = 0 WHERE id = ?1", id);
}

// The pending secret has no effect on acceptSecondFactor(), which looks at totp_secret alone,
// until enableTwoFactor() stores the active one.
void Accounts::setPendingTwoFactorSecret(std::int64_t id, const std::string &secret)
{
    m_db.execute("UPDATE users SET totp_pending_secret = ?1 WHERE id = ?2", secret, id);
}

std::vector<std::string> Accounts::enableTwoFactor(std::int64_t id, const std::string &secret)
{
    // The new secret, the removal of old codes and the eight new ones take effect together, so a
    // failure halfway cannot leave the secret on with a partial set.
    Transaction transaction(m_db);
    m_db.execute("UPDATE users SET totp_secret = ?1, totp_pending_secret = NULL WHERE id = ?2", secret, id);
    m_db.execute("DELETE FROM recovery_codes WHERE user_id = ?1", id);
    std::vector<std::string> codes;
    for (int i = 0; i < recoveryCodeCount; ++i) {
        // Only the digest is stored, so the returned list is the one chance to show the codes.
        // spendRecoveryCode() hashes a trimmed, lower-case form, so a generated code must already
        // have that form to match.
        codes.push_back(crypto::recoveryCode());
        m_db.execute("INSERT INTO recovery_codes (user_id, code_hash) VALUES (?1, ?2)", id,
            crypto::digest(codes.back()));
    }
    transaction.commit();
    return codes;
}

void Accounts::disableTwoFactor(std::int64_t id)
{
    Transaction transaction(m_db);
    m_db.execute("UPDATE users SET totp_secret = NULL, totp_pending_secret = NULL WHERE id = ?1", id);
    m_db.execute("DELETE FROM recovery_codes WHERE user_id = ?1", id);
    transaction.commit();
}

bool Accounts::acceptSecondFactor(const UserRecord &user, const std::string &code)
{
    if (!user.totpSecret)
        return true;
    // The authenticator code is tried first, and a match there leaves the recovery codes
    // untouched.
    return totp::verify(*user.totpSecret, code, clock_time::now()) || spendRecoveryCode(user.id, code);
}

bool Accounts::spendRecoveryCode(std::int64_t userId, const std::string &code)
{
    const std::string normalised = text::toLower(text::trim(code));
    if (normalised.empty())
        return false;
    // One statement both checks and spends the code: with used_at already set, a second try
    // changes no row and changes() gives 0. Typed as " AB12 ", a code is looked up as the digest
    // of "ab12".
    m_db.execute(
        "UPDATE recovery_codes SET used_at = ?1 WHERE user_id = ?2 AND code_hash = ?3 AND used_at IS NULL",
        clock_time::nowText(), userId, crypto::digest(normalised));
    return m_db.changes() > 0;
}

std::optional<VerificationRequest> Accounts::latestVerificationRequest(std::int64_t userId)
{
    auto row = m_db.prepare("SELECT id, status, reason, admin_note, created_at FROM verification_requests "
                            "WHERE user_id = ?1 ORDER BY id DESC LIMIT 1");
    row.bindAll(userId);
    if (!row.step())
        return std::nullopt;
    return VerificationRequest { row.integer(0), row.text(1), row.text(2), row.text(3), row.text(4) };
}

VerificationRequest Accounts::requestVerification(std::int64_t userId, const std::string &reason)
{
    if (isVerified(userId))
        throw HttpError::conflict("This account is already verified.");
    // Only the newest request counts: one still pending blocks another, while any other status
    // lets the user ask again.
    const auto latest = latestVerificationRequest(userId);
    if (latest && latest->status == "pending")
        throw HttpError::conflict("A verification request for this account is already under review.");
    // The id of 0 is ignored by the insert, so the row is read back to return the id the database
    // gave it.
    addVerificationRequest(userId, { 0, "pending", reason, "", clock_time::nowText() });
    return *latestVerificationRequest(userId);
}

void Accounts::addVerificationRequest(std::int64_t userId, const VerificationRequest &request)
{
    m_db.execute("INSERT INTO verification_requests (user_id, reason, status, admin_note, created_at) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)",
        userId, request.reason, request.status, request.adminNote, request.createdAt);
}

bool Accounts::isVerified(std::int64_t userId)
{
    return m_db.exists("SELECT 1 FROM users WHERE id = ?1 AND verified = 1", userId);
}

void Accounts::linkSocialIdentity(std::int64_t userId, const std::string &provider)
{
    m_db.execute(
        "INSERT OR REPLACE INTO social_identities (provider, user_id) VALUES (?1, ?2)", provider, userId);
}

std::optional<std::int64_t> Accounts::socialUser(const std::string &provider)
{
    // Several users may be linked to one provider; the lowest active id wins. With users 3, 5 and
    // 9 linked and 3 deactivated, the answer is 5.
    return m_db.integer("SELECT s.user_id FROM social_identities s JOIN users u ON u.id = s.user_id "
                        "WHERE s.provider = ?1 AND u.active = 1 ORDER BY s.user_id LIMIT 1",
        provider);
}
