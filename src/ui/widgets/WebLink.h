#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

class UrlLauncher;

namespace links {

/// `text`, parsed as it stands (not trimmed), when it is an http or https
/// address. Addresses from the service go to the system's launcher, and any
/// other scheme (file:, a registered custom handler) could start a local
/// program, so those are refused.
[[nodiscard]] std::optional<QUrl> webAddress(const QString &text);

/// Hands `text` to `launcher` when it is a web address. False when it is not,
/// when there is no launcher, or when the system could not open it.
bool openWebAddress(UrlLauncher *launcher, const QString &text);

} // namespace links

/// @brief Opens web addresses from the service in the system's browser, for views.
class WebLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// See links::openWebAddress().
    Q_INVOKABLE static bool open(UrlLauncher *launcher, const QString &address);
};
