#include "RoundedPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <cmath>

namespace images {

QImage roundedPicture(const QByteArray &data, QSize size, qreal radius)
{
    if (size.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Decode at (about) the drawn size: large pictures cost neither the time
    // nor the memory of their full size. The reader scales before it rotates.
    QSize target = size;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        target.transpose();
    if (const QSize original = reader.size(); original.isValid())
        reader.setScaledSize(original.scaled(target, Qt::KeepAspectRatioByExpanding));
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (picture.width() < size.width() || picture.height() < size.height())
        picture = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);

    QImage rounded(size, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    // Centre the picture: what overflows the box is cut off evenly on both sides.
    painter.setBrushOrigin(-(picture.width() - size.width()) / 2, -(picture.height() - size.height()) / 2);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    painter.end();
    return rounded;
}

} // namespace images

RoundedPicture::RoundedPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_decodeTimer.setSingleShot(true);
    m_decodeTimer.setInterval(0);
    connect(&m_decodeTimer, &QTimer::timeout, this, &RoundedPicture::decode);
}

RoundedPicture::~RoundedPicture()
{
    abortDownload();
}

void RoundedPicture::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT changed();
    if (isComponentComplete())
        download();
}

void RoundedPicture::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT changed();
    scheduleDecode();
}

void RoundedPicture::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT changed();
}

void RoundedPicture::componentComplete()
{
    QQuickItem::componentComplete();
    download();
}

void RoundedPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        scheduleDecode();
}

void RoundedPicture::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        scheduleDecode();
}

void RoundedPicture::download()
{
    abortDownload();
    m_data.clear();
    m_image = QImage();
    m_imageChanged = true;
    ++m_decodeGeneration;
    update();
    if (m_source.isEmpty()) {
        setStatus(Null);
        return;
    }
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        setStatus(Error);
        return;
    }
    setStatus(Loading);
    m_reply = engine->networkAccessManager()->get(QNetworkRequest(m_source));
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] {
        reply->deleteLater();
        m_reply = nullptr;
        const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || (httpStatus != 0 && httpStatus / 100 != 2)) {
            setStatus(Error);
            return;
        }
        m_data = reply->readAll();
        decode();
    });
}

void RoundedPicture::abortDownload()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

void RoundedPicture::scheduleDecode()
{
    if (!m_data.isEmpty())
        m_decodeTimer.start();
}

QSize RoundedPicture::pixelSize() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

void RoundedPicture::decode()
{
    m_decodeTimer.stop();
    const QSize size = pixelSize();
    if (m_data.isEmpty() || size.isEmpty())
        return; // decoded once the box has a size
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const quint64 generation = ++m_decodeGeneration;
    QThreadPool::globalInstance()->start(
        [self = QPointer(this), generation, data = m_data, size, radius = m_radius * ratio] {
            const QImage image = images::roundedPicture(data, size, radius);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, image] {
                    if (self)
                        self->takeDecoded(generation, image);
                },
                Qt::QueuedConnection);
        });
}

void RoundedPicture::takeDecoded(quint64 generation, const QImage &image)
{
    if (generation != m_decodeGeneration)
        return; // a newer source or size is on its way
    m_image = image;
    m_imageChanged = true;
    update();
    setStatus(image.isNull() ? Error : Ready);
}

QSGNode *RoundedPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_imageChanged || m_image.isNull()) {
        // A new picture gets a new node: the node owns its texture and frees it.
        delete node;
        node = nullptr;
        m_imageChanged = false;
    }
    if (m_image.isNull())
        return nullptr;
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setSourceRect(QRectF(QPointF(0, 0), m_image.size()));
    }
    node->setRect(boundingRect());
    return node;
}
