#pragma once

#include <QByteArray>
#include <QtEndian>
#include <chrono>
#include <cmath>

namespace samples {

/// A mono 16-bit PCM WAV file of a sine tone, for tests that play real audio.
inline QByteArray toneWav(std::chrono::milliseconds length, double frequency)
{
    constexpr int rate = 22050;
    const int samples = int(rate * length.count() / 1000);
    const int dataSize = samples * 2;
    QByteArray wav;
    auto put32 = [&wav](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        wav.append(reinterpret_cast<const char *>(&le), 4);
    };
    auto put16 = [&wav](quint16 value) {
        const quint16 le = qToLittleEndian(value);
        wav.append(reinterpret_cast<const char *>(&le), 2);
    };
    wav.append("RIFF");
    put32(36 + dataSize);
    wav.append("WAVEfmt ");
    put32(16); // size of the format block
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2); // bytes per second
    put16(2); // bytes per frame
    put16(16); // bits per sample
    wav.append("data");
    put32(dataSize);
    for (int i = 0; i < samples; ++i)
        put16(quint16(qint16(std::lround(8000 * std::sin(2 * M_PI * frequency * i / rate)))));
    return wav;
}

} // namespace samples
