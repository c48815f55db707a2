#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

/// Counts failed sign-ins per account from each address, and per account from
/// all addresses together, and holds off further attempts once too many have
/// failed within a window, so passwords and two-factor codes cannot be guessed
/// at the speed of the machine. Failures are never counted per address alone:
/// every client on this machine comes from 127.0.0.1, and one client guessing
/// one password must not lock everyone else out of their own accounts. Safe to
/// use from several request threads; it needs no database lock.
class SignInThrottle
{
public:
    /// Failures of one account from one address before that address is held
    /// off from that account.
    static constexpr int maxFailures = 10;
    /// Failures of one account from all addresses before it is held off from
    /// everywhere. Higher than maxFailures, so one guessing address cannot
    /// lock the owner out from another, while a guesser who spreads their
    /// attempts over many addresses is still slowed.
    static constexpr int maxAccountFailures = 30;
    static constexpr std::int64_t windowSeconds = 5 * 60;

    /// Seconds until a sign-in to `account` from `address` may be tried
    /// again; 0 when it may be tried now. `account` is the identity as typed.
    [[nodiscard]] std::int64_t waitFor(
        const std::string &account, const std::string &address, std::int64_t now);
    void recordFailure(const std::string &account, const std::string &address, std::int64_t now);
    /// A sign-in to `account` from `address` worked: the failures of the
    /// account from there and from all addresses together are forgotten;
    /// those from each other address still count against that address.
    void recordSuccess(const std::string &account, const std::string &address);

private:
    /// The times of the failures within the window, oldest first.
    using Failures = std::deque<std::int64_t>;
    using Ledger = std::unordered_map<std::string, Failures>;

    static std::int64_t waitIn(Ledger &ledger, const std::string &key, int limit, std::int64_t now);
    static void add(Ledger &ledger, const std::string &key, int limit, std::int64_t now);

    std::mutex m_mutex;
    Ledger m_accounts; ///< by account
    Ledger m_accountsFrom; ///< by account and address
};
