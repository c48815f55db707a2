#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>

namespace retry {

/// The pauses before each try to bring back what the network took away (a
/// stream, a download): short at first, since most losses are a moment's,
/// then growing to half a minute, about a minute in all.
inline constexpr std::array<std::chrono::milliseconds, 6> pauses { std::chrono::seconds(1),
    std::chrono::seconds(2), std::chrono::seconds(4), std::chrono::seconds(8), std::chrono::seconds(16),
    std::chrono::seconds(30) };

/// The pause before try number `tried` (0 for the first) of something that
/// keeps trying: the schedule's, then its last for every try after.
[[nodiscard]] inline std::chrono::milliseconds pauseBefore(std::size_t tried)
{
    return pauses.at(std::min(tried, pauses.size() - 1));
}

} // namespace retry
