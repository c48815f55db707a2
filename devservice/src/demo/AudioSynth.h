#pragma once

#include <cstdint>
#include <filesystem>

namespace demo {

/// The kinds of short pieces the demo catalogue is made of.
enum class Style { Beat, Breaks, Arpeggio, Ambient, Drone };

struct PieceSpec
{
    Style style = Style::Beat;
    std::uint32_t seed = 1;
    double bpm = 120;
    double seconds = 20;
    int rootNote = 45; ///< MIDI note of the key (45 is A2)
};

/// Renders a short looping piece (drums, bass, chords, arpeggios or a drone,
/// after `style`) and writes it as mono Ogg Vorbis. Returns the length in ms.
std::int64_t renderPiece(const PieceSpec &spec, const std::filesystem::path &file);

} // namespace demo
