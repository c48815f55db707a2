/*
 * Downloads, decodes, rounds and draws a picture, asking PictureMemory first. A new source runs
 * load, which shows a kept picture or downloads one; the finished reply leads to decode, which
 * works on a pool thread and posts its image back to takeDecoded. Size, radius and window changes
 * enter at scheduleDecode and reuse the bytes in m_data when there are some. Each new source or
 * decode raises m_decodeGeneration, so late results are dropped, and updatePaintNode turns m_image
 * into a texture.
 */
#include "ui/widgets/RoundedPicture.h"

#include "ui/widgets/PictureMemory.h"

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
    // The flags for 270 degrees include the 90 bit, so this covers both quarter turns. For a
    // 100x200 box the reader is asked to cover 200x100, which the rotation then turns upright.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        target.transpose();
    // Expanding covers the box instead of fitting inside it: a 400x200 original for a 100x100 box
    // is decoded at 200x100. A format that can't tell its size beforehand is decoded in full.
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
    // A picture brush repeats, so the picture must cover the box by now or it would show as tiles.
    // At 200x100 in a 100x100 box the origin is -50, which cuts 50 pixels from either side.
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
    // An interval of 0 fires once control is back in the event loop, and starting a running timer
    // only restarts it, so several changes in a row end in one decode.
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
    // While QML is still creating the item, its size and radius may not be set yet;
    // componentComplete does the first load.
    if (isComponentComplete())
        load();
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
    load();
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

void RoundedPicture::load()
{
    abortDownload();
    m_data.clear();
    ++m_decodeGeneration; // what is still decoding belongs to the old source
    if (m_source.isEmpty()) {
        showImage({});
        setStatus(Null);
        return;
    }
    if (showFromMemory())
        return;
    // The old picture must go first: download() reports Loading only when no image is on screen.
    showImage({});
    download();
}

bool RoundedPicture::showFromMemory()
{
    if (m_source.isEmpty() || pixelSize().isEmpty())
        return false;
    const QImage kept = PictureMemory::shared().find(memoryKey());
    if (kept.isNull())
        return false;
    m_decodeTimer.stop();
    // Without this, a decode still running for an earlier size or radius would replace the kept
    // picture when it finishes.
    ++m_decodeGeneration;
    showImage(kept);
    setStatus(Ready);
    return true;
}

void RoundedPicture::showImage(const QImage &image)
{
    if (image.isNull() && m_image.isNull())
        return;
    m_image = image;
    m_imageChanged = true;
    update();
}

void RoundedPicture::download()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        setStatus(Error);
        return;
    }
    // A picture fetched again for another size stays on screen meanwhile.
    if (m_image.isNull())
        setStatus(Loading);
    m_reply = engine->networkAccessManager()->get(QNetworkRequest(m_source));
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] {
        // The reply is still emitting its signal here, so it can't be deleted on the spot.
        reply->deleteLater();
        m_reply = nullptr;
        // A reply without an HTTP status reads as 0 and is judged by its error alone. Otherwise
        // the hundreds decide: 204 / 100 is 2 and passes, 404 / 100 is 4 and fails.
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
    // Disconnect before aborting: abort() emits finished, and the handler would set Error for a
    // download that was merely given up.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

void RoundedPicture::scheduleDecode()
{
    if (m_source.isEmpty() || !isComponentComplete())
        return;
    // A box that takes a size it was drawn at before is drawn in the same frame.
    if (showFromMemory())
        return;
    m_decodeTimer.start();
}

qreal RoundedPicture::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QSize RoundedPicture::pixelSize() const
{
    const qreal ratio = pixelRatio();
    // Rounds up so the picture has no fewer pixels than the box covers: 33 units at a ratio of
    // 1.25 are 41.25, which gives 42.
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

QString RoundedPicture::memoryKey() const
{
    return PictureMemory::keyOf(m_source, pixelSize(), m_radius * pixelRatio());
}

void RoundedPicture::decode()
{
    m_decodeTimer.stop();
    const QSize size = pixelSize();
    if (m_source.isEmpty() || size.isEmpty())
        return; // decoded once the box has a size
    if (showFromMemory())
        return;
    if (m_data.isEmpty()) {
        // Shown from memory until now, at another size: the file is needed again.
        if (!m_reply && m_status != Error)
            download();
        return;
    }
    const quint64 generation = ++m_decodeGeneration;
    // The worker gets copies of all it needs and leaves the item alone; self is tested only in the
    // call queued to the application's thread. The key is taken now because the box may have
    // another size by the time the image arrives.
    QThreadPool::globalInstance()->start([self = QPointer(this), generation, key = memoryKey(), data = m_data,
                                             size, radius = m_radius * pixelRatio()] {
        const QImage image = images::roundedPicture(data, size, radius);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, key, image] {
                if (self)
                    self->takeDecoded(generation, key, image);
            },
            Qt::QueuedConnection);
    });
}

void RoundedPicture::takeDecoded(quint64 generation, const QString &memoryKey, const QImage &image)
{
    if (generation != m_decodeGeneration)
        return; // a newer source or size is on its way
    PictureMemory::shared().insert(memoryKey, image);
    showImage(image);
    // Data that is no picture arrives as a null image: the memory ignores it, showImage clears
    // what was shown, and the status becomes Error.
    setStatus(image.isNull() ? Error : Ready);
}

// Qt calls this with the interface thread blocked when it renders on another one, so m_image and
// m_imageChanged can be used without a lock.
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
    // Set on each update, so after a resize the present picture is stretched to the new box until
    // the next decode arrives.
    node->setRect(boundingRect());
    return node;
}
