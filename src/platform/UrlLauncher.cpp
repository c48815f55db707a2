#include "UrlLauncher.h"

#include "PlatformLog.h"

#include <QDesktopServices>

bool DesktopUrlLauncher::openUrl(const QUrl &url)
{
    const bool opened = QDesktopServices::openUrl(url);
    // The address itself is not logged: a sign-in address carries a callback
    // and a download address may carry a token of the service.
    if (!opened)
        qCWarning(lcPlatform) << "The system could not open an address with scheme" << url.scheme();
    return opened;
}
