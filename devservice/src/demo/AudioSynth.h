#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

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

/// Changes with whatever changes how renderMix sounds or is encoded, so that
/// mixes kept from an earlier version are not taken for new ones.
constexpr int mixSoundVersion = 1;

/// Renders a long mix as one continuous Ogg Vorbis stream, a chapter after
/// each `seconds` of the one before: each chapter is a loop of its piece
/// repeated, blended into the next in the seconds before the next starts.
/// Cheap for its length (a few loops to synthesise, the rest is encoding),
/// at a lower rate and quality than the pieces. Returns the length in ms.
std::int64_t renderMix(const std::vector<PieceSpec> &chapters, const std::filesystem::path &file);

} // namespace demo
