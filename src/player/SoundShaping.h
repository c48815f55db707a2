#pragma once

#include "config/Equalizer.h"

#include <QByteArray>
#include <QString>
#include <optional>

/// @brief What the sound goes through on its way out: the same loudness for
/// every track, and an equaliser (nothing when off).
struct SoundShaping
{
    bool evenLoudness = false;
    std::optional<equalizer::Gains> equalizer;

    friend bool operator==(const SoundShaping &, const SoundShaping &) = default;
};

/// An output device as the engine names and describes it.
struct AudioDevice
{
    /// What the engine is told ("auto", "pulse/alsa_output.usb-…").
    QString name;
    /// What the listener is shown ("USB Audio Analog Stereo").
    QString description;

    friend bool operator==(const AudioDevice &, const AudioDevice &) = default;
};

/// libmpv's audio filter graph (its `af` option) for `shaping`: "" when
/// nothing shapes the sound, so that no filter runs at all. Bands at 0 dB are
/// left out; the loudness comes last, so that it also evens out what the
/// equaliser adds and nothing clips.
[[nodiscard]] QByteArray mpvAudioFilters(const SoundShaping &shaping);
