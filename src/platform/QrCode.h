#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

/// @brief The modules of a QR code for a text, as libqrencode lays them out
/// (byte mode, error correction level M, the smallest version that holds it).
class QrCode
{
public:
    /// Modules of white space around the code that readers need to find it.
    static constexpr int standardQuietZone = 4;

    /// The code of `text` (UTF-8); nothing when the text does not fit in a QR
    /// code or cannot be encoded.
    [[nodiscard]] static std::optional<QrCode> encode(const QString &text);

    /// Modules per side.
    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] bool dark(int x, int y) const { return m_modules[std::size_t(y * m_size + x)]; }

    /// Black modules of `scale` × `scale` pixels on white, with `quietZone`
    /// white modules around them: every edge falls on a pixel boundary.
    [[nodiscard]] QImage toImage(int scale, int quietZone = standardQuietZone) const;

private:
    QrCode(int size, std::vector<bool> modules);

    int m_size = 0;
    std::vector<bool> m_modules;
};
