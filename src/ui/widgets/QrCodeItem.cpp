#include "ui/widgets/QrCodeItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

QrCodeItem::QrCodeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCodeItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_code = text.isEmpty() ? std::nullopt : QrCode::encode(text);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::paint(QPainter *painter)
{
    if (!m_code)
        return;
    // Whole device pixels per module: a scaled picture would blur its edges,
    // which cameras read worse.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int sideModules = m_code->size() + 2 * QrCode::standardQuietZone;
    const int devicePixels = int(std::floor(std::min(width(), height()) * ratio));
    const int scale = devicePixels / sideModules;
    if (scale < 1)
        return;
    const QImage image = m_code->toImage(scale);
    const QSizeF logical(image.width() / ratio, image.height() / ratio);
    // On a whole logical pixel so the modules stay on pixel boundaries.
    const QPointF at(
        std::floor((width() - logical.width()) / 2), std::floor((height() - logical.height()) / 2));
    painter->drawImage(QRectF(at, logical), image);
}
