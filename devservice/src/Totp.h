#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Time-based one-time passwords (RFC 6238: HMAC-SHA1, 6 digits, 30 s steps)
/// on liboath. Secrets travel and are stored in base32, as authenticator apps
/// expect them.
namespace totp {

void initialise();

/// A new random 160-bit secret in base32 without padding.
[[nodiscard]] std::string newSecret();

/// True when `code` is the code of the current step or of one step either side
/// (clocks of phones drift).
[[nodiscard]] bool verify(const std::string &base32Secret, std::string_view code, std::int64_t now);

/// The code for the time `now`; the demo printout and the tests use it.
[[nodiscard]] std::string generate(const std::string &base32Secret, std::int64_t now);

/// The otpauth:// address that authenticator apps read from a QR code or link.
[[nodiscard]] std::string provisioningUri(const std::string &base32Secret, const std::string &accountName);

} // namespace totp
