/*
 * Compile-time bounds for user-supplied text, kept in one place so that code checking the same
 * field can share one number.
 */
#pragma once

#include <cstddef>

/// The longest texts the service stores, in characters.
namespace limits {

constexpr std::size_t trackTitle = 160;
constexpr std::size_t trackDescription = 5000;
constexpr std::size_t genre = 60;
constexpr std::size_t tags = 500;
constexpr std::size_t comment = 2000;
constexpr std::size_t message = 5000;
constexpr std::size_t bio = 2000;
constexpr std::size_t displayName = 100;
constexpr std::size_t email = 254;
constexpr std::size_t playlistTitle = 150;
constexpr std::size_t playlistDescription = 2000;
constexpr std::size_t verificationReason = 1000;
constexpr std::size_t searchQuery = 200;
// The one lower bound here; with `password` below it spans 8 to 1024, and it must stay the smaller
// of the two.
constexpr std::size_t passwordMin = 8;
constexpr std::size_t password = 1024;
constexpr std::size_t token = 256;

} // namespace limits
