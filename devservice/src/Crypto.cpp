/*
 * Wraps libsodium for two kinds of secret. Passwords get a slow, salted hash that only
 * verification can check, while random tokens and codes get a fast digest that is the same each
 * time and can therefore be looked up.
 */
#include "Crypto.h"

#include "Text.h"

#include <sodium.h>
#include <stdexcept>

namespace crypto {

namespace {

// libsodium's "interactive" cost: about a tenth of a second per hash on a
// desktop, which suits a sign-in request.
constexpr auto opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

} // namespace

// A repeated call is harmless: sodium_init() then returns 1, and only negative values mean
// failure.
void initialise()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

std::string hashPassword(std::string_view password)
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(
            hash, password.data(), password.size(), opsLimit, memLimit, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool verifyPassword(std::string_view password, const std::string &hash)
{
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// The dummy hash is static, so later calls skip making it and pay for the verification alone.
void verifyAgainstDummy(std::string_view password)
{
    static const std::string dummy = hashPassword(randomToken());
    (void)verifyPassword(password, dummy);
}

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string randomToken(std::size_t bytes)
{
    return text::toHex(randomBytes(bytes));
}

// The 32-byte digest becomes 64 hex characters.
std::string digest(std::string_view secret)
{
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(
        out, sizeof out, reinterpret_cast<const unsigned char *>(secret.data()), secret.size(), nullptr, 0);
    return text::toHex(std::string_view(reinterpret_cast<const char *>(out), sizeof out));
}

// The alphabet leaves out i, l, o, 0 and 1, which are easily confused when copied by hand.
std::string recoveryCode()
{
    static constexpr char alphabet[] = "abcdefghjkmnpqrstuvwxyz23456789";
    // Drops the terminating NUL, leaving 31 characters to draw from.
    constexpr auto size = sizeof alphabet - 1;
    std::string code;
    for (int i = 0; i < 12; ++i) {
        if (i > 0 && i % 4 == 0)
            code += '-';
        // Draws without the bias that a plain remainder would give.
        code += alphabet[randombytes_uniform(size)];
    }
    return code;
}

} // namespace crypto
