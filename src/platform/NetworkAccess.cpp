#include "platform/NetworkAccess.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>

namespace {

/// Covers and avatars live at addresses that change when the picture changes,
/// so a stored copy stays good: every picture is kept as fresh for a year,
/// whatever its answer said about freshness (services rarely say anything for
/// pictures, which would send every later request to the network again).
class PictureDiskCache : public QNetworkDiskCache
{
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        QNetworkCacheMetaData kept(metaData);
        kept.setExpirationDate(QDateTime::currentDateTimeUtc().addYears(1));
        return QNetworkDiskCache::prepare(kept);
    }
};

void applyPolicies(QNetworkAccessManager *manager, QNetworkRequest::RedirectPolicy redirects)
{
    manager->setRedirectPolicy(redirects);
}

} // namespace

namespace network {

QNetworkAccessManager *createManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    // A followed redirect repeats the request with its headers and body: the
    // bearer token, a password. So requests to the service follow a redirect
    // only to the same scheme, host and port.
    applyPolicies(manager, QNetworkRequest::SameOriginRedirectPolicy);
    return manager;
}

QNetworkAccessManager *createImageManager(QObject *parent, const QString &cacheDirectory)
{
    auto *manager = new QNetworkAccessManager(parent);
    // Pictures carry no token and often move to another host (a CDN), but
    // never from https down to http.
    applyPolicies(manager, QNetworkRequest::NoLessSafeRedirectPolicy);
    auto *cache = new PictureDiskCache(manager);
    cache->setCacheDirectory(cacheDirectory);
    manager->setCache(cache);
    return manager;
}

} // namespace network
