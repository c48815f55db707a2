#pragma once

class QNetworkAccessManager;
class QObject;

namespace network {

/// Makes every QNetworkAccessManager of the application, so the redirect policy
/// and the transport settings are decided in one place.
[[nodiscard]] QNetworkAccessManager *createManager(QObject *parent);

} // namespace network
