#pragma once

#include <cstdint>
#include <string>

/// @brief Audio addresses that stop working after a while, as a streaming
/// service's signed addresses do: each carries its expiry and a signature of
/// the file and that expiry, under a key that lives as long as the process.
///
/// With no lifetime (0, the default) addresses are plain and never expire.
class AudioAddresses
{
public:
    explicit AudioAddresses(std::int64_t lifetimeSeconds);

    /// What follows the file's name in its address at `now`: "" when
    /// addresses never expire, else "?expires=…&signature=…".
    [[nodiscard]] std::string query(const std::string &file, std::int64_t now) const;

    enum class Verdict { Admitted, Expired, Forged };
    /// Whether an address of `file` with these query values may be served at `now`.
    [[nodiscard]] Verdict check(const std::string &file, const std::string &expires,
        const std::string &signature, std::int64_t now) const;

private:
    [[nodiscard]] std::string signatureOf(const std::string &file, std::int64_t expires) const;

    std::int64_t m_lifetime;
    std::string m_key;
};
