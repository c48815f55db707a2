/*
 * Issues and checks signed audio addresses without storing them. query() and check() both rely on
 * signatureOf(), so a signature matches only for the same file, expiry and key. The constructor
 * draws a random key, so one instance's signatures do not hold in another.
 */
#include "AudioAddresses.h"

#include "Crypto.h"

#include <charconv>
#include <sodium.h>

AudioAddresses::AudioAddresses(std::int64_t lifetimeSeconds)
    : m_lifetime(lifetimeSeconds)
    , m_key(crypto::randomBytes(crypto_auth_KEYBYTES))
{ }

std::string AudioAddresses::query(const std::string &file, std::int64_t now) const
{
    if (m_lifetime <= 0)
        return {};
    const std::int64_t expires = now + m_lifetime;
    return "?expires=" + std::to_string(expires) + "&signature=" + signatureOf(file, expires);
}

AudioAddresses::Verdict AudioAddresses::check(
    const std::string &file, const std::string &expires, const std::string &signature, std::int64_t now) const
{
    if (m_lifetime <= 0)
        return Verdict::Admitted;
    std::int64_t when = 0;
    // The whole text must be a number: an empty value or "12x" counts as forged.
    const auto *end = expires.data() + expires.size();
    if (const auto [ptr, error] = std::from_chars(expires.data(), end, when);
        error != std::errc() || ptr != end)
        return Verdict::Forged;
    const std::string expected = signatureOf(file, when);
    // sodium_memcmp reads expected.size() bytes of both, so the lengths must match first.
    if (signature.size() != expected.size()
        || sodium_memcmp(signature.data(), expected.data(), expected.size()) != 0)
        return Verdict::Forged;
    // Reached only with a matching signature. Issued at 1000 for 60 seconds, an address is
    // admitted at 1059 and expired at 1060.
    return now < when ? Verdict::Admitted : Verdict::Expired;
}

std::string AudioAddresses::signatureOf(const std::string &file, std::int64_t expires) const
{
    const std::string message = file + '\n' + std::to_string(expires);
    unsigned char mac[crypto_auth_BYTES];
    crypto_auth(mac, reinterpret_cast<const unsigned char *>(message.data()), message.size(),
        reinterpret_cast<const unsigned char *>(m_key.data()));
    char hex[2 * crypto_auth_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
    return hex;
}
