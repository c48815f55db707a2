#include "player/SoundShaping.h"

#include <QByteArrayList>

namespace {

/// FFmpeg's dynamic normaliser, measured against its EBU R128 one
/// (loudnorm): two takes of a mix 10 dB apart come out within 0.4 LU with
/// either, and it costs about a tenth of what loudnorm does, which works at
/// 192 kHz. The gain follows a window of some 15 s (31 frames of 500 ms), so
/// a track's own swells stay; the RMS target (r) is what evens loudness out,
/// the peak target (p) and the most gain (m) keep quiet passages from
/// being pumped up to noise.
constexpr char evenLoudness[] = "dynaudnorm=f=500:g=31:p=0.95:m=30:r=0.15";

/// A peaking filter an octave wide around the band's centre.
QByteArray bandFilter(int frequency, double gain)
{
    return "equalizer=f=" + QByteArray::number(frequency) + ":t=o:w=1:g=" + QByteArray::number(gain, 'g', 4);
}

} // namespace

QByteArray mpvAudioFilters(const SoundShaping &shaping)
{
    QByteArrayList filters;
    if (shaping.equalizer) {
        for (std::size_t band = 0; band < equalizer::bandCount; ++band) {
            if (const double gain = (*shaping.equalizer)[band]; gain != 0)
                filters << bandFilter(equalizer::bandFrequencies[band], gain);
        }
    }
    if (shaping.evenLoudness)
        filters << evenLoudness;
    // One graph of FFmpeg's filters: mpv runs it as one filter.
    return filters.isEmpty() ? QByteArray() : "lavfi=[" + filters.join(',') + "]";
}
