/*
 * Runs both halves of a provider sign-in: a pending request, stored by beginRequest and consumed
 * by takeRequest, and then a short-lived code, stored by issueCode and traded for a user id by
 * redeemCode. The caller keeps the plain key or code, while the tables hold only digests, so each
 * lookup hashes its input first. isAllowedCallback is a separate check that beginRequest does not
 * make, so callers apply it before they store a callback.
 */
#include "SocialSignIn.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "Options.h"
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::int64_t codeTtl = 5 * 60;
constexpr std::int64_t requestTtl = 15 * 60;

bool isValidPort(std::string_view digits)
{
    // from_chars accepts a minus sign and stops at the first character that is not a digit. The
    // range test therefore refuses "-1", and the end pointer test refuses "80a"; a number too
    // large for int sets the error.
    int port = 0;
    const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return !digits.empty() && error == std::errc() && ptr == digits.data() + digits.size() && port > 0
        && port <= 65535;
}

/// "/oauth/callback", or that and one segment of its own: clients add a
/// random one, so that no other program on the computer can guess the
/// address and hand in a code.
bool isCallbackPath(std::string_view path)
{
    constexpr std::string_view prefix = "/oauth/callback";
    if (path.substr(0, prefix.size()) != prefix)
        return false;
    const std::string_view rest = path.substr(prefix.size());
    if (rest.empty())
        return true;
    // A non-empty rest makes substr(1) valid. "/oauth/callback/a1" passes, "/oauth/callback/" has
    // an empty segment, and "/oauth/callbackx" fails on its missing slash. Queries and fragments
    // fail too, since '?' and '#' are not in the allowed set.
    const std::string_view segment = rest.substr(1);
    return rest.front() == '/' && !segment.empty() && segment.size() <= 128
        && std::all_of(segment.begin(), segment.end(),
            [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

} // namespace

std::optional<std::string> SocialSignIn::providerName(const std::string &provider)
{
    if (provider == "soundcloud")
        return "SoundCloud";
    if (provider == "discord")
        return "Discord";
    if (provider == "facebook")
        return "Facebook";
    return std::nullopt;
}

bool SocialSignIn::isAllowedCallback(const std::string &callback)
{
    constexpr std::string_view scheme = "http://";
    const bool printable
        = std::all_of(callback.begin(), callback.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
    if (!printable || callback.size() > 512 || text::toLower(callback.substr(0, scheme.size())) != scheme)
        return false;
    const std::string rest = callback.substr(scheme.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos || !isCallbackPath(rest.substr(slash)))
        return false;
    const std::string authority = rest.substr(0, slash);
    std::string host;
    std::string_view port;
    // An IPv6 address contains colons itself, so it is read up to its closing bracket before a
    // port is looked for.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return false;
        host = authority.substr(1, close - 1);
        const std::string_view after = std::string_view(authority).substr(close + 1);
        if (!after.empty() && (after.front() != ':' || !isValidPort(after.substr(1))))
            return false;
        return host.find(':') != std::string::npos && isLoopbackHost(host);
    }
    // Without a colon, find returns npos and substr takes the whole authority as the host. A colon
    // with nothing after it is refused, because isValidPort does not accept empty digits.
    const auto colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string::npos && !isValidPort(std::string_view(authority).substr(colon + 1)))
        return false;
    return isLoopbackHost(text::toLower(host));
}

std::string SocialSignIn::beginRequest(const Request &request)
{
    const auto now = clock_time::now();
    // Requests that were never taken are cleared here, when the next one begins; takeRequest
    // leaves expired rows in place.
    m_db.execute("DELETE FROM social_requests WHERE expires_at <= ?1", now);
    const std::string key = crypto::randomToken();
    m_db.execute(
        "INSERT INTO social_requests (request_hash, provider, callback, expires_at) VALUES (?1, ?2, ?3, ?4)",
        crypto::digest(key), request.provider, request.callback, now + requestTtl);
    return key;
}

std::optional<SocialSignIn::Request> SocialSignIn::takeRequest(const std::string &key)
{
    const std::string hash = crypto::digest(key);
    auto row = m_db.prepare("SELECT provider, callback FROM social_requests WHERE request_hash = ?1 "
                            "AND expires_at > ?2");
    row.bindAll(hash, clock_time::now());
    if (!row.step())
        return std::nullopt;
    Request request { row.text(0), row.text(1) };
    // Deleting the row makes the key work once; a second call finds nothing.
    m_db.execute("DELETE FROM social_requests WHERE request_hash = ?1", hash);
    return request;
}

std::string SocialSignIn::issueCode(std::int64_t userId, const std::string &provider)
{
    const auto now = clock_time::now();
    m_db.execute("DELETE FROM social_codes WHERE expires_at <= ?1", now);
    const std::string code = crypto::randomToken();
    m_db.execute(
        "INSERT INTO social_codes (code_hash, user_id, provider, expires_at) VALUES (?1, ?2, ?3, ?4)",
        crypto::digest(code), userId, provider, now + codeTtl);
    return code;
}

std::optional<std::int64_t> SocialSignIn::redeemCode(const std::string &code)
{
    const std::string hash = crypto::digest(code);
    // The user id is read before the delete below removes the row that holds it.
    const auto userId = m_db.integer(
        "SELECT user_id FROM social_codes WHERE code_hash = ?1 AND expires_at > ?2", hash, clock_time::now());
    // Spent on the first try, whether or not it was still valid.
    m_db.execute("DELETE FROM social_codes WHERE code_hash = ?1", hash);
    return userId;
}
