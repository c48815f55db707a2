#include "demo/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sndfile.h>
#include <span>
#include <stdexcept>
#include <vector>

namespace demo {

namespace {

struct Encoding
{
    int sampleRate;
    double quality; ///< Vorbis VBR quality, 0 to 1
};

// Low rate, mono and a modest Vorbis quality keep sixty pieces small and
// quick to encode; these are demo loops, not masters.
constexpr Encoding pieceEncoding { 22050, 0.3 };
// Hours of mixes are there to be streamed and sought in, not listened to
// closely: lower still, for smaller files and a quicker encode.
constexpr Encoding mixEncoding { 16000, 0.0 };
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
    Decay(double perSecond, int sampleRate)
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

/// What happens to a sound that rings past the end of a piece.
enum class Ends {
    Cut, ///< a piece heard once: it ends there
    Wrapped, ///< a piece played as a loop: the tail sounds over its start
};

class Mixer
{
public:
    Mixer(const PieceSpec &spec, int sampleRate, Ends ends)
        : m_spec(spec)
        , m_sampleRate(sampleRate)
        , m_ends(ends)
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

    [[nodiscard]] Decay decay(double perSecond) const { return Decay(perSecond, m_sampleRate); }

    /// Adds `voice(t)` for t from 0 to `duration` seconds, starting at `start`.
    template<class Voice> void add(double start, double duration, double gain, Voice &&voice)
    {
        const auto first = static_cast<std::size_t>(start * m_sampleRate);
        const auto wanted = static_cast<std::size_t>(duration * m_sampleRate);
        const std::size_t size = m_samples.size();
        const std::size_t count = m_ends == Ends::Wrapped ? std::min(wanted, size)
            : first < size                                ? std::min(wanted, size - first)
                                                          : 0;
        std::size_t at = count > 0 ? first % size : 0;
        for (std::size_t i = 0; i < count; ++i) {
            m_samples[at] += static_cast<float>(gain * voice(static_cast<double>(i) / m_sampleRate));
            if (++at == size)
                at = 0;
        }
    }

    void kick(double at)
    {
        add(at, 0.35, 0.9, [sweep = decay(30.0), level = decay(9.0)](double t) mutable {
            return fastSine(45.0 * t + 9.0 * (1.0 - sweep.next())) * level.next();
        });
    }

    void snare(double at)
    {
        add(at, 0.25, 0.35, [this, level = decay(18.0)](double t) mutable {
            return (0.7 * noise() + 0.5 * fastSine(185.0 * t)) * level.next();
        });
    }

