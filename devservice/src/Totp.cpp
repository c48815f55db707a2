/*
 * Makes and checks six-digit two-factor codes on top of liboath. Secrets come in as base32 text
 * and are decoded to raw bytes for each check or calculation. initialise() has to run first, as
 * liboath expects its global set-up before other calls. A secret that does not decode makes
 * verify() answer false but generate() throw.
 */
#include "Totp.h"

#include "Crypto.h"
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <liboath/oath.h>
#include <memory>
#include <optional>
#include <stdexcept>

namespace totp {

namespace {

constexpr unsigned digits = 6;
constexpr unsigned stepSeconds = OATH_TOTP_DEFAULT_TIME_STEP_SIZE;

std::optional<std::string> decode(const std::string &base32Secret)
{
    char *raw = nullptr;
    std::size_t length = 0;
    if (oath_base32_decode(base32Secret.data(), base32Secret.size(), &raw, &length) != OATH_OK)
        return std::nullopt;
    // liboath allocates the buffer with malloc, hence std::free; the owner releases it even when
    // building the string throws.
    std::unique_ptr<char, decltype(&std::free)> owner(raw, &std::free);
    return std::string(raw, length);
}

} // namespace

void initialise()
{
    if (oath_init() != OATH_OK)
        throw std::runtime_error("liboath could not be initialised");
}

std::string newSecret()
{
    const std::string raw = crypto::randomBytes(20);
    char *encoded = nullptr;
    std::size_t length = 0;
    if (oath_base32_encode(raw.data(), raw.size(), &encoded, &length) != OATH_OK)
        throw std::runtime_error("cannot encode a two-factor secret");
    std::unique_ptr<char, decltype(&std::free)> owner(encoded, &std::free);
    std::string secret(encoded, length);
    // Twenty bytes fill exactly 32 base32 characters, so padding can arise only if the byte count
    // stops being a multiple of five.
    secret.erase(std::remove(secret.begin(), secret.end(), '='), secret.end());
    return secret;
}

bool verify(const std::string &base32Secret, std::string_view code, std::int64_t now)
{
    const std::string digitsOnly = text::trim(code);
    if (digitsOnly.size() != digits
        || !std::all_of(
            digitsOnly.begin(), digitsOnly.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const auto secret = decode(base32Secret);
    if (!secret)
        return false;
    // The window of 1 takes in the neighbouring steps: at `now` 59, in step 1, the codes of steps
    // 0 to 2 pass. A failure is negative.
    return oath_totp_validate(secret->data(), secret->size(), static_cast<time_t>(now), stepSeconds, 0, 1,
               digitsOnly.c_str())
        >= 0;
}

std::string generate(const std::string &base32Secret, std::int64_t now)
{
    const auto secret = decode(base32Secret);
    if (!secret)
        throw std::invalid_argument("not a base32 secret");
    char code[digits + 1] = {};
    if (oath_totp_generate(
            secret->data(), secret->size(), static_cast<time_t>(now), stepSeconds, 0, digits, code)
        != OATH_OK)
        throw std::runtime_error("cannot compute a two-factor code");
    return code;
}

std::string provisioningUri(const std::string &base32Secret, const std::string &accountName)
{
    // The literal 6 and 30 must follow `digits` and `stepSeconds`, or the app computes codes that
    // verify() rejects.
    return "otpauth://totp/Vorsai:" + text::percentEncode(accountName) + "?secret=" + base32Secret
        + "&issuer=Vorsai&algorithm=SHA1&digits=6&period=30";
}

} // namespace totp
