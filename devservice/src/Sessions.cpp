/*
 * Opens, checks, renews and ends sign-in sessions in the sessions and tokens tables. open and
 * refresh both finish in issue, which stores digests of a new token pair; authenticate and refresh
 * hash the token they receive and look up that digest. Ending a session stamps revoked_at and
 * deletes its tokens but keeps the row, so queries for live sessions must test revoked_at. Changes
 * that span several statements run inside a transaction.
 */
#include "Sessions.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"

namespace {

// A refresh token, and so a session that is not used, lives for thirty days.
constexpr std::int64_t refreshTtl = 30 * 24 * 3600;

} // namespace

TokenPair Sessions::open(std::int64_t userId, const SessionOrigin &origin)
{
    Transaction transaction(m_db);
    const auto now = clock_time::nowText();
    m_db.execute(
        "INSERT INTO sessions (user_id, type, device, ip_address, created_at, last_seen_at, expires_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6)",
        userId, origin.type, origin.device, origin.ipAddress, now, clock_time::now() + refreshTtl);
    // The session id has to be read before issue runs, because issue inserts token rows and would
    // move the last insert id.
    auto tokens = issue(m_db.lastInsertId());
    transaction.commit();
    return tokens;
}

// Adds a pair without removing earlier tokens or opening a transaction; open and refresh take care
// of both.
TokenPair Sessions::issue(std::int64_t sessionId)
{
    TokenPair tokens { crypto::randomToken(), crypto::randomToken(), m_accessTtl };
    const auto now = clock_time::now();
    m_db.execute(
        "INSERT INTO tokens (token_hash, session_id, kind, expires_at) VALUES (?1, ?2, 'access', ?3)",
        crypto::digest(tokens.accessToken), sessionId, now + m_accessTtl);
    m_db.execute(
        "INSERT INTO tokens (token_hash, session_id, kind, expires_at) VALUES (?1, ?2, 'refresh', ?3)",
        crypto::digest(tokens.refreshToken), sessionId, now + refreshTtl);
    // Moves the session's expiry along with its refresh token, so active() stops listing the
    // session when that token runs out.
    m_db.execute("UPDATE sessions SET expires_at = ?1 WHERE id = ?2", now + refreshTtl, sessionId);
    return tokens;
}

Sessions::Authentication Sessions::authenticate(const std::string &accessToken, const std::string &ipAddress)
{
    // Revoked sessions and inactive users yield no row and so come back as Unknown. The expiry is
    // selected rather than filtered, which lets an outdated token be told apart as Expired.
    auto row = m_db.prepare("SELECT s.id, s.user_id, t.expires_at FROM tokens t "
                            "JOIN sessions s ON s.id = t.session_id JOIN users u ON u.id = s.user_id "
                            "WHERE t.token_hash = ?1 AND t.kind = 'access' AND s.revoked_at IS NULL "
                            "AND u.active = 1");
    row.bindAll(crypto::digest(accessToken));
    if (!row.step())
        return {};
    const Caller caller { row.integer(1), row.integer(0) };
    // The expiry second itself no longer counts: a token issued at 1000 with a lifetime of 900
    // works through 1899 and is expired at 1900.
    if (row.integer(2) <= clock_time::now())
        return { Check::Expired, caller };
    m_db.execute("UPDATE sessions SET last_seen_at = ?1, ip_address = ?2 WHERE id = ?3",
        clock_time::nowText(), ipAddress, caller.sessionId);
    return { Check::Valid, caller };
}

std::optional<TokenPair> Sessions::refresh(const std::string &refreshToken, const std::string &ipAddress)
{
    Transaction transaction(m_db);
    const auto sessionId = m_db.integer(
        "SELECT s.id FROM tokens t JOIN sessions s ON s.id = t.session_id JOIN users u ON u.id = s.user_id "
        "WHERE t.token_hash = ?1 AND t.kind = 'refresh' AND t.expires_at > ?2 AND s.revoked_at IS NULL "
        "AND u.active = 1",
        crypto::digest(refreshToken), clock_time::now());
    if (!sessionId)
        return std::nullopt;
    // Removes the access tokens as well as the spent refresh token. It must come before issue, or
    // it would delete the new pair too.
    m_db.execute("DELETE FROM tokens WHERE session_id = ?1", *sessionId);
    m_db.execute("UPDATE sessions SET last_seen_at = ?1, ip_address = ?2 WHERE id = ?3",
        clock_time::nowText(), ipAddress, *sessionId);
    auto tokens = issue(*sessionId);
    transaction.commit();
    return tokens;
}

std::vector<SessionRecord> Sessions::active(std::int64_t userId)
{
    auto row = m_db.prepare("SELECT id, type, device, ip_address, last_seen_at FROM sessions "
                            "WHERE user_id = ?1 AND revoked_at IS NULL AND expires_at > ?2 "
                            "ORDER BY last_seen_at DESC, id DESC");
    row.bindAll(userId, clock_time::now());
    std::vector<SessionRecord> sessions;
    while (row.step())
        sessions.push_back({ row.integer(0), row.text(1), row.text(2), row.text(3), row.text(4) });
    return sessions;
}

void Sessions::revoke(std::int64_t sessionId)
{
    Transaction transaction(m_db);
    // The NULL test keeps the time of the first revocation when a session is revoked again.
    m_db.execute("UPDATE sessions SET revoked_at = ?1 WHERE id = ?2 AND revoked_at IS NULL",
        clock_time::nowText(), sessionId);
    m_db.execute("DELETE FROM tokens WHERE session_id = ?1", sessionId);
    transaction.commit();
}

bool Sessions::revokeOwned(
    std::int64_t userId, std::int64_t sessionId, const std::optional<std::string> &type)
{
    // A type that is not given binds as NULL and matches sessions of any type.
    const bool owned
        = m_db.exists("SELECT 1 FROM sessions WHERE id = ?1 AND user_id = ?2 AND revoked_at IS NULL "
                      "AND (?3 IS NULL OR type = ?3)",
            sessionId, userId, type);
    if (owned)
        revoke(sessionId);
    return owned;
}

void Sessions::revokeAllOf(std::int64_t userId)
{
    // SQLite numbers these rows from 1, so keeping session 0 keeps none.
    revokeOthers(userId, 0);
}

void Sessions::revokeOthers(std::int64_t userId, std::int64_t keptSessionId)
{
    Transaction transaction(m_db);
    m_db.execute(
        "DELETE FROM tokens WHERE session_id IN (SELECT id FROM sessions WHERE user_id = ?1 AND id <> ?2)",
        userId, keptSessionId);
    m_db.execute("UPDATE sessions SET revoked_at = ?1 WHERE user_id = ?2 AND id <> ?3 AND revoked_at IS NULL",
        clock_time::nowText(), userId, keptSessionId);
    transaction.commit();
}

void Sessions::addHistoricSession(
    std::int64_t userId, const SessionOrigin &origin, const std::string &lastSeenAt)
{
    // The expiry counts from now, not from lastSeenAt, so active() lists the entry for thirty days
    // even though no token belongs to it.
    m_db.execute(
        "INSERT INTO sessions (user_id, type, device, ip_address, created_at, last_seen_at, expires_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6)",
        userId, origin.type, origin.device, origin.ipAddress, lastSeenAt, clock_time::now() + refreshTtl);
}
