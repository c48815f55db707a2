#include "NetworkAccess.h"

#include <QNetworkAccessManager>

namespace network {

QNetworkAccessManager *createManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    // Never follow a redirect from https to http: the bearer token must not
    // travel in the clear.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return manager;
}

} // namespace network
