#pragma once

#include <cstdint>
#include <string>

/// Wall-clock time as the service stores it: seconds since the epoch for
/// expiry checks, "YYYY-MM-DD HH:MM:SS" in UTC for the timestamps in answers.
namespace clock_time {

[[nodiscard]] std::int64_t now();

/// Moves this process's clock `seconds` ahead of the system's, for a test
/// that lets tokens and codes expire without waiting for them.
void advance(std::int64_t seconds);

[[nodiscard]] std::string format(std::int64_t secondsSinceEpoch);

[[nodiscard]] inline std::string nowText()
{
    return format(now());
}

} // namespace clock_time
