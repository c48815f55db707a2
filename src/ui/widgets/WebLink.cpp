#include "ui/widgets/WebLink.h"

#include "platform/UrlLauncher.h"

namespace links {

bool openWebAddress(UrlLauncher *launcher, const QString &text)
{
    // The launcher itself refuses what is not a web address; text that does
    // not parse strictly comes out as an invalid address, which it refuses too.
    return launcher && launcher->openUrl(QUrl(text, QUrl::StrictMode));
}

QString uriComponent(const QString &text)
{
    // Letters, digits and "-._~" are never escaped by Qt; the rest of the
    // unreserved marks of a URI component are added here.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

} // namespace links

bool WebLink::open(UrlLauncher *launcher, const QString &address)
{
    return links::openWebAddress(launcher, address);
}
