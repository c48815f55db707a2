#pragma once

#include <QString>

namespace models {

/// Whether `address`, trimmed, is an absolute address whose host, in lower
/// case, is `domain` or one of its sub-domains ("on.soundcloud.com" for
/// "soundcloud.com", but not "notsoundcloud.com"). `domain` is lower case.
[[nodiscard]] bool isAddressOnDomain(const QString &address, const QString &domain);

} // namespace models
