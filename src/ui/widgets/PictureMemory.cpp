/*
 * Keeps decoded pictures in a QCache whose cost is their size in bytes, so the budget limits pixel
 * memory and not the number of pictures.
 */
#include "ui/widgets/PictureMemory.h"

PictureMemory::PictureMemory(qsizetype budgetBytes)
    : m_pictures(budgetBytes)
{ }

PictureMemory &PictureMemory::shared()
{
    static PictureMemory memory;
    return memory;
}

QString PictureMemory::keyOf(const QUrl &source, QSize pixelSize, qreal pixelRadius)
{
    // The address must be filled in last: an escape in it such as %2F could be taken for the
    // placeholder %2 by a later arg().
    return QStringLiteral("%1x%2 r%3 %4")
        .arg(pixelSize.width())
        .arg(pixelSize.height())
        .arg(pixelRadius)
        .arg(source.toString(QUrl::FullyEncoded));
}

QImage PictureMemory::find(const QString &key)
{
    const QImage *picture = m_pictures.object(key);
    return picture ? *picture : QImage();
}

void PictureMemory::insert(const QString &key, const QImage &picture)
{
    if (picture.isNull())
        return;
    // QCache takes ownership; the copy shares the pixels with the item that shows them.
    m_pictures.insert(key, new QImage(picture), picture.sizeInBytes());
}
