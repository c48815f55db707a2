#pragma once

#include <chrono>

namespace steadyclock {

/// The system's steady clock in milliseconds: what the timers read that
/// tests drive with a clock of their own.
inline std::chrono::milliseconds now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace steadyclock
