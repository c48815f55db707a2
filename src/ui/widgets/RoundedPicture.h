#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

namespace images {

/// The picture in `data` scaled to cover `size` pixels, centred, with what
/// overflows cut off and its corners rounded by `radius` pixels (antialiased,
/// transparent outside). A null image when `data` is not a picture.
[[nodiscard]] QImage roundedPicture(const QByteArray &data, QSize size, qreal radius);

} // namespace images

/// @brief A network picture that fills its box with rounded corners (a circle
/// when the radius is half the side).
///
/// Qt Quick 6.4 can only clip to rectangles without shader tools, so the
/// corners are cut out of the picture itself: it is downloaded through the QML
/// engine's network access (and so its disk cache), decoded on a worker thread
/// at the drawn size, and drawn as one texture. That works the same with every
/// scene graph backend, the software one included.
///
/// The decoded picture is kept in PictureMemory: shown again at the same size
/// (a card of a grid that scrolls back), it is drawn at once, without a
/// request or a decode.
class RoundedPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)

public:
    /// The values of Image.status, so a view treats both items alike.
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit RoundedPicture(QQuickItem *parent = nullptr);
    ~RoundedPicture() override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] Status status() const { return m_status; }

Q_SIGNALS:
    void changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void setStatus(Status status);
    /// Shows the new source: from memory when it was drawn at this size lately, else downloaded.
    void load();
    /// Shows the picture kept for the source at the present size; false when none is kept.
    bool showFromMemory();
    void showImage(const QImage &image);
    void download();
    void abortDownload();
    /// Decodes again soon; coalesces the size, radius and window changes of one layout pass.
    void scheduleDecode();
    void decode();
    void takeDecoded(quint64 generation, const QString &memoryKey, const QImage &image);
    [[nodiscard]] QSize pixelSize() const;
    [[nodiscard]] qreal pixelRatio() const;
    /// The name of the picture as it would be drawn now.
    [[nodiscard]] QString memoryKey() const;

    QUrl m_source;
    qreal m_radius = 0;
    Status m_status = Null;
    QPointer<QNetworkReply> m_reply;
    /// The downloaded file, kept to decode it again when the box changes size.
    QByteArray m_data;
    QImage m_image;
    bool m_imageChanged = false;
    /// Tells the latest decode from older ones still running.
    quint64 m_decodeGeneration = 0;
    QTimer m_decodeTimer;
};
