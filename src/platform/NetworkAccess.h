#pragma once

class QNetworkAccessManager;
class QObject;
class QString;

namespace network {

/// Makes every QNetworkAccessManager of the application, so the redirect policy
/// and the transport settings are decided in one place. This one is for
/// requests to the service: it follows redirects within the same origin only.
[[nodiscard]] QNetworkAccessManager *createManager(QObject *parent);

/// A manager for pictures: it follows redirects to other hosts (never from
/// https to http), and has a disk cache in `cacheDirectory` that answers every
/// request it holds without asking the network again, so a picture is fetched
/// once across pages and runs.
[[nodiscard]] QNetworkAccessManager *createImageManager(QObject *parent, const QString &cacheDirectory);

} // namespace network
