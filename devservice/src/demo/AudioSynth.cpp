#include "demo/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sndfile.h>
#include <stdexcept>
#include <vector>

namespace demo {

namespace {

// Low rate, mono and a modest Vorbis quality keep sixty pieces small and
// quick to encode; these are demo loops, not masters.
constexpr int sampleRate = 22050;
constexpr double encodingQuality = 0.3;
constexpr double twoPi = 6.283185307179586;

double noteFrequency(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

/// sin(2π·cycles) from a table: the voices call it millions of times, and a
/// demo loop does not need libm's precision.
double fastSine(double cycles)
{
    static const auto table = [] {
        std::array<float, 4096> values {};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<float>(std::sin(twoPi * static_cast<double>(i) / values.size()));
        return values;
    }();
    const double wrapped = cycles - std::floor(cycles);
    return table[static_cast<std::size_t>(wrapped * table.size()) & (table.size() - 1)];
}

/// An exponential decay computed by one multiplication per sample.
class Decay
{
public:
    explicit Decay(double perSecond)
        : m_factor(std::exp(-perSecond / sampleRate))
    { }
    double next()
    {
        const double value = m_level;
        m_level *= m_factor;
        return value;
    }

private:
    double m_factor;
    double m_level = 1.0;
};

/// A minor-key progression, i–VI–III–VII, as semitone offsets of each chord's root and its triad.
constexpr std::array<int, 4> progression = { 0, 8, 3, 10 };
constexpr std::array<std::array<int, 3>, 4> triads
    = { { { 0, 3, 7 }, { 0, 4, 7 }, { 0, 4, 7 }, { 0, 4, 7 } } };

class Mixer
{
public:
    Mixer(const PieceSpec &spec)
        : m_spec(spec)
        , m_samples(static_cast<std::size_t>(spec.seconds * sampleRate), 0.0f)
        , m_random(spec.seed)
    { }

    [[nodiscard]] double beatSeconds() const { return 60.0 / m_spec.bpm; }
    [[nodiscard]] double barSeconds() const { return 4 * beatSeconds(); }
    [[nodiscard]] double length() const { return m_spec.seconds; }
    [[nodiscard]] int chordRoot(double time) const
    {
        return progression[static_cast<std::size_t>(time / barSeconds()) % progression.size()];
    }
    [[nodiscard]] const std::array<int, 3> &chord(double time) const
    {
        return triads[static_cast<std::size_t>(time / barSeconds()) % triads.size()];
    }

    /// White noise from a xorshift generator, much cheaper than a distribution per sample.
    double noise()
    {
        m_noiseState ^= m_noiseState << 13;
        m_noiseState ^= m_noiseState >> 17;
        m_noiseState ^= m_noiseState << 5;
        return static_cast<double>(m_noiseState) / 2147483648.0 - 1.0;
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    /// Adds `voice(t)` for t from 0 to `duration` seconds, starting at `start`.
    template<class Voice> void add(double start, double duration, double gain, Voice &&voice)
    {
        const auto first = static_cast<std::size_t>(start * sampleRate);
        const auto count = static_cast<std::size_t>(duration * sampleRate);
        for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i)
            m_samples[first + i] += static_cast<float>(gain * voice(static_cast<double>(i) / sampleRate));
    }

    void kick(double at)
    {
        add(at, 0.35, 0.9, [sweep = Decay(30.0), level = Decay(9.0)](double t) mutable {
            return fastSine(45.0 * t + 9.0 * (1.0 - sweep.next())) * level.next();
        });
    }

    void snare(double at)
    {
        add(at, 0.25, 0.35, [this, level = Decay(18.0)](double t) mutable {
            return (0.7 * noise() + 0.5 * fastSine(185.0 * t)) * level.next();
        });
    }

    void hat(double at, double gain)
    {
        add(at, 0.06, gain, [this, previous = 0.0, level = Decay(70.0)](double) mutable {
            const double white = noise();
            const double high = white - previous; // a first difference keeps only the hiss
            previous = white;
            return high * level.next();
        });
    }

    void bassNote(double at, double duration, double note)
    {
        const double frequency = noteFrequency(note);
        add(at, duration, 0.35, [frequency, duration, smoothed = 0.0](double t) mutable {
            const double cycles = frequency * t;
            const double saw = 2.0 * (cycles - std::floor(cycles)) - 1.0;
            smoothed += 0.12 * (saw - smoothed);
            return smoothed * std::min(1.0, t * 200.0) * std::min(1.0, (duration - t) * 40.0);
        });
    }

    void pluck(double at, double note, double gain)
    {
        const double frequency = noteFrequency(note);
        add(at, 0.5, gain, [frequency, level = Decay(7.0)](double t) mutable {
            const double cycles = frequency * t;
            const double triangle = 2.0 * std::fabs(2.0 * (cycles - std::floor(cycles)) - 1.0) - 1.0;
            return triangle * level.next();
        });
    }

    void pad(double at, double duration, double note, double gain)
    {
        const double frequency = noteFrequency(note);
        add(at, duration, gain, [frequency, duration](double t) {
            const double tone = fastSine(frequency * t) + 0.5 * fastSine(frequency * 1.005 * t)
                + 0.25 * fastSine(frequency * 2.0 * t);
            const double envelope = std::min({ 1.0, t / 0.6, (duration - t) / 0.6 });
            return tone * std::max(0.0, envelope);
        });
    }

    /// Fades both ends and scales the loudest sample to -2 dBFS.
    std::vector<float> finish()
    {
        const auto fade = static_cast<std::size_t>(0.4 * sampleRate);
        for (std::size_t i = 0; i < fade && i < m_samples.size(); ++i) {
            const auto gain = static_cast<float>(i) / static_cast<float>(fade);
            m_samples[i] *= gain;
            m_samples[m_samples.size() - 1 - i] *= gain;
        }
        float peak = 1e-6f;
        for (const float sample : m_samples)
            peak = std::max(peak, std::fabs(sample));
        for (float &sample : m_samples)
            sample *= 0.8f / peak;
        return std::move(m_samples);
    }

    const PieceSpec &spec() const { return m_spec; }

private:
    PieceSpec m_spec;
    std::vector<float> m_samples;
    std::mt19937 m_random;
    std::uint32_t m_noiseState = 2463534242U;
};

void drums(Mixer &mix, bool broken)
{
    const double step = mix.beatSeconds() / 4;
    for (int i = 0; i * step < mix.length(); ++i) {
        const double at = i * step;
        const int inBar = i % 16;
        const bool kickHere
            = broken ? (inBar == 0 || inBar == 10 || (inBar == 7 && mix.chance(0.5))) : inBar % 4 == 0;
        if (kickHere)
            mix.kick(at);
        if (inBar == 4 || inBar == 12 || (broken && inBar == 15 && mix.chance(0.4)))
            mix.snare(at);
        mix.hat(at, inBar % 2 == 0 ? 0.12 : 0.22);
    }
}

void bassLine(Mixer &mix)
{
    const double eighth = mix.beatSeconds() / 2;
    for (int i = 0; i * eighth < mix.length(); ++i) {
        const double at = i * eighth;
        if (i % 2 == 1 || mix.chance(0.3))
            mix.bassNote(at, eighth * 0.9, mix.spec().rootNote + mix.chordRoot(at) + (i % 8 == 7 ? 12 : 0));
    }
}

void arpeggio(Mixer &mix, double gain)
{
    const double sixteenth = mix.beatSeconds() / 4;
    for (int i = 0; i * sixteenth < mix.length(); ++i) {
        const double at = i * sixteenth;
        const auto &triad = mix.chord(at);
        const int octave = (i / 3) % 2 == 0 ? 24 : 12;
        mix.pluck(at,
            mix.spec().rootNote + mix.chordRoot(at) + triad[static_cast<std::size_t>(i % 3)] + octave, gain);
    }
}

void chords(Mixer &mix, double gain)
{
    const double bar = mix.barSeconds();
    for (int i = 0; i * bar < mix.length(); ++i) {
        const double at = i * bar;
        for (const int interval : mix.chord(at))
            mix.pad(at, std::min(bar, mix.length() - at),
                mix.spec().rootNote + 12 + mix.chordRoot(at) + interval, gain);
    }
}

void drone(Mixer &mix)
{
    const double frequency = noteFrequency(mix.spec().rootNote);
    mix.add(0, mix.length(), 0.5, [frequency](double t) {
        const double swell = 0.6 + 0.4 * fastSine(0.1 * t);
        return swell
            * (fastSine(frequency * t) + 0.6 * fastSine(frequency * 1.5 * t)
                + 0.3 * fastSine(frequency * 2.01 * t));
    });
}

std::vector<float> compose(const PieceSpec &spec)
{
    Mixer mix(spec);
    switch (spec.style) {
    case Style::Beat:
        drums(mix, false);
        bassLine(mix);
        chords(mix, 0.05);
        break;
    case Style::Breaks:
        drums(mix, true);
        bassLine(mix);
        arpeggio(mix, 0.08);
        break;
    case Style::Arpeggio:
        arpeggio(mix, 0.15);
        chords(mix, 0.04);
        for (double at = 0; at < spec.seconds; at += mix.beatSeconds())
            mix.kick(at);
        break;
    case Style::Ambient:
        chords(mix, 0.12);
        arpeggio(mix, 0.04);
        break;
    case Style::Drone:
        drone(mix);
        chords(mix, 0.05);
        break;
    }
    return mix.finish();
}

} // namespace

std::int64_t renderPiece(const PieceSpec &spec, const std::filesystem::path &file)
{
    const auto samples = compose(spec);
    SF_INFO info {};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE *sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sound)
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    double quality = encodingQuality;
    sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(sound);
    return static_cast<std::int64_t>(samples.size()) * 1000 / sampleRate;
}

} // namespace demo
