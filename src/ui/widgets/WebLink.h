#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UrlLauncher;

namespace links {

/// Hands `text`, parsed strictly as it stands (not trimmed), to `launcher`,
/// which opens only web addresses (UrlLauncher::isWebAddress()). False when it
/// is not one, when there is no launcher, or when the system could not open it.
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
