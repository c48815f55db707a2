#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The service's secrets: argon2id password hashes, random tokens and the
/// one-way digests under which tokens and codes are stored.
namespace crypto {

/// Must run once before anything else here; throws when libsodium cannot start.
void initialise();

/// An argon2id hash in the PHC string format (salt and parameters included).
[[nodiscard]] std::string hashPassword(std::string_view password);

[[nodiscard]] bool verifyPassword(std::string_view password, const std::string &hash);

/// Spends the time of one verification without any hash, so a sign-in for an
/// unknown account takes as long as one with a wrong password.
void verifyAgainstDummy(std::string_view password);

/// `bytes` random bytes, hex-encoded.
[[nodiscard]] std::string randomToken(std::size_t bytes = 32);

/// The stored form of a token or code: a keyless BLAKE2b-256 digest, hex-encoded.
[[nodiscard]] std::string digest(std::string_view secret);

/// A recovery code such as "k3f9-x2mq-7tpa": lower-case letters and digits.
[[nodiscard]] std::string recoveryCode();

/// `count` random bytes, raw.
[[nodiscard]] std::string randomBytes(std::size_t count);

} // namespace crypto
