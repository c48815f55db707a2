#include "platform/UrlLauncher.h"

#include "platform/PlatformLog.h"

#include <QDesktopServices>

bool UrlLauncher::openUrl(const QUrl &url)
{
    if (!isWebAddress(url)) {
        qCWarning(lcPlatform) << "Refused to open an address that is not a web address, with scheme"
                              << url.scheme();
        return false;
    }
    return launch(url);
}

bool UrlLauncher::isWebAddress(const QUrl &url)
{
    // QUrl keeps schemes in lower case, so "HTTPS:" is a web address too.
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool DesktopUrlLauncher::launch(const QUrl &url)
{
    const bool opened = QDesktopServices::openUrl(url);
    // The address itself is not logged: a sign-in address carries a callback
    // and a download address may carry a token of the service.
    if (!opened)
        qCWarning(lcPlatform) << "The system could not open an address with scheme" << url.scheme();
    return opened;
}
