/*
 * Supplies the QML engine with network managers that share one picture folder, settled once at
 * construction.
 */
#include "platform/ImageCache.h"

#include "platform/NetworkAccess.h"

#include <QStandardPaths>

ImageCacheFactory::ImageCacheFactory(QString cacheDirectory)
    : m_cacheDirectory(cacheDirectory.isEmpty() ? imageCacheDirectory() : std::move(cacheDirectory))
{ }

QNetworkAccessManager *ImageCacheFactory::create(QObject *parent)
{
    // Creation only reads the folder member, so loading threads can call this without a lock.
    return network::createImageManager(parent, m_cacheDirectory);
}

QString ImageCacheFactory::imageCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}
