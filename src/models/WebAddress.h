#pragma once

#include <QString>
#include <QUrl>

namespace models {

/// Whether `address`, trimmed, is an absolute address whose host, in lower
/// case, is `domain` or one of its sub-domains ("on.soundcloud.com" for
/// "soundcloud.com", but not "notsoundcloud.com"). `domain` is lower case.
[[nodiscard]] bool isAddressOnDomain(const QString &address, const QString &domain);

/// `text` as one component of an address (a query value, a path segment):
/// every character but ASCII letters, digits and - _ . ! ~ * ' ( ) is written
/// as percent escapes of its UTF-8 bytes, so a blank is %20 and a slash %2F.
[[nodiscard]] QString uriComponent(const QString &text);

/// The address that opens the track `slug` on the service at `base`.
[[nodiscard]] QString trackShareLink(const QUrl &base, const QString &slug);

} // namespace models
