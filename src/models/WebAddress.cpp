#include "models/WebAddress.h"

#include <QUrl>

namespace models {

bool isAddressOnDomain(const QString &address, const QString &domain)
{
    // A bare "soundcloud.com/x" parses as a relative path without a host and
    // is deliberately not recognised: only a real address names a host.
    const QUrl url(address.trimmed());
    if (!url.isValid() || domain.isEmpty())
        return false;
    const QString host = url.host().toLower();
    return !host.isEmpty()
        && (host == domain || (host.endsWith(domain) && host.at(host.size() - domain.size() - 1) == u'.'));
}

QString uriComponent(const QString &text)
{
    // Letters, digits and "-._~" are never escaped by Qt; the rest of the
    // unreserved marks of a URI component are added here.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

QString trackShareLink(const QUrl &base, const QString &slug)
{
    return QString::fromUtf8(base.toEncoded()) + QStringLiteral("/track.php?s=") + uriComponent(slug);
}

} // namespace models
