#include "SignInThrottle.h"

#include "Text.h"

#include <algorithm>

namespace {

/// Above this many keys a ledger drops those whose failures have all expired,
/// so a stream of made-up names does not grow it without end.
constexpr std::size_t sweepAbove = 10000;

/// The same account whatever the letter case or the spaces around it.
std::string accountKey(const std::string &account)
{
    return text::toLower(text::trim(account));
}

/// An account from one address. No address holds a line break, so the last
/// one splits the key again and no two pairs share it.
std::string pairKey(const std::string &account, const std::string &address)
{
    return accountKey(account) + '\n' + address;
}

void forgetExpired(std::deque<std::int64_t> &failures, std::int64_t now)
{
    while (!failures.empty() && failures.front() <= now - SignInThrottle::windowSeconds)
        failures.pop_front();
}

} // namespace

std::int64_t SignInThrottle::waitIn(Ledger &ledger, const std::string &key, int limit, std::int64_t now)
{
    const auto found = ledger.find(key);
    if (found == ledger.end())
        return 0;
    Failures &failures = found->second;
    forgetExpired(failures, now);
    if (failures.size() < static_cast<std::size_t>(limit))
        return 0;
    // Tries again once the oldest failure that still counts has left the window.
    const std::int64_t oldest = failures[failures.size() - static_cast<std::size_t>(limit)];
    return std::max<std::int64_t>(1, oldest + windowSeconds - now);
}

void SignInThrottle::add(Ledger &ledger, const std::string &key, int limit, std::int64_t now)
{
    if (ledger.size() > sweepAbove) {
        for (auto it = ledger.begin(); it != ledger.end();) {
            forgetExpired(it->second, now);
            it = it->second.empty() ? ledger.erase(it) : std::next(it);
        }
    }
    Failures &failures = ledger[key];
    forgetExpired(failures, now);
    failures.push_back(now);
    // Older failures than the last `limit` never decide anything.
    while (failures.size() > static_cast<std::size_t>(limit))
        failures.pop_front();
}

std::int64_t SignInThrottle::waitFor(const std::string &account, const std::string &address, std::int64_t now)
{
    std::lock_guard lock(m_mutex);
    return std::max(waitIn(m_accountsFrom, pairKey(account, address), maxFailures, now),
        waitIn(m_accounts, accountKey(account), maxAccountFailures, now));
}

void SignInThrottle::recordFailure(const std::string &account, const std::string &address, std::int64_t now)
{
    std::lock_guard lock(m_mutex);
    add(m_accountsFrom, pairKey(account, address), maxFailures, now);
    add(m_accounts, accountKey(account), maxAccountFailures, now);
}

void SignInThrottle::recordSuccess(const std::string &account, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    m_accountsFrom.erase(pairKey(account, address));
    m_accounts.erase(accountKey(account));
}
