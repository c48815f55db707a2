#include "config/Equalizer.h"

#include "core/Pairs.h"

#include <algorithm>
#include <utility>

namespace equalizer {

namespace {

constexpr std::pair<Preset, QLatin1StringView> names[] = {
    { Preset::Flat, QLatin1StringView("flat") },
    { Preset::BassBoost, QLatin1StringView("bass-boost") },
    { Preset::TrebleBoost, QLatin1StringView("treble-boost") },
    { Preset::Vocal, QLatin1StringView("vocal") },
    { Preset::Club, QLatin1StringView("club") },
    { Preset::Own, QLatin1StringView("own") },
};

// Gentle curves: a boost of more than 6 dB soon clips a mastered track.
constexpr std::pair<Preset, Gains> curves[] = {
    { Preset::BassBoost, { 6, 5, 4, 2, 0, 0, 0, 0, 0, 0 } },
    { Preset::TrebleBoost, { 0, 0, 0, 0, 0, 0, 2, 4, 5, 6 } },
    // The voice sits between 250 Hz and 4 kHz; the lowest bass steps back.
    { Preset::Vocal, { -3, -2, -1, 1, 3, 4, 4, 2, 0, -1 } },
    // The kick and the hi-hats forward, the middle a little back.
    { Preset::Club, { 4, 4, 2, 0, -1, -1, 0, 2, 3, 3 } },
};

} // namespace

QLatin1StringView nameOf(Preset preset)
{
    return pairs::secondOf(names, preset).value_or(QLatin1StringView("flat"));
}

std::optional<Preset> presetNamed(QStringView name)
{
    return pairs::firstOf(names, name);
}

Gains gainsOf(Preset preset)
{
    return pairs::secondOf(curves, preset).value_or(Gains {});
}

double bounded(double decibels)
{
    return std::clamp(decibels, -maxGain, maxGain);
}

} // namespace equalizer
