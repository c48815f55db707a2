#pragma once

#include <QLatin1StringView>
#include <array>
#include <optional>

/// The equaliser's ten bands and its presets: what the preferences keep and
/// the sound's filters apply.
namespace equalizer {

inline constexpr std::size_t bandCount = 10;
/// The centre of each band, in Hz, an octave apart.
inline constexpr std::array<int, bandCount> bandFrequencies { 31, 62, 125, 250, 500, 1000, 2000, 4000, 8000,
    16000 };
/// A band is raised or lowered by at most this many dB.
inline constexpr double maxGain = 12;

/// The gain of each band in dB, lowest band first.
using Gains = std::array<double, bandCount>;

/// The ready-made settings, and the listener's own (whatever they set last).
enum class Preset { Flat, BassBoost, TrebleBoost, Vocal, Club, Own };

/// Every preset, in the order a list of them shows.
inline constexpr std::array<Preset, 6> presets { Preset::Flat, Preset::BassBoost, Preset::TrebleBoost,
    Preset::Vocal, Preset::Club, Preset::Own };

/// The name by which the state file and the views know `preset` ("bass-boost").
[[nodiscard]] QLatin1StringView nameOf(Preset preset);
[[nodiscard]] std::optional<Preset> presetNamed(QStringView name);
/// The gains of a ready-made preset; flat for Own, whose gains are the listener's.
[[nodiscard]] Gains gainsOf(Preset preset);
/// `decibels` within ±maxGain.
[[nodiscard]] double bounded(double decibels);

} // namespace equalizer
