#pragma once

#include "demo/AudioSynth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

/// A long DJ mix of the demo catalogue, ready to publish and render.
struct Mix
{
    std::string username; ///< the artist who uploads it
    std::string title;
    std::string genre;
    /// Prose, with the tracklist in it where the mix has one.
    std::string description;
    double daysAgo = 0;
    double seconds = 0;
    std::uint32_t seed = 1; ///< of its cover
    /// One piece per track of the mix, as long as the track plays in it.
    std::vector<PieceSpec> chapters;
    /// The file name under which the rendered mix is kept across data
    /// folders: it changes with anything that changes the audio.
    std::string cacheName;
};

/// An hour with a tracklist in minutes, two hours with one in hours, and an
/// hour and a half recorded live without one.
[[nodiscard]] std::vector<Mix> demoMixes();

} // namespace demo
