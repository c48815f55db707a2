#include "ui/widgets/WebLink.h"

#include "platform/UrlLauncher.h"

namespace links {

bool openWebAddress(UrlLauncher *launcher, const QString &text)
{
    // The launcher itself refuses what is not a web address; text that does
    // not parse strictly comes out as an invalid address, which it refuses too.
    return launcher && launcher->openUrl(QUrl(text, QUrl::StrictMode));
}

} // namespace links

bool WebLink::open(UrlLauncher *launcher, const QString &address)
{
    return links::openWebAddress(launcher, address);
}
