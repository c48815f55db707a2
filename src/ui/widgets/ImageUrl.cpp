/*
 * Screens picture addresses before they are requested; the QML entry point turns its variant into
 * text and leaves the decision to validImageUrl.
 */
#include "ui/widgets/ImageUrl.h"

namespace images {

std::optional<QUrl> validImageUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    // A valid http address may still lack a host: "http:/a.png" parses as a scheme and a path.
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace images

QString ImageUrl::valid(const QVariant &address)
{
    // Undefined and null (an absent address) count as the empty text.
    const QString text = address.typeId() == QMetaType::QString || address.typeId() == QMetaType::QUrl
        ? address.toString()
        : QString();
    const std::optional<QUrl> url = images::validImageUrl(text);
    return url ? url->toString() : QString();
}
