#pragma once

#include <cstdint>
#include <filesystem>

namespace demo {

/// Generated pictures for the demo catalogue, drawn with cairo and saved as
/// PNG. The same seed always gives the same picture.
void drawCover(const std::filesystem::path &file, std::uint32_t seed);
void drawAvatar(const std::filesystem::path &file, std::uint32_t seed);
/// The wide header picture of a profile.
void drawBanner(const std::filesystem::path &file, std::uint32_t seed);

} // namespace demo
