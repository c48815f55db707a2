#include "WebLink.h"

#include "UrlLauncher.h"

namespace links {

std::optional<QUrl> webAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // Schemes are case-insensitive: "HTTPS:" is a web address too.
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    return url;
}

bool openWebAddress(UrlLauncher *launcher, const QString &text)
{
    const std::optional<QUrl> url = webAddress(text);
    if (!url || !launcher)
        return false;
    return launcher->openUrl(*url);
}

} // namespace links

bool WebLink::open(UrlLauncher *launcher, const QString &address)
{
    return links::openWebAddress(launcher, address);
}
