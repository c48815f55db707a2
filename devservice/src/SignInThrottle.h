#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

/// Counts failed sign-ins per account and per address, and holds off further
/// attempts from either once too many have failed within a window, so
/// passwords and two-factor codes cannot be guessed at the speed of the
/// machine. Safe to use from several request threads; it needs no database
/// lock.
class SignInThrottle
{
public:
    static constexpr int maxFailures = 10;
    static constexpr std::int64_t windowSeconds = 5 * 60;

    /// Seconds until a sign-in to `account` from `address` may be tried
    /// again; 0 when it may be tried now. `account` is the identity as typed.
    [[nodiscard]] std::int64_t waitFor(
        const std::string &account, const std::string &address, std::int64_t now);
    void recordFailure(const std::string &account, const std::string &address, std::int64_t now);
    /// A sign-in to `account` worked: its failures are forgotten (those of the
    /// address are not).
    void recordSuccess(const std::string &account);

private:
    /// The times of the failures within the window, oldest first.
    using Failures = std::deque<std::int64_t>;
    using Ledger = std::unordered_map<std::string, Failures>;

    static std::int64_t waitIn(Ledger &ledger, const std::string &key, std::int64_t now);
    static void add(Ledger &ledger, const std::string &key, std::int64_t now);

    std::mutex m_mutex;
    Ledger m_accounts;
    Ledger m_addresses;
};
