/*
 * Encodes a text with libqrencode and paints the result. encode() copies the library's modules
 * into a row-by-row vector, so the library's own structure is freed on return, and toImage() reads
 * them back through dark().
 */
#include "platform/QrCode.h"

#include <QPainter>
#include <memory>
#include <qrencode.h>
#include <utility>

QrCode::QrCode(int size, std::vector<bool> modules)
    : m_size(size)
    , m_modules(std::move(modules))
{ }

std::optional<QrCode> QrCode::encode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Byte mode keeps the text as it is: a key URI mixes cases, which the
    // alphanumeric mode cannot hold.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(
            int(utf8.size()), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    const int size = code->width;
    // Row y starts at y * size; a code 21 modules wide fills 441 entries.
    std::vector<bool> modules(std::size_t(size) * std::size_t(size));
    for (std::size_t i = 0; i < modules.size(); ++i)
        modules[i] = (code->data[i] & 1) != 0; // the lowest bit is the module's colour
    return QrCode(size, std::move(modules));
}

QImage QrCode::toImage(int scale, int quietZone) const
{
    // A scale of 0 would give an empty image, and a negative quiet zone would cut into the code.
    scale = std::max(scale, 1);
    quietZone = std::max(quietZone, 0);
    // With 21 modules, a quiet zone of 4 and a scale of 4, the side is (21 + 8) * 4 = 116 pixels
    // and the first module starts at 16, 16.
    const int side = (m_size + 2 * quietZone) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; the fill also supplies the quiet zone and the light
    // modules.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (dark(x, y))
                painter.fillRect((quietZone + x) * scale, (quietZone + y) * scale, scale, scale, Qt::black);
        }
    }
    return image;
}
