#include "NetworkAccess.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>

namespace {

/// Covers and avatars live at addresses that change when the picture changes,
/// so a cached copy is always good: it is used whatever the answer said about
/// freshness (services rarely say anything for pictures, which would make
/// every later request go to the network again), and the network is asked
/// only for pictures not in the cache.
class ImageNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        if (operation != GetOperation || !cache() || !cache()->metaData(request.url()).isValid())
            return QNetworkAccessManager::createRequest(operation, request, data);
        QNetworkRequest cached(request);
        cached.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
        return QNetworkAccessManager::createRequest(operation, cached, data);
    }
};

void applyPolicies(QNetworkAccessManager *manager)
{
    // Never follow a redirect from https to http: the bearer token must not
    // travel in the clear.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

} // namespace

namespace network {

QNetworkAccessManager *createManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    applyPolicies(manager);
    return manager;
}

QNetworkAccessManager *createImageManager(QObject *parent, const QString &cacheDirectory)
{
    auto *manager = new ImageNetworkAccessManager(parent);
    applyPolicies(manager);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheDirectory);
    manager->setCache(cache);
    return manager;
}

} // namespace network
