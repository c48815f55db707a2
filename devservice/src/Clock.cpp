#include "Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace clock_time {

namespace {

/// How far advance() has moved the clock; read by the service's threads.
std::atomic<std::int64_t> advanced { 0 };

} // namespace

std::int64_t now()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + advanced.load();
}

void advance(std::int64_t seconds)
{
    advanced += seconds;
}

std::string format(std::int64_t secondsSinceEpoch)
{
    const auto time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc {};
    gmtime_r(&time, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
    return buffer;
}

} // namespace clock_time
