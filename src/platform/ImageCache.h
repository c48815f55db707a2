#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

/// @brief Gives the QML engine's network access (Image elements, pictures
/// with rounded corners) the on-disk picture cache.
///
/// The engine asks for a manager per thread that loads; each gets its own
/// QNetworkDiskCache, as a cache serves one manager on one thread, and all of
/// them share the same folder.
class ImageCacheFactory : public QQmlNetworkAccessManagerFactory
{
public:
    /// `cacheDirectory` defaults to imageCacheDirectory().
    explicit ImageCacheFactory(QString cacheDirectory = {});

    QNetworkAccessManager *create(QObject *parent) override;

    /// "images" in the user's cache folder.
    [[nodiscard]] static QString imageCacheDirectory();

private:
    QString m_cacheDirectory;
};
