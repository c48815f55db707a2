#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace images {

/// The address a picture may be requested from: `address` without the blanks
/// around it, when it is an absolute http or https address with a host.
/// Anything else (nothing, blanks, another scheme, a relative path, no host)
/// gives nothing, so no request is made for it.
[[nodiscard]] std::optional<QUrl> validImageUrl(const QString &address);

} // namespace images

/// @brief The picture address rule for QML, where an address may be undefined.
class ImageUrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The usable address as text, or "" (which an Image does not request).
    Q_INVOKABLE static QString valid(const QVariant &address);
};
