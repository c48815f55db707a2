#include "player/SoundShaping.h"

#include <QByteArrayList>

namespace {

/// FFmpeg's dynamic normaliser, measured against its EBU R128 one
/// (loudnorm): two takes of a mix 10 dB apart come out within 0.1 LU (and
/// two unlike mixes within 2 LU), as with loudnorm, for next to nothing of
/// the CPU loudnorm takes (it works at 192 kHz). Its gain follows a window
/// of some 4 s (15 frames of 250 ms): a track's own swells stay, and turned
/// on, it is heard within two seconds. The RMS target (r) is what evens the
/// loudness out; the peak target (p) and the most gain (m) keep quiet
/// passages from being pumped up to noise; the other way of treating the
/// ends (b) keeps the first and last seconds from being taken as silence,
/// which made short tracks 4 LU apart.
constexpr char evenLoudness[] = "dynaudnorm=f=250:g=15:p=0.95:m=30:r=0.15:b=1";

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