    void hat(double at, double gain)
    {
        add(at, 0.06, gain, [this, previous = 0.0, level = decay(70.0)](double) mutable {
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
        add(at, 0.5, gain, [frequency, level = decay(7.0)](double t) mutable {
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

    /// Fades both ends of a piece heard once (a loop has none) and scales
    /// the loudest sample to -2 dBFS.
    std::vector<float> finish()
    {
        const auto fade = m_ends == Ends::Cut ? static_cast<std::size_t>(0.4 * m_sampleRate) : 0;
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
    int m_sampleRate;
    Ends m_ends;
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

/// `frequency` moved to the nearest whole number of cycles in `seconds`, so a
/// tone that lasts a whole loop meets its own start without a click.
double wholeCycles(double frequency, double seconds)
{
    return std::max(1.0, std::round(frequency * seconds)) / seconds;
}

void drone(Mixer &mix)
{
    const double length = mix.length();
    const double root = noteFrequency(mix.spec().rootNote);
    const double fundamental = wholeCycles(root, length);
    const double fifth = wholeCycles(root * 1.5, length);
    const double octave = wholeCycles(root * 2.01, length); // a little sharp, to beat against the rest
    const double swellRate = wholeCycles(0.1, length);
    mix.add(0, length, 0.5, [=](double t) {
        const double swell = 0.6 + 0.4 * fastSine(swellRate * t);
        return swell * (fastSine(fundamental * t) + 0.6 * fastSine(fifth * t) + 0.3 * fastSine(octave * t));
    });
}

std::vector<float> compose(const PieceSpec &spec, int sampleRate, Ends ends)
{
    Mixer mix(spec, sampleRate, ends);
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
        for (int i = 0; i * mix.beatSeconds() < spec.seconds; ++i)
            mix.kick(i * mix.beatSeconds());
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

/// A mono Ogg Vorbis file, written a slice at a time: libvorbis sizes a work
/// buffer on the stack after what it is handed at once, and a few minutes of
/// audio in one write overflow the stack.
class VorbisFile
{
public:
    VorbisFile(const std::filesystem::path &file, const Encoding &encoding)
        : m_file(file)
    {
        SF_INFO info {};
        info.samplerate = encoding.sampleRate;
        info.channels = 1;
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        m_sound = sf_open(file.c_str(), SFM_WRITE, &info);
        if (!m_sound)
            throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
        double quality = encoding.quality;
        sf_command(m_sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    VorbisFile(const VorbisFile &) = delete;
    VorbisFile &operator=(const VorbisFile &) = delete;
    ~VorbisFile() { sf_close(m_sound); }

    void write(std::span<const float> samples)
    {
        constexpr std::size_t slice = 4096;
        for (std::size_t done = 0; done < samples.size(); done += slice) {
            const auto count = static_cast<sf_count_t>(std::min(slice, samples.size() - done));
            if (sf_writef_float(m_sound, samples.data() + done, count) != count)
                throw std::runtime_error("cannot write " + m_file.string() + ": " + sf_strerror(m_sound));
        }
    }

private:
    std::filesystem::path m_file;
    SNDFILE *m_sound = nullptr;
};

// The loop a chapter of a mix repeats. Sixteen bars hold four turns of the
// chord progression, and a power of two of them makes the bars, beats and
// steps that fill the loop add up to its length exactly, with no extra
// note at its seam.
constexpr int loopBars = 16;
// A chapter blends into the next over its last seconds, so that the next one
// is in full at its listed time.
constexpr double blendSeconds = 4.0;
// The mix fades in at its start and out at its end.
constexpr double mixFadeSeconds = 3.0;

std::vector<float> chapterLoop(PieceSpec spec)
{
    spec.seconds = loopBars * 4 * 60.0 / spec.bpm;
    return compose(spec, mixEncoding.sampleRate, Ends::Wrapped);
}

/// The sample `offset` samples into a loop; a negative offset counts back
/// from its end, where the loop stands before it starts.
float loopSample(const std::vector<float> &loop, std::int64_t offset)
{
    const auto size = static_cast<std::int64_t>(loop.size());
    return loop[static_cast<std::size_t>((offset % size + size) % size)];
}

/// `from` blended into `to` by equal power, `progress` from 0 to 1.
float blend(float from, float to, double progress)
{
    const double angle = progress * twoPi / 4;
    return static_cast<float>(std::cos(angle) * from + std::sin(angle) * to);
}

std::int64_t samplesIn(double seconds)
{
    return std::llround(seconds * mixEncoding.sampleRate);
}

} // namespace

std::int64_t renderPiece(const PieceSpec &spec, const std::filesystem::path &file)
{
    const auto samples = compose(spec, pieceEncoding.sampleRate, Ends::Cut);
    VorbisFile(file, pieceEncoding).write(samples);
    return static_cast<std::int64_t>(samples.size()) * 1000 / pieceEncoding.sampleRate;
}

std::int64_t renderMix(const std::vector<PieceSpec> &chapters, const std::filesystem::path &file)
{
    if (chapters.empty())
        throw std::invalid_argument("a mix needs at least one chapter");
    double totalSeconds = 0;
    for (const auto &chapter : chapters)
        totalSeconds += chapter.seconds;
    const std::int64_t total = samplesIn(totalSeconds);
    const std::int64_t blendLength = samplesIn(blendSeconds);
    const std::int64_t fadeLength = samplesIn(mixFadeSeconds);

    VorbisFile output(file, mixEncoding);
    // Hours of audio are streamed to the encoder, never held whole.
    constexpr std::size_t blockSize = 65536;
    std::vector<float> block;
    block.reserve(blockSize);
    std::int64_t written = 0;
    double chapterEndSeconds = 0;
    auto next = chapterLoop(chapters.front());
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const auto current = std::move(next);
        const bool last = i + 1 == chapters.size();
        next = last ? std::vector<float>() : chapterLoop(chapters[i + 1]);
        const std::int64_t start = written;
        chapterEndSeconds += chapters[i].seconds;
        // Where each chapter ends is rounded from the mix's start, so the
        // listed times do not drift over hours.
        const std::int64_t end = samplesIn(chapterEndSeconds);
        for (std::int64_t at = start; at < end; ++at) {
            float sample = loopSample(current, at - start);
            if (!last && end - at <= blendLength)
                sample = blend(sample, loopSample(next, at - end),
                    1.0 - static_cast<double>(end - at) / static_cast<double>(blendLength));
            const double fade = std::min(
                { 1.0, static_cast<double>(at) / fadeLength, static_cast<double>(total - at) / fadeLength });
            block.push_back(static_cast<float>(sample * fade));
            if (block.size() == blockSize) {
                output.write(block);
                block.clear();
            }
        }
        written = end;
    }
    output.write(block);
    return written * 1000 / mixEncoding.sampleRate;
}

} // namespace demo
