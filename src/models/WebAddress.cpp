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

} // namespace models
